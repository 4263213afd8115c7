#include "elements/FrmTable.h"

#include <QProxyStyle>

#include "elements/FrmAutoColor.h"
#include "files/ProgramFolder.h"
#include "platform/Controls.h"
#include "platform/Delivery.h"
#include "platform/Desktop.h"
#include "platform/Events.h"
#include "platform/Forms.h"
#include "platform/OptionGroups.h"
#include "platform/SliderBox.h"
#include "platform/Ui.h"
#include "shared/Settings.h"
#include "shared/SharedRoutines.h"

namespace elements {

using namespace platform::controls;
namespace events = platform::events;
namespace mb = platform::mb;
using platform::SliderBox;
using platform::tw;

namespace {

QToolButton* graphicalButton(QWidget* parent, const QString& icon, const QString& tip, int left, int top) {
    QToolButton* b = pictureButton(parent, icon, tip, left, top);
    b->setCheckable(true);
    return b;
}

// The border colour box sits on the start of its frame's caption line, where the caption leaves
// room for it with leading blanks; the caption moves on a little so that the box covers none of it.
class RoomForBoxStyle : public QProxyStyle {
  public:
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget) const override {
        QRect r = QProxyStyle::subControlRect(control, option, sub, widget);
        if (control == CC_GroupBox && sub == SC_GroupBoxLabel) r.translate(6, 0);
        return r;
    }
};

// A graphical option button: a picture button in the option group of its container.
QToolButton* graphicalOption(QWidget* parent, const QString& icon, const QString& tip, int left, int top) {
    QToolButton* b = graphicalButton(parent, icon, tip, left, top);
    platform::joinContainerGroup(b);
    return b;
}

}  // namespace

QString FrmTable::styleFile() { return files::programFile("Table.ini"); }
QString FrmTable::titleListFile() { return files::programFile("Table2.ini"); }

FrmTable::FrmTable() {
    setCaption("Two Table Properties");
    buildTableFrame();
    buildCellControls();
    buildRowControls();
    buildWorkingControls();
    wireEvents();
    // The keyboard reaches the mode where it stands, after the row buttons.
    setTabOrder({Command5, Opt1, Opt2, Text1});
    // The user starts with a row's left cell (Enter adds the row and comes back to it).
    setFirstFocus(Text1);
    setClientTwipsSize(12240, 7170);
    setFixedSingleBorder();
    centerOnScreen();
}

void FrmTable::buildTableFrame() {
    QWidget* c = client();
    Frame4 = frame(c, "Table", 120, 120, 5415, 1815);
    TrioA = platform::ColorSet::framed(Frame4, "   Borde Color", 120, 360, this);
    TrioA->exposeAs(Frame1, BColor1, RedA, GreenA, BlueA);
    // The box sits on the start of the frame's caption line; its caption is cut off on purpose.
    ChkNoB = checkBox(Frame4, "Check2", 120, 360, 255, 255);
    ChkNoB->resize(tw(255), tw(255));
    ChkNoB->setChecked(true);
    ChkNoB->raise();
    static RoomForBoxStyle* const room = new RoomForBoxStyle;
    Frame1->setStyle(room);
    TrioH = platform::ColorSet::framed(Frame4, "BG Color", 1440, 360, this);
    TrioH->exposeAs(Frame5, TbColor1, RedH, GreenH, BlueH);

    sizeSets_ << SliderBox::framed(Frame4, "Border", 2760, 240, "0", "", this);
    sizeSets_.back()->exposeAs(Frame10, Combo2, HScroll1);
    sizeSets_ << SliderBox::framed(Frame4, "Cell_S", 3600, 240, "0", "", this);
    sizeSets_.back()->exposeAs(Frame11, Combo4, HScroll2);
    Frame11->setToolTip("Cellspacing");
    sizeSets_ << SliderBox::framed(Frame4, "Cell_P", 4440, 240, "0", "", this);
    sizeSets_.back()->exposeAs(Frame12, Combo3, HScroll3);
    Frame12->setToolTip("Cellpadding");
    sizeSets_ << SliderBox::framed(Frame4, "Height", 2760, 960, "0%", "%", this);
    sizeSets_.back()->exposeAs(Frame9, Combo8, HScroll5);
    sizeSets_ << SliderBox::framed(Frame4, "Width", 3600, 960, "0%", "%", this);
    sizeSets_.back()->exposeAs(Frame7, Combo9, HScroll4);
    // The table's height and width are mostly percentages: "100%" shows whole.
    for (QLineEdit* box : {Combo8, Combo9}) platform::controls::fitTextBox(box, "100%");

    Option4 = graphicalOption(Frame4, "align_left", "Table Left", 4440, 1320);
    Option5 = graphicalOption(Frame4, "align_center", "Table Center", 4680, 1320);
    Option6 = graphicalOption(Frame4, "align_right", "Table Right", 4920, 1320);
    Option4->setChecked(true);
}

