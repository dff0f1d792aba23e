// Everything the front end creates at start-up and its handlers reach while
// the window is open. One instance lives on main's stack; Tcl commands get it
// as their client data.
#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

// Objects numbered 1..N the way the form numbers them: entry[7] is entry_7.
template <typename T, std::size_t N>
class Numbered {
public:
    T& operator[](std::size_t number) { return items_.at(number - 1); }
    const T& operator[](std::size_t number) const { return items_.at(number - 1); }

private:
    std::array<T, N> items_{};
};

template <std::size_t N>
Numbered<std::string, N> numbered_names(const std::string& prefix)
{
    Numbered<std::string, N> names;
    for (std::size_t n = 1; n <= N; ++n)
        names[n] = prefix + std::to_string(n);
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
    Numbered<std::string, 8> entry_image = numbered_names<8>("entry_image_");
    Numbered<std::string, 8> entry = numbered_names<8>(".entry_");
    Numbered<std::string, 4> button_image = numbered_names<4>("button_image_");
    std::string button_image_hover_1 = "button_image_hover_1";
    Numbered<std::string, 4> button = numbered_names<4>(".button_");

    // Canvas item ids: image[N] shows image_image[N], entry_bg[N] shows entry_image[N].
    Numbered<int, 9> image;
    Numbered<int, 8> entry_bg;
};
