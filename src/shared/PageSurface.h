#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "shared/Sections.h"

namespace shared {

// What the other windows may do with the main window's page. The main window implements it; the
// builder, the element dialogs and the designers reach the page only through it, so they never
// depend on the main window's controls.
class PageSurface {
  public:
    virtual ~PageSurface() = default;

    enum Tab { TabEditor = 0, TabPreview = 1, TabInternet = 2 };

    // Puts a fragment into the source, replacing the selection; the caret ends right after it and
    // the page counts as changed. Refused with a message (nothing inserted) while the " Preview" tab
    // is shown. True when the fragment went in.
    virtual bool insertAtCaret(const QString& html) = 0;
    // The same, with the caret first moved to the very start of the source (the page body dialog's
    // tag, through the fragment delivery).
    virtual bool insertAtStart(const QString& html) = 0;
    // The same for the whole text, for the find window's Replace All: rewrite gets the source's
    // text, and what it returns replaces all of it at once; the caret goes to the start.
    virtual bool insertReplacingAll(const std::function<QString(const QString&)>& rewrite) = 0;

    // The source box's selection, in UTF-16 code units of its exact text.
    virtual int selLength() const = 0;
    // The text designer imports the selected markup.
    virtual QString selText() const = 0;
    // For the find window: searches the source from a position to its end; letter case ignored
    // unless matchCase, wholeWord only whole words. The position of the first match (selected), or -1.
    virtual int find(const QString& what, int from, bool matchCase = false, bool wholeWord = false) = 0;
    // For the find window, which brings the main window forward to show a match.
    virtual void focusSource() = 0;
    // For the builder's section menus: gives the source the focus and selects the text between a
    // section's markers.
    virtual void selectSection(const SectionMarkerPair& pair) = 0;

    // The main window's current tab.
    virtual int currentTab() const = 0;

    // The builder's hand-over. Puts a newly built page in place of the current one, once the save
    // question allows it: a new untitled page with the generator stamp, shown on the " Editor" tab
    // (coloured when colouring is on, its section buttons set from its layout) or on the " Preview"
    // tab. Events run while it works (the colouring pauses), and the program may end meanwhile.
    // False when the user kept the current page.
    virtual bool openNewPage(const QString& html, Tab tab) = 0;
    // The text designer's Description. Rewrites the source as one step: gives the source the focus,
    // hands its text to rewrite and puts the text returned in its place, coloured again when the
    // source is coloured (nothing returned leaves the source as it is); then the caret goes back to
    // where it was and the source is written into the design view and the preview.
    virtual void rewriteSource(const std::function<std::optional<QString>(const QString&)>& rewrite) = 0;
};

// The main window's page; referring to it creates the main window when it is not loaded.
PageSurface& page();
// Installed by the main window's library (the program and the tests).
void setPageSurfaceProvider(std::function<PageSurface&()> provider);

}  // namespace shared
