/*
 * Maps each Asking entry to the question shown before it inserts, and turns the typed answer into
 * the markup to insert. A caller takes the prompt, title and starting text from questionOf, then
 * passes the answer to snippetFor; an empty result means nothing is inserted. The Message entry
 * builds its markup through messageScript, and repeated writes one unit a given number of times.
 */
#include "editor/QuickTags.h"

#include <QStringList>

namespace editor::quicktags {

namespace {
// Shared by the three marquee entries, which differ only in their title.
const QString kScrollPrompt = QStringLiteral("Please Enter your desired scrolling text:");
// BackgroundImage both offers this text as its starting answer and refuses it unchanged, so the
// two uses must stay the same string.
const QString kDefaultAddress = QStringLiteral("http://");
}  // namespace

Question questionOf(Asking entry) {
    switch (entry) {
        case Asking::Link:
            return {"Type the full URL you wish to link to including the http://", "Internet Address.", {}};
        case Asking::EmailLink:
            return {"Enter your email address.", "E-Mail", {}};
        case Asking::BackgroundImage:
            return {"Enter the Internet Address.", "Edit Hyperlink", kDefaultAddress};
        case Asking::MarqueeLeft:
            return {kScrollPrompt, "Scrolling text on left", {}};
        case Asking::MarqueeRight:
            return {kScrollPrompt, "Scrolling text on right", {}};
        case Asking::MarqueeLeftRight:
            return {kScrollPrompt, "Scrolling text on left and right", {}};
        case Asking::Message:
            return {"What do you like to say on message ?", "Message PopUp", {}};
    }
    // Reached only for a value outside the named entries; every field is then empty.
    return {};
}

QString snippetFor(Asking entry, const QString& answer) {
    switch (entry) {
        case Asking::Link:
            return answer.isEmpty() ? QString() : "<A href=\"" + answer + "\">Click here</A>";
        case Asking::EmailLink:
            // The Mailto: prefix is added here, so the answer is the bare address.
            return answer.isEmpty() ? QString() : "<A href=\"Mailto:" + answer + "\">E-Mail Me</A>";
        case Asking::BackgroundImage:
            // Only the untouched default is refused; the comparison is exact.
            if (answer.isEmpty() || answer == kDefaultAddress) return {};
            return "<body background=\"" + answer + "\" bgproperties=\"fixed\">";
        // The marquees go in even without a text.
        case Asking::MarqueeLeft:
            return "<MARQUEE behavior=scroll direction=left>" + answer + "</marquee>";
        case Asking::MarqueeRight:
            return "<MARQUEE behavior=scroll direction=right>" + answer + "</marquee>";
        case Asking::MarqueeLeftRight:
            return "<MARQUEE BEHAVIOR = alternate loop=infinite>" + answer + "</marquee>";
        case Asking::Message:
            return answer.isEmpty() ? QString() : messageScript(answer);
    }
    // An empty string here means that nothing is inserted.
    return {};
}

// A count of 0 or less gives an empty string; repeated("&nbsp;", 2) gives "&nbsp;&nbsp;".
QString repeated(const QString& unit, int count) { return unit.repeated(qMax(0, count)); }

// The message goes between the double quotes of the var line exactly as given.
QString messageScript(const QString& message) {
    const QStringList lines = {
        "<SCRIPT language=JavaScript>",
        "<!-- ",
        "var message=\"" + message + "\";",
        "function click(e) {",
        "if (document.all) {",
        "if (event.button == 2) {",
        "alert(message);",
        "return false;",
        "}",
        "}",
        "if (document.layers) {",
        "if (e.which == 3) {",
        "alert(message);",
        "return false;",
        "}",
        "}",
        "}",
        "if (document.layers) {",
        "document.captureEvents(Event.MOUSEDOWN);",
        "}",
        "document.onmousedown=click;",
        "// -->",
        "</SCRIPT>",
    };
    // join puts CR LF only between lines, so one more is appended to end the closing SCRIPT line
    // as well.
    return lines.join("\r\n") + "\r\n";
}

}  // namespace editor::quicktags
