#include "app/selftest/console.hpp"
#include "app/selftest/diagnostic_text.hpp"
#include "app/selftest/modes.hpp"
#include "core/app_data/language_preference.hpp"
#include "core/format/decimal.hpp"
#include "core/platform/private_files.hpp"

#include <array>
#include <optional>
#include <string>
#include <system_error>

namespace tellura::selftest {

// Saves and reads back three languages, then puts the language file back as it was found (or removes it
// when there was none), so the user's choice survives the test.
int run_language_preference_selftest()
{
    const std::optional<std::string> kept = app_data::language_file_bytes();

    for (const std::int32_t index : std::array<std::int32_t, 3>{2, 4, 0}) {
        app_data::save_language(index);
        const std::optional<std::int32_t> loaded = app_data::load_language_preference();
        print_line("  save idx=" + integer_text(index) + " (" + std::string(app_data::language_code(index)) +
                   ") -> load " + optional_index_form(loaded) + "  " + (loaded == index ? "OK" : "FAIL"));
    }

    if (auto path = app_data::language_file_path()) {
        if (kept) {
            (void)platform::write_file_atomically(*path, *kept);
        } else {
            std::error_code ignored;
            std::filesystem::remove(*path, ignored);
        }
    }
    print_line("SELFTEST-LANGPREF done");
    return 0;
}

} // namespace tellura::selftest
