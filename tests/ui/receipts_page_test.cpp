// The receipts page with the data the core writes: header and upload button in both states, the message
// banner, rows of cards with their three previews and the remove button, the empty state, the texts in
// two languages and pictures of the page (kept when TELLURA_SNAPSHOT_DIR is set).
#include "app/receipts/receipt_cards.hpp"
#include "hosted_page_scene.hpp"

#include <QPainter>
#include <tuple>

using tellura::app::ReceiptCardData;
using tellura::app::ReceiptGroupData;
using tellura::ui::test::unpremultiplied;

namespace {

// Feeds hand-made receipt cards to the receipts page and checks what it lays out, shows and calls
// back. Data goes in through main_window.receipts(), show_page puts the page up at a chosen width,
// and items are then found by object name and measured. A change made while the page is up needs
// settle(), or a wait on the property itself, before results are read. Expected positions are
// written as sums of their parts, such as 46 for the header, 16 for a gap and 240 for a row, so a
// wrong sum hints at the part that moved.
ReceiptCardData receipt(qint64 id, const QString& title, const QString& amount, const QString& meta,
                        const QImage& picture = {}, bool is_pdf = false)
{
    ReceiptCardData card;
    card.amount_text = amount;
    card.meta_text = meta;
    card.title_text = title;
    card.picture = picture;
    card.transaction_id = id;
    card.has_picture = !picture.isNull();
    card.is_pdf = is_pdf;
    return card;
}

// Groups of three in list order, the last completed with fillers, as the core builds them.
QList<ReceiptGroupData> grouped(const QList<ReceiptCardData>& cards)
{
    QList<ReceiptGroupData> groups;
    // Four cards give two groups: i = 0 takes cards 0 to 2, and i = 3 takes card 3 plus two
    // default cards for j = 4 and 5. An empty list gives no group at all, which the empty state
    // relies on.
    for (qsizetype i = 0; i < cards.size(); i += 3) {
        ReceiptGroupData group;
        for (qsizetype j = i; j < i + 3; ++j)
            group.cards.append(j < cards.size() ? cards[j] : ReceiptCardData{});
        groups.append(group);
    }
    return groups;
}

// A wide photo-like picture: a warm top half over a cool bottom half, with a dark frame, so the crop shows.
QImage sample_picture()
{
    QImage image(480, 300, QImage::Format_ARGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, 480, 150, QColor(0xf4, 0xa2, 0x61));
    painter.fillRect(0, 150, 480, 150, QColor(0x2a, 0x9d, 0x8f));
    // A 16 wide pen straddles its line, 8 to each side. Inset by 8, the rectangle therefore paints
    // its frame flush with the picture's edges: 0 to 16 on the left and 464 to 480 on the right.
    painter.setPen(QPen(QColor(0x26, 0x46, 0x53), 16));
    painter.drawRect(8, 8, 464, 284);
    return image;
}

// Four levels per channel leave room for the blending that scaling a picture brings. Alpha plays
// no part, so pixels are passed in through unpremultiplied.
bool near(const QColor& actual, const QColor& expected, int tolerance = 4)
{
    return tellura::ui::test::channels_near(actual, expected, tolerance);
}

class ReceiptsPageTest : public HostedPageScene {
protected:
    // Tests write a flat list and find a card again by its index n: row n / 3, slot n % 3. Index
    // 4, for example, is the middle card of the second row.
    void set_receipts(const QList<ReceiptCardData>& cards)
    {
        main_window.receipts()->set_receipt_groups(grouped(cards));
    }

