#include "core/platform/private_files.hpp"

#include <string>
#include <system_error>

namespace tellura::platform {

void remove_interrupted_writes(const std::filesystem::path& file)
{
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    const std::filesystem::path::string_type dot = std::filesystem::path(".").native();
    const std::filesystem::path::string_type wanted = dot + file.filename().native() + dot;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        const std::filesystem::path::string_type name = it->path().filename().native();
        if (name.size() <= wanted.size() || name.compare(0, wanted.size(), wanted) != 0)
            continue;
        // A folder of that name is none of ours; a link is removed itself, never what it points to.
        std::error_code ignored;
        if (!it->is_directory(ignored) || it->is_symlink(ignored))
            std::filesystem::remove(it->path(), ignored);
    }
}

} // namespace tellura::platform
