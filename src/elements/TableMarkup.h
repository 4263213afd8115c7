#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "shared/TextFormat.h"

// The table designer's markup: one cell's opening HTML and text, the whole table, and reading a
// cell's format back from its markup. No widgets: the window gathers the controls' texts.
namespace elements {

// A cell format as the controls hold it; every text is used as it stands.
struct CellFormat {
    QString color;  // cell background colour code
    QString width;
    QString height;
    shared::Align align = shared::Align::Left;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QString face;
    QString sizeText;  // the size box's text ("Normal", "8", ...)
    QString fontColor;
};

// The opening HTML of a cell followed by its text, without "</FONT>" and "</TD>". colSpan marks the
// left cell of a row without a right cell; closeStyles appends "</b>", "</i>", "</u>" for the
// styles that are on (re-formatting a single cell).
QString CellMarkup(const CellFormat& format, const QString& text, bool colSpan, bool closeStyles = false);
// The closing style tags of a cell re-formatted alone: "</b>", "</i>", "</u>" for the styles on.
QString CellClosing(const CellFormat& format);

// The table-wide settings as the controls hold them.
struct TableSettings {
    QString width;
    QString height;
    shared::Align align = shared::Align::Left;
    bool borderColorOn = true;
    QString borderColor;
    QString spacing;
    QString padding;
    QString border;
    QString background;
};

// What the table HTML holds before its rows ("<BODY>", the table tag, "<TBODY>") and after them
// ("</TBODY>", "</TABLE>"), each line ended by CR LF.
QString TableHead(const TableSettings& table);
const QString& TableTail();

// What a cell's markup says about its format. Values that are missing or not recognised stay
// unset, so the controls they belong to keep their values.
struct CellFormatRead {
    std::optional<QString> color;
    std::optional<QString> width;
    std::optional<QString> height;
    std::optional<shared::Align> align;
    struct Styles {
        bool bold, italic, underline;
    };
    std::optional<Styles> styles;
    std::optional<QString> face;
    std::optional<QString> sizeText;  // "8", "10", "Normal", ... for sizes "1" to "7"
    std::optional<QString> fontColor;
};

// Reads the cell tag and the font tag attribute by attribute, from left to right, so that nothing
// in the cell's text is ever taken for an attribute. Never fails: what cannot be read stays unset.
CellFormatRead ReadCellMarkup(const QString& markup);

}  // namespace elements