    // The items belong to the scene, so the list is fetched again after each show_page and not
    // kept across it.
    QList<QQuickItem*> groups() const { return items_named(page, QStringLiteral("ReceiptGroup")); }
    // Hidden filler slots are included, so a row with a single receipt still yields three items; a
    // test that cares must check isVisible.
    QList<QQuickItem*> cards_of(QQuickItem* group) const
    {
        return items_named(group, QStringLiteral("ReceiptCard"));
    }
    // The names of the previews the card holds (exactly one is expected).
    QStringList previews_of(QQuickItem* card) const
    {
        QStringList names;
        // The search goes on after a hit: two previews on one card give a list of two names, which
        // fails the comparison with a list of one.
        for (const char* name : {"ReceiptCardPreviewA", "ReceiptCardPreviewB", "ReceiptCardPreviewC"}) {
            if (item(name, card))
                names << QString::fromLatin1(name);
        }
        return names;
    }
};

TEST_F(ReceiptsPageTest, EmptyListShowsHeaderAndEmptyStateOnly)
{
    ASSERT_TRUE(show_page(QStringLiteral("ReceiptsPage"), 952));
    EXPECT_TRUE(groups().isEmpty());
    EXPECT_EQ(item("ReceiptsMessageBanner"), nullptr);
    QQuickItem* empty = item("ReceiptsEmptyState");
    ASSERT_NE(empty, nullptr);
    // Without a message the banner leaves no gap behind either: the panel starts at 62, not at 78.
    EXPECT_EQ(in_page(empty), QPointF(0, 46 + 16));
    EXPECT_EQ(empty->width(), 952);

    // The panel's column: 48 + icon 56 + 12 + title + 12 + hint + 12 + button 46 + 48.
    const QQuickItem* panel = item("panel", empty);
    // Text heights depend on the font, so they are read from the items. The fixed parts of the sum
    // below make 234, and whatever the two texts measure is added to that.
    const qreal title = item("message", empty)->height();
    const qreal hint = item("EmptyStateHint", empty)->height();
    EXPECT_EQ(empty->height(), 48 + 56 + 12 + title + 12 + hint + 12 + 46 + 48);
    EXPECT_EQ(panel->height(), empty->height());
    // The page ends where the panel ends, with no gap after it.
    EXPECT_EQ(page->implicitHeight(), 46 + 16 + empty->height());
    EXPECT_EQ(item("message", empty)->property("text").toString(), QStringLiteral("Nog geen bonnetjes"));
    EXPECT_EQ(item("EmptyStateHint", empty)->property("text").toString(),
              QStringLiteral("Tik op + om je eerste bonnetje te uploaden"));

    snapshot(QStringLiteral("receipts_empty"));
}

TEST_F(ReceiptsPageTest, HeaderButtonUploadsWhileIdleOnlyAndTheEmptyStateButtonAlways)
{
    // Both upload buttons raise this one counter, so the expected values 1, 1, 2 and 3 show which
    // of the clicks came through.
    int uploads = 0;
    main_window.on_add_receipt([&] { ++uploads; });
    ASSERT_TRUE(show_page(QStringLiteral("ReceiptsPage"), 952));

    QQuickItem* title = item("title");
    QQuickItem* button = item("uploadButton");
    // The title takes all that the button leaves, 742 of 952, and the button starts exactly there,
    // with no gap between them.
    EXPECT_EQ(title->width(), 952 - 210);
    EXPECT_EQ(title->height(), 46);
    EXPECT_EQ(in_page(button), QPointF(952 - 210, 0));
    EXPECT_EQ(button->size(), QSizeF(210, 46));
    EXPECT_EQ(item("label", button)->property("text").toString(), QStringLiteral("+ Bonnetje uploaden"));

    // The middle of the 210 by 46 button; the later clicks use the same point, so only the
    // uploading flag can make their outcome differ.
    click(button, 105, 23);
    EXPECT_EQ(uploads, 1);

    main_window.receipts()->set_receipt_uploading(true);
    // The label, opacity and cursor follow the flag through bindings, so they are read only after
    // the page has settled.
    settle();
    EXPECT_EQ(item("label", button)->property("text").toString(), QStringLiteral("Uploaden..."));
    EXPECT_DOUBLE_EQ(button->opacity(), 0.55);
    EXPECT_EQ(item("pointerArea", button)->cursor().shape(), Qt::ArrowCursor);
    click(button, 105, 23);
    EXPECT_EQ(uploads, 1);

    // The empty state's own button has no busy state.
    click(item("actionButton", item("ReceiptsEmptyState")), 120, 23);
    EXPECT_EQ(uploads, 2);
    snapshot(QStringLiteral("receipts_uploading"));

    main_window.receipts()->set_receipt_uploading(false);
    settle();
    EXPECT_DOUBLE_EQ(button->opacity(), 1.0);
    EXPECT_EQ(item("pointerArea", button)->cursor().shape(), Qt::PointingHandCursor);
    // A third upload shows that the busy state blocks the button for its own duration only.
    click(button, 105, 23);
    EXPECT_EQ(uploads, 3);
}

TEST_F(ReceiptsPageTest, BannerFollowsMessageAndFlagAndPushesTheListDown)
{
    set_receipts({receipt(7, QStringLiteral("Albert Heijn"), QStringLiteral("€ 23,45"),
                          QStringLiteral("03-02-2025"))});
    ASSERT_TRUE(show_page(QStringLiteral("ReceiptsPage"), 952));
    ASSERT_EQ(groups().size(), 1);
    // The place of the list without a banner, kept as the reference that it must return to at the
    // end.
    EXPECT_EQ(in_page(groups()[0]).y(), 46 + 16);

    main_window.receipts()->set_receipts_message(QStringLiteral("Bonnetje scannen met AI…"));
    settle();
    QQuickItem* banner = item("ReceiptsMessageBanner");
    ASSERT_NE(banner, nullptr);
    QQuickItem* text = item("text", banner);
    EXPECT_EQ(in_page(banner), QPointF(0, 46 + 16));
    EXPECT_EQ(banner->width(), 952);
    EXPECT_EQ(text->position(), QPointF(12, 12));
    EXPECT_EQ(text->width(), 952 - 24);
    // The banner has no height of its own: it is the text plus 12 above and 12 below, which is
    // what lets a wrapped message make it taller.
    EXPECT_EQ(banner->height(), text->height() + 24);
    // The background is the text's own green at alpha 0x1c, 28 of 255. The error colours further
    // down are paired in the same way.
    EXPECT_EQ(banner->property("color").value<QColor>(), QColor::fromRgba(0x1c10b981));
    EXPECT_EQ(text->property("color").value<QColor>(), QColor(0x10, 0xb9, 0x81));
    // The banner brings its height and one more gap: a banner 41 high would put the first row at
    // 46 + 16 + 41 + 16 = 119.
    EXPECT_EQ(in_page(groups()[0]).y(), 46 + 16 + banner->height() + 16);
    EXPECT_EQ(item("ReceiptsEmptyState"), nullptr);

    // A long failure wraps and makes the banner taller; the colours turn red.
    const qreal one_line = banner->height();
    // Flag and text are set together before one settle, so the banner is measured in its final
    // state and not between the two changes.
    main_window.receipts()->set_receipts_message_is_error(true);
    main_window.receipts()->set_receipts_message(
        QStringLiteral("Upload mislukt: ") +
        QStringLiteral("Geen verbinding — controleer je internet en probeer opnieuw. ").repeated(4));
    settle();
    // Looked up again, so the checks hold whether the page kept the banner item or made a new one.
    banner = item("ReceiptsMessageBanner");
    text = item("text", banner);
    EXPECT_GT(text->property("lineCount").toInt(), 1);
    EXPECT_GT(banner->height(), one_line);
    EXPECT_EQ(banner->property("color").value<QColor>(), QColor::fromRgba(0x1cff5757));
    EXPECT_EQ(text->property("color").value<QColor>(), QColor(0xff, 0x57, 0x57));
    EXPECT_EQ(in_page(groups()[0]).y(), 46 + 16 + banner->height() + 16);
    snapshot(QStringLiteral("receipts_error_banner"));

    // The error flag is still set here. The banner goes all the same, so its presence depends on
    // the text alone.
    main_window.receipts()->set_receipts_message(QString());
    settle();
    EXPECT_EQ(item("ReceiptsMessageBanner"), nullptr);
    EXPECT_EQ(in_page(groups()[0]).y(), 46 + 16);
}

TEST_F(ReceiptsPageTest, RowsShareWidthUpTo340AndFillersKeepTheirSlots)
{
    const QString meta = QStringLiteral("14-01-2025  ·  Sanne");
    // Four receipts are the fewest that give a second row with one real card and two fillers.
    set_receipts({receipt(1, QStringLiteral("Jumbo"), QStringLiteral("€ 12,00"), meta),
                  receipt(2, QStringLiteral("Kruidvat"), QStringLiteral("€ 4,99"), meta),
                  receipt(3, QStringLiteral("Gamma"), QStringLiteral("€ 87,10"), meta),
                  receipt(4, QStringLiteral("HEMA"), QStringLiteral("€ 3,50"), meta)});

    // 1052 is the exact width at which three cards reach their limit: 3 * 340 + 2 * 16. At 1180
    // the remaining 128 stay empty, since the cards may not grow further.
    for (const qreal row_width : {1180.0, 1052.0}) {
        SCOPED_TRACE(row_width);
        ASSERT_TRUE(show_page(QStringLiteral("ReceiptsPage"), row_width));
        const QList<QQuickItem*> rows = groups();
        ASSERT_EQ(rows.size(), 2);
        EXPECT_EQ(rows[1]->y() - rows[0]->y(), 240 + 16);
        for (QQuickItem* row : rows) {
            EXPECT_EQ(row->width(), row_width);
            EXPECT_EQ(row->height(), 240);
            const QList<QQuickItem*> cards = cards_of(row);
            // This must stop the test, because the loop below indexes three cards.
            ASSERT_EQ(cards.size(), 3);
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(cards[i]->width(), 340) << i;
                // The slots start at 0, 356 and 712. Fillers are measured too, which shows that a
                // lone receipt is not stretched over the empty places.
                EXPECT_EQ(cards[i]->x(), i * (340 + 16)) << i;
                EXPECT_EQ(cards[i]->height(), 240);
            }
        }
        // The second row holds one receipt; its filler slots draw nothing and take no pointer input.
        const QList<QQuickItem*> last = cards_of(rows[1]);
        EXPECT_TRUE(last[0]->isVisible());
        EXPECT_FALSE(last[1]->isVisible());
        EXPECT_FALSE(last[2]->isVisible());
        EXPECT_EQ(item("ReceiptsEmptyState"), nullptr);
    }

