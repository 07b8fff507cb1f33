/*
 * Holds a category and the schema that ties its members to JSON keys, with id and name required
 * and the colour optional.
 */
#pragma once

#include "core/json/record_schema.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace tellura {

// One category of entries.
struct CategoryDto {
    std::int64_t id = 0;
    std::string name;
    std::optional<std::string> color;

    friend bool operator==(const CategoryDto&, const CategoryDto&) = default;
};

template <> struct json::Schema<CategoryDto> {
    static constexpr std::string_view name = "CategoryDto";
    // Covers id and name, the two required fields, which therefore stay first in the list below.
    static constexpr std::size_t least_array_length = 2;
    static constexpr auto fields =
        json::fields(field<&CategoryDto::id>("id", required), field<&CategoryDto::name>("name", required),
                     field<&CategoryDto::color>("color"));
};

} // namespace tellura
