/*
 * Decodes a JSON body straight into C++ records in one pass, guided by their field tables, without
 * first building a document tree. decode_body feeds the parser's events to a Handler, which keeps
 * a stack of open containers. The innermost frame decides where the next value goes, and the
 * field's kind decides whether it fits. Values of unknown keys are passed over with a depth
 * counter instead of frames. An event that returns false ends the parse, and the first message
 * recorded is reported. Values are stored as they arrive, so a failed decode can leave the target
 * partly filled.
 */
#include "core/json/strict_decoder.hpp"

#include <cstdint>
#include <exception>
#include <limits>
#include <string>

namespace tellura::json::detail {
namespace {

using Json = nlohmann::json;

// A place that the next JSON value goes to: a field of a record, the root, or an element of a kept JSON
// value.
struct Slot {
    const FieldDesc* field = nullptr; // nullptr: the value belongs to no field and is skipped
    void* address = nullptr;
};

// Skipped containers have no frame type, because they are counted and never pushed.
enum class FrameType : std::uint8_t { Record, List, AnyJson };

// One open container. The pointers refer to storage inside the target; they stay valid because a
// vector or JSON array grows only while it is the innermost container, when none of its elements
// is open.
struct Frame {
    FrameType type = FrameType::Record;
    bool array_form = false;
    // Record: the description and the record; List: the list field and the vector; AnyJson: the container.
    const RecordDesc* desc = nullptr;
    const FieldDesc* field = nullptr;
    void* target = nullptr;
    Json* json = nullptr;
    // One bit per row of the field table: it catches repeated keys in object form and missing
    // required fields at the end.
    std::uint64_t seen = 0;
    std::size_t position = 0; // array form: index of the next field; object form: index after the last key
    Slot pending;             // object form: where the value after the current key goes
    std::string pending_key;  // kept JSON objects: the key of the next member
};

// `address` is untyped, so T must be exactly the C++ type behind the field's kind. Callers convert
// first, for instance to int for a small integer; another T would write through a pointer of the
// wrong type.
template <typename T> void assign(const FieldDesc& field, void* address, T value)
{
    if (field.optional) {
        static_cast<std::optional<T>*>(address)->emplace(std::move(value));
    } else {
        *static_cast<T*>(address) = std::move(value);
    }
}

// The SAX consumer. Every event either lands in the slot that the innermost open container offers, or
// fails the whole body by returning false (which stops the parser at once).
class Handler {
public:
    Handler(const FieldDesc& root, void* target)
        : root_{&root, target}
    {
        // Enough room for usual nesting without reallocating; deeper bodies still work, up to the
        // depth limit.
        frames_.reserve(16);
    }

    const std::string& error() const { return error_; }

    // Each scalar event passes two callables to scalar(): one builds a JSON value for a kept
    // container, the other stores into a typed field. At most one of them runs.
    bool null()
    {
        return scalar([] { return Json(nullptr); },
                      [this](const FieldDesc& f, void* at) { return put_null(f, at); });
    }
    bool boolean(bool value)
    {
        return scalar([value] { return Json(value); },
                      [this, value](const FieldDesc& f, void* at) { return put_boolean(f, at, value); });
    }
    // The parser reports negative integers here and the others through number_unsigned.
    bool number_integer(std::int64_t value)
    {
        return scalar([value] { return Json(value); },
                      [this, value](const FieldDesc& f, void* at) { return put_integer(f, at, value); });
    }
    bool number_unsigned(std::uint64_t value)
    {
        return scalar([value] { return Json(value); },
                      [this, value](const FieldDesc& f, void* at) { return put_unsigned(f, at, value); });
    }
    bool number_float(double value, const std::string& /*text*/)
    {
        return scalar([value] { return Json(value); },
                      [this, value](const FieldDesc& f, void* at) { return put_float(f, at, value); });
    }
    bool string(std::string& value)
    {
        // The text is captured by reference and moved only by the callable that runs, so a skipped
        // string costs no copy.
        return scalar([&value] { return Json(std::move(value)); },
                      [this, &value](const FieldDesc& f, void* at) { return put_string(f, at, value); });
    }

