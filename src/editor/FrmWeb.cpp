/*
 * Builds the main editor window and runs its life cycle. The constructor creates the menus and
 * toolbar, then three tab pages that each hold a frame, fills each frame with its controls, adds
 * two hidden state controls and only then connects the events, since the wiring needs every
 * control to exist. Form_Load fills the address and font boxes, applies the stored [Font] settings
 * and blanks all three browsers. Form_Resize lays everything out again from the window's size in
 * twips. Edits set Changed; Form_QueryUnload asks about saving through Checksafe, whose
 * SaveCancelled flag stops the close, and Form_Unload ends the program.
 */
#include "editor/FrmWeb.h"

#include <QApplication>
#include <QFileInfo>
#include <QMenuBar>

#include "editor/FontSettings.h"
#include "files/ProgramFolder.h"
#include "platform/Colors.h"
#include "platform/Controls.h"
#include "platform/Desktop.h"
#include "platform/Events.h"
#include "platform/Forms.h"
#include "platform/Ui.h"
#include "shared/GeneratorStamp.h"
#include "shared/Settings.h"
#include "shared/SharedRoutines.h"

namespace editor {

using platform::tw;
using platform::controls::pictureButton;

namespace {
// The shared grey of the window background, the cover panel and the combo boxes' edit fields.
const QColor kLightGrey(224, 224, 224);

// For example, icon("save") loads ":/icons/save.png" from the resources.
QIcon icon(const QString& name) { return QIcon(":/icons/" + name + ".png"); }

// The frame is a child of the page widget; the caller later reaches that page through
// parentWidget() to add it as a tab.
QFrame* tabFrame(QWidget* page) {
    auto* f = new QFrame(page);
    f->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    return f;
}

// The frames stand at this top within their tab page, below the tab strip.
constexpr int kFrameTopTwips = 360;
}  // namespace

// An empty page whose head carries only the generator stamp, with CRLF line ends.
QString FrmWeb::BlankPageText() { return "<HEAD>\r\n" + GeneratorStampText() + "</HEAD>\r\n<BODY></BODY>"; }

QString FrmWeb::GeneratorStampText() { return shared::generatorStampText(); }

QString FrmWeb::addressListFile() { return files::programFile("Ils.ini"); }

// The steps run in a fixed order: the frames must exist before the build*Tab steps place controls
// in them, and wireEvents comes last because it connects signals of controls created by all the
// earlier steps.
FrmWeb::FrmWeb() {
    setMainWindow(this);
    setCaption(kUntitled + " - " + kProgramName);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kLightGrey);
    setPalette(pal);
    setAutoFillBackground(true);

    buildMenus();
    buildToolbar();

    SSTab1 = new platform::TabControl(client());
    SSTab1->setGeometry(0, tw(360), tw(10815), tw(6975));
    // A fresh page widget is created for each frame; the page, not the frame, becomes the tab.
    Frame1 = tabFrame(new QWidget);
    Frame2 = tabFrame(new QWidget);
    Frame3 = tabFrame(new QWidget);
    SSTab1->addTab(Frame1->parentWidget(), " Editor");
    SSTab1->addTab(Frame2->parentWidget(), " Preview");
    SSTab1->addTab(Frame3->parentWidget(), " Internet");
    for (QFrame* f : {Frame1, Frame2, Frame3}) f->setGeometry(tw(120) - 4, 2, tw(10575), tw(6135));
    // Frame3 is 240 twips taller than the other two (6375 against 6135), so the status line at
    // 6000 twips with its 255-twip height, reaching 6255, stays inside it.
    Frame3->resize(tw(10575), tw(6375));

    buildEditorTab();
    buildPreviewTab();
    buildInternetTab();

    Check1 = new QCheckBox(client());
    Check1->hide();
    // Starting at kUntitled means currentFileName reports "Untitled" until a real path is stored
    // here.
    Text2 = new QLineEdit(kUntitled, client());
    Text2->setEnabled(false);
    Text2->hide();

    wireEvents();
    setTwipsSize(12330, 8370);
}

