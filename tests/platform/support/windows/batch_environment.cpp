#include "batch_environment.h"

// The system's own cmd runs the batch file in a console window of its own.
struct BatchEnvironment::Parts {};

BatchEnvironment::BatchEnvironment(const std::filesystem::path&) {}
BatchEnvironment::~BatchEnvironment() = default;
