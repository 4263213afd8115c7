#pragma once

#include <QString>

#include "shared/TextFormat.h"

// The text designer's fragment: what its controls hold, and the one composition of it.
namespace designers {

enum class ColourMode { None, One, Two, Five };

// Every text goes into the fragment as it stands: nothing is trimmed, checked or escaped, but a
// font name that needs quotes gets them (AttributeValue).
struct TextDesign {
    QString text;  // the user's text (line ends CR LF)
    QString fontFace = QStringLiteral("Arial");
    QString sizeText = QStringLiteral("Normal");  // the size box's text
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeout = false;

    ColourMode mode = ColourMode::One;
    QString oneColour = QStringLiteral("#000000");
    QString twoColour1 = QStringLiteral("#000000");
    QString twoColour2 = QStringLiteral("#000000");
    QString fadeMarkup;  // the five-colour markup of `text`

    bool highlight = false;
    QString highlightColour = QStringLiteral("#000000");

    bool table = false;
    bool borderColourOn = true;
    QString borderColour = QStringLiteral("#000000");
    QString tableColour = QStringLiteral("#000000");
    QString cellColour = QStringLiteral("#000000");
    QString border = QStringLiteral("0");
    QString cellSpacing = QStringLiteral("0");
    QString cellPadding = QStringLiteral("0");
    QString width = QStringLiteral("0%");
    QString height = QStringLiteral("0%");
    shared::Align tableAlign = shared::Align::Left;
    shared::Align cellAlign = shared::Align::None;

    QString linkOpen;   // "<a href=...>", or empty
    QString linkClose;  // "</a>", or empty
};

// The fragment. With honourBorderBox false the border colour is written whenever the table is on,
// whatever borderColourOn says.
QString ComposeTextHtml(const TextDesign& design, bool honourBorderBox);

}  // namespace designers
