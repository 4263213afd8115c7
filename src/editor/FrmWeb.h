#pragma once

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QRadioButton>
#include <QToolButton>
#include <functional>

#include "files/TextFile.h"
#include "platform/Browser.h"
#include "platform/Form.h"
#include "platform/PictureBox.h"
#include "platform/SourceBox.h"
#include "platform/TabControl.h"
#include "platform/ToolBar.h"
#include "shared/PageSurface.h"
#include "shared/ProgramName.h"

namespace editor {

// Makes the main window the page surface of the other windows (the program and the tests).
void installPageSurface();

using shared::kProgramName;
// A page that has never been saved.
inline const QString kUntitled = QStringLiteral("Untitled");

// The main window: the page's HTML source (the document of record), the design view and preview,
// the Internet tab, the file commands, menus and toolbar.
class FrmWeb : public platform::Form, public shared::PageSurface {
    Q_OBJECT
  public:
    FrmWeb();

    // The toolbar's buttons, by index (the gaps are separators).
    enum ToolbarButton {
        ButtonNew = 1,
        ButtonOpen = 2,
        ButtonSave = 3,
        ButtonSaveAs = 4,
        ButtonCut = 6,
        ButtonCopy = 7,
        ButtonPaste = 8,
        ButtonFind = 9,
        ButtonHighlight = 11,
        ButtonUnhighlight = 12,
        ButtonHighlightColor = 13,
        ButtonCreate = 15,
        ButtonBody = 17,
        ButtonText = 18,
        ButtonPicture = 19,
        ButtonTable = 20,
        ButtonList = 21,
        ButtonRule = 22
    };

    // --- controls ---------------------------------------------------------------------------
    platform::ToolBar* Toolbar1;
    platform::TabControl* SSTab1;
    QFrame* Frame1;
    QFrame* Frame2;
    QFrame* Frame3;

    // " Editor" tab
    platform::SourceBox* RichTextBox1;
    platform::PictureBox* Picture1;  // the cover panel over the source box
    QToolButton* CmdTitle;
    QToolButton* CmdLine;
    QToolButton* CmdDes;
    QToolButton* CmdPic;
    QToolButton* CmdCell;
    QToolButton* CmdOffLeg;

    // " Preview" tab
    QLabel* Label2;
    QRadioButton* Option1;  // Design On
    QRadioButton* Option2;  // Design Off
    QComboBox* Combo1;      // font box
    QComboBox* Combo2;      // size box
    QToolButton* Command1;
    QToolButton* Command2;
    QToolButton* Command3;
    QToolButton* Command4;
    QToolButton* Command5;
    QToolButton* Command6;
    QToolButton* Command7;
    QToolButton* Command8;
    QToolButton* Command9;
    QToolButton* Command10;
    QToolButton* Command11;
    QToolButton* Command12;
    QToolButton* Command13;
    QToolButton* Command16;
    platform::Browser* WebBrowser1;  // the design view
    platform::Browser* WebBrowser3;  // the read-only preview

    // " Internet" tab
    QLabel* Label3;
    QComboBox* Combo3;  // address box
    QToolButton* Command14;
    QToolButton* Command15;
    QToolButton* Command17;
    QToolButton* Command18;
    QToolButton* Command19;
    QToolButton* Command20;
    platform::Browser* WebBrowser2;
    QLabel* Label1;  // status line
    QProgressBar* ProgressBar1;

    // Kept out of sight.
    QCheckBox* Check1;  // 1 while the source is coloured
    QLineEdit* Text2;   // the current file path; "Untitled" for a new page

