/*
 * Offers the two list dialogs as two buttons. Each button shows the form that Forms::get returns
 * for its dialog's type, then unloads this chooser, so once a dialog is open the chooser is gone.
 */
#include "designers/FrmListChoose.h"

#include "designers/FrmList.h"
#include "designers/FrmList2.h"
#include "platform/Controls.h"
#include "platform/Events.h"
#include "platform/Forms.h"

namespace designers {

FrmListChoose::FrmListChoose() {
    setCaption("Which you wish to choose ?");
    Command1 = platform::controls::button(client(), "List Properties", 240, 120, 3015, 495);
    Command2 = platform::controls::button(client(), "List Special Character Properties", 240, 720, 3015, 495);
    platform::events::onClick(Command1, this, [this] { Command1_Click(); });
    platform::events::onClick(Command2, this, [this] { Command2_Click(); });
    setTabOrder({Command1, Command2});
    setFirstFocus(Command1);
    setClientTwipsSize(3525, 1380);
    centerOnScreen();
}

void FrmListChoose::Command1_Click() {
    platform::Forms::get<FrmList>().Show();
    Unload();
}

void FrmListChoose::Command2_Click() {
    platform::Forms::get<FrmList2>().Show();
    Unload();
}

}  // namespace designers
