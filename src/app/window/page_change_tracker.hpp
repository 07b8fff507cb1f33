#pragma once

#include <QObject>
#include <QString>
#include <functional>

namespace tellura::app {

class SessionState;

// Tells the core which page to load when `page` changes. The check runs once the event loop gets to it, so
// several writes in one pass give one call with the final page, and a change that is undone before then, or a
// write of the page already shown, gives none. It starts from the page shown when it is made, so building the
// window loads nothing.
class PageChangeTracker : public QObject {
    Q_OBJECT

public:
    PageChangeTracker(SessionState& session, std::function<void(const QString&)> on_change,
                      QObject* parent = nullptr);

    const QString& last_seen_page() const { return last_seen_; }

private:
    void mark();
    void settle();

    SessionState& session_;
    std::function<void(const QString&)> on_change_;
    QString last_seen_;
    bool pending_ = false;
};

} // namespace tellura::app
