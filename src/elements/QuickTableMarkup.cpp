#include "elements/QuickTableMarkup.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace elements {

int QuickTableCount(const QString& text) {
    // Digits with an optional fraction only: the number conversion alone would also take "inf",
    // "nan" and exponents.
    static const QRegularExpression decimal(QStringLiteral("^[+-]?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)$"));
    const QString trimmed = text.trimmed();
    if (!decimal.match(trimmed).hasMatch()) return 0;
    const double value = trimmed.toDouble();  // too many digits give infinity: the limit below
    // The default rounding mode rounds a half to the even neighbour.
    const double whole = std::nearbyint(std::clamp(value, -1.0, double(kMaxQuickTableCount)));
    return static_cast<int>(whole);
}

QString QuickTableFragment(const QuickTable& t) {
    const QString q = "\"";
    QString html = "<TABLE Align=" + q + shared::lowerAlignWord(t.align) + q + " Border=" + q + t.border + q +
                   " bordercolor=" + q + t.borderColor + q + " cellspacing=" + q + t.cellSpacing + q +
                   " cellpadding=" + q + t.cellPadding + q + " bgcolor=" + q + t.bgColor + q + ">\r\n";
    const int rows = QuickTableCount(t.rows);
    const int columns = std::max(1, QuickTableCount(t.columns));
    QString row = " <TR>\r\n";
    for (int c = 0; c < columns; ++c) row += "  <TD> </TD>\r\n";
    row += " </TR>\r\n";
    for (int r = 0; r < rows; ++r) html += row;
    return html + "</TABLE>\r\n";
}

QString CodeFromFadeMarkup(const QString& markup) {
    const QString afterEquals = markup.mid(markup.indexOf('=') + 1).trimmed();
    const int close = afterEquals.indexOf('>');
    return (close < 0 ? afterEquals : afterEquals.left(close)).trimmed();
}

}  // namespace elements
