// The receipts page's view model: cards three to a row, their texts, and which picture each one asks for.
#include "app/receipts/receipt_cards.hpp"
#include "app/support/visual_order.hpp"

#include <QColor>
#include <gtest/gtest.h>

namespace {

using tellura::ReceiptItemDto;
using namespace tellura::app;

// Leaves description, date, uploader and paths unset, so each test adds just the fields it is
// about.
ReceiptItemDto receipt(std::int64_t id)
{
    ReceiptItemDto item;
    item.transaction_id = id;
    item.amount = 12.5;
    return item;
}

// Width and height differ, so a swapped size would show in the QSize(4, 3) check.
QImage picture()
{
    QImage image(4, 3, QImage::Format_RGBA8888);
    image.fill(QColor(0, 178, 184));
    return image;
}

} // namespace

TEST(ReceiptGroups, ThreeToAGroupInTheServiceOrderWithFillerCardsAtTheEnd)
{
    struct Case {
        int receipts;
        int groups;
        int fillers;
    };
    // Seven receipts need three groups, which is nine places, so two are fillers. No receipts give
    // no group at all, not one group of three fillers.
    for (const Case c : {Case{0, 0, 0}, Case{1, 1, 2}, Case{3, 1, 0}, Case{4, 2, 2}, Case{7, 3, 2}}) {
        std::vector<ReceiptItemDto> receipts;
        // Ids run downwards from 100, so a result sorted by ascending id would fail: the order
        // given must be kept.
        for (int i = 0; i < c.receipts; ++i)
            receipts.push_back(receipt(100 - i));
        const QList<ReceiptGroupData> groups = receipt_groups_of(receipts, {});
        ASSERT_EQ(groups.size(), c.groups) << c.receipts;
        // Runs on across the groups, so a card's place in the whole page is matched to its
        // receipt.
        int position = 0;
        int fillers = 0;
        for (const ReceiptGroupData& group : groups) {
            ASSERT_EQ(group.cards.size(), 3);
            for (const ReceiptCardData& card : group.cards) {
                if (position < c.receipts) {
                    EXPECT_EQ(card.transaction_id, 100 - position);
                    EXPECT_EQ(card.amount_text, "€ 12,50");
                } else {
                    EXPECT_EQ(card, ReceiptCardData{}) << "filler cards are empty";
                    ++fillers;
                }
                ++position;
            }
        }
        EXPECT_EQ(fillers, c.fillers) << c.receipts;
    }
}