void FrmTable::buildCellControls() {
    QWidget* c = client();
    TrioI = platform::ColorSet::framed(c, "Cell Color", 120, 2040, this);
    TrioI->exposeAs(Frame6, TbColor2, RedI, GreenI, BlueI);
    TrioI->setColor(Qt::white);
    TrioG = platform::ColorSet::framed(c, "Font Color", 1440, 2040, this);
    TrioG->exposeAs(Frame3, FColor1, RedG, GreenG, BlueG);

    Check1 = checkBox(c, "Two Cell Colors", 2880, 2040, 1455, 255);
    sizeSets_ << SliderBox::framed(c, "Height", 2760, 2400, "0", "", this);
    sizeSets_.back()->exposeAs(Frame13, TxHei, HScroll7);
    sizeSets_ << SliderBox::framed(c, "Width", 3600, 2400, "0", "", this);
    sizeSets_.back()->exposeAs(Frame14, TxWid, HScroll6);

    Command7 = button(c, "Save", 4440, 2040, 1095, 375);
    Command7->setToolTip("Save All Colors");
    Combo1 = typedCombo(c, 4440, 2520, 1095);
    Combo1->setEditText("Load here");
    Combo1->setToolTip("Load All Colors");
    Combo7 = typedCombo(c, 120, 3240, 2175);
    Combo7->setEditText("Arial");
    Combo6 = typedCombo(c, 2400, 3240, 855);
    Combo6->addItems({"8", "10", "12", "14", "18", "24", "36", "Normal"});
    Combo6->setEditText("Normal");
    for (QComboBox* box : {Combo1, Combo7, Combo6}) {
        platform::controls::setGreyGround(box);
        box->lineEdit()->setCursorPosition(0);
    }
    platform::controls::elideClosedText(Combo1);  // style titles are often longer than the box

    chkBold = graphicalButton(c, "bold", "Bold", 3360, 3240);
    chkItalic = graphicalButton(c, "italic", "Italic", 3660, 3240);
    chkUnderline = graphicalButton(c, "underline", "Underline", 3960, 3240);
    Option1 = graphicalOption(c, "align_left", "Left", 4365, 3240);
    Option2 = graphicalOption(c, "align_center", "Center", 4680, 3240);
    Option3 = graphicalOption(c, "align_right", "Right", 4995, 3240);
    Option1->setChecked(true);
}

void FrmTable::buildRowControls() {
    QWidget* c = client();
    Command4 = button(c, "Add it", 120, 3600, 1335, 375);
    Command5 = button(c, "Clear list", 1560, 3600, 1335, 375);
    Text1 = textBox(c, 120, 4080, 2655, 285);
    Text2 = textBox(c, 2760, 4080, 2775, 285);
    List1 = listBox(c, 120, 4440, 2655, 1815);
    List2 = listBox(c, 2760, 4440, 2775, 1815);
    for (QWidget* w : std::initializer_list<QWidget*>{Text1, Text2, List1, List2})
        platform::controls::setGreyGround(w);
    Check3 = checkBox(c, "Close when select copy or add editor.", 120, 6360, 3015, 255);
    Check3->setChecked(true);
    Command8 = button(c, "Copy", 120, 6720, 975, 375);
    Command2 = button(c, "Add to Editor", 1200, 6720, 1215, 375);
    Command3 = button(c, "Cancel", 4320, 6720, 1215, 375);
    Frame2 = frame(c, "View Sample", 5640, 120, 6495, 6975);
    WebBrowser1 = platform::createBrowser(platform::BrowserRole::SampleView, Frame2);
    WebBrowser1->setParent(this);
    WebBrowser1->widget()->setGeometry(tw(120), tw(240), tw(6255), tw(6615));
}

