/*
 * Pins down the rules of json::decode and json::decode_list with three small records made for this
 * test. Probe has a field of each supported kind, Leaf is the record nested inside it, and Pair
 * has required fields for the length rules of the array form. A Schema specialization per record
 * tells the decoder the keys, their order and which are required. The tests then cover kinds,
 * stored values, keys, skipped values, array form, whole bodies, lists, limits and error texts.
 */
#include "core/json/strict_decoder.hpp"

#include <gtest/gtest.h>
#include <string>

namespace tellura {
namespace {

// A record with one field of every kind, so that each rule is checked once here rather than per record.
struct Leaf {
    std::int64_t id = 0;
    std::string name;
    // Lets the tests compare single leaves, optional leaves and whole vectors of them with
    // EXPECT_EQ.
    friend bool operator==(const Leaf&, const Leaf&) = default;
};

struct Probe {
    std::int64_t integer = 0;
    int small = 0;
    double number = 0;
    // A plain number and not an optional: its schema entry carries null_as_zero, so null is stored
    // as 0. The plain integer above refuses null.
    std::int64_t integer_or_null = 0;
    double number_or_null = 0;
    std::string text;
    bool flag = false;
    std::optional<std::int64_t> maybe_integer;
    std::optional<double> maybe_number;
    std::optional<std::string> maybe_text;
    // These two differ only on null: any stores a JSON null, while maybe_any becomes nullopt.
    nlohmann::json any;
    std::optional<nlohmann::json> maybe_any;
    Leaf leaf;
    std::optional<Leaf> maybe_leaf;
    std::vector<Leaf> leaves;
};

// Two required fields, least array length 1 (so the array form can never miss them is checked at build
// time; here the least length equals the required count).
struct Pair {
    std::int64_t first = 0;
    std::int64_t second = 0;
    std::string extra;
};

} // namespace

// The specializations stand outside the unnamed namespace because a template can only be
// specialized in a namespace that encloses it.
template <> struct json::Schema<Leaf> {
    static constexpr std::string_view name = "Leaf";
    // One value is enough for the array form, since id comes first and name has a default: [3]
    // gives id 3 and an empty name.
    static constexpr std::size_t least_array_length = 1;
    static constexpr auto fields = json::fields(field<&Leaf::id>("id", required), field<&Leaf::name>("name"));
};

template <> struct json::Schema<Probe> {
    static constexpr std::string_view name = "Probe";
    // Nothing in Probe is required, so "{}" and "[]" are both valid. This lets each case name just
    // the field it is about.
    static constexpr std::size_t least_array_length = 0;
    // The order of the entries is the order of the array form. Moving, adding or removing one
    // changes what the array bodies further down mean, which count on fifteen fields with leaves
    // as the last.
    static constexpr auto fields = json::fields(
        field<&Probe::integer>("integer"), field<&Probe::small>("small"), field<&Probe::number>("number"),
        field<&Probe::integer_or_null>("integerOrNull", null_as_zero),
        field<&Probe::number_or_null>("numberOrNull", null_as_zero), field<&Probe::text>("text"),
        field<&Probe::flag>("flag"), field<&Probe::maybe_integer>("maybeInteger"),
        field<&Probe::maybe_number>("maybeNumber"), field<&Probe::maybe_text>("maybeText"),
        field<&Probe::any>("any"), field<&Probe::maybe_any>("maybeAny"), field<&Probe::leaf>("leaf"),
        field<&Probe::maybe_leaf>("maybeLeaf"), field<&Probe::leaves>("leaves"));
};

template <> struct json::Schema<Pair> {
    static constexpr std::string_view name = "Pair";
    // "[1,2]" reaches both required fields and leaves extra empty; "[1]" is too short.
    static constexpr std::size_t least_array_length = 2;
    static constexpr auto fields =
        json::fields(field<&Pair::first>("first", required), field<&Pair::second>("second", required),
                     field<&Pair::extra>("extra"));
};

namespace {

struct Case {
    std::string body;
    bool ok;
};

// Compares acceptance only; stored values are checked in other tests. The body is printed on a
// mismatch, followed by the decoder's message if it was refused.
void expect_cases(const std::vector<Case>& cases)
{
    for (const auto& c : cases) {
        auto result = json::decode<Probe>(c.body);
        EXPECT_EQ(result.ok(), c.ok) << c.body << (result.ok() ? "" : " -> " + result.error().message);
    }
}

TEST(StrictDecoder, KindsAreStrict)
{
    // Numbers are judged by how they are written: 12.0 and 1e1 are whole but still refused for an
    // integer. The limits are tried on both sides, so 9223372036854775807 passes and one more
    // fails, and 2147483648 is refused for small instead of wrapping round. A double takes any
    // number in its range, even 2^64, which no 64-bit integer holds.
    expect_cases({
        {R"({"integer":12})", true},
        {R"({"integer":-12})", true},
        {R"({"integer":-0})", true},
        {R"({"integer":9223372036854775807})", true},
        {R"({"integer":-9223372036854775808})", true},
        {R"({"integer":9223372036854775808})", false},
        {R"({"integer":-9223372036854775809})", false},
        {R"({"integer":12.0})", false},
        {R"({"integer":1e1})", false},
        {R"({"integer":"12"})", false},
        {R"({"integer":true})", false},
        {R"({"integer":null})", false},
        {R"({"integer":{}})", false},
        {R"({"integer":[]})", false},
        {R"({"small":2147483647})", true},
        {R"({"small":-2147483648})", true},
        {R"({"small":2147483648})", false},
        {R"({"small":-2147483649})", false},
        {R"({"small":3.0})", false},
        {R"({"number":12})", true},
        {R"({"number":-1.5e-3})", true},
        {R"({"number":18446744073709551616})", true},
        {R"({"number":"12.50"})", false},
        {R"({"number":null})", false},
        {R"({"number":false})", false},
        {R"({"number":1e400})", false}, // the reader refuses numbers that overflow a double
        {R"({"text":""})", true},
        {R"({"text":null})", false},
        {R"({"text":1})", false},
        {R"({"flag":true})", true},
        {R"({"flag":1})", false},
        {R"({"flag":"true"})", false},
        {R"({"flag":null})", false},
        {R"({"integerOrNull":null,"numberOrNull":null})", true},
        {R"({"integerOrNull":true})", false},
        {R"({"integerOrNull":1.5})", false},
        {R"({"numberOrNull":"1"})", false},
        {R"({"maybeInteger":null,"maybeNumber":null,"maybeText":null})", true},
        {R"({"maybeInteger":1.0})", false},
        {R"({"maybeText":false})", false},
        {R"({"leaf":null})", false},
        {R"({"leaf":"x"})", false},
        {R"({"leaf":{}})", false}, // its id is required
        {R"({"maybeLeaf":null})", true},
        {R"({"maybeLeaf":7})", false},
        {R"({"leaves":null})", false},
        {R"({"leaves":{}})", false},
        {R"({"leaves":[1]})", false},
        {R"({"leaves":[null]})", false},
        {R"({"leaves":[]})", true},
    });
}

TEST(StrictDecoder, StoresValuesAndDefaults)
{
    auto all = json::decode<Probe>(R"({"integer":-5,"small":7,"number":12,"integerOrNull":null,
        "numberOrNull":2.5,"text":"t\u00e9","flag":true,"maybeInteger":9,"maybeNumber":null,"maybeText":"m",
        "any":{"a":[1,2.5,"x",null,true,{"b":{}}]},"maybeAny":[],"leaf":[3],"maybeLeaf":{"name":"n","id":4},
        "leaves":[{"id":1},[2,"two"]]})");
    ASSERT_TRUE(all.ok()) << all.error().message;
    const Probe& p = all.value();
    EXPECT_EQ(p.integer, -5);
    EXPECT_EQ(p.small, 7);
    EXPECT_EQ(p.number, 12.0);
    EXPECT_EQ(p.integer_or_null, 0);
    EXPECT_EQ(p.number_or_null, 2.5);
    EXPECT_EQ(p.text, "t\xC3\xA9");
    EXPECT_TRUE(p.flag);
    EXPECT_EQ(p.maybe_integer, 9);
    // Null was sent for this one; the result is no value and not 0.
    EXPECT_EQ(p.maybe_number, std::nullopt);
    EXPECT_EQ(p.maybe_text, "m");
    EXPECT_EQ(p.any, nlohmann::json::parse(R"({"a":[1,2.5,"x",null,true,{"b":{}}]})"));
    EXPECT_EQ(p.maybe_any, nlohmann::json::array());
    EXPECT_EQ(p.leaf, (Leaf{3, ""}));
    EXPECT_EQ(p.maybe_leaf, (Leaf{4, "n"}));
    EXPECT_EQ(p.leaves, (std::vector<Leaf>{{1, ""}, {2, "two"}}));

