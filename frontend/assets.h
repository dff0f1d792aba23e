// Where the front end finds its pictures: beside its own executable, never
// relative to the current directory.
#pragma once

#include "frontend_state.h"

#include <filesystem>
#include <string_view>

// Sets OUTPUT_PATH to the program folder and ASSETS_PATH to assets/frame0 below it.
void fix_folders(FrontendState& state, const std::filesystem::path& program_folder);

// The file `path` in the asset folder; whether it exists is not checked.
std::filesystem::path relative_to_assets(const FrontendState& state, std::string_view path);
