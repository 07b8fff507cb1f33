#pragma once

#include <QLatin1Char>
#include <QString>
#include <QUrl>

namespace tellura::ui {

// The file a picture URL of the program names: qrc: as a resource path, file: as a local path; empty for
// anything else (a picture never comes from the network).
inline QString local_path_of(const QUrl& url)
{
    if (url.scheme() == QLatin1String("qrc")) {
        return QLatin1Char(':') + url.path();
    }
    if (url.isLocalFile()) {
        return url.toLocalFile();
    }
    return {};
}

} // namespace tellura::ui
