// The one exception type of both programs: a failure with a one-line
// description. It derives from std::runtime_error, so that a handler of
// std::exception sees it with the rest.
#pragma once

#include <stdexcept>
#include <string>

class Failure : public std::runtime_error {
public:
    // Line ends in the description become blanks: every report of a failure
    // (the update checker's error box, a line on the standard error stream)
    // is one line, whatever a library put into the text.
    explicit Failure(std::string description);
};
