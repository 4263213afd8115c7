#include "elements/FrmTable.h"

#include <QButtonGroup>
#include <QProxyStyle>

#include "elements/FrmAutoColor.h"
#include "files/ProgramFolder.h"
#include "platform/Controls.h"
#include "platform/Delivery.h"
#include "platform/Desktop.h"
#include "platform/Events.h"
#include "platform/Forms.h"
#include "platform/Ui.h"
#include "shared/Settings.h"
#include "shared/SharedRoutines.h"

namespace elements {

using namespace platform::controls;
namespace events = platform::events;
namespace mb = platform::mb;
using platform::tw;

namespace {

// A size setting: a box above a slider in a small frame.
struct SizeSet {
    QGroupBox* frame;
    QLineEdit* box;
    QScrollBar* slider;
};
SizeSet sizeSet(QWidget* parent, const QString& caption, int left, int top, const QString& text) {
    SizeSet s;
    s.frame = frame(parent, caption, left, top, 735, 735);
    s.box = textBox(s.frame, 120, 240, 495, 285, text);
    platform::controls::setGreyGround(s.box);
    s.slider = hScrollBar(s.frame, 120, 480, 495, 135, 0, 32767);
    return s;
}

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

// Graphical option buttons form one group each: their container holds other buttons too.
void groupOptions(QObject* owner, std::initializer_list<QAbstractButton*> options) {
    auto* group = new QButtonGroup(owner);
    for (QAbstractButton* b : options) group->addButton(b);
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
    setClientTwipsSize(12240, 7170);
    setFixedSingleBorder();
    centerOnScreen();
}

void FrmTable::buildTableFrame() {
    QWidget* c = client();
    Frame4 = frame(c, "Table", 120, 120, 5415, 1815);
    setA = platform::ColorSet::framed(Frame4, "   Borde Color", 120, 360, this);
    setA->exposeAs(Frame1, BColor1, RedA, GreenA, BlueA);
    // The box sits on the start of the frame's caption line; its caption is cut off on purpose.
    ChkNoB = checkBox(Frame4, "Check2", 120, 360, 255, 255);
    ChkNoB->resize(tw(255), tw(255));
    ChkNoB->setChecked(true);
    ChkNoB->raise();
    static RoomForBoxStyle* const room = new RoomForBoxStyle;
    Frame1->setStyle(room);
    setH = platform::ColorSet::framed(Frame4, "BG Color", 1440, 360, this);
    setH->exposeAs(Frame5, TbColor1, RedH, GreenH, BlueH);

    const SizeSet border = sizeSet(Frame4, "Border", 2760, 240, "0");
    Frame10 = border.frame, Combo2 = border.box, HScroll1 = border.slider;
    const SizeSet spacing = sizeSet(Frame4, "Cell_S", 3600, 240, "0");
    Frame11 = spacing.frame, Combo4 = spacing.box, HScroll2 = spacing.slider;
    Frame11->setToolTip("Cellspacing");
    const SizeSet padding = sizeSet(Frame4, "Cell_P", 4440, 240, "0");
    Frame12 = padding.frame, Combo3 = padding.box, HScroll3 = padding.slider;
    Frame12->setToolTip("Cellpadding");
    const SizeSet height = sizeSet(Frame4, "Height", 2760, 960, "0%");
    Frame9 = height.frame, Combo8 = height.box, HScroll5 = height.slider;
    const SizeSet width = sizeSet(Frame4, "Width", 3600, 960, "0%");
    Frame7 = width.frame, Combo9 = width.box, HScroll4 = width.slider;
    // The table's height and width are mostly percentages: "100%" shows whole.
    for (QLineEdit* box : {Combo8, Combo9}) platform::controls::fitTextBox(box, "100%");

    Option4 = graphicalButton(Frame4, "align_left", "Table Left", 4440, 1320);
    Option5 = graphicalButton(Frame4, "align_center", "Table Center", 4680, 1320);
    Option6 = graphicalButton(Frame4, "align_right", "Table Right", 4920, 1320);
    groupOptions(this, {Option4, Option5, Option6});
    Option4->setChecked(true);
}

void FrmTable::buildCellControls() {
    QWidget* c = client();
    setI = platform::ColorSet::framed(c, "Cell Color", 120, 2040, this);
    setI->exposeAs(Frame6, TbColor2, RedI, GreenI, BlueI);
    setI->setColor(Qt::white);
    setG = platform::ColorSet::framed(c, "Font Color", 1440, 2040, this);
    setG->exposeAs(Frame3, FColor1, RedG, GreenG, BlueG);

    Check1 = checkBox(c, "Two Cell Colors", 2880, 2040, 1455, 255);
    const SizeSet cellHeight = sizeSet(c, "Height", 2760, 2400, "0");
    Frame13 = cellHeight.frame, TxHei = cellHeight.box, HScroll7 = cellHeight.slider;
    const SizeSet cellWidth = sizeSet(c, "Width", 3600, 2400, "0");
    Frame14 = cellWidth.frame, TxWid = cellWidth.box, HScroll6 = cellWidth.slider;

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
    Option1 = graphicalButton(c, "align_left", "Left", 4365, 3240);
    Option2 = graphicalButton(c, "align_center", "Center", 4680, 3240);
    Option3 = graphicalButton(c, "align_right", "Right", 4995, 3240);
    groupOptions(this, {Option1, Option2, Option3});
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
    // Below the visible area: never seen, but enabled and reachable by the keyboard.
    QWidget* c = client();
    Text4 = textBox(c, 120, 7440, 735, 285, "#000000");
    Text13 = textBox(c, 960, 7440, 735, 285, "#000000");
    Text8 = textBox(c, 1800, 7440, 735, 285, "#000000");
    Text17 = textBox(c, 2640, 7440, 735, 285, "#000000");
    Frame8 = frame(c, "List Edit:", 120, 8280, 1695, 615);
    Opt1 = optionButton(Frame8, "All", 120, 240, 735, 255);
    Opt2 = optionButton(Frame8, "One", 840, 240, 735, 255);
    Opt1->setChecked(true);
}

void FrmTable::wireEvents() {
    // Change and Scroll repaint the swatch and refresh the code box; a drag also re-applies.
    connect(setA, &platform::ColorSet::changed, this, [this] { refreshBorderCode(); });
    connect(setH, &platform::ColorSet::changed, this, [this] { refreshBackgroundCode(); });
    connect(setG, &platform::ColorSet::changed, this, [this] { refreshFontCode(); });
    connect(setI, &platform::ColorSet::changed, this, [this] { refreshCellCode(); });
    for (platform::ColorSet* set : {setA, setH, setG, setI})
        connect(set, &platform::ColorSet::dragged, this, [this] { reformatRows(); });

    QScrollBar* sizeSliders[] = {HScroll1, HScroll2, HScroll3, HScroll4, HScroll5, HScroll6, HScroll7};
    for (int i = 0; i < 7; ++i)
        events::onSliderChange(sizeSliders[i], this, [this, i] { HScroll_Change(i + 1); });

    events::onCheckClick(ChkNoB, this, [this] { ChkNoB_Click(); });
    events::onCheckClick(Check1, this, [this] { Check1_Click(); });
    events::onCheckClick(Check3, this, [this] { Check3_Click(); });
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

    setI->setSliders(setI->color());
}

void FrmTable::Command6_Click() { refreshBorderCode(); }
void FrmTable::Command10_Click() { refreshFontCode(); }
void FrmTable::Command11_Click() { refreshBackgroundCode(); }
void FrmTable::Command12_Click() { refreshCellCode(); }

void FrmTable::refreshBorderCode() { setA->refreshCode(Text4); }
void FrmTable::refreshBackgroundCode() { setH->refreshCode(Text13); }
void FrmTable::refreshFontCode() { setG->refreshCode(Text8); }
void FrmTable::refreshCellCode() { setI->refreshCode(Text17); }

void FrmTable::refreshCodes() {
    refreshBorderCode();
    refreshBackgroundCode();
    refreshCellCode();
    refreshFontCode();
}

void FrmTable::HScroll_Change(int index) {
    QScrollBar* sliders[] = {HScroll1, HScroll2, HScroll3, HScroll4, HScroll5, HScroll6, HScroll7};
    QLineEdit* boxes[] = {Combo2, Combo4, Combo3, Combo9, Combo8, TxWid, TxHei};
    const QString value = QString::number(sliders[index - 1]->value());
    boxes[index - 1]->setText(index == 4 || index == 5 ? value + "%" : value);
    reformatRows();
}

void FrmTable::ChkNoB_Click() {
    setA->setSlidersEnabled(ChkNoB->isChecked());
    reformatRows();
}

void FrmTable::Check1_Click() {
    if (!Check1->isChecked()) {
        for (QWidget* w : std::initializer_list<QWidget*>{Frame6, RedI, GreenI, BlueI}) w->setEnabled(true);
        reformatRows();
        return;
    }
    // The colours come back at OK, and a closed dialog unticks the box; either may come after this
    // window has closed, so each asks for the window afresh.
    platform::Forms::get<FrmAutoColor>().showFor(
        [](const TwoColors& colors) { platform::Forms::get<FrmTable>().useRowColors(colors); },
        [] { platform::Forms::get<FrmTable>().Check1->setChecked(false); });
    for (QWidget* w : std::initializer_list<QWidget*>{Frame6, RedI, GreenI, BlueI}) w->setEnabled(false);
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