    bool binary(Json::binary_t& /*value*/) { return fail("binary values are not JSON"); }

    bool start_object(std::size_t /*size*/) { return open_container(false); }
    bool start_array(std::size_t /*size*/) { return open_container(true); }
    bool end_object() { return close_container(); }
    bool end_array() { return close_container(); }

    bool key(std::string& key)
    {
        // Keys inside a skipped value must not touch the innermost frame, which belongs to the
        // record around it.
        if (skip_depth_ > 0) {
            return true;
        }
        Frame& frame = frames_.back();
        if (frame.type == FrameType::AnyJson) {
            frame.pending_key = std::move(key);
            return true;
        }
        // Only record frames in object form see keys: lists and arrays have none.
        const RecordDesc& desc = *frame.desc;
        // Keys usually come in table order, so the search starts after the last one found.
        const std::size_t count = desc.field_count;
        // After the last row has been found, `position` equals the field count and the loop wraps
        // at once. With three rows and position 2, a key in row 0 is found on the second try: row
        // 2, then 3 becomes 0. An unknown key costs a full round and leaves the position as it
        // was.
        std::size_t index = frame.position;
        for (std::size_t tried = 0; tried < count; ++tried, ++index) {
            if (index >= count) {
                index = 0;
            }
            if (desc.fields[index].key == key) {
                const std::uint64_t bit = std::uint64_t{1} << index;
                if ((frame.seen & bit) != 0) {
                    // A repeated key fails the body, so no field is written twice; a repeated
                    // unknown key is not noticed.
                    return fail_field(desc.fields[index], "is given twice");
                }
                frame.seen |= bit;
                frame.position = index + 1;
                // The address is worked out now, but the value arrives with a later event, which
                // takes this slot through next_slot.
                frame.pending = Slot{&desc.fields[index], desc.fields[index].locate(frame.target)};
                return true;
            }
        }
        // The empty slot makes the coming value, scalar or container, be skipped.
        frame.pending = Slot{};
        return true;
    }

    bool parse_error(std::size_t position, const std::string& /*last_token*/,
                     const nlohmann::detail::exception& /*ex*/)
    {
        // The reader's own description quotes the offending text, which may be part of a token: keep only
        // the place.
        if (error_.empty()) {
            error_ = "malformed JSON near byte " + std::to_string(position);
        }
        return false;
    }

private:
    // Routes one scalar value: skipped, added to a kept JSON value under construction, or handed with its
    // field to `put` (which checks the kind and stores it).
    template <typename MakeJson, typename Put> bool scalar(MakeJson&& make_json, Put&& put)
    {
        // The order of these tests matters: inside a skipped value the innermost frame is not the
        // value's own container, so the frame may be looked at only after the skip test.
        if (skip_depth_ > 0) {
            return true;
        }
        if (!frames_.empty() && frames_.back().type == FrameType::AnyJson) {
            return add_json(make_json());
        }
        Slot slot;
        if (!next_slot(slot)) {
            return false;
        }
        if (slot.field == nullptr) {
            return true;
        }
        return put(*slot.field, slot.address);
    }

    bool fail(std::string message)
    {
        // The first message is kept, as it names the cause closest to the offending value.
        if (error_.empty()) {
            error_ = std::move(message);
        }
        return false;
    }

    bool fail_field(const FieldDesc& field, const char* what)
    {
        return fail(std::string(owner_name()) + "." + std::string(field.key) + " " + what);
    }

    bool fail_kind(const FieldDesc& field, const char* given)
    {
        return fail(std::string(owner_name()) + "." + std::string(field.key) + " cannot take " + given);
    }

    // Names the innermost open record for messages, passing over list frames. At the root there is
    // none, and the name is "body".
    std::string_view owner_name() const
    {
        for (auto it = frames_.rbegin(); it != frames_.rend(); ++it) {
            if (it->type == FrameType::Record) {
                return it->desc->name;
            }
        }
        return "body";
    }

