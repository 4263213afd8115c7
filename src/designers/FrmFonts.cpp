/*
 * Lets the user choose a font name, a size, bold, italic, underline and a colour, and rewrites a
 * sample view from choice() whenever one of them changes. choice() gathers the controls into a
 * FontPick, with the size passed through ReplaceSize, the colour as a hex code and the style tags.
 * OK hands that FontPick to the target set by openFor and unloads the form; Cancel unloads it
 * without handing anything over.
 */
#include "designers/FrmFonts.h"

#include "platform/Colors.h"
#include "platform/Controls.h"
#include "platform/Desktop.h"
#include "platform/Events.h"
#include "platform/Ui.h"
#include "shared/SharedRoutines.h"

namespace designers {

namespace controls = platform::controls;
namespace events = platform::events;
using platform::tw;

namespace {

QToolButton* styleButton(QWidget* parent, const QString& letter, const QString& tip, int left) {
    QToolButton* b = controls::graphicalCheck(parent, letter, tip, left, 1320);
    QFont f("Arial");
    f.setPointSizeF(11.25);
    f.setBold(letter == "B");
    f.setItalic(letter == "I");
    f.setUnderline(letter == "U");
    b->setFont(f);
    return b;
}

}  // namespace

FrmFonts::FrmFonts() {
    setCaption("Font");
    QWidget* c = client();
    TrioG = platform::ColorSet::framed(c, "Font Color", 120, 120, this);
    TrioG->exposeAs(Frame3, FColor1, RedG, GreenG, BlueG);
    Frame1 = controls::frame(c, "Sample", 1440, 120, 3135, 1095);
    WebBrowser1 = platform::createBrowser(platform::BrowserRole::SampleView, Frame1);
    WebBrowser1->setParent(this);
    WebBrowser1->widget()->setGeometry(tw(120), tw(240), tw(2895), tw(735));
    Combo1 = controls::typedCombo(c, 120, 1320, 2175);
    Combo1->setEditText("Arial");
    platform::controls::setGreyGround(Combo1);
    Combo2 = controls::typedCombo(c, 2280, 1320, 855);
    Combo2->addItems({"8", "10", "12", "14", "18", "24", "36", "Normal"});
    Combo2->setEditText("Normal");
    platform::controls::setGreyGround(Combo2);
    chkBold = styleButton(c, "B", "Bold", 3240);
    chkItalic = styleButton(c, "I", "Italic", 3540);
    chkUnderline = styleButton(c, "U", "Underline", 3840);
    Command1 = controls::button(c, "OK", 120, 1800, 1095, 495);
    Command2 = controls::button(c, "Cancel", 3360, 1800, 1215, 495);

    // A slider change, a style click or a change in either combo rewrites the sample, so it keeps
    // showing what choice() returns.
    connect(TrioG, &platform::ColorSet::changed, this, [this] { refreshSample(); });
    FColor1->setCursor(Qt::PointingHandCursor);
    // Only the release of mouse button 1 on the swatch opens the colour dialog.
    events::onMouseUp(FColor1, [this](const platform::MouseArgs& a) {
        if (a.button == 1) FColor1_Click();
    });
    for (QToolButton* b : {chkBold, chkItalic, chkUnderline})
        events::onCheckClick(b, this, [this] { refreshSample(); });
    events::onComboChange(Combo1, this, [this] { refreshSample(); });
    events::onComboClick(Combo1, this, [this] { refreshSample(); });
    events::onComboClick(Combo2, this, [this] { refreshSample(); });
    events::onClick(Command1, this, [this] { Command1_Click(); });
    events::onClick(Command2, this, [this] { Command2_Click(); });

    setTabOrder({Combo1, Combo2, chkBold, chkItalic, chkUnderline, Command1, Command2});
    setClientTwipsSize(4680, 2415);
    setFixedSingleBorder();
    centerOnScreen();
}

void FrmFonts::Form_Load() {
    for (const QString& name : platform::screenFonts()) {
        const QString trimmed = name.trimmed();
        if (!trimmed.isEmpty()) Combo1->addItem(trimmed);
    }
    Combo1->setEditText("Arial");
    // The sample view starts from a blank document in design mode before the first sample is
    // written into it.
    WebBrowser1->Navigate("about:blank");
    WebBrowser1->setDesignMode(true);
    refreshSample();
}

// Reads the controls at the moment of the call, so the sample and OK use the same values.
FontPick FrmFonts::choice() const {
    const StyleTags tags = styleTags(chkBold->isChecked(), chkItalic->isChecked(), chkUnderline->isChecked());
    return FontPick{Combo1->currentText(), ReplaceSize(Combo2->currentText()),
                    GetHexColor(platform::toColorValue(TrioG->color())), tags.open, tags.close};
}

void FrmFonts::Command4_Click() { refreshSample(); }

void FrmFonts::refreshSample() { WebBrowser1->writePage(fontSampleHtml(choice())); }

void FrmFonts::FColor1_Click() {
    const auto chosen = platform::Ui::get().chooseColor();
    // A cancelled dialog returns nothing and leaves the colour as it was; a chosen colour moves
    // the swatch and the sliders together, and then the sample is rewritten.
    if (!chosen) return;
    TrioG->setColorAndSliders(*chosen);
    refreshSample();
}

void FrmFonts::openFor(const QString& caption, Target target) {
    Show();
    setCaption(caption);
    target_ = std::move(target);
}

void FrmFonts::Command1_Click() {
    // Without a target, OK only unloads the form.
    if (target_) target_(choice());
    Unload();
}

void FrmFonts::Command2_Click() { Unload(); }

}  // namespace designers
