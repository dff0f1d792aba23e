#include "batch_environment.h"

#include <cstdlib>
#include <optional>
#include <string>

#include "private_display.h"
#include "stand_in_programs.h"
#include "wine_prefix.h"

struct BatchEnvironment::Parts {
    explicit Parts(const std::filesystem::path& scratch) : wine(scratch / "wine"), programs(scratch / "programs")
    {
        programs.real_xterm_as("xterm");
        programs.real_wine();
        const char* old_display = std::getenv("DISPLAY");
        saved_display = old_display ? std::optional<std::string>(old_display) : std::nullopt;
        ::setenv("DISPLAY", display.name().c_str(), 1);
    }
    ~Parts()
    {
        if (saved_display)
            ::setenv("DISPLAY", saved_display->c_str(), 1);
        else
            ::unsetenv("DISPLAY");
    }

    PrivateDisplay display;
    WinePrefix wine;
    stand_in::Programs programs;
    std::optional<std::string> saved_display;
};

BatchEnvironment::BatchEnvironment(const std::filesystem::path& scratch) : parts_(std::make_unique<Parts>(scratch)) {}

BatchEnvironment::~BatchEnvironment() = default;

