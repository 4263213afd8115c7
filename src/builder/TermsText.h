#pragma once

#include <QString>

// The three terms texts of a listing page: which file each one lives in, and the fragment the
// terms editor stores.
namespace builder::terms {

enum Which { Payment = 0, LocationShipping = 1, PaysShipping = 2 };

// The terms editor's caption for a text; it names the file the editor's OK writes.
QString caption(Which which);
// "weblst.ini", "weblst2.ini" or "weblst3.ini" for a caption; empty for any other caption.
QString fileNameForCaption(const QString& caption);

// The fragment the editor stores: the document's HTML with every "<HEAD>" ... "</HEAD>" block
// removed (letter case ignored). A "<HEAD>" with no "</HEAD>" after it ends the removal; that rest
// is kept.
QString removeHeadBlocks(QString html);

// A terms file's whole text; empty text when it is missing or cannot be read. The name may begin
// with a backslash ("\weblst.ini"); the file is looked for in the program folder.
QString readTermsList(const QString& fileName);

}  // namespace builder::terms
