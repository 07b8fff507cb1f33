#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace tellura::ui {

// A window of `length` consecutive rows of a list model, beginning at row `start` (moved back when the list
// ends sooner), as a list model of its own: a view over it gives items to those rows alone, however long the
// list. Each entry carries the source's roles and "row_index", the row it shows.
//
// The entries form a ring: entry k shows the row r of the window with r % length == k. When the window moves
// by a few rows, only the entries of the rows that left it change (to the rows that came in); the others keep
// their row, their data and their item, so scrolling re-fills a row or two instead of making new items.
class RowWindowModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractItemModel* source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(int start READ start WRITE setStart NOTIFY startChanged)
    Q_PROPERTY(int length READ length WRITE setLength NOTIFY lengthChanged)

public:
    explicit RowWindowModel(QObject* parent = nullptr);

    QAbstractItemModel* source() const { return source_; }
    void setSource(QAbstractItemModel* source);
    int start() const { return start_; }
    void setStart(int start);
    int length() const { return length_; }
    void setLength(int length);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The source row that entry `entry` shows (-1 outside the window).
    int sourceRow(int entry) const;

signals:
    void sourceChanged();
    void startChanged();
    void lengthChanged();

private:
    struct Window {
        int first = 0; // first source row in the window
        int size = 0;  // number of rows (and entries)
    };

    Window wantedWindow() const;
    static int rowOf(const Window& window, int entry);
    // Moves to the wanted window; entries whose row changed, or every entry when `all_changed`, report
    // their data as changed.
    void follow(bool all_changed);
    void chooseRowIndexRole();
    void connectSource();
    void sourceDataChanged(const QModelIndex& top_left, const QModelIndex& bottom_right,
                           const QList<int>& roles);
    void sourceReset();
    void sourceDestroyed();
    QHash<int, QByteArray> sourceRoleNames() const;

    QPointer<QAbstractItemModel> source_;
    QList<QMetaObject::Connection> source_watches_;
    int start_ = 0;
    int length_ = 0;
    Window window_;
    int row_index_role_ = Qt::UserRole + 1;
};

} // namespace tellura::ui
