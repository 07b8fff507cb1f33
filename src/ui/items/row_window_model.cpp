/*
 * Presents a window of consecutive rows of a source model as a ring: a row sits at the entry equal
 * to its row number modulo the window size, so a scrolled window changes only the entries whose
 * rows left it. A new start or length and most source signals go through follow(), which compares
 * the window held with the one wantedWindow() works out and emits the smallest fitting signals.
 * Views read through data(), which turns an entry back into a source row. A reset is kept for
 * changes that may alter the roles or take the source away.
 */
#include "ui/items/row_window_model.hpp"

#include <algorithm>

namespace tellura::ui {

namespace {

const QByteArray kRowIndexRole = QByteArrayLiteral("row_index");

} // namespace

RowWindowModel::RowWindowModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

void RowWindowModel::setSource(QAbstractItemModel* source)
{
    if (source_ == source)
        return;
    // Without this the previous source's signals would go on moving the window over the new one.
    for (const QMetaObject::Connection& watch : std::as_const(source_watches_))
        disconnect(watch);
    source_watches_.clear();

    // Lists of one row type keep the items: the new list's rows are shown in them. Another shape of row
    // needs new items.
    const bool same_roles =
        source_ != nullptr && source != nullptr && sourceRoleNames() == source->roleNames();
    if (same_roles) {
        source_ = source;
        connectSource();
        follow(true);
    } else {
        beginResetModel();
        source_ = source;
        connectSource();
        window_ = wantedWindow();
        endResetModel();
    }
    emit sourceChanged();
}

void RowWindowModel::setStart(int start)
{
    if (start_ == start)
        return;
    start_ = start;
    follow(false);
    emit startChanged();
}

void RowWindowModel::setLength(int length)
{
    length = std::max(0, length);
    if (length_ == length)
        return;
    length_ = length;
    follow(false);
    emit lengthChanged();
}

// "row_index" takes a role number that the source does not use.
void RowWindowModel::chooseRowIndexRole()
{
    // With roles up to 260 this gives 261, with none 257. Equal role sets give the same number, so
    // setSource() can swap such lists without a reset.
    const QList<int> roles = sourceRoleNames().keys();
    const int highest = roles.isEmpty() ? Qt::UserRole : *std::max_element(roles.begin(), roles.end());
    row_index_role_ = std::max(int(Qt::UserRole), highest) + 1;
}

void RowWindowModel::connectSource()
{
    chooseRowIndexRole();
    if (source_ == nullptr)
        return;
    // Even where the window keeps its row numbers, the rows behind them may hold other content, so
    // every entry is reported.
    const auto rows_moved = [this] { follow(true); };
    source_watches_ = {
        connect(source_, &QAbstractItemModel::dataChanged, this, &RowWindowModel::sourceDataChanged),
        connect(source_, &QAbstractItemModel::rowsInserted, this, rows_moved),
        connect(source_, &QAbstractItemModel::rowsRemoved, this, rows_moved),
        connect(source_, &QAbstractItemModel::rowsMoved, this, rows_moved),
        connect(source_, &QAbstractItemModel::layoutChanged, this, rows_moved),
        connect(source_, &QAbstractItemModel::modelReset, this, &RowWindowModel::sourceReset),
        connect(source_, &QObject::destroyed, this, &RowWindowModel::sourceDestroyed),
    };
}

QHash<int, QByteArray> RowWindowModel::sourceRoleNames() const
{
    return source_ ? source_->roleNames() : QHash<int, QByteArray>{};
}

RowWindowModel::Window RowWindowModel::wantedWindow() const
{
    const int rows = source_ ? source_->rowCount() : 0;
    Window wanted;
    wanted.size = std::min(length_, rows);
    // start_ itself stays unclamped: with 20 rows, length 5 and start 18 the window begins at 15,
    // and moves on to 18 once the source has grown enough.
    wanted.first = std::clamp(start_, 0, rows - wanted.size);
    return wanted;
}

int RowWindowModel::rowOf(const Window& window, int entry)
{
    if (entry < 0 || entry >= window.size)
        return -1;
    // The second modulo lifts C++'s negative remainder. With first 7 and size 5, entry 0 gives -2,
    // then 3, so row 10; entry 2 gives row 7.
    const int offset = ((entry - window.first) % window.size + window.size) % window.size;
    return window.first + offset;
}

int RowWindowModel::sourceRow(int entry) const
{
    return rowOf(window_, entry);
}

void RowWindowModel::follow(bool all_changed)
{
    const Window old_window = window_;
    const Window wanted = wantedWindow();
    if (wanted.size != old_window.size) {
        // Entries are added or taken at the end; the ring of every other entry turns as well.
        if (wanted.size > old_window.size) {
            beginInsertRows({}, old_window.size, wanted.size - 1);
            // Set between begin and end, so that rowCount() agrees with the announced change.
            window_ = wanted;
            endInsertRows();
        } else {
            beginRemoveRows({}, wanted.size, old_window.size - 1);
            window_ = wanted;
            endRemoveRows();
        }
        const int kept = std::min(old_window.size, wanted.size);
        if (kept > 0)
            emit dataChanged(index(0), index(kept - 1));
        return;
    }
    window_ = wanted;
    if (all_changed) {
        if (window_.size > 0)
            emit dataChanged(index(0), index(window_.size - 1));
        return;
    }
    // Report each run of entries whose row changed.
    int run_start = -1;
    // Runs one entry past the end to close a run that reaches the last one. With size 5, moving
    // first from 7 to 9 reports entries 2 to 3; from 9 to 11 it reports 0 and 4 separately.
    for (int entry = 0; entry <= window_.size; ++entry) {
        const bool changed = entry < window_.size && rowOf(old_window, entry) != rowOf(window_, entry);
        if (changed && run_start < 0)
            run_start = entry;
        if (!changed && run_start >= 0) {
            emit dataChanged(index(run_start), index(entry - 1));
            run_start = -1;
        }
    }
}

void RowWindowModel::sourceDataChanged(const QModelIndex& top_left, const QModelIndex& bottom_right,
                                       const QList<int>& roles)
{
    const int first = std::max(top_left.row(), window_.first);
    const int last = std::min(bottom_right.row(), window_.first + window_.size - 1);
    // Rows are reported singly because neighbours can wrap: with size 5, rows 9 and 10 are entries
    // 4 and 0. An empty window makes last smaller than first, so the modulo never sees zero.
    for (int row = first; row <= last; ++row) {
        const int entry = row % window_.size;
        emit dataChanged(index(entry), index(entry), roles);
    }
}

void RowWindowModel::sourceReset()
{
    beginResetModel();
    // A reset source may have other roles, so the number is chosen again before views reread them.
    chooseRowIndexRole();
    window_ = wantedWindow();
    endResetModel();
}

void RowWindowModel::sourceDestroyed()
{
    beginResetModel();
    for (const QMetaObject::Connection& watch : std::as_const(source_watches_))
        disconnect(watch);
    source_watches_.clear();
    // Cleared before the reset ends, so that views rereading the model do not reach the dying
    // source.
    source_ = nullptr;
    window_ = {};
    endResetModel();
    emit sourceChanged();
}

int RowWindowModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : window_.size;
}

QVariant RowWindowModel::data(const QModelIndex& index, int role) const
{
    const int row = sourceRow(index.row());
    // The source may already have shrunk while window_ still holds the old range.
    if (row < 0 || source_ == nullptr || row >= source_->rowCount())
        return {};
    // A delegate's own index is its place in the ring; this role gives the row in the source.
    if (role == row_index_role_)
        return row;
    return source_->data(source_->index(row, 0), role);
}

QHash<int, QByteArray> RowWindowModel::roleNames() const
{
    QHash<int, QByteArray> names = sourceRoleNames();
    if (source_ != nullptr)
        names.insert(row_index_role_, kRowIndexRole);
    return names;
}

} // namespace tellura::ui
