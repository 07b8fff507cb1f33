#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace tellura {

// One entry's texts in language-index order: Dutch, English, German, French, Chinese.
using LanguageTexts = std::array<std::string_view, 5>;

// Texts the core composes at run time, keyed by their Dutch wording. A key that is not in the table comes
// back unchanged, so a Dutch text without translations still shows (in Dutch) in every language.
// All of these are safe to call from any thread.
std::string tr(std::string_view key);
std::string tr(std::string_view key, std::int32_t language);

// Fill "{}" placeholders after the lookup. Values are inserted verbatim in one left-to-right pass: a value
// that itself contains "{}" is never filled again. Surplus values are dropped, surplus placeholders stay.
// The window's own translated patterns are filled the same way (see the Placeholders singleton).
std::string tr_format1(std::string_view key, std::string_view value);
std::string tr_format2(std::string_view key, std::string_view first, std::string_view second);
std::string fill_placeholders(std::string_view text, std::span<const std::string_view> values);
std::string fill_placeholders(std::string_view text, std::initializer_list<std::string_view> values);

std::string current_language_text(const LanguageTexts& texts);

// The whole table, in lookup order; the Dutch text of each entry is its key.
std::span<const LanguageTexts> text_table();

} // namespace tellura
