# The floor for the front end's start-up: plain wish loading the same 23
# pictures into a canvas of the same size.
wm title . floor  ;# the window startup.sh waits for
wm geometry . 1000x847
canvas .c -width 1000 -height 847 -bd 0 -highlightthickness 0
place .c -x 0 -y 0
foreach file [lsort [glob -directory [lindex $argv 0] *.png]] {
    .c create image 100 100 -image [image create photo -file $file]
}
