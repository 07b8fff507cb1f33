#pragma once

#include "app/tasks/load_generation.hpp"

#include <QObject>

namespace tellura::app {

class MainWindow;

// The dashboard's load generation, kept with the window it belongs to (as a child object), so that every
// caller that reloads the dashboard supersedes the loads before it without having to share anything else.
class DashboardGeneration : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    LoadGeneration generation;

    // UI thread: the window's generation, made on first use.
    static LoadGeneration& of(MainWindow& window);
};

} // namespace tellura::app
