#include "editor/Find.h"

#include "editor/FrmWeb.h"
#include "platform/Controls.h"
#include "platform/Desktop.h"
#include "platform/Events.h"
#include "platform/Forms.h"
#include "platform/Ui.h"
#include "shared/PageSurface.h"

namespace editor {

namespace controls = platform::controls;

QString replaceEveryOccurrence(const QString& text, const QString& what, const QString& with) {
    if (what.isEmpty()) return text;
    QString result = text;
    return result.replace(what, with, Qt::CaseSensitive);
}

Find::Find() {
    setCaption("Find and Sreach");
    QFont small("MS Sans Serif");
    small.setPointSizeF(9.75);

    Label1 = controls::label(client(), "Find what:", 120, 120, 930, 240);
    text1 = controls::typedCombo(client(), 1200, 120, 3015);
    Label2 = controls::label(client(), "Replace with:", 120, 1080, 1245, 255);
    Text2 = controls::typedCombo(client(), 1440, 1080, 2775);
    Command8 = controls::button(client(), "Find", 120, 480, 1095, 375);
    Command3 = controls::button(client(), "Find Next", 1320, 480, 975, 375);
    Command7 = controls::button(client(), "Replace", 120, 1440, 975, 375);
    Command6 = controls::button(client(), "Replace All", 1200, 1440, 1095, 375);
    Check1 = controls::checkBox(client(), "Case sensitive", 120, 2040, 2040, 240);
    Check2 = controls::checkBox(client(), "Whole word only", 120, 2280, 2040, 240);
    Command5 = controls::button(client(), "Cancel", 3120, 2040, 1095, 495);
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, Label2, Check1, Check2}) w->setFont(small);
    // The stand-in for the design font may be wider: a caption is never cut short.
    for (QLabel* label : {Label1, Label2}) controls::fitCaption(label);

    // The keyboard starts on "Case sensitive" and goes round in this order.
    setTabOrder({Check1, Check2, Command3, Command5, Command6, Command7, Command8, text1, Text2});
    setFirstFocus(Check1);

    platform::events::onCheckClick(Check1, this, [this] { Check1_Click(); });
    platform::events::onCheckClick(Check2, this, [this] { Check2_Click(); });
    platform::events::onClick(Command8, this, [this] { Command8_Click(); });
    platform::events::onClick(Command3, this, [this] { Command3_Click(); });
    platform::events::onClick(Command7, this, [this] { Command7_Click(); });
    platform::events::onClick(Command6, this, [this] { Command6_Click(); });
    platform::events::onClick(Command5, this, [this] { Command5_Click(); });

    setClientTwipsSize(4320, 2640);
    setFixedSingleBorder();
    centerOnScreen();
}

void Find::Form_Load() { platform::StayOnTop(this); }

void Find::Check1_Click() {
    text1->setFocus();
    CaseOption = Check1->isChecked() ? 4 : 0;
}

void Find::Check2_Click() {
    text1->setFocus();
    WordOption = Check2->isChecked() ? 2 : 0;
}

void Find::showMainWindow() {
    // The main window comes forward to show the match; this window stays on top of it.
    FrmWeb& web = platform::Forms::get<FrmWeb>();
    web.raise();
    web.activateWindow();
    shared::page().focusSource();
}

int Find::search(bool reportMissing) {
    const QString what = text1->currentText();
    // A start beyond the end of a text that has since become shorter simply finds nothing.
    const int found = shared::page().find(what, SearchStart, CaseOption != 0, WordOption != 0);
    if (found < 0 && reportMissing)
        platform::MsgBox("'" + what + "' cannot be found.", platform::mb::OKOnly | platform::mb::Exclamation,
                         "Not found");
    return found;
}

void Find::Command8_Click() {
    showMainWindow();
    if (text1->currentText().isEmpty()) return;
    search(true);
}

void Find::Command3_Click() {
    showMainWindow();
    if (text1->currentText().isEmpty()) return;
    const int found = search(true);
    if (found >= 0) SearchStart = found + 1;
}

void Find::Command7_Click() {
    if (text1->currentText().isEmpty() || Text2->currentText().isEmpty()) return;
    if (shared::page().selLength() == 0) return;
    // Whatever is selected is replaced, match or not; a refusal (preview shown) stops here.
    if (!shared::page().insertAtCaret(Text2->currentText())) return;
    search(false);
}

void Find::Command6_Click() {
    const QString what = text1->currentText();
    const QString with = Text2->currentText();
    if (what.isEmpty() || with.isEmpty()) return;
    const auto replace = [&](const QString& source) { return replaceEveryOccurrence(source, what, with); };
    // A refusal (preview shown) leaves the page as it was.
    if (!shared::page().insertReplacingAll(replace)) return;
    platform::MsgBox("''" + with + "'' - Done replacing.", platform::mb::OKOnly, "Search");
}

void Find::Command5_Click() { Unload(); }

}  // namespace editor