    // Below 1052 the cards grow from their own preferred widths by equal shares of the row.
    ASSERT_TRUE(show_page(QStringLiteral("ReceiptsPage"), 952));
    const QList<QQuickItem*> cards = cards_of(groups()[0]);
    ASSERT_EQ(cards.size(), 3);
    // A negative value marks the share as not yet known; the first card's growth then becomes the
    // measure for the others.
    qreal share = -1;
    for (int i = 0; i < 3; ++i) {
        // The two gaps leave 920 for the cards. With preferred widths of 200, 210 and 180, for
        // example, 330 would be left over, so each card would grow by 110, to 310, 320 and 290.
        const qreal grown = cards[i]->width() - cards[i]->property("pref_width").toReal();
        if (share < 0)
            share = grown;
        EXPECT_NEAR(grown, share, 0.01) << i;
        EXPECT_LT(cards[i]->width(), 340);
    }
    // The shares use up the row, so the last card ends at the page's right edge.
    EXPECT_NEAR(cards[2]->x() + cards[2]->width(), 952, 0.01);
}

TEST_F(ReceiptsPageTest, NarrowRowKeepsCardsAtTheirMinimumWidths)
{
    const QString long_meta = QStringLiteral("31-12-2024  ·  Maximiliaan van den Berghe-Oosterhout");
    // One very long and one short amount give the two cards different minimum widths, so a common
    // minimum for all cards would fail here.
    set_receipts({receipt(1, QStringLiteral("Bouwmarkt"), QStringLiteral("€ 1.234.567,89"), long_meta),
                  receipt(2, QStringLiteral("Bakker"), QStringLiteral("€ 2,10"), long_meta)});
    ASSERT_TRUE(show_page(QStringLiteral("ReceiptsPage"), 500));
    const QList<QQuickItem*> cards = cards_of(groups()[0]);
    ASSERT_EQ(cards.size(), 3);
    // Only the two receipts; the third slot is a filler and is checked separately below.
    for (int i = 0; i < 2; ++i) {
        const QQuickItem* amount = item("amount", cards[i]);
        const QQuickItem* meta = item("meta", cards[i]);
        // The 24 is the padding of 12 on both sides. Nothing is added between amount and meta
        // line, so at this width the two texts touch.
        EXPECT_EQ(cards[i]->width(), 24 + amount->implicitWidth() + meta->implicitWidth()) << i;
        // Never cut: the meta line ends at the card's inner right edge.
        EXPECT_NEAR(meta->mapToItem(cards[i], QPointF(meta->width(), 0)).x(), cards[i]->width() - 12, 0.01);
    }
    // The row would rather run past the page's 500 than squeeze a text.
    EXPECT_GT(cards[1]->x() + cards[1]->width(), 500);
    // The page's column gives the row at least its minimum width (rounded up to a whole pixel); the filler,
    // the only card that may still grow, takes that fraction.
    EXPECT_GE(groups()[0]->width(), cards[0]->width() + cards[1]->width() + 24 + 32);
    // A filler has no text, so its minimum is the padding alone. If the minimums and gaps came to
    // 700.4, the row would be 701 wide and the filler 24.6.
    EXPECT_GE(cards[2]->width(), 24);
    EXPECT_LT(cards[2]->width(), 25);
}