void FrmWeb::buildMenus() {
    QMenuBar* bar = menuBar();
    Mnfile = bar->addMenu("File");
    MnNew = Mnfile->addAction("&New");
    MnOpen = Mnfile->addAction("&Open");
    mnsave = Mnfile->addAction("&Save");
    mnsaveas = Mnfile->addAction("Save &As");
    Mnfile->addSeparator();
    MnExit = Mnfile->addAction("&Exit");

    MnEdit = bar->addMenu("Edit");
    mnuhtml = MnEdit->addAction("&HTML Select all and Copy");
    MnEdit->addSeparator();
    munfind = MnEdit->addAction("&Find");
    MnCut = MnEdit->addAction("Cu&t");
    MnCopy = MnEdit->addAction("&Copy");
    MnPaste = MnEdit->addAction("&Paste");
    MnSelect = MnEdit->addAction("Select &All");
    MnEdit->addSeparator();
    munsetfont = MnEdit->addAction("Editor &Font");
    munEBC = MnEdit->addAction("Editor Background Color");
    MnEdit->addSeparator();
    munhighlight = MnEdit->addAction("&Highlight");
    munUNHighlight = MnEdit->addAction("Un&highlight");
    munhighlightcolor = MnEdit->addAction("&Highlight Color");

    muQW = bar->addAction("Quick Word");

    munview = bar->addMenu("View");
    munback = munview->addAction("Back");
    munforward = munview->addAction("Forward");
    munstop = munview->addAction("Stop");
    munrefresh = munview->addAction("Refresh");
    // The View menu starts disabled.
    munview->setEnabled(false);

    munoptions = bar->addMenu("Quick Tags");
    munmsg = munoptions->addAction("Message Popup  (on mouse right button)");
    munmarque = munoptions->addMenu("Marquee");
    munMarleft = munmarque->addAction("Left");
    munMarright = munmarque->addAction("Right");
    munMarLR = munmarque->addAction("Left and Right");
    mubackim = munoptions->addAction("Background Image");
    munaddlink = munoptions->addMenu("Add Link to");
    munAIL = munaddlink->addAction("Address Internet Link");
    munemailink = munaddlink->addAction("E-Mail Link");
    munaddtable = munoptions->addAction("Add Table");
    mnbr = munoptions->addMenu("Inserts a line break. <BR>");
    // Entry i is labelled i + 1, so munbr[0] is "1" and munbr[4] is "5"; the nbsp submenu below
    // uses the same numbering.
    for (int i = 0; i < 5; ++i) munbr[i] = mnbr->addAction(QString::number(i + 1));
    mup = munoptions->addAction("Insert Paragraph Tag. <P>");
    muhr = munoptions->addAction("Insert Horizontal Rule. <HR>");
    munPAlign = munoptions->addMenu("<P Align=");
    muleft = munPAlign->addAction("Left");
    mucenter = munPAlign->addAction("Center");
    muright = munPAlign->addAction("Right");
    munnonp = munPAlign->addAction("</P>");
    muncenters = munoptions->addAction("<Center></Center>");
    munbsp = munoptions->addMenu("nbsp;");
    for (int i = 0; i < 5; ++i) munnb[i] = munbsp->addAction(QString::number(i + 1));
    munoptions->addSeparator();
    muncolorcode = munoptions->addAction("Color HTML Code");

    muinternet = bar->addMenu("Internet");
    mutextsize = muinternet->addMenu("Text Size");
    musmallest = mutextsize->addAction("Smallest");
    musmaller = mutextsize->addAction("Smaller");
    mumedium = mutextsize->addAction("Medium");
    mularger = mutextsize->addAction("Larger");
    mulargest = mutextsize->addAction("Largest");
    for (QAction* a : {musmallest, musmaller, mumedium, mularger, mulargest}) a->setCheckable(true);
    // Medium starts checked, in step with textSize's starting value.
    mumedium->setChecked(true);
    muoptions = muinternet->addAction("Options");
    muinternet->addSeparator();
    muaddressclear = muinternet->addAction("Address Lists Clear");

    munhelp = bar->addAction("Help");

    munabout = bar->addMenu("About");
    mulicense = munabout->addAction("License");
    muabout = munabout->addAction("About Gavelry");
}

