#include "app/startup/font_database_warmup.hpp"

#include <QFontDatabase>
#include <QStringList>
#include <system_error>

namespace tellura::app {

FontDatabaseWarmup::FontDatabaseWarmup()
{
    try {
        thread_ = std::thread([] { QFontDatabase::families(); });
    } catch (const std::system_error&) {
        // Without a thread the first text fills the database itself, as it would anyway.
    }
}

FontDatabaseWarmup::~FontDatabaseWarmup()
{
    if (thread_.joinable())
        thread_.join();
}

} // namespace tellura::app