    // Where the value that starts now goes. Leaves slot.field null when the value is to be skipped.
    bool next_slot(Slot& slot)
    {
        // With no frame open this is the root value. It goes through the same field description as
        // any other, so the root can be of any kind a field can.
        if (frames_.empty()) {
            if (root_taken_) {
                return fail("more than one value");
            }
            root_taken_ = true;
            slot = Slot{root_.field, root_.field->locate(root_.address)};
            return true;
        }
        Frame& frame = frames_.back();
        if (frame.type == FrameType::List) {
            // Containers in a list are handled before this function is called, so what gets here
            // is a scalar. A null element fails too.
            return fail(std::string("an element of a list of ") + std::string(frame.desc->name) +
                        " is not a record");
        }
        // Record.
        if (!frame.array_form) {
            // The slot is used up by its value, and the next key sets a new one.
            slot = frame.pending;
            frame.pending = Slot{};
            return true;
        }
        const RecordDesc& desc = *frame.desc;
        // Testing this before the shift below also keeps the bit number under 64, the most rows a
        // table may have.
        if (frame.position >= desc.field_count) {
            return fail(std::string(desc.name) + " in array form has too many values");
        }
        const FieldDesc& field = desc.fields[frame.position];
        // In array form the place stands for the key: the third value sets bit 2, and the required
        // check then works as it does for objects.
        frame.seen |= std::uint64_t{1} << frame.position;
        ++frame.position;
        slot = Slot{&field, field.locate(frame.target)};
        return true;
    }

    bool put_null(const FieldDesc& f, void* address)
    {
        switch (f.kind) {
        case Kind::Integer:
            // A plain integer takes null only with this flag. An optional one cannot carry the
            // flag, so it leaves the switch and is reset below.
            if (f.null_as_zero) {
                *static_cast<std::int64_t*>(address) = 0;
                return true;
            }
            break;
        case Kind::Number:
            if (f.null_as_zero) {
                *static_cast<double*>(address) = 0.0;
                return true;
            }
            break;
        case Kind::AnyJson:
            // A plain JSON field keeps null as a value, while an optional one becomes absent, so
            // "sent as null" and "not sent" look the same there.
            if (!f.optional) {
                *static_cast<Json*>(address) = nullptr;
                return true;
            }
            break;
        default:
            break;
        }
        // Plain text, booleans, small integers, records and lists all end here and refuse null.
        if (!f.optional) {
            return fail_kind(f, "null");
        }
        reset_optional(f, address);
        return true;
    }

    bool put_boolean(const FieldDesc& f, void* address, bool value)
    {
        switch (f.kind) {
        case Kind::Boolean:
            assign(f, address, value);
            return true;
        case Kind::AnyJson:
            assign(f, address, Json(value));
            return true;
        default:
            return fail_kind(f, "a boolean");
        }
    }

    bool put_integer(const FieldDesc& f, void* address, std::int64_t value)
    {
        switch (f.kind) {
        case Kind::Integer:
            assign(f, address, value);
            return true;
        case Kind::SmallInteger:
            // The range is tested before narrowing: 2147483648 is refused where int has 32 bits,
            // instead of turning into another number.
            if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
                return fail_field(f, "is out of range");
            }
            assign(f, address, static_cast<int>(value));
            return true;
        case Kind::Number:
            // Whole numbers are accepted for number fields, so 12 becomes 12.0; beyond 2^53 the
            // nearest double is stored.
            assign(f, address, static_cast<double>(value));
            return true;
        case Kind::AnyJson:
            assign(f, address, Json(value));
            return true;
        default:
            return fail_kind(f, "a number");
        }
    }

    bool put_unsigned(const FieldDesc& f, void* address, std::uint64_t value)
    {
        // Values up to 9223372036854775807 share the signed path. One more than that no longer
        // fits an integer field, but a number field or a kept JSON value still takes it.
        if (value <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            return put_integer(f, address, static_cast<std::int64_t>(value));
        }
        switch (f.kind) {
        case Kind::Number:
            assign(f, address, static_cast<double>(value));
            return true;
        case Kind::AnyJson:
            assign(f, address, Json(value));
            return true;
        case Kind::Integer:
        case Kind::SmallInteger:
            return fail_field(f, "is out of range");
        default:
            return fail_kind(f, "a number");
        }
    }

