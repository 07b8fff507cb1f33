#pragma once

// Where the parts of a line end up on screen once the bidirectional algorithm has placed them: a line that
// joins our own text with a text from the service must keep its order whatever the service text's script.

#include <QFont>
#include <QString>
#include <QTextLayout>
#include <QTextLine>
#include <algorithm>
#include <optional>
#include <string>
#include <utility>

namespace tellura::test {

// The horizontal extent of the characters of `part` (its first occurrence) in `line`, laid out as a text
// element lays out a one-line text whose direction follows its content; nullopt when the part is missing.
inline std::optional<std::pair<qreal, qreal>> visual_extent(const QString& line, const QString& part)
{
    const qsizetype start = line.indexOf(part);
    if (start < 0 || part.isEmpty())
        return std::nullopt;
    QTextLayout layout(line, QFont());
    QTextOption option;
    option.setTextDirection(Qt::LayoutDirectionAuto);
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine text_line = layout.createLine();
    layout.endLayout();
    qreal left = text_line.naturalTextWidth();
    qreal right = 0;
    // The leading and the trailing edge of each character, whichever direction its run has.
    for (qsizetype i = start; i < start + part.size(); ++i) {
        for (const auto edge : {QTextLine::Leading, QTextLine::Trailing}) {
            const qreal x = text_line.cursorToX(int(i), edge);
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    return std::make_pair(left, right);
}

// Whether `first` stands wholly left of `second` in the laid-out `line`.
inline bool stands_left_of(const std::string& line, const std::string& first, const std::string& second)
{
    const QString text = QString::fromStdString(line);
    const auto a = visual_extent(text, QString::fromStdString(first));
    const auto b = visual_extent(text, QString::fromStdString(second));
    return a && b && a->second <= b->first + 0.5;
}

} // namespace tellura::test
