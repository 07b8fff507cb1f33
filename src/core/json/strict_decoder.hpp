#pragma once

// Strict decoding of service bodies into records. Strict about JSON kinds (12.0 is no integer, 0 is no
// boolean, null is no text), lenient about absence (missing keys take defaults, unknown keys are skipped),
// and all-or-nothing: any fault anywhere fails the whole body. Built on the SAX interface because the DOM
// quietly merges duplicate keys, which must fail here.

#include "core/json/record_schema.hpp"
#include "core/util/result.hpp"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tellura::json {

// Bodies above this size are refused unread; no answer of the service comes near it.
inline constexpr std::size_t max_body_bytes = 16u * 1024u * 1024u;
// Objects and arrays may nest this deep, unknown values included.
inline constexpr std::size_t max_nesting_depth = 256;

struct DecodeError {
    // Short English description for logs; never quotes the body.
    std::string message;
};

namespace detail {

// Decodes `body` as the value described by `root` into `target` (a value-initialised record or list).
// On failure `target` may hold a partial value and must be discarded.
Status<DecodeError> decode_body(std::string_view body, const FieldDesc& root, void* target);

template <typename R> void* locate_root(void* target)
{
    return target;
}

template <typename R>
inline constexpr FieldDesc root_record = [] {
    FieldDesc desc;
    desc.key = Schema<R>::name;
    desc.kind = Kind::Record;
    desc.locate = &locate_root<R>;
    desc.nested = &describe<R>;
    desc.open_nested = &open_record<R>;
    return desc;
}();

template <typename R>
inline constexpr FieldDesc root_list = [] {
    FieldDesc desc;
    desc.key = Schema<R>::name;
    desc.kind = Kind::List;
    desc.locate = &locate_root<std::vector<R>>;
    desc.nested = &describe<R>;
    desc.open_nested = &open_list_element<R>;
    return desc;
}();

} // namespace detail

// One record from the whole body (object or array form).
template <typename T>
requires HasSchema<T> Result<T, DecodeError> decode(std::string_view body)
{
    T value{};
    auto status = detail::decode_body(body, detail::root_record<T>, &value);
    if (!status) {
        return fail(status.error());
    }
    return value;
}

// A body that is one JSON array of records.
template <typename T>
requires HasSchema<T> Result<std::vector<T>, DecodeError> decode_list(std::string_view body)
{
    std::vector<T> values;
    auto status = detail::decode_body(body, detail::root_list<T>, &values);
    if (!status) {
        return fail(status.error());
    }
    return values;
}

} // namespace tellura::json
