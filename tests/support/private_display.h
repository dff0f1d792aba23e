// An X server of the test's own (Xvfb), so that the windows, pointer moves
// and key presses of tests running side by side never meet.
#pragma once

#include <string>

#include "child_process.h"
#include "environment_variable.h"

namespace test_support {

class PrivateDisplay {
public:
    // Returns once the server accepts clients.
    PrivateDisplay();

    // The DISPLAY value, such as ":7".
    const std::string& name() const { return name_; }

private:
    ChildProcess server_;
    std::string name_;
};

// DISPLAY naming `display` while the object lives, for the programs that
// the test starts and for Tk inside the test; XAUTHORITY is removed, since
// the private server asks for no authorisation.
class DisplayInUse {
public:
    explicit DisplayInUse(const PrivateDisplay& display)
        : display_("DISPLAY", display.name()), authority_("XAUTHORITY", std::nullopt)
    {
    }

private:
    EnvironmentVariable display_;
    EnvironmentVariable authority_;
};

// The display for the toolkit running inside this process. Tk never closes
// a connection to an X server once it has opened one, and reads from it for
// as long as the process lives: a server that Tk has used must outlive
// every interpreter, or the next one dies of the broken connection. So
// there is one for the whole process, started on first use.
const PrivateDisplay& display_of_this_process();

}  // namespace test_support
