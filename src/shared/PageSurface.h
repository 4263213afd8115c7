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
    // The same, with the caret first moved to the very start of the source.
    virtual bool insertAtStart(const QString& html) = 0;
    // The same for the whole text (every occurrence replaced at once); the caret goes to the start.
    virtual bool insertReplacingAll(const QString& html) = 0;

    // The source box's selection, in UTF-16 code units of its exact text.
    virtual int selStart() const = 0;
    virtual int selLength() const = 0;
    virtual QString selText() const = 0;
    virtual void setSelection(int start, int length) = 0;
    // The whole source text, and replacing it (loading a page: the changed flag follows the text).
    virtual QString text() const = 0;
    virtual void setText(const QString& text) = 0;
    // Searches the source from a position to its end; letter case ignored unless matchCase,
    // wholeWord only whole words. The position of the first match (selected), or -1.
    virtual int find(const QString& what, int from, bool matchCase = false, bool wholeWord = false) = 0;
    virtual void focusSource() = 0;
    // Gives the source the focus and selects the text between a section's markers.
    virtual void selectSection(const SectionMarkerPair& pair) = 0;

    // The main window's current tab, and switching it (runs the tab switch as a click does).
    virtual int currentTab() const = 0;
    virtual void setTab(int tab) = 0;

    // Whether the source is coloured, and colouring it again (the colouring pass alone).
    virtual bool isColoured() const = 0;
    virtual void recolour() = 0;
    // The panel that covers the source box while it is being coloured.
    virtual void setCoverVisible(bool visible) = 0;
    virtual void updateSectionButtons() = 0;
    // The section buttons from the page's layout marker alone: "Turn Select Off" and "Picture" keep
    // their state (the builder's hand-over).
    virtual void updateLayoutSectionButtons() = 0;
    // The background of the coloured source from the colour settings; a missing or unusable
    // setting leaves it as it is.
    virtual void applyColouredBackground() = 0;
    // The Wait window's notice while the source is being coloured (shown without taking the focus).
    virtual void setWaitVisible(bool visible) = 0;
    // Rewrites the generator tag of the source.
    virtual void stampGenerator() = 0;
    // The main window's save question before its page is replaced: true to go on (saved, declined,
    // or nothing to save), false when the user cancelled or the save did not happen.
    virtual bool confirmReplacePage() = 0;
    // The page no longer belongs to its file: no file path, the untitled caption, so that the next
    // Save asks for a name. The text and the changed flag stay.
    virtual void makeUntitled() = 0;

    // Puts a newly built page in place of the current one, once the save question allows it: a new
    // untitled page with the generator stamp, shown on the " Editor" tab (coloured when colouring
    // is on, its section buttons set from its layout) or on the " Preview" tab. Events run while it
    // works (the colouring pauses), and the program may end meanwhile. False when the user kept the
    // current page.
    virtual bool openNewPage(const QString& html, Tab tab) = 0;

    // Rewrites the source as one step (the text designer's Description): gives the source the focus,
    // hands its text to rewrite and puts the text returned in its place, coloured again when the
    // source is coloured (nothing returned leaves the source as it is); then the caret goes back to
    // where it was and the source is written into the design view and the preview.
    virtual void rewriteSource(const std::function<std::optional<QString>(const QString&)>& rewrite) = 0;

    // Writes a whole page into the design view and into the preview.
    virtual void writeDesignView(const QString& html) = 0;
    virtual void writePreview(const QString& html) = 0;
};

// The main window's page; referring to it creates the main window when it is not loaded.
PageSurface& page();
// Installed by the main window's library (the program and the tests).
void setPageSurfaceProvider(std::function<PageSurface&()> provider);

}  // namespace shared
