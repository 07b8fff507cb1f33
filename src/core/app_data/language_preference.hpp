#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tellura::app_data {

// "en", "de", "fr", "zh" for 1 to 4; every other index gives "nl".
std::string_view language_code(std::int32_t index);

// `lang.txt` in the data folder; none when there is no data folder.
std::optional<std::filesystem::path> language_file_path();

// The language a file with these bytes selects: none for text that is not UTF-8 or is blank after trimming;
// 1 to 4 for the exact codes "en", "de", "fr", "zh"; 0 for any other text.
std::optional<std::int32_t> language_from_file_content(std::string_view bytes);

// The language file's bytes as they stand; none when there is no data folder, or the file is missing, is not
// a regular file (a named pipe is not waited for) or is far larger than any language code.
std::optional<std::string> language_file_bytes();

// The saved language, or none when there is no data folder or no usable file.
std::optional<std::int32_t> load_language_preference();

// Writes the code of `index` as the whole content of the language file. Failures are ignored: the choice
// still holds in the running program, it is just not kept.
void save_language(std::int32_t index);

} // namespace tellura::app_data
