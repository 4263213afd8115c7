/*
 * Builds and runs the first builder page: five tabs of item, picture, payment, location and
 * shipping controls, with OK and Cancel below them. Ticking a payment or region box adds or
 * removes its trimmed caption in List1 or List2. Option and check clicks enable or disable the
 * controls that depend on them, and store their tick in the settings file at once. Form_Load
 * restores the stored choices and Form_Unload writes the texts and remaining ticks back. OK runs
 * the Next checks, rebuilds the picture addresses, prepares FrmBuild2 and shows it, while values()
 * hands the answers on as a Page1Model.
 */
#include "builder/FrmBuild1.h"

#include "builder/FrmBuild2.h"
#include "builder/FrmTerms.h"
#include "builder/NextChecks.h"
#include "files/ProfileFile.h"
#include "platform/BoxText.h"
#include "platform/Colors.h"
#include "platform/Controls.h"
#include "platform/Events.h"
#include "platform/Forms.h"
#include "platform/SliderBox.h"
#include "platform/Ui.h"
#include "shared/Settings.h"
#include "shared/SharedRoutines.h"

namespace builder {

namespace c = platform::controls;
namespace ev = platform::events;
using platform::kButtonFace;

namespace {

// These are the box captions with their trailing blanks; paymentText trims them before they go
// into List1. Entry i is the caption of ChKPay[i].
const char* const kPaymentCaptions[11] = {"Money Order/Cashiers Check ",
                                          "Personal Check ",
                                          "COD (cash on delivery) ",
                                          "Visa/MasterCard ",
                                          "PayPal",
                                          "Discover card",
                                          "American Express ",
                                          "Electronic Checks ",
                                          "Billpoint",
                                          "Yahoo Pay Direct",
                                          "BidPay"};
// Entry i is the caption of ChkLS[i], and regionText trims it the same way before it goes into
// List2.
const char* const kRegionCaptions[8] = {
    "Canada",        "Europe ", "Middle East ", "Asia ", "Africa ", "Caribbean", "Mexico and Central America",
    "South America "};
// These are offered in TxST2 in this order. The box starts with the text "Pick here", which is not
// one of them.
const char* const kStates[51] = {
    "Alabama",       "Alaska",     "Arizona",       "Arkansas",       "California",     "Colorado",
    "Connecticut",   "Delaware",   "Dist Columbia", "Florida",        "Georgia",        "Hawaii",
    "Idaho",         "Illinois",   "Indiana",       "Iowa",           "Kansas",         "Kentucky",
    "Louisiana",     "Manine",     "Maryland",      "Massachusetts",  "Michigan",       "Minnesota",
    "Mississippi",   "Missouri",   "Montana",       "Nebraska",       "Nevada",         "New Hampshire",
    "New Jersey",    "New Mexico", "New York",      "North Carolina", "North Dakota",   "Ohio",
    "Oklahoma",      "Oregon",     "Pennsylvania",  "Rhode Island",   "South Carolina", "South Dakota",
    "Tennessee",     "Texas",      "Utah",          "Vermont",        "Virginia",       "Washington",
    "West Virginia", "Wisconsin",  "Wyoming"};

// 16777215 is 0xFFFFFF, the white back colour Txtother2 gets while it is enabled.
constexpr ColorValue kWhite = 16777215;

// ChKPay11 is stored under "12": "11" holds the "Other:" text.
QString paymentKey(int index) { return QString::number(index == 10 ? 12 : index + 1); }
// Region 0 is stored as "chk" and region i > 0 as "chk" plus i+1, so index 1 gives "chk2" and
// index 7 gives "chk8".
QString regionKey(int index) { return index == 0 ? QString("chk") : "chk" + QString::number(index + 1); }

// Only the Base role changes, the colour a text box fills its editing area with.
void setBackColor(QWidget* box, ColorValue value) {
    QPalette p = box->palette();
    p.setColor(QPalette::Base, platform::toQColor(value));
    box->setPalette(p);
}

}  // namespace

// The index must be 0..10. "Personal Check " comes back as "Personal Check", the text List1 keeps.
QString FrmBuild1::paymentText(int index) { return QString(kPaymentCaptions[index]).trimmed(); }
QString FrmBuild1::regionText(int index) { return QString(kRegionCaptions[index]).trimmed(); }

// Every default tick (OptP1, OptLS1, OptPS2) is set while the tabs are built, before wireEvents
// connects any handler, so none of those clicks runs or stores anything.
FrmBuild1::FrmBuild1() {
    setCaption("Gavelry Create 1 of 2");

    SSTab1 = new platform::TabControl(client());
    SSTab1->setGeometry(platform::tw(120), platform::tw(120), platform::tw(8565), platform::tw(4035));
    const char* const tabs[] = {"Item", "Pictures", "Payment", "Location Shipping", "Pays Shipping"};
    QWidget* pages[5];
    for (int i = 0; i < 5; ++i) {
        pages[i] = new QWidget;
        SSTab1->addTab(pages[i], tabs[i]);
    }
    buildItemTab(pages[0]);
    buildPicturesTab(pages[1]);
    buildPaymentTab(pages[2]);
    buildLocationTab(pages[3]);
    buildPaysTab(pages[4]);
    SSTab1->setTab(0);
    // The stand-in font may be wider than the design font: captions are never cut short.
    for (QWidget* page : pages)
        for (QWidget* w : page->findChildren<QWidget*>())
            if (qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w)) c::fitCaption(w);

