/*
 * Converts the pattern and values to UTF-8 for the core's fill_placeholders and the result back to
 * a QString.
 */
#include "app/window/placeholders.hpp"

#include "core/text/text_table.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace tellura::app {

QString Placeholders::fill(const QString& pattern, const QStringList& values)
{
    std::vector<std::string> texts;
    texts.reserve(std::size_t(values.size()));
    for (const QString& value : values)
        texts.push_back(value.toStdString());
    // The views point into texts, so texts must not change from here on.
    const std::vector<std::string_view> views(texts.begin(), texts.end());
    return QString::fromStdString(fill_placeholders(pattern.toStdString(), views));
}

} // namespace tellura::app
