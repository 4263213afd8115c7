/*
 * Builds picture markup from a PictureTag: image() writes the IMG tag, inParagraph() wraps it in a
 * P aligned by the lower-case align word, and the public functions choose between them.
 * PictureLinkTag applies the same address test.
 */
#include "elements/PictureMarkup.h"

namespace elements {

namespace {
QString image(const PictureTag& t) {
    // When sized, height comes before src and width after it; an unsized tag has neither.
    const QString start = t.sized ? "<IMG height=" + t.height : QString("<IMG");
    const QString width = t.sized ? " width=" + t.width : QString();
    return start + " src=\"" + t.address + "\"" + width + " border=" + t.border + ">";
}

QString inParagraph(const PictureTag& t) {
    return "<P Align=" + shared::lowerAlignWord(t.align) + ">" + image(t) + "</P>";
}
}  // namespace

bool UsableAddress(const QString& address) { return !address.isEmpty() && address != "http://"; }

QString PictureFragment(const PictureTag& tag) {
    return (tag.paragraph ? inParagraph(tag) : image(tag)) + "\r\n";
}

QString PictureSample(const PictureTag& tag) { return inParagraph(tag); }

QString PictureLinkTag(const QString& answer) {
    if (!UsableAddress(answer)) return {};
    return "<a href=\"" + answer + "\">";
}

}  // namespace elements