TEST_F(ReceiptsPageTest, CardShowsItsTextsAndTheMatchingPreview)
{
    const QImage picture = sample_picture();
    // The three cards cover the choice of preview: a PDF that also has a picture, a picture alone,
    // and neither. The PDF flag must win over the picture.
    set_receipts({receipt(11, QStringLiteral("Factuur garage"), QStringLiteral("€ 312,50"),
                          QStringLiteral("02-03-2025"), picture, true),
                  receipt(12, QStringLiteral("Albert Heijn"), QStringLiteral("€ 23,45"),
                          QStringLiteral("03-02-2025  ·  Sanne"), picture),
                  receipt(13, QStringLiteral("Bonnetje"), QStringLiteral("€ 0,00"), QString())});
    // Any width from 1052 up gives cards of exactly 340, which the positions below are worked out
    // from.
    ASSERT_TRUE(show_page(QStringLiteral("ReceiptsPage"), 1100));
    const QList<QQuickItem*> cards = cards_of(groups()[0]);
    ASSERT_EQ(cards.size(), 3);

    EXPECT_EQ(previews_of(cards[0]),
              QStringList{QStringLiteral("ReceiptCardPreviewA")}); // a PDF never shows its picture
    EXPECT_EQ(previews_of(cards[1]), QStringList{QStringLiteral("ReceiptCardPreviewB")});
    EXPECT_EQ(previews_of(cards[2]), QStringList{QStringLiteral("ReceiptCardPreviewC")});
    EXPECT_EQ(item("pdfLabel", cards[0])->property("text").toString(), QStringLiteral("PDF"));
    EXPECT_EQ(item("icon", cards[0])->size(), QSizeF(40, 40));
    const QQuickItem* blue_icon = item("icon", cards[2]);
    EXPECT_EQ(blue_icon->size(), QSizeF(44, 44));
    // Centred across the card at 148. Down the card, 58 + 44 + 58 makes 160, and the title starts
    // 12 below that, at 172.
    EXPECT_EQ(blue_icon->mapToItem(cards[2], QPointF(0, 0)), QPointF((340 - 44) / 2.0, 58));

    const QQuickItem* card = cards[1];
    EXPECT_EQ(item("title", card)->property("text").toString(), QStringLiteral("Albert Heijn"));
    EXPECT_EQ(item("amount", card)->property("text").toString(), QStringLiteral("€ 23,45"));
    EXPECT_EQ(item("meta", card)->property("text").toString(), QStringLiteral("03-02-2025  ·  Sanne"));
    EXPECT_EQ(item("title", card)->mapToItem(card, QPointF(0, 0)), QPointF(12, 172));
    EXPECT_EQ(item("title", card)->width(), 340 - 24);
    const QQuickItem* meta = item("meta", card);
    // The meta line is held to the right: its end is fixed at 328, whatever its length.
    EXPECT_NEAR(meta->mapToItem(card, QPointF(meta->width(), 0)).x(), 340 - 12, 0.01);
    const QQuickItem* remove = item("removeButton", card);
    // The button spans 304 to 332, which leaves 8 to the card's right edge, the same as above it.
    EXPECT_EQ(remove->mapToItem(card, QPointF(0, 0)), QPointF(340 - 36, 8));
    EXPECT_EQ(remove->size(), QSizeF(28, 28));

    // The picture shows the whole window, so points on the card are offset by the card's origin in
    // the scene.
    const QImage frame = snapshot(QStringLiteral("receipts_cards"));
    // The picture covers the preview: the frame's corner is cropped away at the sides, the halves show.
    const QPointF origin = card->mapToScene(QPointF(0, 0));
    // Two points with the same x, one in each half of the sample picture, so a picture that is
    // upside down or missing fails.
    EXPECT_TRUE(near(unpremultiplied(frame, origin.x() + 40, origin.y() + 40), QColor(0xf4, 0xa2, 0x61)));
    EXPECT_TRUE(near(unpremultiplied(frame, origin.x() + 40, origin.y() + 130), QColor(0x2a, 0x9d, 0x8f)));
    // The rounded corner stays outside the picture; the text block below is white.
    EXPECT_FALSE(near(unpremultiplied(frame, origin.x() + 1, origin.y() + 1), QColor(0xf4, 0xa2, 0x61), 30));
    // 6 from the left lies within the padding of 12, so no letter can be hit.
    EXPECT_TRUE(near(unpremultiplied(frame, origin.x() + 6, origin.y() + 230), Qt::white));
}

