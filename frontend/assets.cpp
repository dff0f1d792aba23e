/*
 * Both folders are set once from the program folder, and relative_to_assets only reads
 * ASSETS_PATH, so fix_folders must run before any asset is loaded.
 */
#include "assets.h"

void fix_folders(FrontendState& state, const std::filesystem::path& program_folder)
{
    state.OUTPUT_PATH = program_folder;
    state.ASSETS_PATH = state.OUTPUT_PATH / "assets" / "frame0";
}

std::filesystem::path relative_to_assets(const FrontendState& state, std::string_view path)
{
    return state.ASSETS_PATH / path;
}
