/*
 * Calls open_missing_standard_streams before anything else runs, then returns the front end's exit
 * status.
 */
#include "platform.h"
#include "startup.h"

int main(int, char* argv[])
{
    platform::open_missing_standard_streams();
    return run_frontend(argv[0]);
}
