#pragma once

#include <QString>

// The snippets of the Quick Tags menu, without the window: what each entry asks and inserts.
namespace editor::quicktags {

// The entries that ask for a text before they insert.
enum class Asking { Link, EmailLink, BackgroundImage, MarqueeLeft, MarqueeRight, MarqueeLeftRight, Message };

struct Question {
    QString prompt;
    QString title;
    QString defaultText;
};

Question questionOf(Asking entry);

// What the entry inserts for the answer (taken as typed); empty when it inserts nothing.
QString snippetFor(Asking entry, const QString& answer);

// The unit written count times ("<BR>" for the line breaks, "&nbsp;" for the spaces).
QString repeated(const QString& unit, int count);

// The right-click message script, each line ended by CR LF.
QString messageScript(const QString& message);

}  // namespace editor::quicktags
