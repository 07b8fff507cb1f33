/*
 * Presets Qt's atlas size through the process environment; one variable already set leaves both
 * untouched.
 */
#include "app/startup/texture_atlas.hpp"

#include <QByteArray>
#include <QtGlobal>

namespace tellura::app {

void limit_texture_atlas()
{
    if (!qEnvironmentVariableIsSet("QSG_ATLAS_WIDTH") && !qEnvironmentVariableIsSet("QSG_ATLAS_HEIGHT")) {
        qputenv("QSG_ATLAS_WIDTH", QByteArrayLiteral("1024"));
        qputenv("QSG_ATLAS_HEIGHT", QByteArrayLiteral("512"));
    }
}

} // namespace tellura::app
