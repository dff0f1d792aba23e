// What happens to an error raised inside an event handler: it is written
// to standard error and the event loop goes on, with no dialog.
#pragma once

#include "tcl_interp.h"

void report_background_errors_on_stderr(tcl::Interp interp);