    // --- menus ------------------------------------------------------------------------------
    QMenu* Mnfile;
    QAction *MnNew, *MnOpen, *mnsave, *mnsaveas, *MnExit;
    QMenu* MnEdit;
    QAction *mnuhtml, *munfind, *MnCut, *MnCopy, *MnPaste, *MnSelect, *munsetfont, *munEBC, *munhighlight,
        *munUNHighlight, *munhighlightcolor;
    QAction* muQW;  // a menu-bar entry without entries: its click opens the window
    QMenu* munview;
    QAction *munback, *munforward, *munstop, *munrefresh;
    QMenu* munoptions;
    QAction* munmsg;
    QMenu* munmarque;
    QAction *munMarleft, *munMarright, *munMarLR, *mubackim;
    QMenu* munaddlink;
    QAction *munAIL, *munemailink, *munaddtable;
    QMenu* mnbr;
    QAction* munbr[5];  // munbr1 .. munbr5
    QAction *mup, *muhr;
    QMenu* munPAlign;
    QAction *muleft, *mucenter, *muright, *munnonp, *muncenters;
    QMenu* munbsp;
    QAction* munnb[5];  // munnb1 .. munnb5
    QAction* muncolorcode;
    QMenu* muinternet;
    QMenu* mutextsize;
    QAction *musmallest, *musmaller, *mumedium, *mularger, *mulargest, *muoptions, *muaddressclear;
    QAction* munhelp;
    QMenu* munabout;
    QAction *mulicense, *muabout;

    // --- window state ---------------------------------------------------------------------------
    bool Changed = false;
    bool SaveCancelled = false;
    bool SaveDeclined = false;
    // How the page's file was stored (encoding, byte order mark): Save writes it the same way.
    files::TextFormat pageFormat;
    // The folder of the last file chosen in a file dialog; empty before the first.
    QString lastFolder;

    // The text of an empty page once its generator tag is rewritten.
    static QString BlankPageText();
    // The generator tag written into every page.
    static QString GeneratorStampText();

    // --- the window's life --------------------------------------------------------------------
    void Form_Load() override;
    void Form_Resize() override;
    void Form_QueryUnload(bool& cancel) override;
    void Form_Unload(bool& cancel) override;
    void Checksafe();
    void RichTextBox1_Change();
    void RichTextBox1_KeyUp(int keyCode, int shift);
    void RichTextBox1_SelChange();

    // --- file commands --------------------------------------------------------------------------
    void MnNew_Click();
    void MnOpen_Click();
    // Save and Save As tell whether the page was written.
    bool mnsave_Click();
    bool mnsaveas_Click();
    void MnExit_Click();
    void StampGenerator();

    // --- tabs, design switch, toolbar (FrmWeb_tabs.cpp) ----------------------------------------
    void SSTab1_Click(int previousTab);
    void Option1_Click();
    void Option2_Click();
    void Toolbar1_ButtonClick(int index);

    // Puts HTML into the source at the caret, replacing the selection (atStart: the caret first goes
    // to the start). Refused with a message while the " Preview" tab is shown: the design view's
    // HTML would overwrite the source at the next switch. True when the HTML went in.
    bool insertIntoSource(const QString& html, bool atStart = false);
    // Whether another window may insert now; shows the refusal when not.
    bool insertionAllowed();
    // Enables the toolbar buttons and menus that the tab offers.
    void setTabAvailability(int tab);
    void setFormattingBarEnabled(bool enabled);

    // --- formatting bar and Edit menu (FrmWeb_edit.cpp) -----------------------------------------
    void mnuhtml_Click();
    void MnCut_Click();
    void MnCopy_Click();
    void MnPaste_Click();
    void MnSelect_Click();
    void Combo1_Click();
    void Combo1_KeyPress(int& keyAscii);
    void Combo2_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void Command8_Click();
    void Command9_Click();
    void Command10_Click();
    void Command11_Click();
    void Command12_Click();
    void Command13_Click();
    void Command16_Click();

