#pragma once

#include <QString>

#include "shared/TextFormat.h"

namespace elements {

// The picture dialog's choices, with the boxes' texts as typed.
struct PictureTag {
    QString address;
    bool sized = false;  // "Specify size:"
    QString width;
    QString height;
    QString border;
    bool paragraph = false;                       // "paragraph."
    shared::Align align = shared::Align::Center;  // of the paragraph
};

// An address that names a picture: anything but exactly empty or exactly "http://".
bool UsableAddress(const QString& address);

// The fragment delivered to the page or the clipboard: the picture tag, in an aligned paragraph when
// asked for, ended by CR LF.
QString PictureFragment(const PictureTag& tag);
// The sample's fragment: always in the aligned paragraph, no line end.
QString PictureSample(const PictureTag& tag);

// The link start tag for a typed link address; empty for no address.
QString PictureLinkTag(const QString& answer);

}  // namespace elements