// The indexes in the table match the ToolbarButton enum; the entries without an icon (5, 10, 14,
// 16 and 23) become separators at those indexes rather than buttons.
void FrmWeb::buildToolbar() {
    Toolbar1 = new platform::ToolBar(client());
    Toolbar1->setGeometry(0, 0, tw(12330), tw(360));
    struct Button {
        int index;
        const char* icon;
        const char* tip;
    };
    static const Button buttons[] = {
        {1, "new", "New"},
        {2, "open", "Open"},
        {3, "save", "Save"},
        {4, "saveas", "Save As"},
        {5, nullptr, nullptr},
        {6, "cut", "Cut"},
        {7, "copy", "Copy"},
        {8, "paste", "Paste"},
        {9, "find", "Find"},
        {10, nullptr, nullptr},
        {11, "highlight", "Hightlight"},
        {12, "unhighlight", "Unhightlight"},
        {13, "highlightcolor", "Highlight Color"},
        {14, nullptr, nullptr},
        {15, "create", "Gavelry Create"},
        {16, nullptr, nullptr},
        {17, "body", "Body Attributes"},
        {18, "font", "Font Properties"},
        {19, "picture", "Picture Properties"},
        {20, "table", "Tables Properties"},
        {21, "list", "Lists Properties"},
        {22, "hr", "Horizontal Rule Properties"},
        {23, nullptr, nullptr},
    };
    for (const Button& b : buttons) {
        if (b.icon)
            Toolbar1->addButton(b.index, icon(b.icon), b.tip);
        else
            Toolbar1->addSeparatorAt(b.index);
    }
}

// Picture1 takes the source box's exact geometry so that it can cover it, and starts hidden. The
// six section buttons all start disabled.
void FrmWeb::buildEditorTab() {
    RichTextBox1 = new platform::SourceBox(Frame1);
    RichTextBox1->setGeometry(tw(120), tw(480), tw(10335), tw(5535));
    // Where the design font is not installed, a plain sans font reads better than the system's
    // stand-in for it (often a cursive or italic face).
    QFont design(platform::installedFamilyOr("Comic Sans MS", "DejaVu Sans"));
    design.setPointSizeF(9.75);
    RichTextBox1->setFont(design);

    Picture1 = new platform::PictureBox(Frame1);
    Picture1->setGeometry(RichTextBox1->geometry());
    Picture1->setBackColor(kLightGrey);
    Picture1->hide();

    const int top = 160;
    CmdTitle = pictureButton(Frame1, "sec_title", "Title", 120, top);
    CmdLine = pictureButton(Frame1, "sec_line", "Line", 480, top);
    CmdDes = pictureButton(Frame1, "sec_description", "Description", 840, top);
    CmdPic = pictureButton(Frame1, "sec_picture", "Picture", 1200, top);
    // The Cell button alone is given an explicit width of 420 twips.
    CmdCell = pictureButton(Frame1, "sec_cell", "Cell", 1560, top, 420);
    CmdOffLeg = pictureButton(Frame1, "sec_off", "Turn Select Off", 2160, top);
    for (QToolButton* b : {CmdTitle, CmdLine, CmdDes, CmdPic, CmdCell, CmdOffLeg}) b->setEnabled(false);
}

