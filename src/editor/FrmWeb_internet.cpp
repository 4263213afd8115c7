// The " Internet" tab: a small web browser with an address list and a home page.
#include "editor/FrmWeb.h"
#include "platform/Events.h"
#include "platform/Ui.h"
#include "shared/Settings.h"
#include "shared/SharedRoutines.h"

namespace editor {

namespace {

QStringList listItems(const QComboBox* combo) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
    return items;
}

// Nothing to open: an empty address would only leave the browser waiting for a page that never comes.
void navigateTo(platform::Browser* browser, const QString& address) {
    if (!address.trimmed().isEmpty()) browser->Navigate(address);
}

}  // namespace

void FrmWeb::wireInternet() {
    // Typing in the address box completes nothing of its own.
    Combo3->setCompleter(nullptr);
    platform::events::onComboClick(Combo3, this, [this] { Combo3_Click(); });
    // Enter may reach the box or its line edit, depending on which holds the focus.
    const auto keyPress = [this](int& keyAscii) { Combo3_KeyPress(keyAscii); };
    platform::events::onKeyPress(Combo3, keyPress);
    platform::events::onKeyPress(Combo3->lineEdit(), keyPress);

    const auto on = [this](auto* control, void (FrmWeb::*handler)()) {
        platform::events::onClick(control, this, [this, handler] { (this->*handler)(); });
    };
    on(Command14, &FrmWeb::Command14_Click);
    on(Command15, &FrmWeb::Command15_Click);
    on(Command17, &FrmWeb::Command17_Click);
    on(Command18, &FrmWeb::Command18_Click);
    on(Command19, &FrmWeb::Command19_Click);
    on(Command20, &FrmWeb::Command20_Click);
    on(munback, &FrmWeb::munback_Click);
    on(munforward, &FrmWeb::munforward_Click);
    on(munstop, &FrmWeb::munstop_Click);
    on(munrefresh, &FrmWeb::munrefresh_Click);
    on(musmallest, &FrmWeb::musmallest_Click);
    on(musmaller, &FrmWeb::musmaller_Click);
    on(mumedium, &FrmWeb::mumedium_Click);
    on(mularger, &FrmWeb::mularger_Click);
    on(mulargest, &FrmWeb::mulargest_Click);
    on(muoptions, &FrmWeb::muoptions_Click);
    on(muaddressclear, &FrmWeb::muaddressclear_Click);

    connect(WebBrowser2, &platform::Browser::StatusTextChange, this,
            [this](const QString& text) { WebBrowser2_StatusTextChange(text); });
    connect(WebBrowser2, &platform::Browser::ProgressChange, this,
            [this](int progress, int progressMax) { WebBrowser2_ProgressChange(progress, progressMax); });
}

void FrmWeb::Combo3_Click() { navigateTo(WebBrowser2, Combo3->currentText()); }

void FrmWeb::Combo3_KeyPress(int& keyAscii) {
    if (keyAscii != 13) return;
    keyAscii = 0;
    goToAddress();
}

void FrmWeb::Command14_Click() { goToAddress(); }

// An address typed for the first time joins the list (exactly as typed) and the list file.
void FrmWeb::goToAddress() {
    const QString address = Combo3->currentText();
    int found = -1;
    for (int i = 0; i < Combo3->count() && found < 0; ++i)
        if (Combo3->itemText(i) == address) found = i;
    if (found < 0) {
        Combo3->addItem(address);
        Combo3->setCurrentIndex(Combo3->count() - 1);
        navigateTo(WebBrowser2, Combo3->currentText());
        SaveListToFile(addressListFile(), listItems(Combo3));
        return;
    }
    // The item equals the text, so making it current opens the same address: one navigation.
    Combo3->setCurrentIndex(found);
    navigateTo(WebBrowser2, Combo3->currentText());
}

void FrmWeb::Command15_Click() {
    Combo3->setEditText(ReadINI("internet", "home", shared::settingsFile()));
    navigateTo(WebBrowser2, Combo3->currentText());
}

void FrmWeb::Command17_Click() { WebBrowser2->GoBack(); }
void FrmWeb::Command18_Click() { WebBrowser2->GoForward(); }
void FrmWeb::Command19_Click() { WebBrowser2->Stop(); }
void FrmWeb::Command20_Click() { WebBrowser2->Refresh(); }

// The View menu acts on the Internet browser only while its tab is shown.
void FrmWeb::munback_Click() {
    if (SSTab1->Tab() == TabInternet) WebBrowser2->GoBack();
}
void FrmWeb::munforward_Click() {
    if (SSTab1->Tab() == TabInternet) WebBrowser2->GoForward();
}
void FrmWeb::munstop_Click() {
    if (SSTab1->Tab() == TabInternet) WebBrowser2->Stop();
}
void FrmWeb::munrefresh_Click() {
    if (SSTab1->Tab() == TabInternet) WebBrowser2->Refresh();
}

void FrmWeb::musmallest_Click() { setTextSize(0); }
void FrmWeb::musmaller_Click() { setTextSize(1); }
void FrmWeb::mumedium_Click() { setTextSize(2); }
void FrmWeb::mularger_Click() { setTextSize(3); }
void FrmWeb::mulargest_Click() { setTextSize(4); }

void FrmWeb::setTextSize(int level) {
    // The preview keeps its size. A browser that cannot take the level now is left as it is, and
    // when neither takes it the check mark stays where it was.
    const bool designTook = WebBrowser1->setZoomLevel(level);
    const bool internetTook = WebBrowser2->setZoomLevel(level);
    if (designTook || internetTook) textSize = level;
    QAction* items[] = {musmallest, musmaller, mumedium, mularger, mulargest};
    for (int i = 0; i < 5; ++i) items[i]->setChecked(i == textSize);
}

void FrmWeb::muoptions_Click() {
    const QString ini = shared::settingsFile();
    const QString answer = platform::InputBox("Enter the Internet Address for home page.", "Home Page",
                                              ReadINI("internet", "home", ini));
    if (answer.isEmpty() || answer == "http://") return;
    WriteINI("internet", "home", answer, ini);
}

void FrmWeb::muaddressclear_Click() {
    const int answer = platform::MsgBox("Are you sure you wish clear the address list ?",
                                        platform::mb::YesNo | platform::mb::Information, "Information");
    if (answer != platform::mb::Yes) return;
    Combo3->clear();
    Combo3->setEditText(QString());
    SaveListToFile(addressListFile(), {});
}

void FrmWeb::WebBrowser2_StatusTextChange(const QString& text) { Label1->setText(text.trimmed()); }

void FrmWeb::WebBrowser2_ProgressChange(int progress, int progressMax) {
    if (progressMax > 0) {
        ProgressBar1->setMaximum(progressMax);
        ProgressBar1->setValue(progress);
    } else {
        ProgressBar1->setValue(0);
    }
}

}  // namespace editor