    bool put_float(const FieldDesc& f, void* address, double value)
    {
        switch (f.kind) {
        case Kind::Number:
            assign(f, address, value);
            return true;
        case Kind::AnyJson:
            assign(f, address, Json(value));
            return true;
        default:
            // 12.0 and 1e1 land here too: an integer is written without fraction and exponent.
            return fail_kind(f, "a number with fraction or exponent");
        }
    }

    bool put_string(const FieldDesc& f, void* address, std::string& value)
    {
        switch (f.kind) {
        case Kind::Text:
            assign(f, address, std::move(value));
            return true;
        case Kind::AnyJson:
            assign(f, address, Json(std::move(value)));
            return true;
        default:
            return fail_kind(f, "a string");
        }
    }

    // The optional must be cast to its exact type before it can be reset, hence one case per kind.
    static void reset_optional(const FieldDesc& f, void* address)
    {
        switch (f.kind) {
        case Kind::Integer:
            static_cast<std::optional<std::int64_t>*>(address)->reset();
            break;
        case Kind::SmallInteger:
            static_cast<std::optional<int>*>(address)->reset();
            break;
        case Kind::Number:
            static_cast<std::optional<double>*>(address)->reset();
            break;
        case Kind::Text:
            static_cast<std::optional<std::string>*>(address)->reset();
            break;
        case Kind::Boolean:
            static_cast<std::optional<bool>*>(address)->reset();
            break;
        case Kind::AnyJson:
            static_cast<std::optional<Json>*>(address)->reset();
            break;
        case Kind::Record:
        case Kind::List:
            // An optional record that was never opened is already absent: nothing else can be null here.
            break;
        }
    }

    // Adds a scalar to the kept JSON value being built.
    bool add_json(Json value)
    {
        // The caller has checked that the innermost frame is a kept JSON container.
        Frame& frame = frames_.back();
        if (frame.json->is_array()) {
            frame.json->get_ref<Json::array_t&>().push_back(std::move(value));
        } else {
            // A kept value repeats nothing it does not need to: a repeated key keeps its last value.
            (*frame.json)[frame.pending_key] = std::move(value);
        }
        return true;
    }

    bool open_container(bool is_array)
    {
        // Counted before the skip test, so values under unknown keys obey the same nesting limit.
        if (++depth_ > max_nesting_depth) {
            return fail("nesting is deeper than " + std::to_string(max_nesting_depth));
        }
        if (skip_depth_ > 0) {
            // A container within a skipped one only deepens the count. For an unknown key with the
            // value [{}] it runs 1, 2, 1, 0, and decoding resumes at 0.
            ++skip_depth_;
            return true;
        }
        if (!frames_.empty() && frames_.back().type == FrameType::AnyJson) {
            Json* parent = frames_.back().json;
            Json* child = nullptr;
            Json empty = is_array ? Json::array() : Json::object();
            if (parent->is_array()) {
                auto& array = parent->get_ref<Json::array_t&>();
                array.push_back(std::move(empty));
                // The child is put into its parent while still empty and filled in place. The
                // pointer holds because the parent gets no further element until the child is
                // closed.
                child = &array.back();
            } else {
                // Assigning an empty container drops what an earlier member with the same key
                // held, so the two are not merged.
                child = &((*parent)[frames_.back().pending_key] = std::move(empty));
            }
            push_json(child);
            return true;
        }
        if (!frames_.empty() && frames_.back().type == FrameType::List) {
            // Each element of a list is one record, in object or array form.
            const FieldDesc& list = *frames_.back().field;
            Frame frame;
            frame.type = FrameType::Record;
            frame.array_form = is_array;
            frame.desc = frames_.back().desc;
            // Appends a fresh element to the vector and decodes into it directly; the vector is
            // not touched again until this record closes.
            frame.target = list.open_nested(frames_.back().target);
            frames_.push_back(std::move(frame));
            return true;
        }
        Slot slot;
        if (!next_slot(slot)) {
            return false;
        }
        if (slot.field == nullptr) {
            // No frame is pushed for the skipped container, so close_container must lower this
            // count instead of popping.
            skip_depth_ = 1;
            return true;
        }
        const FieldDesc& f = *slot.field;
        switch (f.kind) {
        case Kind::Record: {
            Frame frame;
            frame.type = FrameType::Record;
            frame.array_form = is_array;
            frame.desc = f.nested();
            // For an optional record this creates the value, so even an empty object makes the
            // record present.
            frame.target = f.open_nested(slot.address);
            frames_.push_back(std::move(frame));
            return true;
        }
        case Kind::List: {
            if (!is_array) {
                return fail_kind(f, "an object");
            }
            Frame frame;
            // The frame holds the element's description and the vector itself. The vector is not
            // cleared, so elements are added after those it already has.
            frame.type = FrameType::List;
            frame.desc = f.nested();
            frame.field = &f;
            frame.target = slot.address;
            frames_.push_back(std::move(frame));
            return true;
        }
        case Kind::AnyJson: {
            Json empty = is_array ? Json::array() : Json::object();
            Json* json = nullptr;
            if (f.optional) {
                json = &static_cast<std::optional<Json>*>(slot.address)->emplace(std::move(empty));
            } else {
                json = static_cast<Json*>(slot.address);
                *json = std::move(empty);
            }
            push_json(json);
            return true;
        }
        default:
            return fail_kind(f, is_array ? "an array" : "an object");
        }
    }

