#pragma once

#include "app/tasks/load_generation.hpp"

#include <QObject>
#include <QString>

namespace tellura::app {

// The generation of a view whose load anyone may start (the page-load dispatch, a dialog that reloads the
// list): it lives with an object of the window, so every starter shares it without holding state of its
// own. Made on first use under that key. UI thread only.
LoadGeneration& attached_generation(QObject& owner, const QString& key);

} // namespace tellura::app