TEST(ReceiptCard, TitleFallsBackToBonnetjeAndIdsStayWhole)
{
    // Above 2^32: cut to 32 bits, this id would become 705032705. The description is still unset
    // here, and an unset one and an empty one must give the same title.
    ReceiptItemDto item = receipt(5'000'000'001);
    EXPECT_EQ(receipt_card_of(item, {}).title_text, "Bonnetje");
    item.description = "";
    EXPECT_EQ(receipt_card_of(item, {}).title_text, "Bonnetje");
    item.description = "Albert Heijn";
    EXPECT_EQ(receipt_card_of(item, {}).title_text, "Albert Heijn");
    EXPECT_EQ(receipt_card_of(item, {}).transaction_id, 5'000'000'001);
}

TEST(ReceiptCard, AmountsAreMoneyTexts)
{
    struct Case {
        double amount;
        const char* text;
    };
    // The minus sign is dropped: -7.25 reads as "€ 7,25".
    for (const Case c : {Case{0, "€ 0,00"}, Case{1234.5, "€ 1.234,50"}, Case{-7.25, "€ 7,25"}}) {
        ReceiptItemDto item = receipt(1);
        item.amount = c.amount;
        EXPECT_EQ(receipt_card_of(item, {}).amount_text, QString::fromUtf8(c.text)) << c.amount;
    }
}

TEST(ReceiptCard, MetaLineOfDateAndUploader)
{
    struct Case {
        std::optional<std::string> date;
        std::optional<std::string> name;
        const char* meta;
    };
    const Case cases[] = {
        {"2024-03-05", "Anna", "05-03-2024  \u00B7  \u2068Anna\u2069"},
        {std::nullopt, "Anna", "door \u2068Anna\u2069"},
        {"", "Anna", "door \u2068Anna\u2069"},
        {"2024-03-05", std::nullopt, "05-03-2024"},
        {"2024-03-05", "", "05-03-2024"},
        {"gisteren", "Anna", "gisteren  \u00B7  \u2068Anna\u2069"},
        {std::nullopt, std::nullopt, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(receipt_meta_text(c.date, c.name), c.meta)
            << c.date.value_or("-") << "/" << c.name.value_or("-");
}

// The uploader's name comes from the service in any script; the line reads date, dot, name (or "door",
// name) from the left in every one of them.
TEST(ReceiptCard, MetaLineKeepsItsOrderWhateverTheUploadersScript)
{
    // Hebrew and Arabic names run from right to left. A date of digits and hyphens has no strong
    // direction of its own, so without the isolates such a name could set the direction of the
    // whole line and move the date to its right. The check is on the displayed order, since the
    // order in memory is the same for every script.
    for (const char* name :
         {"Anna", "\u05E9\u05E8\u05D4 \u05DB\u05D4\u05DF", "\u0646\u0648\u0631", "\u674E\u534E"}) {
        const std::string dated = receipt_meta_text("2024-03-05", std::string(name));
        EXPECT_TRUE(tellura::test::stands_left_of(dated, "05-03-2024", "\u00B7")) << dated;
        EXPECT_TRUE(tellura::test::stands_left_of(dated, "\u00B7", name)) << dated;
        const std::string undated = receipt_meta_text(std::nullopt, std::string(name));
        EXPECT_TRUE(tellura::test::stands_left_of(undated, "door", name)) << undated;
    }
}

TEST(ReceiptCard, PdfAndPictureFlags)
{
    ReceiptItemDto pdf = receipt(1);
    pdf.is_pdf = true;
    pdf.receipt_path = "bon.pdf";
    const ReceiptCardData pdf_card = receipt_card_of(pdf, std::nullopt);
    EXPECT_TRUE(pdf_card.is_pdf);
    EXPECT_FALSE(pdf_card.has_picture);
    EXPECT_TRUE(pdf_card.picture.isNull());

    const ReceiptCardData with_picture = receipt_card_of(receipt(2), picture());
    EXPECT_FALSE(with_picture.is_pdf);
    EXPECT_TRUE(with_picture.has_picture);
    EXPECT_EQ(with_picture.picture.size(), QSize(4, 3));

    // Pictures pair with receipts by position; a missing one is no picture.
    const QList<ReceiptGroupData> groups =
        receipt_groups_of({receipt(1), receipt(2), receipt(3)}, {std::nullopt, picture()});
    // The picture list has two entries for three receipts: the first is explicitly empty, the
    // third lies past the end, and both must give a card without a picture.
    EXPECT_FALSE(groups[0].cards[0].has_picture);
    EXPECT_TRUE(groups[0].cards[1].has_picture);
    EXPECT_FALSE(groups[0].cards[2].has_picture);
}

TEST(ReceiptPicturePath, PdfNeverThumbnailWhenPresentElseTheReceipt)
{
    struct Case {
        const char* name;
        bool is_pdf;
        std::optional<std::string> thumbnail;
        std::optional<std::string> receipt;
        std::optional<std::string> path;
    };
    // A thumbnail that is set but empty still wins over the receipt path, and the empty result
    // then becomes no path, so "7.jpg" is not used. Only an unset thumbnail falls back to the
    // receipt. A PDF has no picture path even when it has a thumbnail.
    const Case cases[] = {
        {"thumbnail wins", false, "thumb/7.jpg", "7.jpg", "thumb/7.jpg"},
        {"no thumbnail", false, std::nullopt, "7.jpg", "7.jpg"},
        {"empty thumbnail is chosen", false, "", "7.jpg", std::nullopt},
        {"nothing", false, std::nullopt, std::nullopt, std::nullopt},
        {"empty receipt path", false, std::nullopt, "", std::nullopt},
        {"pdf", true, "thumb/7.jpg", "7.pdf", std::nullopt},
    };
    for (const Case& c : cases) {
        ReceiptItemDto item = receipt(7);
        item.is_pdf = c.is_pdf;
        item.thumbnail_path = c.thumbnail;
        item.receipt_path = c.receipt;
        EXPECT_EQ(receipt_picture_path(item), c.path) << c.name;
    }
}
