/*
 * Maps alignment values to markup words and builds opening and closing style tags from font style
 * flags.
 */
#include "shared/TextFormat.h"

namespace shared {

QString alignWord(Align align) {
    switch (align) {
        case Align::Left:
            return "Left";
        case Align::Center:
            return "Center";
        case Align::Right:
            return "Right";
        // None falls through to the empty string returned after the switch.
        case Align::None:
            break;
    }
    return {};
}

QString lowerAlignWord(Align align) { return alignWord(align).toLower(); }

StyleTags styleTags(const FontStyles& styles, TagCase tagCase) {
    const std::pair<bool, char> tags[] = {
        {styles.bold, 'B'}, {styles.italic, 'I'}, {styles.underline, 'U'}, {styles.strikeout, 'S'}};
    StyleTags t;
    for (const auto& [on, upper] : tags) {
        if (!on) continue;
        // With bold and underline on and TagCase::Lower, open is "<b><u>" and close is "</b></u>".
        const QChar letter = tagCase == TagCase::Upper ? QChar(upper) : QChar(upper).toLower();
        t.open += QStringLiteral("<") + letter + u'>';
        t.close += QStringLiteral("</") + letter + u'>';
    }
    return t;
}

}  // namespace shared
