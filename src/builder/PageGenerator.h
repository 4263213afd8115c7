#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "builder/BuildModel.h"

// The listing page of the builder: its four layouts as one table of pieces and the differences of
// each layout over it. Pure: it reads the builder's answers and the terms texts, nothing else.
namespace builder {

// A terms text by its file name as the pages name it ("\weblst.ini", "\weblst2.ini",
// "\weblst3.ini"); empty text when there is none.
using TermsReader = std::function<QString(const QString& fileName)>;

// The page of a layout (0..3) as its pieces are written, before the HTML engine has read it.
QString listingPieces(const BuildModel& model, int style, const TermsReader& terms);

// The picture and description section that every layout writes in the same place.
QString pictureSection(const BuildModel& model);

// A picture address as a quoted attribute value, so that no address can end the tag early or add
// attributes to it.
QString quotedAddress(const QString& address);

// The finished page: the pieces of the model's layout as the platform's HTML engine serialises
// them (head with the generator tag first, markers kept verbatim and in order). nullopt when the
// model's layout is none of the layouts.
std::optional<QString> buildListingPage(const BuildModel& model, const TermsReader& terms);

}  // namespace builder
