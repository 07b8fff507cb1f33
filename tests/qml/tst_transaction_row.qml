import QtQuick
import QtTest
import Tellura

// The transaction row in its list and dashboard variants, with records as the core builds them. The rows are
// created under a visible root: pointer events never reach the invisible TestCase.
Item {
    id: scene
    width: 900
    height: 200

    TestCase {
        id: testCase
        name: "TransactionRow"
        when: windowShown

        Component {
            id: rowComponent
            TransactionRow { width: 800 }
        }

        SignalSpy { id: clickedSpy; signalName: "clicked" }
        SignalSpy { id: paySpy; signalName: "pay_clicked" }
        SignalSpy { id: archiveSpy; signalName: "archive_clicked" }

        function record(fields) {
            const base = {
                amount_text: "€ 1.234,50", badge_text: "", date: "2026-03-05", date_text: "05-03-2026",
                recurrence_text: "Maandelijks", description: "Huur", color: "#3b82f6", id: 42,
                recurrence_index: 4, palette_color: "#00b2b8", is_savings: false, has_receipt: false,
                is_paid: false, is_income: false, is_one_time: false
            }
            return Object.assign(base, fields || {})
        }

        function createRow(properties) {
            const row = createTemporaryObject(rowComponent, scene, properties)
            verify(row !== null)
            for (const spy of [clickedSpy, paySpy, archiveSpy]) {
                spy.target = row
                spy.clear()
            }
            return row
        }

        // The item a conditional slot holds, or null while the slot is empty.
        function slotItem(row, slotName) {
            const names = { frequencySlot: "FrequencyLabel", costTypeSlot: "CostTypeBadge",
                            receiptSlot: "TransactionReceiptBadge", paySlot: "PayRestoreButton",
                            archiveSlot: "ArchiveRestoreButton" }
            verify(findChild(row, slotName) !== null, slotName)
            return findChild(row, names[slotName])
        }

        function test_conditional_children_data() {
            return [
                { tag: "list expense", style: false, archived: false, fields: {},
                  frequency: true, costType: false, receipt: false, pay: true, archive: true },
                { tag: "list income with receipt", style: false, archived: false,
                  fields: { is_income: true, has_receipt: true },
                  frequency: true, costType: false, receipt: true, pay: false, archive: true },
                { tag: "archived expense", style: false, archived: true, fields: { badge_text: "Incasso" },
                  frequency: true, costType: true, receipt: false, pay: false, archive: true },
                { tag: "dashboard expense", style: true, archived: false,
                  fields: { badge_text: "Sparen", is_savings: true, has_receipt: true },
                  frequency: false, costType: true, receipt: true, pay: true, archive: false },
                { tag: "dashboard income", style: true, archived: false, fields: { is_income: true },
                  frequency: false, costType: false, receipt: false, pay: false, archive: false },
                { tag: "no recurrence text", style: false, archived: false, fields: { recurrence_text: "" },
                  frequency: false, costType: false, receipt: false, pay: true, archive: true }
            ]
        }

        function test_conditional_children(data) {
            const row = createRow({ row: record(data.fields), payment_style: data.style, archived: data.archived })
            compare(slotItem(row, "frequencySlot") !== null, data.frequency, "FrequencyLabel")
            compare(slotItem(row, "costTypeSlot") !== null, data.costType, "CostTypeBadge")
            compare(slotItem(row, "receiptSlot") !== null, data.receipt, "TransactionReceiptBadge")
            compare(slotItem(row, "paySlot") !== null, data.pay, "PayRestoreButton")
            compare(slotItem(row, "archiveSlot") !== null, data.archive, "ArchiveRestoreButton")
            compare(row.height, 60)
        }

        function test_amount_by_variant_data() {
            return [
                { tag: "list expense", style: false, income: false, text: "−€ 1.234,50", color: "#ff5757", weight: Font.Bold },
                { tag: "list income", style: false, income: true, text: "+€ 1.234,50", color: "#10b981", weight: Font.Bold },
                { tag: "dashboard expense", style: true, income: false, text: "€ 1.234,50", color: "#1a1d1f", weight: Font.DemiBold },
                { tag: "dashboard income", style: true, income: true, text: "€ 1.234,50", color: "#10b981", weight: Font.DemiBold }
            ]
        }

        function test_amount_by_variant(data) {
            const row = createRow({ row: record({ is_income: data.income }), payment_style: data.style })
            const amount = findChild(row, "amount")
            compare(amount.text, data.text)
            verify(Qt.colorEqual(amount.color, data.color), amount.color)
            compare(amount.font.weight, data.weight)
            compare(amount.height, 60)
        }

        function test_texts_and_colours() {
            const row = createRow({ row: record({ description: "Zorgverzekering" }) })
            compare(findChild(row, "description").text, "Zorgverzekering")
            verify(Qt.colorEqual(findChild(row, "description").color, "#00b2b8"))
            compare(findChild(row, "date").text, "05-03-2026")
            verify(Qt.colorEqual(findChild(row, "dot").color, "#3b82f6"))
            const background = findChild(row, "rowBackground")
            compare(background.x, 8)
            compare(background.width, 784)
            // Dot at 14, the description from 38 up to 13 before the right column, which ends 14 from the edge.
            compare(findChild(row, "dot").x, 14)
            const left = findChild(row, "leftColumn")
            const right = findChild(row, "rightColumn")
            compare(left.x, 38)
            compare(right.x + right.width, 784 - 14)
            compare(left.x + left.width + 13, right.x)
            compare(slotItem(row, "paySlot").width, 92)
            compare(slotItem(row, "archiveSlot").width, 90)
        }

        function test_badges_data() {
            return [
                { tag: "monthly", fields: { recurrence_index: 4 }, text: "Maandelijks", fill: Theme.withAlpha(Theme.accent, 0.1), ink: "#00b2b8" },
                { tag: "one-time", fields: { recurrence_index: 0, is_one_time: true, recurrence_text: "Eenmalig" },
                  text: "Eenmalig", fill: "#f8fafc", ink: "#6f767e" },
                { tag: "unknown code", fields: { recurrence_index: 0, is_one_time: false, recurrence_text: "dagelijks" },
                  text: "Eenmalig", fill: Theme.withAlpha(Theme.accent, 0.1), ink: "#00b2b8" }
            ]
        }

        function test_badges(data) {
            const row = createRow({ row: record(data.fields) })
            const badge = slotItem(row, "frequencySlot")
            compare(badge.text, data.text)
            verify(Qt.colorEqual(badge.background, data.fill), badge.background)
            verify(Qt.colorEqual(badge.text_color, data.ink), badge.text_color)
        }

        function test_cost_type_and_receipt_badges() {
            const savings = createRow({ row: record({ badge_text: "Sparen", is_savings: true, has_receipt: true }) })
            const costType = slotItem(savings, "costTypeSlot")
            compare(costType.text, "Sparen")
            verify(Qt.colorEqual(costType.text_color, "#10b981"))
            verify(Qt.colorEqual(costType.background, Qt.rgba(0x10 / 255, 0xb9 / 255, 0x81 / 255, 25 / 255)))
            const receipt = slotItem(savings, "receiptSlot")
            compare(receipt.text, "Bonnetje")
            verify(receipt.show_icon)
            verify(Qt.colorEqual(receipt.background, Qt.rgba(1, 0xc7 / 255, 0, 31 / 255)))
            // Recurrence, cost type and receipt follow each other 6 px apart after the date.
            const frequency = slotItem(savings, "frequencySlot")
            const date = findChild(savings, "date")
            compare(frequency.x, date.x + date.width + 6)
            compare(costType.x, frequency.x + frequency.width + 6)
            compare(receipt.x, costType.x + costType.width + 6)

            const debit = createRow({ row: record({ badge_text: "Incasso" }) })
            verify(Qt.colorEqual(slotItem(debit, "costTypeSlot").text_color, "#00b2b8"))
        }

        function test_clicks_raise_one_callback_each() {
            const row = createRow({ row: record() })
            mouseClick(findChild(row, "description"))
            compare(clickedSpy.count, 1)
            mouseClick(slotItem(row, "paySlot"))
            compare(paySpy.count, 1)
            // A row action right after another is taken for the second half of a double click.
            wait(Qt.styleHints.mouseDoubleClickInterval + 20)
            mouseClick(slotItem(row, "archiveSlot"))
            compare(archiveSpy.count, 1)
            compare(archiveSpy.signalArguments[0][0], true)
            compare(clickedSpy.count, 1, "a button click is not a row click")

            const archived = createRow({ row: record(), archived: true })
            const restore = slotItem(archived, "archiveSlot")
            compare(findChild(restore, "label").text, "Herstel")
            wait(Qt.styleHints.mouseDoubleClickInterval + 20)
            mouseClick(restore)
            compare(archiveSpy.count, 1)
            compare(archiveSpy.signalArguments[0][0], false)
        }

        function test_button_looks_data() {
            return [
                { tag: "due", paid: false, text: "Betalen", ink: "#00b2b8", rest: Theme.withAlpha(Theme.accent, 0.1),
                  hover: Theme.withAlpha(Theme.accent, 0.2) },
                { tag: "paid", paid: true, text: "Herstellen", ink: "#6f767e", rest: "#f8fafc", hover: "#e2e8f0" }
            ]
        }

        function test_button_looks(data) {
            const row = createRow({ row: record({ is_paid: data.paid }), payment_style: true })
            const button = slotItem(row, "paySlot")
            const label = findChild(button, "label")
            compare(label.text, data.text)
            verify(Qt.colorEqual(label.color, data.ink))
            verify(Qt.colorEqual(button.color, data.rest))
            mouseMove(button, 10, 10)
            tryVerify(() => Qt.colorEqual(button.color, data.hover), 1000)
            mouseMove(scene, 880, 190)
            tryVerify(() => Qt.colorEqual(button.color, data.rest), 1000)
        }

        function test_row_hover_background() {
            const row = createRow({ row: record() })
            const background = findChild(row, "rowBackground")
            compare(background.color.a, 0)
            mouseMove(findChild(row, "description"), 5, 5)
            tryVerify(() => Math.round(background.color.a * 255) === 6, 1000)
            mouseMove(scene, 880, 190)
            tryVerify(() => background.color.a === 0, 1000)
        }

        function test_recurrence_labels() {
            const labels = ["Eenmalig", "Wekelijks", "Tweewekelijks", "4-Wekelijks", "Maandelijks", "Per kwartaal",
                            "Halfjaarlijks", "Jaarlijks", "Eenmalig"]
            for (let i = 0; i < labels.length; ++i)
                compare(RecurrenceLabels.recurrence_label_by_code(i), labels[i], i)
            compare(RecurrenceLabels.recurrence_label_by_code(4.0000001), "Maandelijks")
            compare(RecurrenceLabels.recurrence_label_by_code(4.1), "Eenmalig")
            compare(RecurrenceLabels.recurrence_label_by_code(-1), "Eenmalig")
        }
    }
}
