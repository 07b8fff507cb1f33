#pragma once

#include <QObject>

// A property of the window contract: the Q_PROPERTY line, a getter, a typed setter that stays silent when the
// value does not change (so bindings and delegates are not disturbed by repeated results), and the change
// signal. moc expands these macros, so the meta-object and the QML type information see every property.
//
// TELLURA_STATE: written only by the application core; read-only for QML.
// TELLURA_EDITABLE_STATE: written by the screens too (form fields, filters, navigation, dialog flags).
// The trailing arguments construct the default value.
#define TELLURA_STATE(Type, name, ...)                                                                       \
    Q_PROPERTY(Type name READ name NOTIFY name##_changed FINAL)                                              \
    TELLURA_STATE_MEMBERS(Type, name, __VA_ARGS__)

#define TELLURA_EDITABLE_STATE(Type, name, ...)                                                              \
    Q_PROPERTY(Type name READ name WRITE set_##name NOTIFY name##_changed FINAL)                             \
    TELLURA_STATE_MEMBERS(Type, name, __VA_ARGS__)

#define TELLURA_STATE_MEMBERS(Type, name, ...)                                                               \
public:                                                                                                      \
    const Type& name() const                                                                                 \
    {                                                                                                        \
        return name##_;                                                                                      \
    }                                                                                                        \
    void set_##name(const Type& value)                                                                       \
    {                                                                                                        \
        if (name##_ == value)                                                                                \
            return;                                                                                          \
        name##_ = value;                                                                                     \
        emit name##_changed();                                                                               \
    }                                                                                                        \
    Q_SIGNAL void name##_changed();                                                                          \
                                                                                                             \
private:                                                                                                     \
    Type name##_ = Type(__VA_ARGS__);

// A list of the window contract: one model object for the whole run (CONSTANT for QML), whose rows the core
// replaces with set_<name>(rows).
#define TELLURA_LIST(Row, name)                                                                              \
    Q_PROPERTY(tellura::app::RowListModel* name READ name CONSTANT FINAL)                                    \
public:                                                                                                      \
    tellura::app::RowModel<Row>* name() const                                                                \
    {                                                                                                        \
        return name##_;                                                                                      \
    }                                                                                                        \
    void set_##name(QList<Row> rows)                                                                         \
    {                                                                                                        \
        name##_->set_rows(std::move(rows));                                                                  \
    }                                                                                                        \
                                                                                                             \
private:                                                                                                     \
    tellura::app::RowModel<Row>* name##_ = new tellura::app::RowModel<Row>(this);
