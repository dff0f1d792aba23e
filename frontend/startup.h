// The front end from process start to the end of its event loop.
#pragma once

// Returns the exit status: 0 once the window has been closed, 1 when a
// start-up step failed (reported on standard error, no window shown).
int run_frontend(const char* argv0);
