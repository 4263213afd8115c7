#pragma once

#include <QString>

// The editable sections of a generated listing page, found by their marker comments, and the
// section buttons a page's layout offers.
namespace shared {

// "<!-- name -->" before a section and "<!-- name2 -->" after it.
struct SectionMarkerPair {
    QString start;
    QString end;
    static SectionMarkerPair named(const QString& name) {
        return {"<!-- " + name + " -->", "<!-- " + name + "2 -->"};
    }
};

namespace sections {
inline const SectionMarkerPair Title = SectionMarkerPair::named("Body-title");
inline const SectionMarkerPair Line = SectionMarkerPair::named("Body-line");
inline const SectionMarkerPair Description = SectionMarkerPair::named("Body-description");
inline const SectionMarkerPair Picture = SectionMarkerPair::named("Body-picture");
inline const SectionMarkerPair DescriptionCell = SectionMarkerPair::named("Body4-Cell");
inline const SectionMarkerPair PaymentCell = SectionMarkerPair::named("Body-Cell");
inline const SectionMarkerPair LocationsCell = SectionMarkerPair::named("Body2-Cell");
inline const SectionMarkerPair ShippingCell = SectionMarkerPair::named("Body3-Cell");
inline const SectionMarkerPair PaymentList = SectionMarkerPair::named("Body-list");
inline const SectionMarkerPair LocationsList = SectionMarkerPair::named("Body2-list");
inline const SectionMarkerPair ShippingList = SectionMarkerPair::named("Body3-list");
inline const SectionMarkerPair PaymentBody = SectionMarkerPair::named("Body-body");
inline const SectionMarkerPair LocationsBody = SectionMarkerPair::named("Body2-body");
inline const SectionMarkerPair ShippingBody = SectionMarkerPair::named("Body3-body");
}  // namespace sections

// The layout marker after "<BODY>" of a generated page: "<!-- body-buildvorlet" digit " -->".
QString layoutMarker(int style);
// The picture block's start marker as the section buttons look for it.
inline const QString kPictureMarker = QStringLiteral("<!-- body-picture -->");

struct TextSelection {
    int start = 0;
    int length = 0;
    bool operator==(const TextSelection&) const = default;
};

// Where selecting a section leaves the selection: the text between the last start marker and the
// first end marker at or after it, neither included. With no start marker, the first 90,000
// characters (the whole text when shorter); with a start marker but no end marker after it, a
// caret right after the start marker. Marker searches ignore case.
TextSelection sectionSelection(const QString& text, const SectionMarkerPair& pair);

// The layout style 0 to 3 of the first layout marker found in the text, searching the markers in
// the order 0, 1, 2, 3 without regard to case; -1 when there is none.
int layoutStyle(const QString& text);

// Which section controls a layout offers.
struct SectionButtonStates {
    bool title = false;
    bool line = false;
    bool description = false;
    bool cell = false;
    bool selectOff = false;
    bool cellDescription = false;  // the cell menu's "Description:"
};
// For a layout style 0 to 3; anything else gives every control off.
SectionButtonStates sectionButtonStates(int style);

}  // namespace shared
