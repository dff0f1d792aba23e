# Describes the Tk message box that the application named by the first
# argument shows on this display, asking that application through Tk's send:
# its title, icon, buttons, the state of its root window, then its message.
# Waits up to 20 seconds for the box; exits with 1 when none appears. Writes
# UTF-8, whatever the locale.
wm withdraw .
fconfigure stdout -encoding utf-8
set app [lindex $argv 0]
set box .__tk__messagebox

proc ask {args} {
    global app
    send $app $args
}

proc box_is_shown {} {
    global app box
    expr {$app in [winfo interps] && ![catch {ask winfo ismapped $box} mapped] && $mapped}
}

set deadline [expr {[clock milliseconds] + 20000}]
while {![box_is_shown]} {
    if {[clock milliseconds] > $deadline} {
        puts stderr "no message box of $app"
        exit 1
    }
    after 100
}

set buttons {}
foreach child [ask winfo children $box] {
    if {[string match *Button [ask winfo class $child]]} {
        lappend buttons [lindex [split $child .] end]
    }
}
puts "title: [ask wm title $box]"
puts "icon: [ask $box.bitmap cget -image]"
puts "buttons: $buttons"
puts "root: [ask wm state .]"
puts "message: [ask $box.msg cget -text]"
exit 0
