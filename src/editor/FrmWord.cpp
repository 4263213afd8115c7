#include "FrmWord.h"

#include <QPointer>

#include "shared/PageSurface.h"
#include "platform/Desktop.h"
#include "platform/Events.h"
#include "platform/Forms.h"
#include "platform/ProgramFolder.h"
#include "platform/Ui.h"
#include "shared/SharedRoutines.h"

namespace editor {

using platform::tw;

namespace {

const QColor kLightGrey(224, 224, 224);

QPushButton* button(QWidget* parent, const QString& caption, int left, int top, int width) {
    auto* b = new QPushButton(caption, parent);
    b->setGeometry(tw(left), tw(top), tw(width), tw(375));
    b->setAutoDefault(false);
    return b;
}

void setGreyBase(QWidget* w) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, kLightGrey);
    w->setPalette(p);
}

}  // namespace

QString FrmWord::listFile() { return platform::programFile("Quick.ini"); }

FrmWord::FrmWord() {
    setCaption("Quick-Word");

    Text1 = new QLineEdit(client());
    Text1->setGeometry(tw(120), tw(600), tw(4215), tw(285));
    setGreyBase(Text1);
    Command1 = button(client(), "Add", 120, 120, 855);
    List1 = new QListWidget(client());
    List1->setGeometry(tw(120), tw(960), tw(4215), tw(2205));
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    setGreyBase(List1);
    Command2 = button(client(), "Delete", 2280, 120, 975);
    Command3 = button(client(), "Delete All", 3360, 120, 975);
    Command4 = button(client(), "Add Editor", 1080, 3600, 975);
    Command5 = button(client(), "Cancel", 3360, 3600, 975);
    Command6 = button(client(), "Copy", 120, 3600, 855);
    Check1 = new QCheckBox("Close when select copy or add editor.", client());
    Check1->setGeometry(tw(120), tw(3240), tw(3015), tw(255));
    Check1->setChecked(true);
    // The stand-in for the design font may be wider: the caption is never cut short.
    Check1->resize(qMax(Check1->width(), Check1->sizeHint().width()), Check1->height());

    QWidget* order[] = {Text1, Command1, List1, Command2, Command3, Command4, Command5, Command6, Check1};
    for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
    Text1->setFocus();

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    platform::events::onKeyPress(Text1, [this](int& keyAscii) { Text1_KeyPress(keyAscii); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
    connect(List1, &QListWidget::itemDoubleClicked, this, [this] { List1_DblClick(); });

    setClientTwipsSize(4440, 4035);
    setFixedSingleBorder();
    centerOnScreen();
}

void FrmWord::Form_Load() {
    QStringList words;
    LoadListFromFile(listFile(), words);
    List1->addItems(words);
    // Only a stored 1 or 0 counts; anything else leaves the box ticked.
    bool numeric = false;
    const int stored = ReadINI("Quickword", "chk", platform::programFile("web.ini")).toInt(&numeric);
    if (numeric && (stored == 0 || stored == 1)) Check1->setChecked(stored == 1);
    // Connected after loading: reading the setting writes nothing back.
    platform::events::onCheckClick(Check1, this, [this] { Check1_Click(); });
}

void FrmWord::saveList() {
    QStringList items;
    for (int i = 0; i < List1->count(); ++i) items << List1->item(i)->text();
    SaveListToFile(listFile(), items);
}

void FrmWord::Command1_Click() {
    if (Text1->text().isEmpty()) return;
    List1->addItem(Text1->text());
    Text1->clear();
    saveList();
}

// Enter adds the text (even empty) to the list without saving it; the next Add or Delete does.
void FrmWord::Text1_KeyPress(int& keyAscii) {
    if (keyAscii != 13) return;
    keyAscii = 0;
    List1->addItem(Text1->text());
    Text1->clear();
}

void FrmWord::Command2_Click() {
    if (busy_) return;
    if (List1->selectedItems().isEmpty()) {
        platform::MsgBox("No items selected.", platform::mb::OKOnly | platform::mb::Critical,
                         "Error: No items selected.");
        return;
    }
    if (platform::MsgBox("Are you sure you wish delete it ?", platform::mb::YesNo | platform::mb::Information,
                         "Information") != platform::mb::Yes)
        return;
    QPointer<FrmWord> self(this);
    busy_ = true;
    // Taken before the walk: removing the current item makes the list select the next one, which
    // the user never chose.
    const QList<QListWidgetItem*> chosen = List1->selectedItems();
    for (int i = 0; i < List1->count();) {
        if (chosen.contains(List1->item(i)))
            delete List1->takeItem(i);  // the next item moves into this place
        else
            ++i;
        DoEvents();
        if (!self) return;
    }
    busy_ = false;
    saveList();
}

void FrmWord::Command3_Click() {
    if (platform::MsgBox("Are you sure you wish delete all ?",
                         platform::mb::YesNo | platform::mb::Information, "Information") != platform::mb::Yes)
        return;
    List1->clear();
    saveList();
}

template <class Use>
void FrmWord::useSelectedItem(Use use) {
    if (busy_) return;
    QPointer<FrmWord> self(this);
    busy_ = true;
    for (int i = 0; i < List1->count(); ++i) {
        QListWidgetItem* item = List1->item(i);
        if (item->isSelected()) {
            if (!use(item->text())) break;
            item->setSelected(false);
            busy_ = false;
            if (Check1->isChecked()) Unload();
            return;
        }
        DoEvents();
        if (!self) return;
    }
    busy_ = false;
}

void FrmWord::Command4_Click() {
    // Refused (with its message) while the design view is shown, whose HTML would overwrite it.
    useSelectedItem(
        [](const QString& word) { return shared::page().insertAtCaret(word); });
}

void FrmWord::Command6_Click() {
    useSelectedItem([](const QString& word) {
        platform::ClipboardClear();
        platform::ClipboardSetText(word);
        return true;
    });
}

void FrmWord::List1_DblClick() { Command6_Click(); }

void FrmWord::Check1_Click() {
    WriteINI("Quickword", "chk", Check1->isChecked() ? "1" : "0", platform::programFile("web.ini"));
}

void FrmWord::Command5_Click() { Unload(); }

}  // namespace editor
