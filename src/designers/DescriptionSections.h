#pragma once

#include <QString>

// The description sections of a generated listing page, given new content.
namespace designers {

struct DescriptionRewrite {
    QString text;
    int replaced = 0;  // sections rewritten
};

// Replaces every description section: from its start marker (found without regard to case) up to
// its end marker goes the start marker, the fragment and CR LF; the end markers stay. The search
// goes on after each inserted fragment, so a fragment holding a start marker is never searched
// again. A start marker without an end marker after it leaves the rest of the text as it is.
DescriptionRewrite ReplaceDescriptionSections(const QString& text, const QString& fragment);

}  // namespace designers
