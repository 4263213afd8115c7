// The text designer's fragment and what it does with it: the fade, the sample, Copy, Add to Editor,
// the links, the description sections of a listing page, and the import of the page's selection.
#include <QPointer>

#include "designers/DescriptionSections.h"
#include "designers/Fader5.h"
#include "platform/AlignButtons.h"
#include "platform/Colors.h"
#include "platform/Delivery.h"
#include "platform/Desktop.h"
#include "platform/Ui.h"
#include "shared/FadeEngine.h"
#include "shared/PageSurface.h"

namespace designers {

namespace {

ColorValue colourOf(const QLabel* swatch) { return platform::toColorValue(platform::swatchColor(swatch)); }

// Written ahead of imported markup: the engine renders it without fetching anything it names
// (pictures, style sheets, fonts, frames); inline styles still apply, so hidden text stays hidden.
const QString kNothingFetched = QStringLiteral(
    "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; style-src "
    "'unsafe-inline'\">");

}  // namespace

TextDesign Fader5::design() const {
    TextDesign d;
    d.text = text1();
    d.fontFace = Combo1->currentText();
    d.sizeText = Combo2->currentText();
    d.bold = chkBold->isChecked();
    d.italic = chkItalic->isChecked();
    d.underline = chkUnderline->isChecked();
    d.strikeout = chkStrikeout->isChecked();
    d.mode = Opt3->isChecked()   ? ColourMode::Five
             : Opt1->isChecked() ? ColourMode::One
             : Opt2->isChecked() ? ColourMode::Two
                                 : ColourMode::None;
    d.oneColour = oneColourCode;
    d.twoColour1 = twoColourCode1;
    d.twoColour2 = twoColourCode2;
    d.fadeMarkup = fadeMarkup;
    d.highlight = Check1->isChecked();
    d.highlightColour = highlightColourCode;
    d.table = Check7->isChecked();
    d.borderColourOn = ChkNoB->isChecked();
    d.borderColour = borderColourCode;
    d.tableColour = tableColourCode;
    d.cellColour = cellColourCode;
    d.border = Combo6->text();
    d.cellSpacing = Combo5->text();
    d.cellPadding = Combo3->text();
    d.width = Combo9->text();
    d.height = Combo8->text();
    d.tableAlign = platform::checkedAlign(Option6, Option5, Option4);
    d.cellAlign = platform::checkedAlign(Option1, Option2, Option3);
    d.linkOpen = linkOpen;
    d.linkClose = linkClose;
    return d;
}

QString Fader5::ComposeTextHtml(bool honourBorderBox) const {
    return designers::ComposeTextHtml(design(), honourBorderBox);
}

void Fader5::Command1_Click() { fade(); }

void Fader5::fade() {
    // Only the five-colour mode shows the fade, and every output fades first: the other modes skip
    // it, which a keystroke in a whole page would otherwise pay for.
    if (!Opt3->isChecked()) return;
    // No other window event runs meanwhile: a click or a timer must not act in the middle of Copy,
    // Add to Editor or Description. The fade takes milliseconds, even for a whole page.
    fadeMarkup = FadeFiveColors(colourOf(Color1), colourOf(color2), colourOf(color3), colourOf(color4),
                                colourOf(Color5), text1(), Check4->isChecked(), FadeEvents::Held);
}

void Fader5::Command8_Click() { refreshSample(); }

void Fader5::refreshSample() {
    // Writing the sample may wait for the engine; a view asked for meanwhile runs once this one is
    // done.
    if (viewing_) {
        viewAgain_ = true;
        return;
    }
    QPointer<Fader5> self(this);
    viewing_ = true;
    do {
        viewAgain_ = false;
        fade();
        WebBrowser1->writePage(ComposeTextHtml(true));
        if (!self) return;
    } while (viewAgain_);
    viewing_ = false;
}

void Fader5::Command16_Click() {
    fade();
    const QString html = ComposeTextHtml(true);
    platform::deliverFragment(*this, Check2->isChecked() ? "<P>" + html + "</P>\r\n" : html + "\r\n",
                              platform::Deliver::ToClipboard, Check3);
}

void Fader5::Command2_Click() {
    if (text1().isEmpty()) {
        platform::MsgBox("Cannot add to editor because no word.",
                         platform::mb::OKOnly | platform::mb::Information, "Error");
        return;
    }
    fade();
    const QString html = ComposeTextHtml(true);
    // On the " Internet" tab nothing goes in and nothing is said; the " Preview" tab refuses with
    // its message.
    if (shared::page().currentTab() == shared::PageSurface::TabInternet) return;
    platform::deliverFragment(*this, Check2->isChecked() ? "<P>" + html + "</P>\r\n" : html + "\r\n",
                              platform::Deliver::AtCaret, Check3);
}

void Fader5::Command6_Click() {
    const QString answer = platform::InputBox("Enter the URL Address.", "Edit Hyperlink", "http://");
    if (answer.isEmpty() || answer == QLatin1String("http://")) {
        linkOpen.clear();
        linkClose.clear();
        return;
    }
    linkOpen = "<a href=" + answer + ">";
    linkClose = "</a>";
}

void Fader5::Command9_Click() {
    const QString answer = platform::InputBox("Enter your email address.", "Edit E-Mail", QString());
    if (answer.isEmpty()) return;
    linkOpen = "<a href=mailto:" + answer + ">";
    linkClose = "</a>";
}

void Fader5::Command7_Click() { Unload(); }

void Fader5::Command15_Click() {
    shared::PageSurface& page = shared::page();
    if (page.currentTab() != shared::PageSurface::TabPreview) return;
    fade();
    const QString html = ComposeTextHtml(false);
    QPointer<Fader5> self(this);
    page.rewriteSource([&html](const QString& source) -> std::optional<QString> {
        const DescriptionRewrite rewrite = ReplaceDescriptionSections(source, html);
        if (rewrite.replaced == 0) return std::nullopt;
        return rewrite.text;
    });
    if (self && stillOpen()) Unload();
}

void Fader5::importSelection() {
    shared::PageSurface& page = shared::page();
    if (page.selLength() == 0) return;
    // The visible text of the selected markup as the sample view renders it: written with page
    // scripts off and nothing fetched, then read back as the selected text of the whole document.
    QPointer<Fader5> self(this);
    WebBrowser1->writePage(kNothingFetched + page.selText());
    if (!self || !stillOpen()) return;
    WebBrowser1->ExecCommand("SelectAll");
    if (!self || !stillOpen()) return;
    const QString text = WebBrowser1->selectedText();
    if (!self || !stillOpen()) return;
    // A fresh document for the samples, without the import's restrictions.
    WebBrowser1->Navigate("about:blank");
    if (!self || !stillOpen()) return;
    if (!text.isEmpty()) {
        platform::ClipboardClear();
        platform::ClipboardSetText(text);
    }
    setText1(text);
}

}  // namespace designers
