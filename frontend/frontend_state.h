// Everything the front end creates at start-up and its handlers reach while
// the window is open. One instance lives on main's stack; Tcl commands get it
// as their client data.
#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "form_fields.h"

// Objects numbered 1..N the way the form numbers them, looked up by number
// or by a name whose value is the number: button[4] is button_4, and
// entry[Field::icon_path] is entry_5.
template <typename T, std::size_t N, typename Number = std::size_t>
class Numbered {
public:
    T& operator[](Number number) { return items_.at(static_cast<std::size_t>(number) - 1); }
    const T& operator[](Number number) const { return items_.at(static_cast<std::size_t>(number) - 1); }

private:
    std::array<T, N> items_{};
};

// One of each field's objects.
template <typename T>
using PerField = Numbered<T, 8, Field>;

template <std::size_t N, typename Number = std::size_t>
Numbered<std::string, N, Number> numbered_names(const std::string& prefix)
{
    Numbered<std::string, N, Number> names;
    for (std::size_t n = 1; n <= N; ++n)
        names[static_cast<Number>(n)] = prefix + std::to_string(n);
    return names;
}

struct FrontendState {
    // Stem of the Python file last picked with select_py_file; unset until then.
    std::optional<std::string> python_file_name;

    // The program folder, and the asset folder below it.
    std::filesystem::path OUTPUT_PATH;
    std::filesystem::path ASSETS_PATH;

    // Tk path names of the widgets and names of the photo images.
    std::string window = ".";
    std::string icon_image = "icon_image";
    std::string canvas = ".canvas";
    Numbered<std::string, 9> image_image = numbered_names<9>("image_image_");
    PerField<std::string> entry_image = numbered_names<8, Field>("entry_image_");
    PerField<std::string> entry = numbered_names<8, Field>(".entry_");
    Numbered<std::string, 4> button_image = numbered_names<4>("button_image_");
    std::string button_image_hover_1 = "button_image_hover_1";
    Numbered<std::string, 4> button = numbered_names<4>(".button_");

    // Canvas item ids: image[N] shows image_image[N], entry_bg[F] shows entry_image[F].
    Numbered<int, 9> image;
    PerField<int> entry_bg;
};