TEST_F(ReceiptsPageTest, LongTitleEndsInAnEllipsis)
{
    set_receipts(
        {receipt(5, QStringLiteral("Bouwmaterialen voor de verbouwing van de keuken en de badkamer boven"),
                 QStringLiteral("€ 9,95"), QStringLiteral("01-01-2025"))});
    ASSERT_TRUE(show_page(QStringLiteral("ReceiptsPage"), 1100));
    const QQuickItem* card = cards_of(groups()[0])[0];
    const QQuickItem* title = item("title", card);
    EXPECT_EQ(card->width(), 340);
    // The title has the full inner width of 316 before it is cut, so the ellipsis comes from the
    // text's length and not from a narrow item.
    EXPECT_EQ(title->width(), 340 - 24);
    EXPECT_TRUE(title->property("truncated").toBool());
}

TEST_F(ReceiptsPageTest, RemoveSendsTheFull64BitIdEachClickAndHoverTurnsItRed)
{
    QList<qint64> deleted;
    main_window.on_delete_receipt([&](qint64 id) { deleted.append(id); });
    // 1099511627781 does not fit in 32 bits: cut down to them it would arrive as 5. It is well
    // below 2^53, so a QML number still holds it exactly.
    const qint64 big_id = (qint64(1) << 40) + 5;
    set_receipts(
        {receipt(big_id, QStringLiteral("Jumbo"), QStringLiteral("€ 12,00"), QStringLiteral("14-01-2025"))});
    ASSERT_TRUE(show_page(QStringLiteral("ReceiptsPage"), 1100));
    QQuickItem* card = cards_of(groups()[0])[0];
    QQuickItem* remove = item("removeButton", card);
    // Black at alpha 0x66, 102 of 255, which is 40 percent.
    EXPECT_EQ(remove->property("color").value<QColor>(), QColor::fromRgba(0x66000000));
    EXPECT_EQ(item("removeArea", card)->cursor().shape(), Qt::PointingHandCursor);

    // On the card, the shadow rises; on the button, the card stays raised and the button turns red.
    QTest::mouseMove(window.get(), scene_point(card, 100, 200));
    // Any value above zero will do here, since the shadow may still be on its way up; the end
    // values are checked once the pointer is on the button.
    EXPECT_TRUE(QTest::qWaitFor([&] { return item("hoverShadow", card)->property("offsetY").toReal() > 0; }))
        << "the shadow rises";
    QTest::mouseMove(window.get(), scene_point(remove, 14, 14));
    // With a tolerance of 0 this returns only when the colour has fully arrived, so the exact
    // comparison below cannot catch it halfway.
    EXPECT_TRUE(tellura::ui::test::wait_for_colour(remove, "color", QColor(0xff, 0x57, 0x57), 0));
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return item("hoverShadow", card)->property("offsetY").toReal() == 4 &&
               item("hoverShadow", card)->property("blur").toReal() == 12;
    })) << "the card stays raised";
    // A wait that fails tells only that the values were not reached; these comparisons print what
    // they were.
    EXPECT_EQ(remove->property("color").value<QColor>(), QColor(0xff, 0x57, 0x57));
    EXPECT_EQ(item("hoverShadow", card)->property("offsetY").toReal(), 4);
    EXPECT_EQ(item("hoverShadow", card)->property("blur").toReal(), 12);
    snapshot(QStringLiteral("receipts_card_hover"));

    click(remove, 14, 14);
    tellura::ui::test::wait_past_double_click();
    click(remove, 14, 14);
    // The callback removes nothing from the list, so the card stays and the second click must send
    // the same id again.
    EXPECT_EQ(deleted, (QList<qint64>{big_id, big_id}));

    // Leaving the card lets the shadow go.
    QTest::mouseMove(window.get(), QPoint(5, 5));
    EXPECT_TRUE(QTest::qWaitFor([&] { return item("hoverShadow", card)->property("blur").toReal() == 0; }))
        << "the shadow goes";
}

