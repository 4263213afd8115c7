// Source colouring and the editor's font and background.
#include <QPointer>

#include "editor/FrmWeb.h"
#include "editor/SourceColouring.h"
#include "editor/Wait.h"
#include "files/ProfileFile.h"
#include "platform/Colors.h"
#include "platform/Events.h"
#include "platform/Forms.h"
#include "platform/Ui.h"
#include "shared/Settings.h"
#include "shared/SharedRoutines.h"

namespace editor {

namespace {

// The pause before and after a pass, so that the cover and the Wait window paint.
constexpr double kPassPause = 0.1;

QString boolText(bool on) { return on ? QStringLiteral("True") : QStringLiteral("False"); }

}  // namespace

void FrmWeb::showColouringCover() {
    Picture1->show();
    Picture1->raise();
    platform::Forms::get<Wait>().showNotice();
}

void FrmWeb::hideColouringCover() {
    if (Wait* wait = platform::Forms::find<Wait>()) wait->hide();
    Picture1->hide();
}

void FrmWeb::applyColouredBackground() {
    if (const auto back = storedColour("back", shared::settingsFile())) RichTextBox1->setBackColor(*back);
}

void FrmWeb::wireColouring() {
    designFont = RichTextBox1->font();
    designBackColor = RichTextBox1->backColor();
    designCoverColor = Picture1->backColor();

    platform::events::onClick(munsetfont, this, [this] { munsetfont_Click(); });
    platform::events::onClick(munEBC, this, [this] { munEBC_Click(); });
    platform::events::onClick(munhighlight, this, [this] { munhighlight_Click(); });
    platform::events::onClick(munUNHighlight, this, [this] { munUNHighlight_Click(); });
    platform::events::onClick(munhighlightcolor, this, [this] { munhighlightcolor_Click(); });
}

// One colouring command: the cover and the Wait window up, the first step, a pause, the pass, a
// pause, the cover down and the flag set. The pauses let events in: a second command meanwhile is
// ignored, and nothing more is touched when the program ended during a pause.
void FrmWeb::runColouringCommand(const std::function<void()>& first, const std::function<void()>& pass,
                                 bool coloured) {
    if (RichTextBox1->TextLength() == 0) return;
    if (SSTab1->Tab() != TabEditor) return;
    if (colouring) return;
    colouring = true;
    const QPointer<FrmWeb> self(this);
    showColouringCover();
    first();
    Pause(kPassPause);
    if (!self) return;
    pass();
    Pause(kPassPause);
    if (!self) return;
    hideColouringCover();
    Check1->setChecked(coloured);
    colouring = false;
}

void FrmWeb::munhighlight_Click() { colourSource(); }

void FrmWeb::colourSource() {
    runColouringCommand(
        [this] {
            // The cover keeps its colour: it stands for the editor as it was.
            applyColouredBackground();
        },
        [this] { HighlightSource(); }, true);
}

void FrmWeb::HighlightSource() {
    RichTextBox1->setFocus();
    const int caret = RichTextBox1->SelStart();
    // One bulk pass: the text is never touched, only its colours.
    RichTextBox1->setTextColors(
        highlightRanges(RichTextBox1->Text(), readHighlightColours(shared::settingsFile())));
    RichTextBox1->setSelStart(caret);
    // A pass moves the selection over the text, and a moved selection marks a page that holds
    // text as changed, as when the user moves it: a page coloured after saving asks to be saved.
    if (RichTextBox1->TextLength() > 0) Changed = true;
}

void FrmWeb::munUNHighlight_Click() {
    runColouringCommand([] {},
                        [this] {
                            UnhighlightSource();
                            // The editor's own look: the design values, then whatever [Font] holds
                            // that can be used, so a missing or unusable key never leaves the
                            // coloured background behind.
                            RichTextBox1->setFont(designFont);
                            RichTextBox1->setBackColor(designBackColor);
                            Picture1->setBackColor(designCoverColor);
                            applyFontSettings();
                        },
                        false);
}

void FrmWeb::UnhighlightSource() {
    RichTextBox1->setFocus();
    const int caret = RichTextBox1->SelStart();
    // Every span black over a black text: the whole text black.
    RichTextBox1->clearTextColors(QColor(0, 0, 0));
    RichTextBox1->setSelStart(caret);
    if (RichTextBox1->TextLength() > 0) Changed = true;  // the pass's selection moves, as above
}

void FrmWeb::munsetfont_Click() {
    if (Check1->isChecked()) {
        platform::MsgBox("Please select Editor Unhighlight first.",
                         platform::mb::OKOnly | platform::mb::Information, "Infor");
        return;
    }
    if (SSTab1->Tab() != TabEditor) return;
    const QFont current = RichTextBox1->font();
    const auto chosen = platform::Ui::get().chooseFont(
        {current.family(), current.pointSizeF(), current.bold(), current.italic()});
    if (!chosen) return;
    QFont font = current;
    font.setFamily(chosen->name);
    if (chosen->size > 0) font.setPointSizeF(chosen->size);
    font.setBold(chosen->bold);
    font.setItalic(chosen->italic);
    RichTextBox1->setFont(font);

    // One rewrite: the stored font is never partly an earlier choice. The size is a
    // single-precision number as decimal text: 12, 9.75.
    files::ProfileFile(shared::settingsFile())
        .writeSection("Font", {{"name", chosen->name},
                               {"size", QString::number(static_cast<float>(chosen->size))},
                               {"bold", boolText(chosen->bold)},
                               {"italic", boolText(chosen->italic)}});
}

void FrmWeb::munEBC_Click() {
    if (SSTab1->Tab() != TabEditor) return;
    const auto chosen = platform::Ui::get().chooseColor();
    if (!chosen) return;
    RichTextBox1->setBackColor(*chosen);
    Picture1->setBackColor(*chosen);
    WriteINI("Font", "BG", QString::number(platform::toColorValue(RichTextBox1->backColor())),
             shared::settingsFile());
}

}  // namespace editor
