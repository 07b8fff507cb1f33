#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tellura::app {

class MainWindow;

// What a transaction row asks for, on every page that lists transactions (the costs and income pages, the
// dashboard's payments): each invokes the window's callback of the same meaning, the pay and archive actions
// only when the window's row-action gate admits them. The page host hands it to those pages; a row itself
// only reports its clicks.
class TransactionActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The window makes its actions.")

public:
    explicit TransactionActions(MainWindow& window);

    Q_INVOKABLE void edit(double transaction_id);
    Q_INVOKABLE void set_archived(double transaction_id, bool archived);
    Q_INVOKABLE void set_paid(const QString& occurrence_date, double transaction_id, bool paid);
};

} // namespace tellura::app