void FrmTable::buildWorkingControls() {
    // Below the visible area: the colour codes the table reads, never seen and never typed into.
    QWidget* c = client();
    Text4 = textBox(c, 120, 7440, 735, 285, "#000000");
    Text13 = textBox(c, 960, 7440, 735, 285, "#000000");
    Text8 = textBox(c, 1800, 7440, 735, 285, "#000000");
    Text17 = textBox(c, 2640, 7440, 735, 285, "#000000");
    // The re-format mode is the user's choice: beside the row buttons, where it is seen and clicked.
    Frame8 = frame(c, "List Edit:", 3000, 3555, 1695, 510);
    Opt1 = optionButton(Frame8, "All", 120, 225, 735, 255);
    Opt2 = optionButton(Frame8, "One", 840, 225, 735, 255);
    Opt1->setChecked(true);
}

void FrmTable::wireEvents() {
    // Change and Scroll repaint the swatch and refresh the code box; a drag also re-applies.
    connect(TrioA, &platform::ColorSet::changed, this, [this] { refreshBorderCode(); });
    connect(TrioH, &platform::ColorSet::changed, this, [this] { refreshBackgroundCode(); });
    connect(TrioG, &platform::ColorSet::changed, this, [this] { refreshFontCode(); });
    connect(TrioI, &platform::ColorSet::changed, this, [this] { refreshCellCode(); });
    for (platform::ColorSet* set : {TrioA, TrioH, TrioG, TrioI})
        connect(set, &platform::ColorSet::dragged, this, [this] { reformatRows(); });

    for (SliderBox* set : sizeSets_) connect(set, &SliderBox::changed, this, [this] { reformatRows(); });

    events::onCheckClick(ChkNoB, this, [this] { ChkNoB_Click(); });
    events::onCheckClick(Check1, this, [this] { Check1_Click(); });
    // Style and cell alignment buttons re-apply only when the user releases the mouse on them.
    for (QToolButton* b : {chkBold, chkItalic, chkUnderline, Option1, Option2, Option3})
        events::onMouseUp(b, [this](const platform::MouseArgs&) { reformatRows(); });
    for (QToolButton* b : {Option4, Option5, Option6})
        events::onOptionClick(b, this, [this] { reformatRows(); });
    events::onComboClick(Combo7, this, [this] { reformatRows(); });
    events::onComboClick(Combo6, this, [this] { reformatRows(); });
    events::onComboClick(Combo1, this, [this] { Combo1_Click(); });

    events::onClick(Command2, this, [this] { Command2_Click(); });
    events::onClick(Command8, this, [this] { Command8_Click(); });
    events::onClick(Command3, this, [this] { Command3_Click(); });
    events::onClick(Command7, this, [this] { Command7_Click(); });

    events::onClick(Command4, this, [this] { Command4_Click(); });
    events::onClick(Command5, this, [this] { Command5_Click(); });
    events::onKeyPress(Text1, [this](int& key) { Text1_KeyPress(key); });
    events::onKeyPress(Text2, [this](int& key) { Text2_KeyPress(key); });
    events::onMouseUp(Text1, [this](const platform::MouseArgs&) { Text1_Click(); });
    events::onMouseUp(Text2, [this](const platform::MouseArgs&) { Text2_Click(); });
    events::onListMouseDown(List1, this, [this] { List1_MouseDown(); });
    events::onListMouseDown(List2, this, [this] { List2_MouseDown(); });
    events::onListClick(List1, this, [this] { List1_Click(); });
    events::onListClick(List2, this, [this] { List2_Click(); });
    events::onListMouseUp(List1, this, [this] { List1_MouseUp(); });
    events::onListMouseUp(List2, this, [this] { List2_MouseUp(); });
    events::onOptionClick(Opt1, this, [this] { Opt1_Click(); });
    events::onOptionClick(Opt2, this, [this] { Opt2_Click(); });
}

