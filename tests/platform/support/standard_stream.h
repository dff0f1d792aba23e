// How a program sees one of its standard streams (0 input, 1 output,
// 2 error), as one line: "stdout char same". "missing" when it has none;
// else the kind of file behind it ("char" the null device, "disk" a file,
// "other") and whether the C runtime's stream uses it ("same", "differs").
#pragma once

#include <string>

std::string describe_standard_stream(int which);
