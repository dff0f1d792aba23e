// An environment variable of this process, changed for as long as the object
// lives and then put back as it was, so that the next test in the process
// starts from the same environment.
#pragma once

#include <optional>
#include <string>

namespace test_support {

class EnvironmentVariable {
public:
    // Remembers the variable's value and leaves it as it is, for set().
    explicit EnvironmentVariable(std::string name);
    // Remembers the variable's value and sets it to `value` (nothing: removes it).
    EnvironmentVariable(std::string name, std::optional<std::string> value);
    // Sets the remembered value again, or removes the variable when it had none.
    ~EnvironmentVariable();
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

    // Sets the variable to `value`, or removes it for nothing.
    void set(const std::optional<std::string>& value) const;

private:
    std::string name_;
    std::optional<std::string> saved_;
};

}  // namespace test_support
