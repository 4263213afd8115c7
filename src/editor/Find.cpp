#include "Find.h"

#include "FrmWeb.h"
#include "platform/Desktop.h"
#include "platform/Events.h"
#include "platform/Forms.h"
#include "platform/Ui.h"
#include "shared/PageSurface.h"

namespace editor {

using platform::tw;

QString replaceEveryOccurrence(const QString& text, const QString& what, const QString& with) {
    if (what.isEmpty()) return text;
    QString result = text;
    return result.replace(what, with, Qt::CaseSensitive);
}

namespace {

QComboBox* typedTextBox(QWidget* parent, int left, int top, int width) {
    auto* box = new QComboBox(parent);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);  // its list stays empty
    box->setCompleter(nullptr);
    box->setGeometry(tw(left), tw(top), tw(width), tw(315));
    return box;
}

QPushButton* button(QWidget* parent, const QString& caption, int left, int top, int width, int height) {
    auto* b = new QPushButton(caption, parent);
    b->setGeometry(tw(left), tw(top), tw(width), tw(height));
    b->setAutoDefault(false);
    return b;
}

}  // namespace

Find::Find() {
    setCaption("Find and Sreach");
    QFont small("MS Sans Serif");
    small.setPointSizeF(9.75);

    Label1 = new QLabel("Find what:", client());
    Label1->setGeometry(tw(120), tw(120), tw(930), tw(240));
    text1 = typedTextBox(client(), 1200, 120, 3015);
    Label2 = new QLabel("Replace with:", client());
    Label2->setGeometry(tw(120), tw(1080), tw(1245), tw(255));
    Text2 = typedTextBox(client(), 1440, 1080, 2775);
    Command8 = button(client(), "Find", 120, 480, 1095, 375);
    Command3 = button(client(), "Find Next", 1320, 480, 975, 375);
    Command7 = button(client(), "Replace", 120, 1440, 975, 375);
    Command6 = button(client(), "Replace All", 1200, 1440, 1095, 375);
    Check1 = new QCheckBox("Case sensitive", client());
    Check1->setGeometry(tw(120), tw(2040), tw(2040), tw(240));
    Check2 = new QCheckBox("Whole word only", client());
    Check2->setGeometry(tw(120), tw(2280), tw(2040), tw(240));
    Command5 = button(client(), "Cancel", 3120, 2040, 1095, 495);
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, Label2, Check1, Check2}) w->setFont(small);
    // The stand-in for the design font may be wider: a caption is never cut short.
    for (QLabel* label : {Label1, Label2})
        label->resize(qMax(label->width(), label->sizeHint().width()), label->height());

    // The keyboard starts on "Case sensitive" and goes round in this order.
    QWidget* order[] = {Check1, Check2, Command3, Command5, Command6, Command7, Command8, text1, Text2};
    for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
    Check1->setFocus();

    platform::events::onCheckClick(Check1, this, [this] { Check1_Click(); });
    platform::events::onCheckClick(Check2, this, [this] { Check2_Click(); });
    connect(Command8, &QPushButton::clicked, this, [this] { Command8_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command7, &QPushButton::clicked, this, [this] { Command7_Click(); });
    connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });

    setClientTwipsSize(4320, 2640);
    // A fixed single border: no resizing, only the close box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(size());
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
    shared::PageSurface& page = shared::page();
    // A refusal (preview shown) leaves the page as it was.
    if (!page.insertReplacingAll(replaceEveryOccurrence(page.text(), what, with))) return;
    platform::MsgBox("''" + with + "'' - Done replacing.", platform::mb::OKOnly, "Search");
}

void Find::Command5_Click() { Unload(); }

}  // namespace editor
