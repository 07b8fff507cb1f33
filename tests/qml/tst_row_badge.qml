import QtQuick
import QtTest
import Tellura

TestCase {
    id: testCase
    name: "RowBadge"
    width: 300
    height: 100
    when: windowShown

    Component {
        id: badgeComponent
        RowBadge {}
    }

    function createBadge(properties) {
        const badge = createTemporaryObject(badgeComponent, testCase, properties)
        verify(badge !== null)
        return badge
    }

    function test_natural_size_data() {
        return [
            { tag: "text only", text: "Maandelijks", show_icon: false, extra: 14, labelX: 7 },
            { tag: "text and icon", text: "Bonnetje", show_icon: true, extra: 27, labelX: 20 },
            { tag: "empty text", text: "", show_icon: false, extra: 14, labelX: 7 },
            { tag: "empty text with icon", text: "", show_icon: true, extra: 27, labelX: 20 }
        ]
    }

    function test_natural_size(data) {
        const badge = createBadge({ text: data.text, show_icon: data.show_icon, icon: Theme.icon("receipt") })
        const label = findChild(badge, "label")
        compare(badge.implicitWidth, label.implicitWidth + data.extra)
        compare(badge.width, badge.implicitWidth)
        compare(badge.height, 18)
        compare(label.mapToItem(badge, 0, 0).x, data.labelX)
        compare(label.height, 18)
        compare(label.lineCount, 1)
        if (data.text !== "")
            verify(label.implicitWidth > 0)
    }

    function test_icon_exists_only_while_shown() {
        const badge = createBadge({ text: "Bonnetje", icon: Theme.icon("receipt") })
        compare(findChild(badge, "RowBadgeIcon"), null)

        badge.show_icon = true
        const icon = findChild(badge, "RowBadgeIcon")
        verify(icon !== null)
        compare(icon.mapToItem(badge, 0, 0), Qt.point(7, 4))
        compare(icon.width, 10)
        compare(icon.height, 10)
        verify(icon.valid)

        badge.show_icon = false
        compare(findChild(badge, "RowBadgeIcon"), null)
    }

    function test_icon_space_is_kept_without_a_picture() {
        const badge = createBadge({ text: "Bonnetje", show_icon: true })
        const icon = findChild(badge, "RowBadgeIcon")
        verify(icon !== null)
        verify(!icon.valid)
        compare(badge.implicitWidth, findChild(badge, "label").implicitWidth + 27)
    }

    function test_text_color_tints_label_and_icon_together() {
        const badge = createBadge({ text: "Bonnetje", show_icon: true, icon: Theme.icon("receipt"),
                                    text_color: Theme.warning })
        badge.text_color = Theme.accent
        compare(findChild(badge, "label").color, Theme.accent)
        compare(findChild(badge, "RowBadgeIcon").color, Theme.accent)
    }

    function test_content_stays_centred_in_a_wider_pill() {
        const badge = createBadge({ text: "Incasso", show_icon: true, width: 200 })
        const label = findChild(badge, "label")
        const icon = findChild(badge, "RowBadgeIcon")
        const left = icon.mapToItem(badge, 0, 0).x
        const right = badge.width - (label.mapToItem(badge, 0, 0).x + label.width)
        fuzzyCompare(left, right, 0.5)
        verify(left > 7)
    }

    function test_new_text_changes_the_natural_width() {
        const badge = createBadge({ text: "Eenmalig" })
        const before = badge.implicitWidth
        badge.text = "Eenmalig en langer"
        verify(badge.implicitWidth > before)
        compare(badge.implicitWidth, findChild(badge, "label").implicitWidth + 14)
    }
}
