#include "builder/FrmTerms.h"

#include "files/ProgramFolder.h"
#include "files/TextFile.h"
#include "platform/Colors.h"
#include "platform/Controls.h"
#include "platform/Desktop.h"
#include "platform/Events.h"
#include "platform/FormattingActions.h"
#include "platform/Ui.h"

namespace builder {

using platform::tw;
using namespace platform::controls;

FrmTerms::FrmTerms() {
    setCaption("Terms of Lists");

    Frame1 = frame(client(), "View Sample", 120, 120, 9375, 4935);
    Combo1 = typedCombo(Frame1, 120, 240, 1410);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->setEditText("Arial");
    // A little wider than laid out, so that "Normal" shows whole beside the list arrow.
    Combo2 = typedCombo(Frame1, 1545, 240, 960);
    Combo2->setInsertPolicy(QComboBox::NoInsert);
    Combo2->addItems({"8", "10", "12", "14", "18", "24", "36"});
    Combo2->setEditText("Normal");

    constexpr int row = 240;
    Command1 = pictureButton(Frame1, "bold", "Bold", 2520, row);
    Command2 = pictureButton(Frame1, "italic", "Italic", 2835, row);
    Command3 = pictureButton(Frame1, "underline", "Underline", 3120, row);
    Command5 = pictureButton(Frame1, "fontcolor", "Font Color", 3480, row);
    Command11 = pictureButton(Frame1, "bgcolor", "Highlight", 3840, row);
    Command4 = pictureButton(Frame1, "fmt_hr", "Insert Horizontal Rule", 4200, row);
    Command8 = pictureButton(Frame1, "align_left", "Left", 4560, row);
    Command9 = pictureButton(Frame1, "align_center", "Center", 4875, row);
    Command10 = pictureButton(Frame1, "align_right", "Right", 5190, row);
    Command6 = pictureButton(Frame1, "indent", "Indent", 5550, row);
    Command7 = pictureButton(Frame1, "outdent", "Outdent", 5865, row);
    Command12 = pictureButton(Frame1, "undo", "Undo", 6255, row);
    Command13 = pictureButton(Frame1, "redo", "Redo", 6555, row);
    Command16 = pictureButton(Frame1, "link", "Hyperlink", 6930, row, 375, 300);

    WebBrowser1 = platform::createBrowser(platform::BrowserRole::DesignView, Frame1);
    WebBrowser1->setParent(this);
    WebBrowser1->widget()->setGeometry(tw(120), tw(600), tw(9135), tw(4215));

    Command14 = button(client(), "OK", 120, 5160, 1095, 375);
    Command15 = button(client(), "Cancel", 8400, 5160, 1095, 375);
    // The user starts in the document, writing the terms.
    setFirstFocus(WebBrowser1->widget());

    platform::events::onComboClick(Combo1, this, [this] { Combo1_Click(); });
    platform::events::onComboClick(Combo2, this, [this] { Combo2_Click(); });
    Combo1->setCompleter(nullptr);
    Combo2->setCompleter(nullptr);
    const std::pair<QAbstractButton*, void (FrmTerms::*)()> buttons[] = {
        {Command1, &FrmTerms::Command1_Click},   {Command2, &FrmTerms::Command2_Click},
        {Command3, &FrmTerms::Command3_Click},   {Command4, &FrmTerms::Command4_Click},
        {Command5, &FrmTerms::Command5_Click},   {Command6, &FrmTerms::Command6_Click},
        {Command7, &FrmTerms::Command7_Click},   {Command8, &FrmTerms::Command8_Click},
        {Command9, &FrmTerms::Command9_Click},   {Command10, &FrmTerms::Command10_Click},
        {Command11, &FrmTerms::Command11_Click}, {Command12, &FrmTerms::Command12_Click},
        {Command13, &FrmTerms::Command13_Click}, {Command16, &FrmTerms::Command16_Click},
        {Command14, &FrmTerms::Command14_Click}, {Command15, &FrmTerms::Command15_Click},
    };
    for (const auto& [control, handler] : buttons)
        platform::events::onClick(control, this, [this, handler = handler] { (this->*handler)(); });

    setClientTwipsSize(9570, 5625);
    setFixedSingleBorder();
    centerOnScreen();
}

void FrmTerms::Form_Load() {
    WebBrowser1->Navigate("about:blank");
    WebBrowser1->setDesignMode(true);
    WebBrowser1->writePage(QString());
    const QString fontBoxText = Combo1->currentText();
    Combo1->addItems(platform::screenFonts());
    Combo1->setEditText(fontBoxText);
}

void FrmTerms::openTerms(terms::Which which) {
    setCaption(terms::caption(which));
    Show();
    // A file that cannot be read shows an empty document, never the text shown before: OK would
    // otherwise store that text in this file.
    const QString name = terms::fileNameForCaption(caption());
    QString text = files::readTextFile(files::programFile(name)).value_or(QString());
    // OK ends the file with a line break after the document; read back, that break would land
    // inside the body and every OK would add one more.
    if (text.endsWith(QLatin1String("\r\n")))
        text.chop(2);
    else if (text.endsWith(u'\n'))
        text.chop(1);
    WebBrowser1->writePage(text);
    // The seller writes the terms: the keys go to the document. (The window's first focus could
    // not place them there: the browser's view is made as the window shows, after the focus.)
    WebBrowser1->widget()->setFocus();
    tellIfRefused();
}

// A text the design view refuses shows an empty document; OK then stores the file's own text.
void FrmTerms::tellIfRefused() {
    const QString reason =
        platform::Browser::refusalReason(WebBrowser1->writeStatus(), "The terms text", "the design view");
    if (reason.isEmpty()) return;
    platform::MsgBox(reason + " The editor shows it empty; OK keeps the file as it is.",
                     platform::mb::OKOnly | platform::mb::Critical, "Error");
}

// --- formatting bar -----------------------------------------------------------------------------

void FrmTerms::Combo1_Click() { WebBrowser1->ExecCommand("FontName", Combo1->currentText()); }

void FrmTerms::Combo2_Click() { platform::runFontSizeCommand(*WebBrowser1, Combo2->currentText()); }

void FrmTerms::Command1_Click() { WebBrowser1->ExecCommand("Bold"); }
void FrmTerms::Command2_Click() { WebBrowser1->ExecCommand("Italic"); }
void FrmTerms::Command3_Click() { WebBrowser1->ExecCommand("Underline"); }
void FrmTerms::Command4_Click() { WebBrowser1->ExecCommand("InsertHorizontalRule"); }
void FrmTerms::Command5_Click() { platform::runColourCommand(*WebBrowser1, "ForeColor"); }
void FrmTerms::Command6_Click() { WebBrowser1->ExecCommand("Indent"); }
void FrmTerms::Command7_Click() { WebBrowser1->ExecCommand("Outdent"); }
void FrmTerms::Command8_Click() { WebBrowser1->ExecCommand("JustifyLeft"); }
void FrmTerms::Command9_Click() { WebBrowser1->ExecCommand("JustifyCenter"); }
void FrmTerms::Command10_Click() { WebBrowser1->ExecCommand("JustifyRight"); }
void FrmTerms::Command11_Click() { platform::runColourCommand(*WebBrowser1, "BackColor"); }
void FrmTerms::Command12_Click() { WebBrowser1->ExecCommand("Undo"); }
void FrmTerms::Command13_Click() { WebBrowser1->ExecCommand("Redo"); }

void FrmTerms::Command16_Click() {
    WebBrowser1->widget()->setFocus();
    platform::runHyperlinkAction(*WebBrowser1);
}

// --- OK and Cancel ------------------------------------------------------------------------------

void FrmTerms::Command14_Click() {
    // The head blocks go without touching the clipboard: the user's copied text stays there.
    const QString text = terms::removeHeadBlocks(WebBrowser1->DocumentHtml());
    const QString name = terms::fileNameForCaption(caption());
    if (name.isEmpty() || !files::writeTextFile(files::programFile(name), text + "\r\n")) {
        platform::MsgBox("There has been a (28)error, Cannot save file.",
                         platform::mb::OKOnly | platform::mb::Critical, "Error");
        return;
    }
    Hide();
}

void FrmTerms::Command15_Click() { Unload(); }

}  // namespace builder
