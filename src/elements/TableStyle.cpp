/*
 * Turns a TableStyle into the key and text pairs written to its section: colours as decimal
 * numbers, flags as 1 or 0, alignments as their words. It also checks each text read back before
 * it reaches a control.
 */
#include "elements/TableStyle.h"

#include <QRegularExpression>

namespace elements {

namespace {
QString flag(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }
}  // namespace

QList<QPair<QString, QString>> TableStyle::keys() const {
    return {
        {"Borde", QString::number(borderColor)},
        {"BGC", QString::number(background)},
        {"Border", border},
        {"Cell_S", spacing},
        {"Cell_P", padding},
        {"Theight", tableHeight},
        {"Twidth", tableWidth},
        {"TLCR", shared::alignWord(tableAlign)},
        {"Cell", QString::number(cellColor)},
        {"Font", QString::number(fontColor)},
        {"Fheight", cellHeight},
        {"Fwidth", cellWidth},
        {"FontFace", face},
        {"Fontsize", sizeText},
        {"Bold", flag(bold)},
        {"Italic", flag(italic)},
        {"Underline", flag(underline)},
        {"FLCR", shared::alignWord(cellAlign)},
        {"TxtAuto", autoColor1},
        {"TxtAuto2", autoColor2},
        {"Check1", flag(twoColors)},
        {"Checkborder", flag(borderColorOn)},
    };
}

std::optional<ColorValue> StoredColor(const QString& text) {
    bool ok = false;
    const qlonglong value = text.trimmed().toLongLong(&ok);
    // Blanks around the number are allowed; "-1", "16777216" and "red" give nothing.
    if (!ok || value < 0 || value > 0xFFFFFF) return std::nullopt;
    return static_cast<ColorValue>(value);
}

std::optional<shared::Align> StoredAlign(const QString& text) {
    for (const shared::Align a : {shared::Align::Left, shared::Align::Center, shared::Align::Right})
        if (text == shared::alignWord(a)) return a;
    return std::nullopt;
}

std::optional<QString> StoredAutoColor(const QString& text) {
    static const QRegularExpression code(QStringLiteral("^#[0-9A-F]{6}$"));
    // The pattern is case-sensitive, so "#ff0000" is refused while "#FF0000" and the empty text
    // pass.
    if (text.isEmpty() || code.match(text).hasMatch()) return text;
    return std::nullopt;
}

bool IsUsableStyleTitle(const QString& title) {
    // A title of blanks alone names nothing; a bracket would break the section header, and a line
    // break would split it.
    if (title.trimmed().isEmpty()) return false;
    for (const QChar c : title)
        if (c == u'[' || c == u']' || c == u'\r' || c == u'\n') return false;
    return true;
}

}  // namespace elements