    // --- source colouring and editor appearance (FrmWeb_colour.cpp) ----------------------------
    void munsetfont_Click();
    void munEBC_Click();
    void munhighlight_Click();
    void munUNHighlight_Click();
    // The colouring and uncolouring scans (the commands run them between their pauses).
    void HighlightSource();
    void UnhighlightSource();
    // While a colouring pass runs: the cover panel hides the source box and the Wait window (shown
    // without taking the focus) says why.
    void showColouringCover();
    void hideColouringCover();
    // The background of the coloured source from the colour settings; a missing or unusable
    // setting leaves it as it is.
    void applyColouredBackground();
    // The source box's look as built; uncolouring falls back to it where [Font] has nothing usable.
    QFont designFont;
    QColor designBackColor;
    QColor designCoverColor;
    // A colouring command is running: its pauses let other commands in.
    bool colouring = false;

    // --- section buttons (FrmWeb_sections.cpp) --------------------------------------------------
    void UpdateSectionButtons();
    void UpdatePictureButton();
    void CmdTitle_Click();
    void CmdLine_Click();
    void CmdDes_Click();
    void CmdPic_Click();
    void CmdCell_Click();
    void CmdOffLeg_Click();

    // --- Quick Tags (FrmWeb_quicktags.cpp) ------------------------------------------------------
    void munmsg_Click();
    void munMarleft_Click();
    void munMarright_Click();
    void munMarLR_Click();
    void mubackim_Click();
    void munAIL_Click();
    void munemailink_Click();
    void munbr_Click(int count);  // munbr1 .. munbr5
    void mup_Click();
    void muhr_Click();
    void muleft_Click();
    void mucenter_Click();
    void muright_Click();
    void munnonp_Click();
    void muncenters_Click();
    void munnb_Click(int count);  // munnb1 .. munnb5

    // --- Internet tab (FrmWeb_internet.cpp) -----------------------------------------------------
    void Combo3_Click();
    void Combo3_KeyPress(int& keyAscii);
    void Command14_Click();  // GO
    void Command15_Click();  // Home Page
    void Command17_Click();  // Back
    void Command18_Click();  // Forward
    void Command19_Click();  // Stop
    void Command20_Click();  // Refresh
    void munback_Click();
    void munforward_Click();
    void munstop_Click();
    void munrefresh_Click();
    void musmallest_Click();
    void musmaller_Click();
    void mumedium_Click();
    void mularger_Click();
    void mulargest_Click();
    void muoptions_Click();
    void muaddressclear_Click();
    void WebBrowser2_StatusTextChange(const QString& text);
    void WebBrowser2_ProgressChange(int progress, int progressMax);
    // Zooms the design view and the Internet browser; the check mark follows a level that was taken.
    void setTextSize(int level);
    int textSize = 2;  // the level whose Text Size item carries the check mark

    // --- the page surface the other windows use (FrmWeb_surface.cpp) ---------------------------
    bool insertAtCaret(const QString& html) override { return insertIntoSource(html); }
    bool insertAtStart(const QString& html) override { return insertIntoSource(html, true); }
    bool insertReplacingAll(const std::function<QString(const QString&)>& rewrite) override;
    int selLength() const override;
    QString selText() const override;
    int find(const QString& what, int from, bool matchCase, bool wholeWord) override;
    void focusSource() override;
    void selectSection(const shared::SectionMarkerPair& pair) override;
    int currentTab() const override;
    bool openNewPage(const QString& html, Tab tab) override;
    void rewriteSource(const std::function<std::optional<QString>(const QString&)>& rewrite) override;
    // The save question before the page is replaced: true to go on (saved, declined, or nothing to
    // save), false when the user cancelled or the save did not happen.
    bool confirmReplacePage();
    // The page no longer belongs to its file: no file path, the untitled caption, so that the next
    // Save asks for a name. The text and the changed flag stay.
    void makeUntitled();
    // The section buttons from the page's layout marker alone: "Turn Select Off" and "Picture" keep
    // their state.
    void updateLayoutSectionButtons();

    // --- the other windows, opened from the menus and the toolbar (FrmWeb_windows.cpp) ---------
    // Opens the window behind a toolbar button; false for buttons that open none.
    bool openToolbarWindow(int index);
    void munfind_Click();
    void muQW_Click();
    void munhelp_Click();
    void mulicense_Click();
    void muabout_Click();
    void munaddtable_Click();
    void muncolorcode_Click();
    void munhighlightcolor_Click();
    // The section menus of the builder: the cell menu at the pointer, and whether it offers the
    // description cell.
    void popUpCellMenu();
    void offerDescriptionCell(bool offered);

