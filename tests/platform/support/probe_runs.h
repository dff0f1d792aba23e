// Running the probe (support/probe.cpp), which the build puts beside the
// tests, from folders of the tests' choosing.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The probe as built.
std::filesystem::path probe();

// A copy of the probe at `to` (a full file name), folders made as needed.
std::filesystem::path copy_probe(const std::filesystem::path& to);

// What the probe at `program` prints for `arguments`; it must end with
// status 0. Its output goes through files in `scratch`.
std::string probe_output(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                         const std::filesystem::path& scratch);
