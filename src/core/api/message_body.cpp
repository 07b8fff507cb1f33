#include "core/api/message_body.hpp"

#include <cstddef>
#include <nlohmann/json.hpp>

namespace tellura::api {

namespace {

constexpr std::size_t kMaxDepth = 256;
constexpr std::size_t kMaxBodyBytes = 16u * 1024u * 1024u;

// Reads the body as a stream of events instead of a tree, so that only the two wanted members are kept
// and a hostile nesting depth is refused before anything is built.
class TopLevelTexts : public nlohmann::json::json_sax_t {
public:
    using json = nlohmann::json;

    bool null() override { return value(std::nullopt); }
    bool boolean(bool) override { return value(std::nullopt); }
    bool number_integer(number_integer_t) override { return value(std::nullopt); }
    bool number_unsigned(number_unsigned_t) override { return value(std::nullopt); }
    bool number_float(number_float_t, const string_t&) override { return value(std::nullopt); }
    bool string(string_t& text) override { return value(std::move(text)); }
    bool binary(binary_t&) override { return value(std::nullopt); }

    bool start_object(std::size_t) override
    {
        if (depth_ == 0) {
            top_is_object_ = true;
        } else {
            value(std::nullopt);
        }
        return ++depth_ <= kMaxDepth;
    }
    bool end_object() override
    {
        --depth_;
        return true;
    }
    bool start_array(std::size_t) override
    {
        if (depth_ > 0) {
            value(std::nullopt);
        }
        return ++depth_ <= kMaxDepth;
    }
    bool end_array() override
    {
        --depth_;
        return true;
    }
    bool key(string_t& name) override
    {
        if (depth_ == 1 && top_is_object_) {
            key_ = std::move(name);
        }
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override
    {
        return false;
    }

    MessageBody result;

private:
    // A member repeated in the body ends as its last value, as a JSON tree would hold it.
    bool value(std::optional<std::string> text)
    {
        if (depth_ == 1 && top_is_object_) {
            if (key_ == "message") {
                result.message = std::move(text);
            } else if (key_ == "error") {
                result.error = std::move(text);
            }
        }
        return true;
    }

    std::size_t depth_ = 0;
    bool top_is_object_ = false;
    std::string key_;
};

} // namespace

MessageBody read_message_body(std::string_view body)
{
    if (body.size() > kMaxBodyBytes) {
        return {};
    }
    TopLevelTexts reader;
    const bool ok = nlohmann::json::sax_parse(body.begin(), body.end(), &reader);
    if (!ok) {
        return {};
    }
    return std::move(reader.result);
}

} // namespace tellura::api
