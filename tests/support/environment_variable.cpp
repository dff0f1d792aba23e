/*
 * Saves a variable's value on construction and changes it through the platform's call. In the
 * destructor it sets the saved value again, or removes the variable when there was none. set() may
 * be called any number of times in between.
 */
#include "environment_variable.h"

#include <cstdlib>
#include <stdexcept>

namespace test_support {
namespace {

bool changed(const std::string& name, const std::optional<std::string>& value)
{
#ifdef _WIN32
    // An empty value removes a variable on Windows.
    return ::_putenv_s(name.c_str(), value ? value->c_str() : "") == 0;
#else
    // setenv overwrites an existing value (flag 1); nothing removes the variable with unsetenv.
    return (value ? ::setenv(name.c_str(), value->c_str(), 1) : ::unsetenv(name.c_str())) == 0;
#endif
}

std::optional<std::string> value_of(const std::string& name)
{
    const char* value = std::getenv(name.c_str());
    // Copied at once, since later changes to the environment may invalidate the pointer getenv
    // gives.
    return value ? std::optional<std::string>(value) : std::nullopt;
}

}  // namespace

// name_ is declared before saved_, so it is already set when value_of reads it.
EnvironmentVariable::EnvironmentVariable(std::string name) : name_(std::move(name)), saved_(value_of(name_)) {}

// Delegating means the object counts as constructed before set(), so if set() throws the
// destructor still runs and puts the saved value back.
EnvironmentVariable::EnvironmentVariable(std::string name, std::optional<std::string> value)
    : EnvironmentVariable(std::move(name))
{
    set(value);
}

EnvironmentVariable::~EnvironmentVariable()
{
    // The result is not checked, since a destructor has nowhere to report it.
    changed(name_, saved_);  // a name that could be set can be set back
}

void EnvironmentVariable::set(const std::optional<std::string>& value) const
{
    if (!changed(name_, value))
        throw std::runtime_error("cannot change the environment variable " + name_);
}

}  // namespace test_support
