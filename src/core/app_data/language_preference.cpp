#include "core/app_data/language_preference.hpp"

#include "core/app_data/data_dir.hpp"
#include "core/platform/private_files.hpp"
#include "core/platform/regular_files.hpp"
#include "core/text/whitespace.hpp"
#include "core/util/utf8_text.hpp"

namespace tellura::app_data {

namespace {
// The file holds two letters, perhaps with blanks around them; a large one is no language choice.
constexpr std::size_t kMaxLanguageFileBytes = 4 * 1024;
} // namespace

std::string_view language_code(std::int32_t index)
{
    switch (index) {
    case 1:
        return "en";
    case 2:
        return "de";
    case 3:
        return "fr";
    case 4:
        return "zh";
    default:
        return "nl";
    }
}

std::optional<std::filesystem::path> language_file_path()
{
    auto dirs = project_directories();
    if (!dirs) {
        return std::nullopt;
    }
    return dirs->data_dir / "lang.txt";
}

std::optional<std::int32_t> language_from_file_content(std::string_view bytes)
{
    if (!utf8::is_valid(bytes)) {
        return std::nullopt;
    }
    const std::string_view code = trim_unicode_white_space(bytes);
    if (code.empty()) {
        return std::nullopt;
    }
    for (std::int32_t index = 1; index <= 4; ++index) {
        if (code == language_code(index)) {
            return index;
        }
    }
    return 0;
}

std::optional<std::string> language_file_bytes()
{
    auto path = language_file_path();
    if (!path) {
        return std::nullopt;
    }
    auto bytes = platform::read_regular_file(*path, kMaxLanguageFileBytes);
    if (!bytes) {
        return std::nullopt;
    }
    return std::move(bytes).value();
}

std::optional<std::int32_t> load_language_preference()
{
    if (auto path = language_file_path()) {
        // Saves cut short by a kill leave their temporary files beside it.
        platform::remove_interrupted_writes(*path);
    }
    const std::optional<std::string> bytes = language_file_bytes();
    if (!bytes) {
        return std::nullopt;
    }
    return language_from_file_content(*bytes);
}

void save_language(std::int32_t index)
{
    auto path = language_file_path();
    if (!path) {
        return;
    }
    if (path->has_parent_path()) {
        // A failure here shows up again, and is ignored, when the file is written.
        (void)platform::create_private_directories(path->parent_path());
    }
    (void)platform::write_file_atomically(*path, language_code(index));
}

} // namespace tellura::app_data
