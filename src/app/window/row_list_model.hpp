#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QMetaProperty>
#include <QtQml/qqmlregistration.h>
#include <utility>

namespace tellura::app {

// The QML face of every list of the window: a list model whose role names are the field names of its row
// type. The rows themselves live in RowModel<Row>.
class RowListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A list belongs to the window's state.")
    Q_PROPERTY(int count READ count NOTIFY count_changed)

public:
    using QAbstractListModel::QAbstractListModel;

    int count() const { return rowCount(); }

    // Empties the list whatever its row type (sign-out puts every list back to empty this way).
    virtual void clear_rows() = 0;

signals:
    void count_changed();
};

// A list of plain row structs. Row is a Q_GADGET whose Q_PROPERTYs are its fields; the property names become
// the role names, in declaration order.
//
// Rows are replaced as a whole, but the rows both lists have in common are updated in place (dataChanged) and
// only the tail is inserted or removed, so delegates and their animations survive a reload.
template <typename Row> class RowModel final : public RowListModel {
public:
    using RowListModel::RowListModel;

    const QList<Row>& rows() const { return rows_; }

    void clear_rows() override { set_rows({}); }

    void set_rows(QList<Row> rows)
    {
        const qsizetype old_count = rows_.size();
        const qsizetype new_count = rows.size();
        const qsizetype common = std::min(old_count, new_count);

        qsizetype first_changed = -1;
        qsizetype last_changed = -1;
        for (qsizetype i = 0; i < common; ++i) {
            if (!(rows_[i] == rows[i])) {
                if (first_changed < 0)
                    first_changed = i;
                last_changed = i;
            }
        }

        if (new_count < old_count) {
            beginRemoveRows({}, int(new_count), int(old_count - 1));
            rows_ = std::move(rows);
            endRemoveRows();
        } else if (new_count > old_count) {
            beginInsertRows({}, int(old_count), int(new_count - 1));
            rows_ = std::move(rows);
            endInsertRows();
        } else {
            rows_ = std::move(rows);
        }
        if (first_changed >= 0)
            emit dataChanged(index(int(first_changed)), index(int(last_changed)));
        if (new_count != old_count)
            emit count_changed();
    }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : int(rows_.size());
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
            return {};
        const int field = role - first_role;
        const QMetaObject& meta = Row::staticMetaObject;
        if (field < 0 || field >= meta.propertyCount())
            return {};
        return meta.property(field).readOnGadget(&rows_[index.row()]);
    }

    QHash<int, QByteArray> roleNames() const override
    {
        QHash<int, QByteArray> names;
        const QMetaObject& meta = Row::staticMetaObject;
        for (int i = 0; i < meta.propertyCount(); ++i)
            names.insert(first_role + i, meta.property(i).name());
        return names;
    }

private:
    static constexpr int first_role = Qt::UserRole + 1;

    QList<Row> rows_;
};

} // namespace tellura::app
