#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <functional>
#include <optional>

#include "elements/TableMarkup.h"
#include "shared/SharedRoutines.h"

// A saved look of the table designer: one section of Table.ini, 22 keys. No widgets: the window
// fills a style from its controls and applies what it reads back.
namespace elements {

struct TableStyle {
    ColorValue borderColor = 0;                      // "Borde"
    ColorValue background = 0;                       // "BGC"
    QString border;                                  // "Border"
    QString spacing;                                 // "Cell_S"
    QString padding;                                 // "Cell_P"
    QString tableHeight;                             // "Theight"
    QString tableWidth;                              // "Twidth"
    shared::Align tableAlign = shared::Align::Left;  // "TLCR"
    ColorValue cellColor = 0;                        // "Cell"
    ColorValue fontColor = 0;                        // "Font"
    QString cellHeight;                              // "Fheight"
    QString cellWidth;                               // "Fwidth"
    QString face;                                    // "FontFace"
    QString sizeText;                                // "Fontsize"
    bool bold = false;                               // "Bold"
    bool italic = false;                             // "Italic"
    bool underline = false;                          // "Underline"
    shared::Align cellAlign = shared::Align::Left;   // "FLCR"
    QString autoColor1;                              // "TxtAuto"
    QString autoColor2;                              // "TxtAuto2"
    bool twoColors = false;                          // "Check1"
    bool borderColorOn = true;                       // "Checkborder"

    // The keys and their texts, in the order they are written.
    QList<QPair<QString, QString>> keys() const;
};

// Reading a stored style back: each returns nothing when the stored text does not fit the control,
// which then keeps its value.
std::optional<ColorValue> StoredColor(const QString& text);     // decimal 0 to 16777215
std::optional<shared::Align> StoredAlign(const QString& text);  // "Left", "Center", "Right"
// An alternating colour code: empty or an HTML colour code ("#" and six upper-case hex digits).
std::optional<QString> StoredAutoColor(const QString& text);

// Whether a title can be saved and listed so that it reads back as itself.
bool IsUsableStyleTitle(const QString& title);

}  // namespace elements