void FrmWeb::buildPreviewTab() {
    const int row = 150;
    Label2 = new QLabel("Design:", Frame2);
    Label2->setGeometry(tw(120), tw(200), tw(600), tw(255));
    Option1 = platform::controls::optionButton(Frame2, "On", 720, 180, 600, 255);
    Option1->setChecked(true);
    Option2 = platform::controls::optionButton(Frame2, "Off", 1320, 180, 600, 255);
    // The stand-in font is wider than the design font: the caption keeps clear of "On", which keeps
    // clear of "Off".
    platform::controls::placeLabelBefore(Label2, Option1, false);
    // Option2 moves right only when it would overlap: with Option1 at x 48 and a size hint 60
    // pixels wide, anything left of 112 is moved to 112, and a position already at 112 or beyond
    // stays where it is.
    if (Option2->x() < Option1->x() + Option1->sizeHint().width() + 4)
        Option2->move(Option1->x() + Option1->sizeHint().width() + 4, Option2->y());

    QPalette grey;
    grey.setColor(QPalette::Base, kLightGrey);
    Combo1 = new QComboBox(Frame2);
    Combo1->setEditable(true);
    platform::controls::keepCurrentAtText(Combo1);
    Combo1->setGeometry(tw(2040), tw(row), tw(1425), tw(315));
    // "Arial" is set as typed text before the box has any items; Form_Load adds the screen fonts
    // later and puts this text back.
    Combo1->setEditText("Arial");
    Combo1->setPalette(grey);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    platform::controls::fitListToEntries(Combo1);
    Combo2 = new QComboBox(Frame2);
    Combo2->setEditable(true);
    platform::controls::keepCurrentAtText(Combo2);
    Combo2->setGeometry(tw(3480), tw(row), tw(855), tw(315));
    Combo2->addItems({"8", "10", "12", "14", "18", "24", "36"});
    // "Normal" is not among the sizes listed above; it is only the typed text.
    Combo2->setEditText("Normal");
    Combo2->setPalette(grey);
    Combo2->setInsertPolicy(QComboBox::NoInsert);
    // "Normal" whole, not scrolled so that its first letter hides under the frame.
    platform::controls::fitComboText(Combo2, Combo1);

    // The bold button is the only one here with an empty tip.
    Command1 = pictureButton(Frame2, "bold", QString(), 4440, row);
    Command2 = pictureButton(Frame2, "italic", "Italic", 4755, row);
    Command3 = pictureButton(Frame2, "underline", "Underline", 5040, row);
    Command5 = pictureButton(Frame2, "fontcolor", "Font Color", 5400, row);
    Command11 = pictureButton(Frame2, "bgcolor", "Highlight", 5760, row);
    Command4 = pictureButton(Frame2, "fmt_hr", "Insert Horizontal Rule", 6120, row);
    Command8 = pictureButton(Frame2, "align_left", "Left", 6480, row);
    Command9 = pictureButton(Frame2, "align_center", "Center", 6795, row);
    Command10 = pictureButton(Frame2, "align_right", "Right", 7110, row);
    Command6 = pictureButton(Frame2, "indent", "Indent", 7470, row);
    Command7 = pictureButton(Frame2, "outdent", "Outdent", 7785, row);
    Command12 = pictureButton(Frame2, "undo", "Undo", 8175, row);
    Command13 = pictureButton(Frame2, "redo", "Redo", 8475, row);
    Command16 = pictureButton(Frame2, "link", "Hyperlink", 8850, row);

    WebBrowser1 = platform::createBrowser(platform::BrowserRole::DesignView, Frame2);
    WebBrowser1->setParent(this);
    WebBrowser1->widget()->setGeometry(tw(120), tw(480), tw(10335), tw(5415));
    WebBrowser3 = platform::createBrowser(platform::BrowserRole::Preview, Frame2);
    WebBrowser3->setParent(this);
    WebBrowser3->widget()->setGeometry(tw(120), tw(480), tw(10335), tw(5415));
    // Both views share one rectangle; WebBrowser3 starts hidden, so the design view is the one
    // shown.
    WebBrowser3->widget()->hide();
}

void FrmWeb::buildInternetTab() {
    Label3 = new QLabel("Address", Frame3);
    Label3->setGeometry(tw(120), tw(200), tw(600), tw(255));
    Combo3 = new QComboBox(Frame3);
    Combo3->setEditable(true);
    platform::controls::keepCurrentAtText(Combo3);
    Combo3->setInsertPolicy(QComboBox::NoInsert);
    Combo3->setGeometry(tw(720), tw(120), tw(3975), tw(315));
    // The combo gets its geometry first because the label is placed relative to it.
    platform::controls::placeLabelBefore(Label3, Combo3, true);
    QPalette grey;
    grey.setColor(QPalette::Base, kLightGrey);
    Combo3->setPalette(grey);
    Command14 = pictureButton(Frame3, "go", "GO", 4725, 150, 375);
    Command15 = pictureButton(Frame3, "home", "Home Page", 5160, 150, 375);
    Command17 = pictureButton(Frame3, "back", "Back", 5760, 150, 375);
    Command18 = pictureButton(Frame3, "forward", "Forward", 6180, 150, 375);
    Command19 = pictureButton(Frame3, "stop", "Stop", 6600, 150, 375);
    Command20 = pictureButton(Frame3, "refresh", "Refresh", 7000, 150, 375);

    WebBrowser2 = platform::createBrowser(platform::BrowserRole::Internet, Frame3);
    WebBrowser2->setParent(this);
    WebBrowser2->widget()->setGeometry(tw(120), tw(480), tw(10335), tw(5535));

    Label1 = new QLabel("Done", Frame3);
    Label1->setGeometry(tw(120), tw(6000), tw(8655), tw(255));
    Label1->setAutoFillBackground(true);
    QPalette grey2 = Label1->palette();
    grey2.setColor(QPalette::Window, QColor(200, 200, 200));
    Label1->setPalette(grey2);
    ProgressBar1 = new QProgressBar(Frame3);
    ProgressBar1->setGeometry(tw(8760), tw(6000), tw(1695), tw(255));
    ProgressBar1->setTextVisible(false);
    // The status line and progress bar are moved and resized by Form_Resize; the positions set
    // here are only the starting ones.
    ProgressBar1->setValue(0);
}

