#pragma once

#include <QString>

// The alignment and font style words the designers and element dialogs write into markup.
namespace shared {

enum class Align { None, Left, Center, Right };

// "Left", "Center", "Right"; empty for None.
QString alignWord(Align align);
// The same words in lower case ("left", ...), as some tags write them.
QString lowerAlignWord(Align align);

struct FontStyles {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeout = false;
};

enum class TagCase { Upper, Lower };

// The tags of the styles that are on, in the order bold, italic, underline, strikeout ("<B>" or
// "<b>", ...); the closing tags stand in the same order as the opening ones, not reversed.
struct StyleTags {
    QString open;
    QString close;
};
StyleTags styleTags(const FontStyles& styles, TagCase tagCase);

}  // namespace shared