    // The three bodies must give the same defaults; the last one also has blanks and line breaks
    // around the value.
    for (const char* body : {"{}", "[]", " \t\r\n{}\n "}) {
        auto empty = json::decode<Probe>(body);
        ASSERT_TRUE(empty.ok()) << body;
        EXPECT_EQ(empty->integer, 0);
        EXPECT_EQ(empty->text, "");
        EXPECT_FALSE(empty->flag);
        EXPECT_TRUE(empty->any.is_null());
        EXPECT_EQ(empty->maybe_any, std::nullopt);
        EXPECT_EQ(empty->leaf, Leaf{});
        EXPECT_EQ(empty->maybe_leaf, std::nullopt);
        EXPECT_TRUE(empty->leaves.empty());
    }

    auto nulls = json::decode<Probe>(R"({"any":null,"maybeAny":null})");
    ASSERT_TRUE(nulls.ok());
    EXPECT_TRUE(nulls->any.is_null());
    EXPECT_EQ(nulls->maybe_any, std::nullopt);

    // The number is 2^64 - 1, too large for a signed 64-bit integer. It must be kept exactly and
    // not rounded to a double.
    auto scalar_any = json::decode<Probe>(R"({"any":"text","maybeAny":18446744073709551615})");
    ASSERT_TRUE(scalar_any.ok());
    EXPECT_EQ(scalar_any->any, "text");
    EXPECT_EQ(scalar_any->maybe_any, nlohmann::json(18446744073709551615ull));
}

TEST(StrictDecoder, KeysAreMatchedExactlyAndOnce)
{
    // The rule against repeated keys covers known keys, also when another key stands between them
    // or when they sit in a nested record. "Integer" with a capital is unknown, so neither its
    // repetition nor its wrong kinds matter.
    expect_cases({
        {R"({"integer":1,"integer":1})", false},
        {R"({"integer":1,"small":2,"integer":3})", false},
        {R"({"Integer":"not an integer","Integer":[]})", true},
        {R"({"leaf":{"id":1,"id":2}})", false},
        {R"({"leaves":[{"id":1},{"id":2,"name":"a","name":"b"}]})", false},
        // Inside a kept value, a repeated key keeps the last value like any JSON object would.
        {R"({"any":{"k":1,"k":2}})", true},
    });
    // Only the key at the top level with the exact letters counts; 5 and the nested 1 must not
    // reach the field.
    auto unknown = json::decode<Probe>(R"({"INTEGER":5,"integer":6,"x":{"integer":[{"integer":1}]}})");
    ASSERT_TRUE(unknown.ok());
    EXPECT_EQ(unknown->integer, 6);
}

TEST(StrictDecoder, UnknownValuesAreSkippedAtAnyDepth)
{
    // Each of the 100 rounds opens an object and an array, and the second loop closes them in
    // reverse order. With the outer object and the innermost "{}" that makes 202 levels, so
    // max_nesting_depth cannot drop below that without failing this test.
    std::string deep = R"({"skip":)";
    for (int i = 0; i < 100; ++i) {
        deep += R"({"a":[1,"x",null,)";
    }
    deep += "{}";
    for (int i = 0; i < 100; ++i) {
        deep += "]}";
    }
    // Known keys after the skipped value show that the decoder found its way back to the right
    // level. The inner leaf has a text as id, which would be refused if it were not skipped.
    deep += R"(,"integer":42,"leaf":{"id":1,"more":{"leaf":{"id":"x"}}}})";
    auto decoded = json::decode<Probe>(deep);
    ASSERT_TRUE(decoded.ok()) << decoded.error().message;
    EXPECT_EQ(decoded->integer, 42);
    EXPECT_EQ(decoded->leaf.id, 1);
}

TEST(StrictDecoder, ArrayFormFollowsTableOrderAndLengths)
{
    struct PairCase {
        const char* body;
        bool ok;
    };
    // Pair has two required fields and three in all, so two or three values are accepted and one
    // or four are not. The last case has the right length but null for a number.
    const PairCase cases[] = {
        {"[1,2]", true},
        {R"([1,2,"x"])", true},
        {"[1]", false},
        {"[]", false},
        {R"([1,2,"x",4])", false},
        {"{\"first\":1}", false},
        {"{\"first\":1,\"second\":2}", true},
        {"[1,null]", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(json::decode<Pair>(c.body).ok(), c.ok) << c.body;
    }
    auto pair = json::decode<Pair>(R"([1,2,"x"])");
    ASSERT_TRUE(pair.ok());
    EXPECT_EQ(pair->first, 1);
    EXPECT_EQ(pair->second, 2);
    EXPECT_EQ(pair->extra, "x");

    // A record without a least length takes any array up to its field count, each value by its kind.
    auto probe = json::decode<Probe>(R"([1,2,3.5,null,null,"t",true])");
    ASSERT_TRUE(probe.ok());
    EXPECT_EQ(probe->small, 2);
    EXPECT_EQ(probe->text, "t");
    // The second position is small, an int, so 2.5 is refused there although the third position
    // would take it.
    EXPECT_FALSE(json::decode<Probe>(R"([1,2.5])").ok());
    // Sixteen values for fifteen fields: the last 1 has no field to go to. The next check drops it
    // and the same array is accepted.
    EXPECT_FALSE(
        json::decode<Probe>(std::string(R"([0,0,0,0,0,"",false,null,null,null,null,null,[1],null,[],1])"))
            .ok());
    EXPECT_TRUE(
        json::decode<Probe>(std::string(R"([0,0,0,0,0,"",false,null,null,null,null,null,[1],null,[]])"))
            .ok());
}

TEST(StrictDecoder, BodyIsOneValueAndNothingElse)
{
    expect_cases({
        {"", false},
        {"   ", false},
        {"{}x", false},
        {"{} {}", false},
        {"{},", false},
        {"{}\n", true},
        {"null", false},
        {"\"x\"", false},
        {"42", false},
        {"{", false},
        {R"({"integer":1,})", false},
        {R"({"text":"unterminated})", false},
        {"{\"text\":\"\xFF\"}", false},
        {R"({"text":"\ud800"})", false},
        {"{\"integer\":01}", false},
        {"{\"integer\":NaN}", false},
    });
}

TEST(StrictDecoder, ListsAreAllOrNothing)
{
    auto leaves = json::decode_list<Leaf>(R"([{"id":1},[2,"b"],{"name":"c","id":3}])");
    ASSERT_TRUE(leaves.ok());
    EXPECT_EQ(leaves.value(), (std::vector<Leaf>{{1, ""}, {2, "b"}, {3, "c"}}));

    EXPECT_TRUE(json::decode_list<Leaf>("[]").ok());
    // Two good entries come first, but the third has no id, so the caller gets an error and no
    // partial list.
    EXPECT_FALSE(json::decode_list<Leaf>(R"([{"id":1},{"id":2},{"name":"c"}])").ok());
    EXPECT_FALSE(json::decode_list<Leaf>(R"({"id":1})").ok());
    EXPECT_FALSE(json::decode_list<Leaf>("null").ok());
    EXPECT_FALSE(json::decode_list<Leaf>(R"([{"id":1},null])").ok());
    EXPECT_FALSE(json::decode_list<Leaf>(R"([{"id":1}] [])").ok());
}

TEST(StrictDecoder, LimitsDepthAndSize)
{
    // Builds a body of exactly the given depth. The outer object counts as one level, hence the
    // minus one: depth 3 gives {"any":[[]]}.
    const auto nested = [](std::size_t depth) {
        return R"({"any":)" + std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}";
    };
    EXPECT_TRUE(json::decode<Probe>(nested(json::max_nesting_depth)).ok());
    auto too_deep = json::decode<Probe>(nested(json::max_nesting_depth + 1));
    ASSERT_FALSE(too_deep.ok());
    EXPECT_NE(too_deep.error().message.find("nesting"), std::string::npos);
    // Skipped values count as well.
    std::string skipped = R"({"unknown":)" + std::string(json::max_nesting_depth, '[') +
                          std::string(json::max_nesting_depth, ']') + "}";
    // The brackets alone reach the limit and the object around them makes it one level too many.
    EXPECT_FALSE(json::decode<Probe>(skipped).ok());
    // Very deep input fails quickly instead of exhausting the stack.
    EXPECT_FALSE(json::decode<Probe>(std::string(1'000'000, '[')).ok());