void FrmWeb::wireEvents() {
    connect(RichTextBox1, &platform::SourceBox::Change, this, [this] { RichTextBox1_Change(); });
    connect(RichTextBox1, &platform::SourceBox::SelChange, this, [this] { RichTextBox1_SelChange(); });
    connect(RichTextBox1, &platform::SourceBox::KeyUp, this,
            [this](int key, int shift) { RichTextBox1_KeyUp(key, shift); });
    platform::events::onClick(MnNew, this, [this] { MnNew_Click(); });
    platform::events::onClick(MnOpen, this, [this] { MnOpen_Click(); });
    platform::events::onClick(mnsave, this, [this] { mnsave_Click(); });
    platform::events::onClick(mnsaveas, this, [this] { mnsaveas_Click(); });
    platform::events::onClick(MnExit, this, [this] { MnExit_Click(); });

    wireTabs();
    wireEditing();
    wireColouring();
    wireSections();
    wireQuickTags();
    wireInternet();
    wireWindows();
}

// The address list from Ils.ini fills Combo3, and the [internet] home setting becomes its typed
// text, whether or not it appears in the list.
void FrmWeb::Form_Load() {
    const QString ini = shared::settingsFile();
    QStringList addresses;
    LoadListFromFile(addressListFile(), addresses);
    Combo3->addItems(addresses);
    Combo3->setEditText(ReadINI("internet", "home", ini));

    applyFontSettings();

    // All three browsers are blanked before design mode is set on WebBrowser1 and turned off on
    // WebBrowser3.
    for (platform::Browser* b : {WebBrowser1, WebBrowser2, WebBrowser3}) b->Navigate("about:blank");
    WebBrowser1->setDesignMode(true);
    WebBrowser3->setDesignMode(false);
    // Cleared after the setup steps, so any Change raised while the window was being prepared does
    // not count as an edit.
    Changed = false;

    // The typed text is saved and restored around addItems, so the box still shows "Arial" and not
    // whatever adding the screen fonts would make current.
    const QString fontBoxText = Combo1->currentText();
    Combo1->addItems(platform::screenFonts());
    Combo1->setEditText(fontBoxText);
    centerOnScreen();
}

// [Font] of web.ini: each usable key replaces its part of the design font; the rest stays.
void FrmWeb::applyFontSettings() {
    const QString ini = shared::settingsFile();
    // Each part comes back as an optional; a part that is missing or cannot be used stays empty,
    // and the font's current value for it is kept.
    const FontSettings stored = parseFontSettings(ReadINI("Font", "name", ini), ReadINI("Font", "size", ini),
                                                  ReadINI("Font", "bold", ini),
                                                  ReadINI("Font", "italic", ini), ReadINI("Font", "BG", ini));
    QFont font = RichTextBox1->font();
    if (stored.name) font.setFamily(*stored.name);
    if (stored.size) font.setPointSizeF(*stored.size);
    if (stored.bold) font.setBold(*stored.bold);
    if (stored.italic) font.setItalic(*stored.italic);
    RichTextBox1->setFont(font);
    // The stored background colours the cover panel as well, so covering the source box does not
    // change the colour shown.
    if (stored.back) {
        const QColor color = platform::toQColor(*stored.back);
        RichTextBox1->setBackColor(color);
        Picture1->setBackColor(color);
    }
}

