/*
 * Builds the List Special Character dialog, whose lines each start with a bullet. The bullet is
 * made of LabV's character and font, the size in Combo2, the ColorSet's colour and the bold
 * toggle; an optional title line can sit above the items. refreshSample rebuilds listHtml from
 * these controls, the list box's texts and the two fonts the picker handed over, then writes it to
 * the sample. Add to Editor and Copy both deliver listHtml as last built. The character and font
 * pickers call back through Forms::get at OK. Inserted titles are added to a file in the program
 * folder and loaded into the title combo at Load.
 */
#include "designers/FrmList2.h"

#include "designers/FrmChar.h"
#include "designers/FrmFonts.h"
#include "files/ProgramFolder.h"
#include "platform/Colors.h"
#include "platform/Controls.h"
#include "platform/Delivery.h"
#include "platform/Events.h"
#include "platform/Forms.h"
#include "platform/Ui.h"
#include "shared/Settings.h"
#include "shared/SharedRoutines.h"

namespace designers {

namespace controls = platform::controls;
namespace events = platform::events;
using platform::tw;

QString FrmList2::titleListFile() { return files::programFile("list2.ini"); }

FrmList2::FrmList2() {
    setCaption("List Special Character Properties");
    QWidget* c = client();

    Frame4 = controls::frame(c, "List Styles", 120, 120, 3855, 1335);
    TrioA = new platform::ColorSet(Frame4, {240, 360, 855, 375, 120, 720, 1095}, this);
    TrioA->exposeAs(Lcolor1, RedA, GreenA, BlueA);
    Frame1 = controls::frame(Frame4, "View", 1320, 120, 1095, 1095);
    controls::fitInnerFrame(Frame1);
    // The bullet starts as this character in the Webdings face at 36 points. Form_Load then sizes
    // it from Combo2, which shows "Normal", so it ends up at 12 points.
    LabV = controls::label(Frame1, "4", 120, 240, 855, 735);
    LabV->setAlignment(Qt::AlignCenter);
    QFont bullet("Webdings");
    bullet.setPointSize(36);
    LabV->setFont(bullet);
    Command1 = controls::button(Frame4, "Pick Char", 2520, 240, 1215, 375);
    Command1->setToolTip("Pick Special Character");
    chkBold = controls::graphicalCheck(Frame4, "B", "Bold", 2550, 840);
    QFont boldFont("Arial");
    boldFont.setPointSizeF(11.25);
    boldFont.setBold(true);
    chkBold->setFont(boldFont);
    Combo2 = controls::typedCombo(Frame4, 2880, 840, 855);
    // "Normal" is both the last entry and the starting text; setBulletSizeFromBox turns it into 12
    // points.
    Combo2->addItems({"8", "10", "12", "14", "18", "24", "36", "Normal"});
    Combo2->setEditText("Normal");
    Combo2->setToolTip("Size");
    platform::controls::setGreyGround(Combo2);

    Check1 = controls::checkBox(c, "Check here for the Title", 120, 1560, 2055, 255);
    Command17 = controls::pictureButton(c, "font", "Font", 3600, 1560);
    // The title's font button and combo stay disabled until Check1 is ticked; Check1_Click
    // switches them.
    Command17->setEnabled(false);
    TxtTitle = controls::typedCombo(c, 120, 1920, 3855);
    TxtTitle->setEnabled(false);
    platform::controls::setGreyGround(TxtTitle);
    Command3 = controls::button(c, "Add it", 120, 2280, 975, 375);
    Command3->setToolTip("Add it list");
    Command2 = controls::button(c, "Clear list", 1200, 2280, 975, 375);
    Command2->setToolTip("Clear lists");
    Command15 = controls::pictureButton(c, "font", "Font", 3600, 2400);
    Text1 = controls::textBox(c, 120, 2760, 3855, 285);
    platform::controls::setGreyGround(Text1);
    List1 = controls::listBox(c, 120, 3000, 3855, 2595);
    platform::controls::setGreyGround(List1);
    Text1->raise();  // its bottom edge overlaps the list's top
    Check3 = controls::checkBox(c, "Close when select copy or add editor.", 120, 5640, 3015, 255);
    Check3->setChecked(true);
    Command18 = controls::button(c, "Copy", 120, 6000, 975, 495);
    Command12 = controls::button(c, "Add to Editor", 1200, 6000, 1215, 495);
    Command13 = controls::button(c, "Cancel", 2880, 6000, 1095, 495);
    Frame7 = controls::frame(c, "View Sample", 4080, 120, 6495, 6375);
    WebBrowser1 = platform::createBrowser(platform::BrowserRole::SampleView, Frame7);
    WebBrowser1->setParent(this);
    WebBrowser1->widget()->setGeometry(tw(120), tw(240), tw(6255), tw(6015));

    // A colour change recolours the bullet shown in LabV as well as the sample.
    connect(TrioA, &platform::ColorSet::changed, this, [this] { colourChanged(); });
    Lcolor1->setCursor(Qt::PointingHandCursor);
    events::onMouseUp(Lcolor1, [this](const platform::MouseArgs& a) {
        if (a.button == 1) Lcolor1_Click();
    });
    events::onClick(Command1, this, [this] { Command1_Click(); });
    events::onClick(Command2, this, [this] { Command2_Click(); });
    events::onClick(Command3, this, [this] { Command3_Click(); });
    events::onClick(Command12, this, [this] { Command12_Click(); });
    events::onClick(Command13, this, [this] { Command13_Click(); });
    events::onClick(Command15, this, [this] { Command15_Click(); });
    events::onClick(Command17, this, [this] { Command17_Click(); });
    events::onClick(Command18, this, [this] { Command18_Click(); });
    events::onKeyPress(Text1, [this](int& key) { Text1_KeyPress(key); });
    events::onCheckClick(Check1, this, [this] { Check1_Click(); });
    events::onCheckClick(Check3, this, [this] { Check3_Click(); });
    // Bold, the title text and the title picked in the list each rebuild the sample at once.
    events::onCheckClick(chkBold, this, [this] { refreshSample(); });
    events::onComboChange(TxtTitle, this, [this] { refreshSample(); });
    events::onComboClick(TxtTitle, this, [this] { refreshSample(); });
    events::onComboClick(Combo2, this, [this] { Combo2_Click(); });

    setTabOrder({Command1, chkBold, Combo2, Check1, Command17, TxtTitle, Command3, Command2, Command15, Text1,
                 List1, Check3, Command18, Command12, Command13});
    // The user starts with an item's text (Enter adds it).
    setFirstFocus(Text1);
    setClientTwipsSize(10620, 6555);
    setFixedSingleBorder();
    centerOnScreen();
}

void FrmList2::Form_Load() {
    QStringList titles;
    LoadListFromFile(titleListFile(), titles);
    TxtTitle->addItems(titles);
    // The saved titles are offered, but none is preselected.
    TxtTitle->setEditText(QString());
    // Only what the box can hold counts; anything else leaves it ticked.
    if (const auto ticked = shared::storedTick("Listpro", "chk3")) Check3->setChecked(*ticked);
    // LabV's font is sized from the combo before the first sample, so the 36 points set at
    // construction do not last.
    setBulletSizeFromBox();
    WebBrowser1->Navigate("about:blank");
    WebBrowser1->setDesignMode(true);
}

void FrmList2::setBulletSizeFromBox() {
    QFont f = LabV->font();
    bool ok = false;
    // Example: "14" gives 14 points and "Normal" gives 12. "0", "2000", empty or other text passes
    // neither test and leaves the size as it was.
    const double size = Combo2->currentText().toDouble(&ok);
    if (Combo2->currentText() == "Normal")
        f.setPointSize(12);
    else if (ok && size > 0 && size <= 1638)
        f.setPointSizeF(size);
    LabV->setFont(f);
}

void FrmList2::colourChanged() {
    QPalette p = LabV->palette();
    p.setColor(QPalette::WindowText, TrioA->color());
    LabV->setPalette(p);
    refreshSample();
}

void FrmList2::Command3_Click() { addItem(); }

void FrmList2::addItem() {
    // Add it takes the text as it stands, empty text included; only Enter checks for empty text
    // first.
    List1->AddItem(Text1->text());
    Text1->clear();
    refreshSample();
}

void FrmList2::Text1_KeyPress(int& keyAscii) {
    // With empty text, Enter does nothing and the key passes on unchanged.
    if (keyAscii != 13 || Text1->text().isEmpty()) return;
    keyAscii = 0;
    addItem();
}

void FrmList2::Command14_Click() { refreshSample(); }

void FrmList2::refreshSample() {
    // The bullet is built again from the controls on every call: LabV's character and font family,
    // the combo's size through ReplaceSize, the swatch colour as a hex code, and the bold toggle.
    const Bullet bullet{LabV->text(), LabV->font().family(), ReplaceSize(Combo2->currentText()),
                        GetHexColor(platform::toColorValue(TrioA->color())), chkBold->isChecked()};
    QString html;
    // The title line is added only while Check1 is ticked; it uses the title font and the combo's
    // current text.
    if (Check1->isChecked()) html += specialTitleLine(titleFont_, TxtTitle->currentText());
    // Every item line gets the same itemFont_, so a new font pick restyles all items already
    // added.
    html += specialItemLines(bullet, itemFont_, List1->items());
    listHtml = html;
    WebBrowser1->writePage(listHtml);
}

void FrmList2::Command12_Click() {
    // An empty list delivers nothing.
    if (List1->ListCount() == 0) return;
    // If the insertion fails, the title is not remembered and the dialog stays open.
    if (!platform::deliverFragment(listHtml, platform::Deliver::AtCaret)) return;
    const QString title = TxtTitle->currentText();
    QStringList titles;
    for (int i = 0; i < TxtTitle->count(); ++i) titles << TxtTitle->itemText(i);
    // The title list is a plain list, not profile names: a title is known only as typed, so the
    // title shown after the insertion is always the one inserted.
    const int known = static_cast<int>(titles.indexOf(title));
    if (known >= 0) {
        TxtTitle->setCurrentIndex(known);
    } else {
        TxtTitle->addItem(title);
        TxtTitle->setCurrentIndex(TxtTitle->count() - 1);
        // titles is the list as it stood before addItem, so the file receives every earlier title
        // plus the new one once, at the end.
        SaveListToFile(titleListFile(), titles << title);
    }
    refreshSample();  // the title picked in the list, as its Click does
    // The dialog closes only after a successful insertion, and only when Check3 is ticked.
    if (Check3->isChecked()) Unload();
}

void FrmList2::Command18_Click() {
    if (List1->ListCount() == 0) return;
    // Copies the sample as last built.
    platform::deliverFragment(*this, listHtml, platform::Deliver::ToClipboard, Check3);
}

void FrmList2::Command13_Click() {
    if (List1->ListCount() > 0 &&
        platform::MsgBox("Are you sure you wish cancel it ?", platform::mb::YesNo | platform::mb::Information,
                         "Information") != platform::mb::Yes)
        return;
    Unload();
}

void FrmList2::Command2_Click() {
    // An empty list is left alone without a question; otherwise DefaultButton2 makes No the
    // default answer.
    if (List1->ListCount() == 0) return;
    if (platform::MsgBox("Do you sure you wish clear list ?",
                         platform::mb::YesNo | platform::mb::Question | platform::mb::DefaultButton2,
                         "Clear list") != platform::mb::Yes)
        return;
    // Only the items and the page are cleared; the bullet, fonts and title stay as they are.
    List1->Clear();
    WebBrowser1->writePage(QString());
}

// Each picker asks for the dialog at OK: closed meanwhile, it is made again unseen, takes the
// choice and runs its View.
void FrmList2::Command1_Click() {
    platform::Forms::get<FrmChar>().openFor(FrmChar::kListCaption, [](const CharPick& bullet) {
        platform::Forms::get<FrmList2>().takeBullet(bullet);
    });
}

void FrmList2::takeBullet(const CharPick& bullet) {
    QFont f = LabV->font();
    // Only the face changes: the bullet keeps the size the combo gave it.
    f.setFamily(bullet.font);
    LabV->setFont(f);
    LabV->setText(bullet.character);
    refreshSample();
}

void FrmList2::Command15_Click() {
    platform::Forms::get<FrmFonts>().openFor(FrmFonts::kSpecialCaption, [](const FontPick& font) {
        FrmList2& list = platform::Forms::get<FrmList2>();
        // The one item font applies to every line, old and new.
        list.itemFont_ = font;
        list.refreshSample();
    });
}

void FrmList2::Command17_Click() {
    platform::Forms::get<FrmFonts>().openFor(FrmFonts::kSpecialTitleCaption, [](const FontPick& font) {
        FrmList2& list = platform::Forms::get<FrmList2>();
        // Used for the title line only, and only while Check1 is ticked.
        list.titleFont_ = font;
        list.refreshSample();
    });
}

void FrmList2::Check1_Click() {
    // The title's combo and its font button follow the check box, and the sample adds or drops the
    // title line to match.
    TxtTitle->setEnabled(Check1->isChecked());
    Command17->setEnabled(Check1->isChecked());
    refreshSample();
}

// Stored under "Listpro"/"chk3", next to the other list dialog's "chk4".
void FrmList2::Check3_Click() { shared::storeTick("Listpro", "chk3", Check3->isChecked()); }

void FrmList2::Combo2_Click() {
    setBulletSizeFromBox();
    refreshSample();
}

void FrmList2::Lcolor1_Click() {
    const auto chosen = platform::Ui::get().chooseColor();
    // A cancelled colour dialog changes nothing; otherwise the swatch and sliders take the choice
    // together.
    if (!chosen) return;
    TrioA->setColorAndSliders(*chosen);
}

}  // namespace designers
