// The few Tk commands the form is built from, each with exactly the options
// the form gives it.
#pragma once

#include "tcl_interp.h"

#include <filesystem>
#include <string>

// A photo image named `name`, read from `file` (no other option).
void create_photo(tcl::Interp interp, const std::string& name, const std::filesystem::path& file);

// An image item centred on (x, y) showing `photo`; returns the item's id.
int create_image_item(tcl::Interp interp, const std::string& canvas, double x, double y,
                      const std::string& photo);

// Places `widget` in its parent with its top-left corner at (x, y) and the given size.
void place_widget(tcl::Interp interp, const std::string& widget, double x, double y, double width,
                  double height);