// Worked example with Height() at 8370, Width() at 12330 and the toolbar bottom at 360 twips:
// tabTop is 410 and the tab control becomes 7280 by 12240. The frames become 6720 by 11990, the
// source box, cover panel and both Preview views 6100 by 11740, and WebBrowser2 5850 by 11740. The
// status line goes to 6350, 10040 wide, with the progress bar at 10190.
void FrmWeb::Form_Resize() {
    // A size that cannot be applied (below zero, as in a minimised window) is skipped; the other
    // steps still run.
    const auto setHeight = [](QWidget* w, int twips) {
        if (twips >= 0) w->resize(w->width(), tw(twips));
    };
    const auto setWidth = [](QWidget* w, int twips) {
        if (twips >= 0) w->resize(tw(twips), w->height());
    };
    using platform::toTwips;
    // The toolbar always spans the window's full width in pixels.
    Toolbar1->resize(width(), Toolbar1->height());

    const int tabTop = toTwips(Toolbar1->y() + Toolbar1->height()) + 50;
    SSTab1->move(SSTab1->x(), tw(tabTop));
    setHeight(SSTab1, Height() - tabTop - 680);
    setWidth(SSTab1, Width() - 90);
    // The sizes are read back from the control itself, so when a step above was skipped, the inner
    // controls follow the size the tab control still has.
    const int tabH = toTwips(SSTab1->height());
    const int tabW = toTwips(SSTab1->width());

    for (QFrame* f : {Frame1, Frame2, Frame3}) {
        setHeight(f, tabH - kFrameTopTwips - 200);
        setWidth(f, tabW - 250);
    }
    const int ownTop = 480;
    for (QWidget* w : std::initializer_list<QWidget*>{RichTextBox1, Picture1, WebBrowser1->widget(),
                                                      WebBrowser3->widget()}) {
        setHeight(w, tabH - ownTop - 700);
        setWidth(w, tabW - 500);
    }
    QWidget* browser2 = WebBrowser2->widget();
    setHeight(browser2, tabH - ownTop - 950);
    setWidth(browser2, tabW - 500);

    // WebBrowser2's top is 480 twips, so the status line sits 20 twips below its bottom edge.
    const int statusTop = toTwips(browser2->height()) + 500;
    Label1->move(Label1->x(), tw(statusTop));
    setWidth(Label1, toTwips(browser2->width()) - 1700);
    // The offset counts from the label's width, not its right edge; since the label starts near
    // 120 twips, this leaves roughly a 30-twip gap.
    ProgressBar1->move(tw(toTwips(Label1->width()) + 150), tw(statusTop));
}

void FrmWeb::RichTextBox1_Change() { Changed = true; }

void FrmWeb::RichTextBox1_KeyUp(int, int) {
    // Emptying the source clears the flag, so an empty page never asks to be saved.
    if (RichTextBox1->TextLength() == 0) Changed = false;
}

void FrmWeb::RichTextBox1_SelChange() {
    // Any selection change marks the page as changed, even a caret move with no edit, unless the
    // source is empty.
    Changed = true;
    if (RichTextBox1->TextLength() == 0) Changed = false;
    const bool selected = RichTextBox1->SelLength() >= 1;
    // Buttons 6 and 7 are Cut and Copy; they are enabled only when at least one character is
    // selected. Paste is not touched here.
    Toolbar1->setButtonEnabled(6, selected);
    Toolbar1->setButtonEnabled(7, selected);
}

QString FrmWeb::currentFileName() const {
    const QString path = Text2->text();
    // A stored path that no longer exists on disk also gives "Untitled"; "/home/u/site/page.htm"
    // gives "page.htm".
    if (path != kUntitled && FileExists(path)) return QFileInfo(path).fileName();
    return kUntitled;
}

// Both flags are reset first, so each call reports only its own outcome. Yes with a successful
// save leaves both false; No sets SaveDeclined; Cancel, or any other answer, sets SaveCancelled.
void FrmWeb::Checksafe() {
    SaveCancelled = false;
    SaveDeclined = false;
    const QString name = currentFileName();
    platform::Beep();
    const int answer = platform::MsgBox(name + " - File has changed. Do you wish to save changes ?",
                                        platform::mb::YesNoCancel | platform::mb::Information, "Gavelry");
    if (answer == platform::mb::Yes) {
        // A Yes whose save does not happen (dialog cancelled, write failed) keeps the page: Cancel.
        if (!savePage()) SaveCancelled = true;
    } else if (answer == platform::mb::No) {
        SaveDeclined = true;
    } else {
        SaveCancelled = true;
    }
}

void FrmWeb::Form_QueryUnload(bool& cancel) {
    // Reset here so that a result left over from an earlier question cannot block a close when the
    // page has not changed.
    SaveCancelled = false;
    SaveDeclined = false;
    if (pageChanged()) Checksafe();
    // Only a cancel is written; a cancel already set by the caller is never cleared.
    if (SaveCancelled) cancel = true;
}

void FrmWeb::Form_Unload(bool&) {
    // The program ends: every other window goes without its own closing step.
    platform::Forms::forget(this);
    // This window is forgotten first so that it is not among the windows discarded; the
    // application then quits.
    platform::Forms::discardAll();
    QApplication::quit();
}

}  // namespace editor