    void push_json(Json* json)
    {
        Frame frame;
        frame.type = FrameType::AnyJson;
        frame.json = json;
        frames_.push_back(std::move(frame));
    }

    bool close_container()
    {
        // Undoes the count of open_container, which includes skipped containers.
        --depth_;
        if (skip_depth_ > 0) {
            --skip_depth_;
            return true;
        }
        Frame& frame = frames_.back();
        if (frame.type == FrameType::Record) {
            const RecordDesc& desc = *frame.desc;
            // The array form may stop early, but not before this length: with a least length of 3,
            // two values fail. Fields past the end keep what the record held before.
            if (frame.array_form && frame.position < desc.least_array_length) {
                return fail(std::string(desc.name) + " in array form needs at least " +
                            std::to_string(desc.least_array_length) + " values");
            }
            // The mask test settles the usual case at once; the loop runs only to name the first
            // missing field. With mask 101 and seen 001, in binary, row 2 is reported.
            if ((frame.seen & desc.required_mask) != desc.required_mask) {
                for (std::size_t i = 0; i < desc.field_count; ++i) {
                    if (desc.fields[i].required && (frame.seen & (std::uint64_t{1} << i)) == 0) {
                        return fail_field(desc.fields[i], "is missing");
                    }
                }
            }
        }
        // The frame goes last because the messages above look up the record's name on the stack.
        frames_.pop_back();
        return true;
    }

    Slot root_;
    // Set when the root value starts, so a second top-level value would be refused.
    bool root_taken_ = false;
    std::vector<Frame> frames_;
    // All open containers, skipped ones included, whereas `frames_` holds just those being
    // decoded.
    std::size_t depth_ = 0;
    // Zero while decoding; otherwise the number of open containers within the value being skipped,
    // its own included.
    std::size_t skip_depth_ = 0;
    std::string error_;
};

} // namespace

// `target` must be a record of the type that owns `root`, since it is passed on untyped. A body of
// exactly the largest size is still accepted.
Status<DecodeError> decode_body(std::string_view body, const FieldDesc& root, void* target)
{
    if (body.size() > max_body_bytes) {
        return fail(DecodeError{"body is larger than " + std::to_string(max_body_bytes) + " bytes"});
    }
    Handler handler(root, target);
    bool ok = false;
    try {
        // The `true` requires the whole input to be used up, so text after the root value fails;
        // the `false` makes comments a syntax error.
        ok = Json::sax_parse(body.begin(), body.end(), &handler, Json::input_format_t::json, true, false);
    } catch (const std::exception&) {
        // The reader reports through the handler; only allocation failures can still get here.
        return fail(DecodeError{"the JSON reader failed"});
    }
    if (!ok) {
        return fail(DecodeError{handler.error().empty() ? std::string("malformed JSON") : handler.error()});
    }
    return Unit{};
}

} // namespace tellura::json::detail
