/*
 * Keeps a private display in use, a wine prefix and a set of programs, all below scratch, alive
 * for as long as the BatchEnvironment lives.
 */
#include "batch_environment.h"

#include "private_display.h"
#include "stand_in_programs.h"
#include "wine_prefix.h"

// Members are built in the order declared, so the display is up and in use before the wine prefix
// and programs, and is torn down last.
struct BatchEnvironment::Parts {
    explicit Parts(const std::filesystem::path& scratch) : wine(scratch / "wine"), programs(scratch / "programs")
    {
        programs.real_xterm_as("xterm");
        programs.real_wine();
    }

    test_support::PrivateDisplay display;
    test_support::DisplayInUse display_in_use{display};
    WinePrefix wine;
    stand_in::Programs programs;
};

BatchEnvironment::BatchEnvironment(const std::filesystem::path& scratch) : parts_(std::make_unique<Parts>(scratch)) {}

// Defaulted here, where Parts is complete, because unique_ptr needs the full type to delete it.
BatchEnvironment::~BatchEnvironment() = default;
