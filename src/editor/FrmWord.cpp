/*
 * Keeps a list of quick words that the user types into the text box, adds to the list, and then
 * either inserts into the editor at the caret or copies to the clipboard. The list is read from
 * Quick.ini in Form_Load. Add, Delete and Delete All each write the whole list back; Enter only
 * adds it. Delete and the item walk run window events between items, so busy_ blocks a second
 * walk, and a QPointer tells whether the window was destroyed meanwhile. The close box's state is
 * kept in the settings under "Quickword"/"chk" and decides whether the window unloads after a word
 * is used.
 */
#include "editor/FrmWord.h"

#include <QPointer>

#include "files/ProgramFolder.h"
#include "platform/Controls.h"
#include "platform/Delivery.h"
#include "platform/Events.h"
#include "platform/Forms.h"
#include "platform/Ui.h"
#include "shared/Settings.h"
#include "shared/SharedRoutines.h"

namespace editor {

namespace controls = platform::controls;
namespace events = platform::events;

QString FrmWord::listFile() { return files::programFile("Quick.ini"); }

FrmWord::FrmWord() {
    setCaption("Quick-Word");

    Text1 = controls::greyGround(controls::textBox(client(), 120, 600, 4215, 285));
    Command1 = controls::button(client(), "Add", 120, 120, 855, 375);
    List1 = controls::greyGround(controls::listBox(client(), 120, 960, 4215, 2205));
    Command2 = controls::button(client(), "Delete", 2280, 120, 975, 375);
    Command3 = controls::button(client(), "Delete All", 3360, 120, 975, 375);
    Command4 = controls::button(client(), "Add Editor", 1080, 3600, 975, 375);
    Command5 = controls::button(client(), "Cancel", 3360, 3600, 975, 375);
    Command6 = controls::button(client(), "Copy", 120, 3600, 855, 375);
    Check1 = controls::checkBox(client(), "Close when select copy or add editor.", 120, 3240, 3015, 255);
    // Ticked before the stored setting is read, so a missing or unreadable setting leaves it
    // ticked.
    Check1->setChecked(true);

    setTabOrder({Text1, Command1, List1, Command2, Command3, Command4, Command5, Command6, Check1});
    setFirstFocus(Text1);

    events::onClick(Command1, this, [this] { Command1_Click(); });
    events::onKeyPress(Text1, [this](int& keyAscii) { Text1_KeyPress(keyAscii); });
    events::onClick(Command2, this, [this] { Command2_Click(); });
    events::onClick(Command3, this, [this] { Command3_Click(); });
    events::onClick(Command4, this, [this] { Command4_Click(); });
    events::onClick(Command5, this, [this] { Command5_Click(); });
    events::onClick(Command6, this, [this] { Command6_Click(); });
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
    if (const auto ticked = shared::storedTick("Quickword", "chk")) Check1->setChecked(*ticked);
    // Connected after loading: reading the setting writes nothing back.
    platform::events::onCheckClick(Check1, this, [this] { Check1_Click(); });
}

void FrmWord::saveList() {
    QStringList items;
    for (int i = 0; i < List1->count(); ++i) items << List1->item(i)->text();
    SaveListToFile(listFile(), items);
}

void FrmWord::Command1_Click() {
    // An empty text box adds nothing here, unlike Enter.
    if (Text1->text().isEmpty()) return;
    List1->addItem(Text1->text());
    Text1->clear();
    saveList();
}

// Enter adds the text (even empty) to the list without saving it; the next Add or Delete does.
void FrmWord::Text1_KeyPress(int& keyAscii) {
    // Only Enter (code 13) is handled; every other key passes unchanged.
    if (keyAscii != 13) return;
    keyAscii = 0;
    List1->addItem(Text1->text());
    Text1->clear();
}

void FrmWord::Command2_Click() {
    // Blocks a second walk started from events that DoEvents lets through.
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
    // The index advances only past kept items. For A, B, C with A and B chosen: A goes, B moves to
    // 0 and goes, C moves to 0, is kept, and i becomes 1.
    for (int i = 0; i < List1->count();) {
        if (chosen.contains(List1->item(i)))
            delete List1->takeItem(i);  // the next item moves into this place
        else
            ++i;
        DoEvents();
        // If the window was destroyed during DoEvents, nothing more is touched. The list is then
        // not saved.
        if (!self) return;
    }
    busy_ = false;
    // The file is written once, after the whole walk.
    saveList();
}

void FrmWord::Command3_Click() {
    if (platform::MsgBox("Are you sure you wish delete all ?",
                         platform::mb::YesNo | platform::mb::Information, "Information") != platform::mb::Yes)
        return;
    // No busy_ check here: Delete All clears and saves at once.
    List1->clear();
    saveList();
}

template <class Use>
void FrmWord::useSelectedItem(Use use) {
    if (busy_) return;
    QPointer<FrmWord> self(this);
    busy_ = true;
    // Only the first selected item is used. Events run only while unselected items are passed.
    for (int i = 0; i < List1->count(); ++i) {
        QListWidgetItem* item = List1->item(i);
        if (item->isSelected()) {
            // A failed use leaves the item selected and the window open; busy_ is reset below.
            if (!use(item->text())) break;
            item->setSelected(false);
            busy_ = false;
            // busy_ is cleared first, because the window may be unloaded right after.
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
        [](const QString& word) { return platform::deliverFragment(word, platform::Deliver::AtCaret); });
}

void FrmWord::Command6_Click() { copySelectedWord(); }
void FrmWord::List1_DblClick() { copySelectedWord(); }

void FrmWord::copySelectedWord() {
    useSelectedItem(
        [](const QString& word) { return platform::deliverFragment(word, platform::Deliver::ToClipboard); });
}

// Each click stores the new state; Form_Load connects this only after reading the setting.
void FrmWord::Check1_Click() { shared::storeTick("Quickword", "chk", Check1->isChecked()); }

void FrmWord::Command5_Click() { Unload(); }

}  // namespace editor