TEST_F(ReceiptsPageTest, TextsFollowTheLanguage)
{
    // The page is up before the language changes, so its texts have to change in place.
    ASSERT_TRUE(show_page(QStringLiteral("ReceiptsPage"), 952));
    select_language(1); // English
    EXPECT_EQ(item("title")->property("text").toString(), QStringLiteral("Receipts"));
    EXPECT_EQ(item("label", item("uploadButton"))->property("text").toString(),
              QStringLiteral("+ Upload receipt"));
    EXPECT_EQ(item("message", item("ReceiptsEmptyState"))->property("text").toString(),
              QStringLiteral("No receipts yet"));
    EXPECT_EQ(item("EmptyStateHint")->property("text").toString(),
              QStringLiteral("Tap + to upload your first receipt"));
    // The busy label is a text of its own and shows only while uploading, so the flag is set to
    // see its translation.
    main_window.receipts()->set_receipt_uploading(true);
    settle();
    EXPECT_EQ(item("label", item("uploadButton"))->property("text").toString(),
              QStringLiteral("Uploading..."));
    select_language(4); // Chinese
    EXPECT_EQ(item("title")->property("text").toString(), QStringLiteral("收据"));
    // Index 0 is Dutch, the language in which the other tests write their expected texts.
    select_language(0);
}

