/*
 * Composes the text designer's HTML fragment from a TextDesign. Optional wrappers open in a fixed
 * order (table, link, style tags, highlight) around a font element, and each one becomes an empty
 * string when it is off. The colour mode decides what goes inside the font element: the faded
 * markup, the text in one colour, or the text's characters alternating between two colours. Each
 * helper returns pieces of attributes or tags that ComposeTextHtml only concatenates.
 */
#include "designers/TextMarkup.h"

#include <vector>

#include "shared/AttributeValue.h"
#include "shared/FadeEngine.h"
#include "shared/SharedRoutines.h"

namespace designers {

namespace {

// The table's "left" is lower case, the cell's "Left" is not.
QString tableAlignment(shared::Align a) {
    switch (a) {
        case shared::Align::Left:
            return QStringLiteral(" Align=left");
        case shared::Align::Center:
            return QStringLiteral(" Align=center");
        case shared::Align::Right:
            return QStringLiteral(" Align=right");
        case shared::Align::None:
            break;
    }
    return {};
}

QString cellAlignment(shared::Align a) {
    switch (a) {
        case shared::Align::Left:
            return QStringLiteral(" align=Left");
        case shared::Align::Center:
            return QStringLiteral(" align=center");
        case shared::Align::Right:
            return QStringLiteral(" align=right");
        case shared::Align::None:
            break;
    }
    return {};
}

QString tableOpen(const TextDesign& d, bool honourBorderBox) {
    // The borderColor attribute is written when its box is ticked, or at any time the caller
    // passes honourBorderBox false.
    QString open = d.borderColourOn || !honourBorderBox
                       ? QStringLiteral("<TABLE borderColor=") + d.borderColour + QStringLiteral(" height=")
                       : QStringLiteral("<TABLE height=");
    // Attributes follow a fixed order. With Align::None the alignment helpers return empty, so the
    // Align attribute is left out; cellAlign defaults to None.
    open += d.height + QStringLiteral(" cellSpacing=") + d.cellSpacing + QStringLiteral(" cellPadding=") +
            d.cellPadding + QStringLiteral(" width=") + d.width + tableAlignment(d.tableAlign) +
            QStringLiteral(" bgcolor=") + d.tableColour + QStringLiteral(" border=") + d.border +
            QStringLiteral("><TBODY><TR><TD") + cellAlignment(d.cellAlign) + QStringLiteral(" bgColor=") +
            d.cellColour + u'>';
    return open;
}

QString twoColourTag(const TextDesign& d, const QString& sizeCode, const QString& colour) {
    // Only this tag puts quotes around its colour value. The One mode writes color unquoted.
    return QStringLiteral("<Font face=") + AttributeValue(d.fontFace) + QStringLiteral(" size=") + sizeCode +
           QStringLiteral(" color=\"") + colour + QStringLiteral("\">");
}

}  // namespace

QString ComposeTextHtml(const TextDesign& d, bool honourBorderBox) {
    // Empty open and close strings let every mode concatenate them whether or not the table is on.
    const QString tOpen = d.table ? tableOpen(d, honourBorderBox) : QString();
    const QString tClose = d.table ? QStringLiteral("</TD></TR></TBODY></TABLE>") : QString();

    const QString hOpen = d.highlight ? QStringLiteral("<FONT style=\"background-color: ") +
                                            d.highlightColour + QStringLiteral("\">")
                                      : QString();
    const QString hClose = d.highlight ? QStringLiteral("</FONT>") : QString();

    const QString sizeCode = ReplaceSize(d.sizeText);

    const auto [styleOpen, styleClose] =
        shared::styleTags({d.bold, d.italic, d.underline, d.strikeout}, shared::TagCase::Upper);

    const QString lead = tOpen + d.linkOpen + styleOpen + hOpen;
    switch (d.mode) {
        // The font tag here has no color attribute, and d.text is not used; fadeMarkup carries the
        // text and its colours.
        case ColourMode::Five:
            return lead + QStringLiteral("<Font face=") + AttributeValue(d.fontFace) +
                   QStringLiteral(" size=") + sizeCode + u'>' + d.fadeMarkup + hClose +
                   QStringLiteral("</FONT>") + styleClose + d.linkClose + tClose;
        case ColourMode::One:
            return lead + QStringLiteral("<Font face=") + AttributeValue(d.fontFace) +
                   QStringLiteral(" size=") + sizeCode + QStringLiteral(" color=") + d.oneColour + u'>' +
                   d.text + hClose + QStringLiteral("</FONT>") + styleClose + d.linkClose + tClose;
        case ColourMode::Two: {
            // Characters alternate between the two colours; every pair opens two font tags (the
            // second one empty after an odd last character), all closed after the style tags.
            const QString first = twoColourTag(d, sizeCode, d.twoColour1);
            const QString second = twoColourTag(d, sizeCode, d.twoColour2);
            const std::vector<QStringView> chars = TextCharacters(d.text);
            QString run;
            QString closers;
            // For example, with "abc": at i=0 this writes first, "a", second, "b"; at i=2 it
            // writes first, "c", second with nothing after it. That opens four font tags, and
            // closers gets four "</FONT>".
            for (size_t i = 0; i < chars.size(); i += 2) {
                run += first;
                run += chars[i];
                run += second;
                if (i + 1 < chars.size()) run += chars[i + 1];
                closers += QStringLiteral("</FONT></FONT>");
            }
            // One more "</FONT>": it closes the highlight when there is one.
            return lead + run + styleClose + closers + QStringLiteral("</FONT>") + d.linkClose + tClose;
        }
        // When the mode is None, no fragment is built and the result is an empty string.
        case ColourMode::None:
            break;
    }
    return {};
}

}  // namespace designers