void FrmTable::Form_Load() {
    if (const std::optional<bool> close = shared::storedTick("Tablepro", "chk3")) Check3->setChecked(*close);
    // Connected after loading: reading the setting writes nothing back.
    events::onCheckClick(Check3, this, [this] { Check3_Click(); });

    QStringList titles;
    LoadListFromFile(titleListFile(), titles);
    Combo1->addItems(titles);
    Combo1->setCurrentIndex(-1);  // no title picked yet: the arrow keys start at the first
    Combo1->setEditText("Load here");

    refreshCodes();

    for (const QString& name : platform::screenFonts()) {
        const QString face = name.trimmed();
        if (!face.isEmpty()) Combo7->addItem(face);
    }
    Combo7->setEditText("Arial");

    WebBrowser1->Navigate("about:blank");
    WebBrowser1->setDesignMode(false);

    TrioI->setSliders(TrioI->color());
}

void FrmTable::Command6_Click() { refreshBorderCode(); }
void FrmTable::Command10_Click() { refreshFontCode(); }
void FrmTable::Command11_Click() { refreshBackgroundCode(); }
void FrmTable::Command12_Click() { refreshCellCode(); }

void FrmTable::refreshBorderCode() { TrioA->refreshCode(Text4); }
void FrmTable::refreshBackgroundCode() { TrioH->refreshCode(Text13); }
void FrmTable::refreshFontCode() { TrioG->refreshCode(Text8); }
void FrmTable::refreshCellCode() { TrioI->refreshCode(Text17); }

void FrmTable::refreshCodes() {
    refreshBorderCode();
    refreshBackgroundCode();
    refreshCellCode();
    refreshFontCode();
}

void FrmTable::ChkNoB_Click() {
    TrioA->setSlidersEnabled(ChkNoB->isChecked());
    reformatRows();
}

void FrmTable::Check1_Click() {
    if (!Check1->isChecked()) {
        enableCellColor(true);
        reformatRows();
        return;
    }
    // The colours come back at OK, and a closed dialog unticks the box; either may come after this
    // window has closed, so each asks for the window afresh.
    platform::Forms::get<FrmAutoColor>().showFor(
        [](const TwoColors& colors) { platform::Forms::get<FrmTable>().useRowColors(colors); },
        [] { platform::Forms::get<FrmTable>().Check1->setChecked(false); });
    enableCellColor(false);
}

// While the rows alternate two colours, the cell colour has no say.
void FrmTable::enableCellColor(bool on) {
    Frame6->setEnabled(on);
    TrioI->setSlidersEnabled(on);
}

void FrmTable::Check3_Click() { shared::storeTick("Tablepro", "chk3", Check3->isChecked()); }

void FrmTable::Command2_Click() {
    if (rows_.count() == 0) {
        platform::MsgBox("Cannot add to editor because no word.", mb::OKOnly | mb::Information, "Error");
        return;
    }
    // The page refuses (and says so) while its preview is shown; the window then stays open.
    platform::deliverFragment(*this, rows_.table(), platform::Deliver::AtCaret, Check3);
}

void FrmTable::Command8_Click() {
    if (rows_.count() == 0) {
        platform::MsgBox("Cannot add to editor because no word.", mb::OKOnly | mb::Information, "Error");
        return;
    }
    platform::deliverFragment(*this, rows_.table(), platform::Deliver::ToClipboard, Check3);
}

void FrmTable::Command3_Click() {
    if (rows_.count() == 0) {
        Unload();
        return;
    }
    if (platform::MsgBox("Are you sure you wish cancel it ?", mb::YesNo | mb::Information, "Information") ==
        mb::Yes)
        Unload();
}

}  // namespace elements
