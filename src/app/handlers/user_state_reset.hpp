#pragma once

#include "app/tasks/load_generation.hpp"

#include <QByteArray>
#include <QSet>
#include <vector>

QT_BEGIN_NAMESPACE
class QObject;
QT_END_NAMESPACE

namespace tellura::app {

class MainWindow;

// Puts every property of one state object back to its default and empties its lists, except the properties
// named in `keep`.
void reset_state_object(QObject& state, const QSet<QByteArray>& keep = {});

// What sign-out does to the window so that the next user sees nothing of the previous one: every user-bound
// property back to its default (page back to the dashboard, dialogs closed, lists empty, name and picture
// gone). Kept: the screen and the sign-in form's busy flag and message (the sign-out applier writes those),
// the language, and the two translation probes, which QML keeps bound. Every load and dialog generation
// moves on, so nothing started before counts as current.
void reset_user_bound_window_state(MainWindow& window);

// The generation of every reloadable view and every dialog, each kept by the state object of its page.
std::vector<LoadGeneration*> load_generations(MainWindow& window);

} // namespace tellura::app