    // OK and Cancel sit on the client area below the tabs, not on any tab page.
    Command1 = c::button(client(), "OK", 5880, 4290, 1335, 375);
    Command2 = c::button(client(), "Cancel", 7350, 4290, 1335, 375);

    wireEvents();
    setClientTwipsSize(8805, 4785);
    setFixedSingleBorder();
    centerOnScreen();
}

void FrmBuild1::buildItemTab(QWidget* tab) {
    Label1 = c::label(tab, "What item you sell ? (Title)", 120, 120, 4215, 255);
    Text1 = c::textBox(tab, 120, 420, 8175, 315);
    Label2 = c::label(tab, "Description:", 120, 900, 2055, 255);
    Text2 = c::multiLineTextBox(tab, 120, 1200, 8175, 2175);
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void FrmBuild1::buildPicturesTab(QWidget* tab) {
    OptP1 = c::optionButton(tab, "No picture", 120, 120, 1935, 255);
    OptP2 = c::optionButton(tab, "Pictures", 2160, 120, 1935, 255);
    // "No picture" starts chosen, which is why all six address boxes are built disabled.
    OptP1->setChecked(true);
    Label29 = c::label(tab, "Enter the URL address:", 120, 480, 3015, 255);
    for (int i = 0; i < 6; ++i) {
        // The rows are 420 apart, so box 1 is at 780 and box 6 at 2880.
        const int top = 780 + i * 420;
        PictureNumbers[i] = c::label(tab, QString::number(i + 1), 120, top + 30, 255, 255);
        TxP[i] = c::textBox(tab, 420, top, 7875, 315, "http://");
        TxP[i]->setEnabled(false);
    }
}

void FrmBuild1::buildPaymentTab(QWidget* tab) {
    Label30 = c::label(tab, "What methods of payment do you accept ?", 120, 120, 4815, 255);
    for (int i = 0; i < 11; ++i) {
        // There are four boxes per column. Index 5 is column 1, row 1, at left 3120 and top 840,
        // and index 10 is column 2, row 2, at left 6120 and top 1200.
        const int column = i / 4, row = i % 4;
        ChKPay[i] = c::checkBox(tab, kPaymentCaptions[i], 120 + column * 3000, 480 + row * 360, 2895, 255);
    }
    Label7 = c::label(tab, "Other:", 120, 2040, 615, 255);
    Txtother = c::textBox(tab, 840, 2010, 4095, 315);
    Command3 = c::button(tab, "Terms of lists", 120, 2880, 1695, 375);
}

void FrmBuild1::buildLocationTab(QWidget* tab) {
    Label31 = c::label(tab, "What locations of Shipping do you accept ?", 120, 120, 4815, 255);
    OptLS1 = c::optionButton(tab, "Will ship to the United States only.", 120, 420, 5535, 255);
    OptLS2 = c::optionButton(tab, "Will ship internationally (worldwide) ", 120, 720, 5535, 255);
    OptLS3 = c::optionButton(
        tab, "Will ship to the United States and the following regions:  (Check all that apply) ", 120, 1020,
        8175, 255);
    // "United States only" starts chosen, so the region boxes, the Other label and its text box
    // are built disabled, with the button-face background that setRegionsEnabled(false) also
    // gives.
    OptLS1->setChecked(true);
    for (int i = 0; i < 8; ++i) {
        // There are three boxes per column. Index 7 is column 2, row 1, at left 5160 and top 1710.
        const int column = i / 3, row = i % 3;
        ChkLS[i] = c::checkBox(tab, kRegionCaptions[i], 360 + column * 2400, 1380 + row * 330, 2295, 255);
        ChkLS[i]->setEnabled(false);
    }
    Label8 = c::label(tab, "Other:", 360, 2460, 615, 255);
    Label8->setEnabled(false);
    Txtother2 = c::textBox(tab, 1080, 2430, 4095, 315);
    Txtother2->setEnabled(false);
    setBackColor(Txtother2, kButtonFace);
    Command4 = c::button(tab, "Terms of lists", 120, 2880, 1695, 375);
}

void FrmBuild1::buildPaysTab(QWidget* tab) {
    Label34 = c::label(tab, "Who pays for shipping? ", 120, 120, 3135, 255);
    OptPS1 = c::optionButton(tab, "Seller Pays Shipping ", 120, 420, 3135, 255);
    OptPS2 = c::optionButton(tab, "Buyer Pays All Shipping ", 120, 720, 3135, 255);
    // "Buyer pays" starts chosen, so every amount box and spinner stays enabled.
    OptPS2->setChecked(true);
    ChkZC = c::checkBox(tab, "Please use calculate shipping use your zip code.", 120, 1020, 4935, 255);

    // Each amount: a caption, "$", the dollars box with its spinner under it, ".", the cents box.
    struct Amount {
        // These members are references to the form's own pointers, so the assignments in the loop
        // below set FrmBuild1's fields themselves.
        QLabel *&caption, *&dollar, *&point;
        QLineEdit *&dollars, *&cents;
        QScrollBar*& spinner;
        const char* text;
        // This is the upper end of the spinner's range: 900 for insurance and 32767 for the other
        // two.
        int max;
    };
    Amount amounts[] = {
        {Label35, Label36, Label33, TxSH1, TxSH2, HScroll3, "Shipping and Handling costs:", 32767},
        {Label37, Label38, Label32, TxSI1, TxSI2, HScroll2, "Shipping Insurance item costs: ", 900},
        {Label3, Label4, Label5, TxAI1, TxAI2, HScroll1, "Additional item (per item):", 32767},
    };
    for (int i = 0; i < 3; ++i) {
        Amount& a = amounts[i];
        // Each amount block is 1020 below the last: tops 120, 1140 and 2160.
        const int top = 120 + i * 1020;
        a.caption = c::label(tab, a.text, 5160, top, 3015, 255);
        a.dollar = c::label(tab, "$", 5160, top + 330, 135, 255);
        a.dollars = c::textBox(tab, 5340, top + 300, 1095, 315, "0");
        a.point = c::label(tab, ".", 6480, top + 330, 75, 255);
        a.cents = c::textBox(tab, 6600, top + 300, 555, 315, "00");
        a.spinner = c::hScrollBar(tab, 5340, top + 615, 1095, 240, 0, a.max, 0);
    }

    ChkTR1 = c::checkBox(tab, "Tax Rate:", 120, 1440, 1215, 255);
    TxST1 = c::textBox(tab, 1380, 1410, 735, 315, "6.00");
    Label40 = c::label(tab, "% State:", 2160, 1440, 735, 255);
    TxST2 = c::typedCombo(tab, 2940, 1410, 1575, 315);
    for (const char* state : kStates) TxST2->addItem(state);
    TxST2->setCurrentText("Pick here");
    // "Tax Rate" starts unticked, so the rate, the state label and the state box start disabled,
    // as ChkTR1_Click would leave them.
    TxST1->setEnabled(false);
    Label40->setEnabled(false);
    TxST2->setEnabled(false);
    ChkSlist = c::checkBox(tab, "Ingore Terms of lists.", 120, 1920, 3135, 255);
    Command5 = c::button(tab, "Terms of lists", 120, 2880, 1695, 375);
}

void FrmBuild1::wireEvents() {
    // i is captured by value, so each box's handler passes its own index.
    for (int i = 0; i < 11; ++i) ev::onCheckClick(ChKPay[i], this, [this, i] { ChKPay_Click(i); });
    for (int i = 0; i < 8; ++i) ev::onCheckClick(ChkLS[i], this, [this, i] { ChkLS_Click(i); });
    ev::onOptionClick(OptLS1, this, [this] { OptLS1_Click(); });
    ev::onOptionClick(OptLS2, this, [this] { OptLS2_Click(); });
    ev::onOptionClick(OptLS3, this, [this] { OptLS3_Click(); });
    ev::onOptionClick(OptP1, this, [this] { OptP1_Click(); });
    ev::onOptionClick(OptP2, this, [this] { OptP2_Click(); });
    ev::onOptionClick(OptPS1, this, [this] { OptPS1_Click(); });
    ev::onOptionClick(OptPS2, this, [this] { OptPS2_Click(); });
    ev::onCheckClick(ChkZC, this, [this] { ChkZC_Click(); });
    ev::onCheckClick(ChkTR1, this, [this] { ChkTR1_Click(); });
    ev::onCheckClick(ChkSlist, this, [this] { ChkSlist_Click(); });
    // A spinner writes its dollars box and never reads it.
    new platform::SliderBox(TxAI1, HScroll1, QString(), this);
    new platform::SliderBox(TxSI1, HScroll2, QString(), this);
    new platform::SliderBox(TxSH1, HScroll3, QString(), this);
    ev::onClick(Command1, this, [this] { Command1_Click(); });
    ev::onClick(Command2, this, [this] { Command2_Click(); });
    ev::onClick(Command3, this, [this] { Command3_Click(); });
    ev::onClick(Command4, this, [this] { Command4_Click(); });
    ev::onClick(Command5, this, [this] { Command5_Click(); });
}

// The values are read from the controls as they stand now. pictures is List3 as last rebuilt by
// Command1_Click, so before OK it may be empty or hold older addresses.
Page1Model FrmBuild1::values() const {
    Page1Model m;
    m.title = Text1->text();
    // Lines end in CR LF, as everywhere in the pages the program writes.
    m.description = platform::boxText(Text2);
    m.payments = List1.items();
    m.regions = List2.items();
    m.pictures = List3;
    m.withPictures = OptP2->isChecked();
    // OptLS3 is tested first, then OptLS2, and anything else gives UnitedStates, including no
    // option checked.
    m.shipsTo = OptLS3->isChecked()   ? ShipsTo::Regions
                : OptLS2->isChecked() ? ShipsTo::Worldwide
                                      : ShipsTo::UnitedStates;
    // Any state but OptPS1 checked counts as the buyer paying.
    m.payer = OptPS1->isChecked() ? ShippingPayer::Seller : ShippingPayer::Buyer;
    m.shippingByZipCode = ChkZC->isChecked();
    m.taxLine = ChkTR1->isChecked();
    m.leaveOutPaysTerms = ChkSlist->isChecked();
    m.shipping = {TxSH1->text(), TxSH2->text()};
    m.insurance = {TxSI1->text(), TxSI2->text()};
    m.additionalItem = {TxAI1->text(), TxAI2->text()};
    m.taxRate = TxST1->text();
    m.taxState = TxST2->currentText();
    return m;
}

// Restoring a choice runs its click as the user's would, stored key included.
void FrmBuild1::Form_Load() {
    const QString file = shared::settingsFile();
    // A payment box is only ever ticked here, never cleared. A stored false or a missing key
    // leaves the box as it was built.
    for (int i = 0; i < 11; ++i)
        if (shared::storedTick("GVCPay", paymentKey(i)).value_or(false)) ChKPay[i]->setChecked(true);
    const QString other = ReadINI("GVCPay", "11", file);
    // "0" stands for an empty Other text, the mark Form_Unload writes, so it is not put into the
    // box.
    if (other != "0") Txtother->setText(other);

    // storeLocationOption writes all three keys on every click, with at most one true, so at most
    // one of these three ticks applies.
    if (shared::storedTick("GVCLP", "opt").value_or(false)) OptLS1->setChecked(true);
    if (shared::storedTick("GVCLP", "opt2").value_or(false)) OptLS2->setChecked(true);
    if (shared::storedTick("GVCLP", "opt3").value_or(false)) OptLS3->setChecked(true);
    // The region ticks and their Other text are restored only when the regions option is on.
    // Otherwise the boxes stay unticked and disabled.
    if (OptLS3->isChecked()) {
        for (int i = 0; i < 8; ++i)
            if (shared::storedTick("GVCLP", regionKey(i)).value_or(false)) ChkLS[i]->setChecked(true);
        const QString other2 = ReadINI("GVCLP", "txt2", file);
        if (other2 != "0") Txtother2->setText(other2);
    }

    if (shared::storedTick("GVCPS", "opt").value_or(false)) OptPS1->setChecked(true);
    if (shared::storedTick("GVCPS", "opt2").value_or(false)) OptPS2->setChecked(true);
    // Unlike the payment loop, this sets the box either way when a tick is stored, and leaves it
    // as built when none is.
    auto restoreBox = [](QCheckBox* box, const char* key) {
        if (const std::optional<bool> on = shared::storedTick("GVCPS", key)) box->setChecked(*on);
    };
    restoreBox(ChkZC, "chk");
    restoreBox(ChkTR1, "chk2");
    // The tax and amount texts go into their boxes exactly as ReadINI returns them, with no check.
    TxST1->setText(ReadINI("GVCPS", "txt", file));
    TxST2->setCurrentText(ReadINI("GVCPS", "txt2", file));
    TxSH1->setText(ReadINI("GVCPS", "TxSH1", file));
    TxSH2->setText(ReadINI("GVCPS", "TxSH2", file));
    TxSI1->setText(ReadINI("GVCPS", "TxSI1", file));
    TxSI2->setText(ReadINI("GVCPS", "TxSI2", file));
    TxAI1->setText(ReadINI("GVCPS", "TxAI1", file));
    TxAI2->setText(ReadINI("GVCPS", "TxAI2", file));
    restoreBox(ChkSlist, "ChkSlist");
}

// cancel is never set, so closing is never refused. The options and the zip, tax and ignore ticks
// are not written here, because their click handlers store them as they change.
void FrmBuild1::Form_Unload(bool& cancel) {
    (void)cancel;
    // All the choices in one rewrite of the file.
    QList<files::ProfileEntry> keys;
    for (int i = 0; i < 11; ++i)
        keys.append({"GVCPay", paymentKey(i), shared::tickText(ChKPay[i]->isChecked())});
    // An empty Other text is written as "0", which Form_Load then skips.
    keys.append({"GVCPay", "11", Txtother->text().isEmpty() ? "0" : Txtother->text()});
    for (int i = 0; i < 8; ++i) keys.append({"GVCLP", regionKey(i), shared::tickText(ChkLS[i]->isChecked())});
    keys.append({"GVCLP", "txt2", Txtother2->text().isEmpty() ? "0" : Txtother2->text()});
    keys.append({"GVCPS", "txt", TxST1->text()});
    keys.append({"GVCPS", "txt2", TxST2->currentText()});
    keys.append({"GVCPS", "TxSH1", TxSH1->text()});
    keys.append({"GVCPS", "TxSH2", TxSH2->text()});
    keys.append({"GVCPS", "TxSI1", TxSI1->text()});
    keys.append({"GVCPS", "TxSI2", TxSI2->text()});
    keys.append({"GVCPS", "TxAI1", TxAI1->text()});
    keys.append({"GVCPS", "TxAI2", TxAI2->text()});
    // Every entry is passed to a single write call.
    files::ProfileFile(shared::settingsFile()).write(keys);
}

void FrmBuild1::ChKPay_Click(int index) {
    // The caption is added or removed according to the box's state after the click.
    List1.ToggleListItem(paymentText(index), ChKPay[index]->isChecked());
}

void FrmBuild1::ChkLS_Click(int index) { List2.ToggleListItem(regionText(index), ChkLS[index]->isChecked()); }

// Disabling keeps the ticks, the text and the list entries.
void FrmBuild1::setRegionsEnabled(bool enabled) {
    for (QCheckBox* box : ChkLS) box->setEnabled(enabled);
    Label8->setEnabled(enabled);
    Txtother2->setEnabled(enabled);
    // A disabled box gets the button-face colour it was built with, an enabled one gets white.
    setBackColor(Txtother2, enabled ? kWhite : kButtonFace);
}

// All three keys are rewritten each time and only the chosen one is true, so no stale option is
// left stored.
void FrmBuild1::storeLocationOption(int chosen) {
    shared::storeTick("GVCLP", "opt", chosen == 1);
    shared::storeTick("GVCLP", "opt2", chosen == 2);
    shared::storeTick("GVCLP", "opt3", chosen == 3);
}

void FrmBuild1::OptLS1_Click() {
    setRegionsEnabled(false);
    storeLocationOption(1);
}

void FrmBuild1::OptLS2_Click() {
    setRegionsEnabled(false);
    storeLocationOption(2);
}

void FrmBuild1::OptLS3_Click() {
    setRegionsEnabled(true);
    storeLocationOption(3);
}

// Only the Pictures option enables the address boxes. Their texts stay as typed either way.
void FrmBuild1::OptP1_Click() {
    for (QLineEdit* box : TxP) box->setEnabled(false);
}

void FrmBuild1::OptP2_Click() {
    for (QLineEdit* box : TxP) box->setEnabled(true);
}

void FrmBuild1::storePaysOption(int chosen) {
    shared::storeTick("GVCPS", "opt", chosen == 1);
    shared::storeTick("GVCPS", "opt2", chosen == 2);
}

// This covers shipping and insurance only. The additional-item amount follows the payer options
// alone.
void FrmBuild1::setShippingAmountsEnabled(bool enabled) {
    for (QWidget* w : std::initializer_list<QWidget*>{TxSH1, TxSH2, HScroll3, TxSI1, TxSI2, HScroll2})
        w->setEnabled(enabled);
}

// When the seller pays, every amount, the zip-code box and the tax controls are disabled, whatever
// their ticks.
void FrmBuild1::OptPS1_Click() {
    for (QWidget* w : std::initializer_list<QWidget*>{TxSH1, TxSH2, HScroll3, TxSI1, TxSI2, HScroll2, TxAI1,
                                                      TxAI2, HScroll1, ChkZC, ChkTR1, TxST1, TxST2})
        w->setEnabled(false);
    storePaysOption(1);
}

// When the buyer pays, the tax texts come back only if tax is ticked, and shipping and insurance
// only if the zip code is unticked, the same rules ChkTR1_Click and ChkZC_Click apply.
void FrmBuild1::OptPS2_Click() {
    for (QWidget* w : std::initializer_list<QWidget*>{TxAI1, TxAI2, HScroll1, ChkZC, ChkTR1})
        w->setEnabled(true);
    if (ChkTR1->isChecked()) {
        TxST1->setEnabled(true);
        TxST2->setEnabled(true);
    }
    if (!ChkZC->isChecked()) setShippingAmountsEnabled(true);
    storePaysOption(2);
}

void FrmBuild1::ChkZC_Click() {
    setShippingAmountsEnabled(!ChkZC->isChecked());
    shared::storeTick("GVCPS", "chk", ChkZC->isChecked());
}

void FrmBuild1::ChkTR1_Click() {
    const bool on = ChkTR1->isChecked();
    TxST1->setEnabled(on);
    TxST2->setEnabled(on);
    Label40->setEnabled(on);
    shared::storeTick("GVCPS", "chk2", on);
}

void FrmBuild1::ChkSlist_Click() {
    // While the terms are ignored, this tab's "Terms of lists" button is disabled.
    Command5->setEnabled(!ChkSlist->isChecked());
    shared::storeTick("GVCPS", "ChkSlist", ChkSlist->isChecked());
}

void FrmBuild1::Command2_Click() { Unload(); }

// Each tab's "Terms of lists" button passes its own number (0 payment, 1 location, 2 pays
// shipping), cast to terms::Which.
void FrmBuild1::Command3_Click() { openTermsEditor(0); }
void FrmBuild1::Command4_Click() { openTermsEditor(1); }
void FrmBuild1::Command5_Click() { openTermsEditor(2); }

void FrmBuild1::openTermsEditor(int which) {
    platform::Forms::get<FrmTerms>().openTerms(static_cast<terms::Which>(which));
}

// The inputs firstNextRefusal needs are gathered here. An empty refusal lets Next go on; otherwise
// the text is shown and Next stops.
bool FrmBuild1::nextChecksPass() {
    NextInput in;
    in.title = Text1->text();
    in.description = platform::boxText(Text2);
    // Once any box is ticked, the || keeps the flag true.
    for (QCheckBox* box : ChKPay) in.anyPaymentTicked = in.anyPaymentTicked || box->isChecked();
    in.regionsOption = OptLS3->isChecked();
    for (QCheckBox* box : ChkLS) in.anyRegionTicked = in.anyRegionTicked || box->isChecked();
    in.buyerPays = OptPS2->isChecked();
    in.zipCode = ChkZC->isChecked();
    in.shippingDollars = TxSH1->text();
    in.shippingCents = TxSH2->text();
    const QString refusal = firstNextRefusal(in);
    if (refusal.isEmpty()) return true;
    platform::MsgBox(refusal, platform::mb::Information, "Build Vorlet");
    return false;
}

// Page 2 is created here when it is not loaded; its load step builds a first page at once.
void FrmBuild1::preparePage2() {
    // With Pictures chosen and no address given, this returns without touching page 2.
    if (OptP2->isChecked()) {
        if (List3.isEmpty()) return;
        FrmBuild2& page2 = platform::Forms::get<FrmBuild2>();
        page2.setOuterWidth(7500);
        // This gets the number of addresses, and each Chk box of page 2 is enabled by its entry,
        // in PictureStyleIndex order.
        const auto offered = offeredPictureStyles(List3.size());
        for (int i = 0; i < 4; ++i) page2.Chk[i]->setEnabled(offered[i]);
    } else {
        // Leaves the picture frame outside the window.
        platform::Forms::get<FrmBuild2>().setOuterWidth(4620);
    }
}

// The checks come first, so a refusal changes nothing. List3 is rebuilt before preparePage2 reads
// its size, and both Other texts reach their lists before page 2 is shown.
void FrmBuild1::Command1_Click() {
    if (!nextChecksPass()) return;
    if (OptP2->isChecked()) {
        std::array<QString, 6> boxes;
        for (int i = 0; i < 6; ++i) boxes[i] = TxP[i]->text();
        // The list is rebuilt from the six boxes only when Pictures is chosen; otherwise List3
        // keeps its last addresses.
        List3 = pictureAddresses(boxes);
    }
    preparePage2();
    List1.setOther(Txtother->text());
    List2.setOther(Txtother2->text());
    // Page 1 is hidden, not unloaded, so its controls keep their state.
    Hide();
    platform::Forms::get<FrmBuild2>().Show();
}

}  // namespace builder
