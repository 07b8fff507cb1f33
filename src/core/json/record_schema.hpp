#pragma once

// How a record is laid out in JSON: one table of fields per record, written once next to the record and read
// by the generic decoder. The kind of each field follows from its C++ type:
//
// clang-format off
//   C++ type of the field    JSON kind
//   ---------------------    ----------------------------------------------
//   std::int64_t             integer (64-bit)
//   int                      small integer (32-bit)
//   double                   number
//   std::string              text
//   bool                     boolean
//   nlohmann::json           any JSON value, kept as sent
//   R with a Schema          nested record
//   std::vector<R>           list of records R
//   std::optional<T>         T any of the above but a list; null gives absent
// clang-format on
//
// `null_as_zero` lets an integer or number field take JSON null as 0; `required` makes an absent key fail.
// The order of the table is the order of the array form; `least_array_length` is the shortest array the
// array form accepts.

#include <array>
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace tellura::json {

// Specialised once per record: `name`, `least_array_length` and `fields` (built with `fields(...)`).
template <typename R> struct Schema;

template <typename R>
concept HasSchema = requires
{
    Schema<R>::name;
    Schema<R>::fields;
    Schema<R>::least_array_length;
};

enum class Kind : std::uint8_t { Integer, SmallInteger, Number, Text, Boolean, AnyJson, Record, List };

struct RecordDesc;

struct FieldDesc {
    std::string_view key;
    Kind kind = Kind::Integer;
    bool optional = false;
    bool null_as_zero = false;
    bool required = false;
    // Address of the field inside a record of the owning type.
    void* (*locate)(void* record) = nullptr;
    // Record and list fields only: the element record's description, and a way to get a fresh element to
    // decode into (the nested record itself, an emplaced optional, or a new list element).
    const RecordDesc* (*nested)() = nullptr;
    void* (*open_nested)(void* field) = nullptr;
};

struct RecordDesc {
    std::string_view name;
    const FieldDesc* fields = nullptr;
    std::size_t field_count = 0;
    std::size_t least_array_length = 0;
    std::uint64_t required_mask = 0;
};

struct FieldFlags {
    bool required = false;
    bool null_as_zero = false;
};

inline constexpr FieldFlags required{.required = true, .null_as_zero = false};
inline constexpr FieldFlags null_as_zero{.required = false, .null_as_zero = true};

namespace detail {

template <typename T> struct MemberTraits;
template <typename C, typename T> struct MemberTraits<T C::*> {
    using Record = C;
    using Type = T;
};

template <typename T> struct Unoptional {
    using Type = T;
    static constexpr bool optional = false;
};
template <typename T> struct Unoptional<std::optional<T>> {
    using Type = T;
    static constexpr bool optional = true;
};

template <typename T> struct ListElement {
    static constexpr bool list = false;
};
template <typename T> struct ListElement<std::vector<T>> {
    using Type = T;
    static constexpr bool list = true;
};

template <typename R> const RecordDesc* describe();

template <auto Member> void* locate(void* record)
{
    using Traits = MemberTraits<decltype(Member)>;
    return &(static_cast<typename Traits::Record*>(record)->*Member);
}

template <typename R> void* open_record(void* field)
{
    return field;
}

template <typename R> void* open_optional_record(void* field)
{
    return &static_cast<std::optional<R>*>(field)->emplace();
}

template <typename R> void* open_list_element(void* field)
{
    return &static_cast<std::vector<R>*>(field)->emplace_back();
}

template <typename T> consteval Kind scalar_kind()
{
    if constexpr (std::is_same_v<T, std::int64_t>) {
        return Kind::Integer;
    } else if constexpr (std::is_same_v<T, int>) {
        return Kind::SmallInteger;
    } else if constexpr (std::is_same_v<T, double>) {
        return Kind::Number;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return Kind::Text;
    } else if constexpr (std::is_same_v<T, bool>) {
        return Kind::Boolean;
    } else if constexpr (std::is_same_v<T, nlohmann::json>) {
        return Kind::AnyJson;
    } else {
        static_assert(HasSchema<T>,
                      "a field must be a scalar kind, a record with a Schema, or a list of those");
        return Kind::Record;
    }
}

} // namespace detail

// One row of a record's table: `field<&Record::member>("jsonKey")`, optionally with `required` or
// `null_as_zero`.
template <auto Member> consteval FieldDesc field(std::string_view key, FieldFlags flags = {})
{
    using Type = typename detail::MemberTraits<decltype(Member)>::Type;
    FieldDesc desc;
    desc.key = key;
    desc.locate = &detail::locate<Member>;
    desc.required = flags.required;
    desc.null_as_zero = flags.null_as_zero;
    if constexpr (detail::ListElement<Type>::list) {
        using Element = typename detail::ListElement<Type>::Type;
        static_assert(HasSchema<Element>, "lists hold records");
        desc.kind = Kind::List;
        desc.nested = &detail::describe<Element>;
        desc.open_nested = &detail::open_list_element<Element>;
    } else {
        using Inner = typename detail::Unoptional<Type>::Type;
        desc.optional = detail::Unoptional<Type>::optional;
        desc.kind = detail::scalar_kind<Inner>();
        if constexpr (HasSchema<Inner>) {
            desc.nested = &detail::describe<Inner>;
            desc.open_nested =
                desc.optional ? &detail::open_optional_record<Inner> : &detail::open_record<Inner>;
        }
    }
    // Misuse shows up as a compile error: throwing in a consteval function is not a constant expression.
    if (flags.null_as_zero && (desc.optional || (desc.kind != Kind::Integer && desc.kind != Kind::Number))) {
        throw "null_as_zero applies to plain integer and number fields";
    }
    if (flags.required && desc.optional) {
        throw "an optional field cannot be required";
    }
    return desc;
}

template <typename... Fields> consteval std::array<FieldDesc, sizeof...(Fields)> fields(Fields... row)
{
    return {row...};
}

namespace detail {

template <typename R> consteval std::uint64_t required_mask()
{
    constexpr auto& table = Schema<R>::fields;
    static_assert(table.size() <= 64, "the decoder tracks seen keys in 64 bits");
    static_assert(Schema<R>::least_array_length <= table.size());
    std::uint64_t mask = 0;
    for (std::size_t i = 0; i < table.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (table[i].key == table[j].key) {
                throw "a key appears twice in a record's table";
            }
        }
        if (table[i].required) {
            if (i >= Schema<R>::least_array_length) {
                throw "the array form must always reach the required fields";
            }
            mask |= std::uint64_t{1} << i;
        }
    }
    return mask;
}

template <typename R>
inline constexpr RecordDesc record_desc{
    Schema<R>::name,    Schema<R>::fields.data(), Schema<R>::fields.size(), Schema<R>::least_array_length,
    required_mask<R>(),
};

template <typename R> const RecordDesc* describe()
{
    return &record_desc<R>;
}

} // namespace detail

} // namespace tellura::json