    // --- helpers shared by the handlers ---------------------------------------------------------
    bool designOn() const { return Option1->isChecked(); }
    // What the design view gives back on the way to the source.
    enum class DesignViewRead {
        Page,          // its page, in `html`
        SourceStands,  // it holds no page of its own (refused on the way in, or not taken whole):
                       // `html` is the page as last written
        Kept,          // it cannot give its page back (told): the seller's edits stay there
    };
    // Tells why it gives no page: always where the design view keeps the page, and where the
    // source stands when `tellSourceStands`. A page process that ended with the seller's edits is
    // asked about: going on with the source is the seller's choice.
    DesignViewRead readDesignView(QString& html, bool tellSourceStands);
    // Puts the design view's page into the source, stamped, as one step of undo.
    void putDesignPageIntoSource(const QString& html);
    // Whether the design view holds an edit that the source lacks; one that may hold an edit but
    // cannot be read back now counts as holding one. A click alone is no edit: what the view gives
    // back is compared with the source.
    bool designViewHoldsEdit();
    // The same while the " Preview" tab shows the design view: the page counts as changed then.
    bool designViewHoldsUnsavedEdit();
    bool differsFromSource(const QString& designHtml) const;
    // Whether the page holds work not saved: in the source, or in the design view.
    bool pageChanged();
    // The design view takes input only while it holds a page of the seller's: after a page it
    // refused it shows an empty one, and what was typed there could never reach the source.
    void followDesignViewPage();
    // Sets the source's text to empty, then to the design view's HTML. False when the design view
    // keeps the page (told): the step that asked (a switch, a save) does not happen then.
    bool copyDesignViewToSource();
    // Puts the tab or the Design switch back on the design view without writing it again.
    void keepDesignView(const std::function<void()>& putBack);
    // Writes a page into a browser; when that browser is the view on the " Preview" tab and
    // refuses the page (it then shows it empty), the seller is told why at once.
    void writeShownPage(platform::Browser* browser, const QString& html);
    // The message of a page the design view (or the preview) refuses or cannot give back;
    // `editsKept` when the design view keeps the seller's edits for it.
    static void tellRefusal(platform::Browser::ReadStatus status, bool designView, bool editsKept = false);
    // The current file's name without its folder, or "Untitled".
    QString currentFileName() const;
    void setPageCaption(const QString& fileName);
    // Empties the page: source, path, flag, caption, both browsers, section buttons.
    void resetToUntitled();

    static QString addressListFile();  // Ils.ini in the program folder

  private:
    void buildMenus();
    void buildToolbar();
    void buildEditorTab();
    void buildPreviewTab();
    void buildInternetTab();
    void wireEvents();
    // Each concern connects its own controls and menu entries (in its own file).
    void wireTabs();
    void wireEditing();
    void wireColouring();
    void wireSections();
    void wireQuickTags();
    void wireInternet();
    void wireWindows();
    void applyFontSettings();
    void runColouringCommand(const std::function<void()>& first, const std::function<void()>& pass,
                             bool coloured);
    // On the " Preview" tab: the design view into the source (Design On), then the stamp. False
    // when the design view keeps the page (told).
    bool takeSourceFromPreview();
    bool writePage(const QString& path);
    bool keepingDesignView_ = false;  // while keepDesignView puts the tab or the switch back
    // Save and Save As: whether the page was written.
    bool savePage();
    bool savePageAs();
    // The colouring command, as the menu runs it.
    void colourSource();
    // GO: the typed address, listed when new, then opened.
    void goToAddress();
    // Where the file dialogs start: the current page's folder, else the last one used, else home.
    QString dialogFolder() const;
};

}  // namespace editor