    // The braces take two bytes and blanks fill the rest up to the limit. Trailing blanks are
    // allowed, so the size alone decides when one more is added.
    std::string at_cap = "{}" + std::string(json::max_body_bytes - 2, ' ');
    EXPECT_TRUE(json::decode<Probe>(at_cap).ok());
    at_cap.push_back(' ');
    auto too_big = json::decode<Probe>(at_cap);
    ASSERT_FALSE(too_big.ok());
    EXPECT_NE(too_big.error().message.find("larger"), std::string::npos);
}

TEST(StrictDecoder, ErrorsNeverQuoteTheBody)
{
    // The bodies fail in different places: after a text was read, on a wrong kind, at the first
    // character, and behind a complete value. Each contains "secret", so one search finds any
    // piece of the body that slipped into the message.
    for (const char* body : {R"({"text":"secret-token-1",})", R"({"integer":"secret-token-2"})",
                             R"(secret-token-3)", R"({"text":"secret-token-4"} secret)"}) {
        auto result = json::decode<Probe>(body);
        ASSERT_FALSE(result.ok()) << body;
        EXPECT_FALSE(result.error().message.empty());
        EXPECT_EQ(result.error().message.find("secret"), std::string::npos) << result.error().message;
    }
}

} // namespace
} // namespace tellura
