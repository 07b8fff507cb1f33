/*
 * Turns receipt records into the cards and rows that the receipts page shows. receipt_groups_of
 * walks the list once and has receipt_card_of build each card, which takes its second text line
 * from receipt_meta_text. receipt_picture_path stands apart: it only picks a path, and the
 * pictures come in already loaded.
 */
#include "app/receipts/receipt_cards.hpp"

#include "core/format/dates.hpp"
#include "core/format/money.hpp"
#include "core/text/isolate.hpp"

namespace tellura::app {

namespace {

// Absent and empty text count the same; the callers dereference only after this has returned true.
bool has_text(const std::optional<std::string>& text)
{
    return text && !text->empty();
}

QString qt_text(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

std::optional<std::string> receipt_picture_path(const ReceiptItemDto& receipt)
{
    if (receipt.is_pdf)
        return std::nullopt;
    const std::optional<std::string>& path =
        receipt.thumbnail_path ? receipt.thumbnail_path : receipt.receipt_path;
    if (!has_text(path))
        return std::nullopt;
    return path;
}

std::string receipt_meta_text(const std::optional<std::string>& date,
                              const std::optional<std::string>& uploaded_by_name)
{
    const std::string date_text = has_text(date) ? format_dmy_date(*date) : std::string();
    if (!has_text(uploaded_by_name))
        return date_text;
    // The uploader line stays Dutch in every language, like the card's fallback title. The name is isolated,
    // so that one written right to left does not turn the line around.
    if (date_text.empty())
        return "door " + isolated(*uploaded_by_name);
    return date_text + "  \u00B7  " + isolated(*uploaded_by_name);
}

ReceiptCardData receipt_card_of(const ReceiptItemDto& receipt, const std::optional<QImage>& picture)
{
    ReceiptCardData card;
    card.amount_text = qt_text(format_amount(receipt.amount));
    card.meta_text = qt_text(receipt_meta_text(receipt.date, receipt.uploaded_by_name));
    card.title_text =
        has_text(receipt.description) ? qt_text(*receipt.description) : QStringLiteral("Bonnetje");
    // A null image is treated like a missing one, so has_picture is never true for a card with
    // nothing to draw.
    if (picture && !picture->isNull()) {
        card.picture = *picture;
        card.has_picture = true;
    }
    card.transaction_id = receipt.transaction_id;
    card.is_pdf = receipt.is_pdf;
    return card;
}

QList<ReceiptGroupData> receipt_groups_of(const std::vector<ReceiptItemDto>& receipts,
                                          const std::vector<std::optional<QImage>>& pictures)
{
    QList<ReceiptGroupData> groups;
    for (std::size_t i = 0; i < receipts.size(); ++i) {
        // Positions 0, 3, 6 and so on open a new group, so seven receipts give three groups and
        // the last gets two fillers below.
        if (i % kReceiptCardsPerGroup == 0)
            groups.append(ReceiptGroupData{});
        // A named const object of the same type as the entries lets the conditional below yield a
        // reference, so no picture is copied.
        const std::optional<QImage> none;
        groups.back().cards.append(receipt_card_of(receipts[i], i < pictures.size() ? pictures[i] : none));
    }
    // With no receipts there is no last group to fill, and back() on an empty list would be
    // invalid.
    if (!groups.isEmpty()) {
        while (groups.back().cards.size() < kReceiptCardsPerGroup)
            groups.back().cards.append(ReceiptCardData{});
    }
    return groups;
}

} // namespace tellura::app
