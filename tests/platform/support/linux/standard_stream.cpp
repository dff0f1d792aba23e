/*
 * Reports, for one standard descriptor, whether it is open, whether it is the null device, a
 * regular file or something else, and whether the C stream still uses that descriptor.
 */
#include "standard_stream.h"

#include <cstdio>
#include <sys/stat.h>

// `which` must be 0, 1 or 2, as it indexes both tables.
std::string describe_standard_stream(int which)
{
    const char* const names[] = {"stdin", "stdout", "stderr"};
    FILE* const streams[] = {stdin, stdout, stderr};
    const std::string name = names[which];
    struct stat found {};
    // fstat fails on a closed descriptor, which is how a missing stream shows.
    if (::fstat(which, &found) != 0)
        return name + " missing\n";
    struct stat null_device {};
    const bool is_null_device = ::stat("/dev/null", &null_device) == 0 && S_ISCHR(found.st_mode) &&
                                found.st_rdev == null_device.st_rdev;
    const char* kind = is_null_device ? "char" : S_ISREG(found.st_mode) ? "disk" : "other";
    // For example, "stdout char same" means descriptor 1 is the null device and stdout writes to
    // it.
    const bool same = fileno(streams[which]) == which;
    return name + " " + kind + (same ? " same" : " differs") + "\n";
}
