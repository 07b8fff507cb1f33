#pragma once

#include "app/tasks/load_generation.hpp"
#include "app/window/banner_words.hpp"
#include "app/window/row_list_model.hpp"
#include "app/window/rows.hpp"
#include "app/window/state_property.hpp"

#include <QColor>
#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace tellura::app {

// The receipts page: the receipt groups, the upload state and the message banner.
class ReceiptsState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The window makes its state.")
    TELLURA_LIST(ReceiptGroupData, receipt_groups)
    TELLURA_STATE(bool, receipt_uploading, false)
    TELLURA_STATE(QString, receipts_message)
    TELLURA_STATE(bool, receipts_message_is_error, false)
public:
    using QObject::QObject;

    // The page's actions; each invokes the window's callback of the same meaning. A removal is a row action:
    // it acts only when the window's row-action gate admits it.
    Q_INVOKABLE void add_receipt();
    Q_INVOKABLE void delete_receipt(double transaction_id);

    // Not part of the contract: tells the newest load of the receipts from the ones it superseded.
    LoadGeneration receipts_generation;
    // Not part of the contract: how the banner's line is written, for a change of language.
    BannerWords receipts_message_words;
};

} // namespace tellura::app
