/*
 * args[0] is the command's own name, so a call with no arguments has size 1.
 */
#include "handler_arguments.h"

void require_no_arguments(tcl::Args args)
{
    if (args.size() != 1)
        throw tcl::Error("wrong # args: should be \"" + tcl::Obj::share(args[0]).str() + "\"");
}
