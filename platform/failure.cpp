/*
 * Turns each line feed and carriage return into a blank, so the description becomes a one-line
 * runtime_error message.
 */
#include "failure.h"

#include <algorithm>

namespace {

std::string one_line(std::string text)
{
    std::replace_if(text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    return text;
}

}  // namespace

Failure::Failure(std::string description) : std::runtime_error(one_line(std::move(description))) {}
