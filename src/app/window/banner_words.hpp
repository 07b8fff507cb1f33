#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tellura::app {

// A page banner's line kept as how it is written, so that a change of language can write it again while the
// banner stays up. The line shown can also be set or cleared elsewhere (a test, a sign-out); only the line
// these words wrote last is ever written again.
class BannerWords {
public:
    // The line in a language; for words that are not the program's own (the service's) it gives them as
    // they came, whatever the language.
    using Writer = std::function<std::string(std::int32_t language)>;

    // Remembers `writer` and gives its line in `language`.
    QString write(Writer writer, std::int32_t language);

    // The line in `language`, while `shown` is still the line written last; nothing once it is not.
    std::optional<QString> rewrite(const QString& shown, std::int32_t language);

    // The runtime text of `key` (the program's own words).
    static Writer runtime_text(std::string_view key);
    // Words that are not the program's own, the same in every language.
    static Writer as_given(std::string text);

    void forget();

private:
    Writer writer_;
    QString written_;
};

} // namespace tellura::app
