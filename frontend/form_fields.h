// The form's eight fields, named by what they hold. A name's value is the
// field's number N: the field is the entry widget entry_N on the picture
// entry_image_N, and its number is also its place in the creation order,
// which is the order the Tab key walks.
#pragma once

#include <array>
#include <cstddef>

enum class Field : std::size_t {
    product_name = 1,
    file_version = 2,
    file_description = 3,
    author = 4,
    icon_path = 5,
    uses_tkinter = 6,
    python_file = 7,
    output_folder = 8,
};

// Every field, in number order.
inline constexpr std::array<Field, 8> all_fields{
    Field::product_name, Field::file_version, Field::file_description, Field::author,
    Field::icon_path,    Field::uses_tkinter, Field::python_file,      Field::output_folder,
};

constexpr std::size_t number_of(Field field)
{
    return static_cast<std::size_t>(field);
}