TEST_F(ReceiptsPageTest, SnapshotOfAFullPage)
{
    const QImage picture = sample_picture();
    main_window.receipts()->set_receipts_message(QStringLiteral("Bonnetje opgeslagen — 4 regels herkend."));
    // Here the PDF comes without a picture, unlike in the card test, and must still get the PDF
    // preview.
    set_receipts(
        {receipt(21, QStringLiteral("Albert Heijn"), QStringLiteral("€ 23,45"),
                 QStringLiteral("03-02-2025  ·  Sanne"), picture),
         receipt(22, QStringLiteral("Factuur garage"), QStringLiteral("€ 312,50"),
                 QStringLiteral("02-03-2025"), {}, true),
         receipt(23, QStringLiteral("Bonnetje"), QStringLiteral("€ 0,00"), QStringLiteral("door Sanne")),
         receipt(24, QStringLiteral("Bouwmaterialen voor de verbouwing van de keuken"),
                 QStringLiteral("€ 1.234,00"), QStringLiteral("28-02-2025"), picture),
         // An uploader whose name is written right to left, in the line as the core composes it.
         receipt(25, QStringLiteral("Bouwmarkt"), QStringLiteral("€ 48,10"),
                 QString::fromStdString(tellura::app::receipt_meta_text(
                     "2025-02-27", "\u05E9\u05E8\u05D4 \u05DB\u05D4\u05DF")))});
    // The height leaves room for the header, the banner and both rows, which need 574 plus the
    // banner's own height.
    ASSERT_TRUE(show_page(QStringLiteral("ReceiptsPage"), 1180, 820));
    snapshot(QStringLiteral("receipts_page"));

    // The banner above two rows: three cards, then two and one empty slot; each card shows its receipt with
    // the preview its kind asks for.
    ASSERT_NE(item("ReceiptsMessageBanner"), nullptr);
    const QList<QQuickItem*> rows = groups();
    ASSERT_EQ(rows.size(), 2);
    // Joined in row order, the cards have the same indexes as the list above: index 3 is the first
    // card of the second row.
    QList<QQuickItem*> cards = cards_of(rows[0]) + cards_of(rows[1]);
    ASSERT_EQ(cards.size(), 6);
    const std::tuple<const char*, const char*> shown[] = {
        {"Albert Heijn", "ReceiptCardPreviewB"},
        {"Factuur garage", "ReceiptCardPreviewA"},
        {"Bonnetje", "ReceiptCardPreviewC"},
        {"Bouwmaterialen voor de verbouwing van de keuken", "ReceiptCardPreviewB"},
        {"Bouwmarkt", "ReceiptCardPreviewC"}};
    // Five receipts, six slots: the last one is the filler, which must stay hidden.
    for (int i = 0; i < 5; ++i) {
        const auto& [title, preview] = shown[i];
        EXPECT_TRUE(cards[i]->isVisible()) << title;
        EXPECT_EQ(item("title", cards[i])->property("text").toString(), QString::fromUtf8(title));
        EXPECT_EQ(previews_of(cards[i]), QStringList{QString::fromLatin1(preview)}) << title;
    }
    EXPECT_FALSE(cards[5]->isVisible());
}

} // namespace
