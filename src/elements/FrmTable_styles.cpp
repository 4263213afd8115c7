// Saved table styles: Table.ini holds one section per title, Table2.ini lists the titles.
#include <QAbstractItemView>
#include <QLineEdit>
#include <QScrollBar>

#include "elements/FrmAutoColor.h"
#include "elements/FrmTable.h"
#include "files/ProfileFile.h"
#include "platform/AlignButtons.h"
#include "platform/Colors.h"
#include "platform/Forms.h"
#include "platform/Ui.h"
#include "shared/SharedRoutines.h"

namespace elements {

namespace mb = platform::mb;

namespace {

QStringList comboItems(const QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
    return items;
}

}  // namespace

TableStyle FrmTable::currentStyle() const {
    TableStyle s;
    s.borderColor = platform::toColorValue(TrioA->color());
    s.background = platform::toColorValue(TrioH->color());
    s.border = Combo2->text();
    s.spacing = Combo4->text();
    s.padding = Combo3->text();
    s.tableHeight = Combo8->text();
    s.tableWidth = Combo9->text();
    s.tableAlign = platform::checkedAlign(Option4, Option5, Option6);
    s.cellColor = platform::toColorValue(TrioI->color());
    s.fontColor = platform::toColorValue(TrioG->color());
    s.cellHeight = TxHei->text();
    s.cellWidth = TxWid->text();
    s.face = Combo7->currentText();
    s.sizeText = Combo6->currentText();
    s.bold = chkBold->isChecked();
    s.italic = chkItalic->isChecked();
    s.underline = chkUnderline->isChecked();
    s.cellAlign = platform::checkedAlign(Option1, Option2, Option3);
    s.autoColor1 = rows_.rowColors().first;
    s.autoColor2 = rows_.rowColors().second;
    s.twoColors = Check1->isChecked();
    s.borderColorOn = ChkNoB->isChecked();
    return s;
}

void FrmTable::Command7_Click() {
    const QString title = platform::InputBox("Enter the title.", "Save Title", QString());
    if (title.isEmpty()) return;
    // A title must come back as itself from both files: it names a section and a list line.
    if (!IsUsableStyleTitle(title)) {
        platform::MsgBox("A title cannot be blank or hold \"[\", \"]\" or a line break.",
                         mb::OKOnly | mb::Information, "Error");
        return;
    }
    // Listed as typed, blanks and all, so that a pick gives the typed title back; the load finds
    // its section all the same, since the file matches section names without the blanks around
    // them. The list matches titles the same way, so one style is never listed twice.
    const bool listed = files::indexOfProfileName(comboItems(Combo1), title) >= 0;
    if (listed && platform::MsgBox("[ " + title + " ] - already exists.\r\nDo you want to replace it ?",
                                   mb::YesNo | mb::Information, "Information") != mb::Yes)
        return;
    if (!saveStyle(title, listed))
        platform::MsgBox("There has been an error, Cannot save file.", mb::OKOnly | mb::Critical, "Error");
}

bool FrmTable::saveStyle(const QString& title, bool listed) {
    // The title is listed only once its keys are all written, in one rewrite of the file.
    if (!files::ProfileFile(styleFile()).writeSection(title, currentStyle().keys())) return false;
    if (listed) return true;
    QStringList titles = comboItems(Combo1);
    titles << title;
    if (!SaveListToFile(titleListFile(), titles)) return false;
    Combo1->addItem(title);
    Combo1->setEditText(title);
    Combo1->lineEdit()->setCursorPosition(0);
    return true;
}

void FrmTable::Combo1_Click() {
    const QString title = Combo1->currentText();
    Combo1->lineEdit()->setCursorPosition(0);  // a long title shows from its start
    const QString file = styleFile();
    const auto read = [&](const char* key) { return ReadINI(title, key, file); };
    const auto loadColor = [&](const char* key, platform::ColorSet* set) {
        if (const std::optional<ColorValue> value = StoredColor(read(key)))
            set->setColorAndSliders(platform::toQColor(*value));
    };
    const auto loadCheck = [&](const char* key, QAbstractButton* box) {
        if (const std::optional<bool> on = StoredTick(read(key))) box->setChecked(*on);
    };

    loadColor("Borde", TrioA);
    loadColor("BGC", TrioH);
    Combo2->setText(read("Border"));
    Combo4->setText(read("Cell_S"));
    Combo3->setText(read("Cell_P"));
    Combo8->setText(read("Theight"));
    Combo9->setText(read("Twidth"));
    if (const std::optional<shared::Align> align = StoredAlign(read("TLCR")))
        platform::checkAlign(*align, Option4, Option5, Option6);
    loadColor("Cell", TrioI);
    loadColor("Font", TrioG);
    TxHei->setText(read("Fheight"));
    TxWid->setText(read("Fwidth"));
    Combo7->setEditText(read("FontFace"));
    Combo6->setEditText(read("Fontsize"));
    loadCheck("Bold", chkBold);
    loadCheck("Italic", chkItalic);
    loadCheck("Underline", chkUnderline);
    if (const std::optional<shared::Align> align = StoredAlign(read("FLCR")))
        platform::checkAlign(*align, Option1, Option2, Option3);
    // Only colour codes: these texts go into every cell's markup.
    TableRows::RowColors rowColors = rows_.rowColors();
    if (const std::optional<QString> code = StoredAutoColor(read("TxtAuto"))) rowColors.first = *code;
    if (const std::optional<QString> code = StoredAutoColor(read("TxtAuto2"))) rowColors.second = *code;
    rows_.setRowColors(rowColors);
    loadCheck("Check1", Check1);

    FrmAutoColor& twoColors = platform::Forms::get<FrmAutoColor>();
    twoColors.setColors({platform::toQColor(HtmlToColor(rowColors.first)),
                         platform::toQColor(HtmlToColor(rowColors.second))});
    twoColors.Hide();

    loadCheck("Checkborder", ChkNoB);
    reformatRows();
}

}  // namespace elements
