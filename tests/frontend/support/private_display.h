// An X server of the test's own (Xvfb), so that windows, pointer moves and
// clicks of tests running side by side never meet.
#pragma once

#include <string>
#include <sys/types.h>

class PrivateDisplay {
public:
    PrivateDisplay();
    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;
    ~PrivateDisplay();

    // The DISPLAY value, such as ":7".
    const std::string& name() const { return name_; }

private:
    pid_t server_ = -1;
    std::string name_;
};
