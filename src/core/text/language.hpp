#pragma once

#include <cstdint>

namespace tellura {

// Language index of the window and of the runtime text table.
enum LanguageIndex : std::int32_t {
    kLanguageDutch = 0,
    kLanguageEnglish = 1,
    kLanguageGerman = 2,
    kLanguageFrench = 3,
    kLanguageChinese = 4,
};

inline constexpr std::int32_t kLanguageCount = 5;

// The process-wide UI language. Written and read on the UI thread; a task that composes texts on a worker
// takes the language of its start along (see RequestScope) instead of reading this. Atomic all the same, so a
// stray read elsewhere is never a data race; nothing else is published with it, so relaxed ordering is
// enough. Starts at Dutch.
std::int32_t current_language();
void set_current_language(std::int32_t index);

// Any index outside 0..4 is pulled to the nearest end, so a stray value never reads past the table.
constexpr std::int32_t clamp_language(std::int32_t index)
{
    return index < 0 ? 0 : (index > kLanguageCount - 1 ? kLanguageCount - 1 : index);
}

} // namespace tellura
