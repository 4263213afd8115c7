// Saved table styles: Table.ini holds one section per title, Table2.ini lists the titles.
#include <QAbstractItemView>
#include <QLineEdit>
#include <QScrollBar>

#include "elements/FrmAutoColor.h"
#include "elements/FrmTable.h"
#include "platform/AlignButtons.h"
#include "platform/Colors.h"
#include "platform/Forms.h"
#include "platform/ProfileFile.h"
#include "platform/Ui.h"
#include "shared/SharedRoutines.h"

namespace elements {

namespace mb = platform::mb;

namespace {

ColorValue swatchValue(const QLabel* swatch) { return platform::toColorValue(platform::swatchColor(swatch)); }

QStringList comboItems(const QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
    return items;
}

}  // namespace

TableStyle FrmTable::currentStyle() const {
    TableStyle s;
    s.borderColor = swatchValue(BColor1);
    s.background = swatchValue(TbColor1);
    s.border = Combo2->text();
    s.spacing = Combo4->text();
    s.padding = Combo3->text();
    s.tableHeight = Combo8->text();
    s.tableWidth = Combo9->text();
    s.tableAlign = platform::checkedAlign(Option4, Option5, Option6);
    s.cellColor = swatchValue(TbColor2);
    s.fontColor = swatchValue(FColor1);
    s.cellHeight = TxHei->text();
    s.cellWidth = TxWid->text();
    s.face = Combo7->currentText();
    s.sizeText = Combo6->currentText();
    s.bold = chkBold->isChecked();
    s.italic = chkItalic->isChecked();
    s.underline = chkUnderline->isChecked();
    s.cellAlign = platform::checkedAlign(Option1, Option2, Option3);
    s.autoColor1 = TxtAuto->text();
    s.autoColor2 = TxtAuto2->text();
    s.twoColors = Check1->isChecked();
    s.borderColorOn = ChkNoB->isChecked();
    return s;
}

void FrmTable::Command7_Click() {
    const QString answer = platform::InputBox("Enter the title.", "Save Title", QString());
    if (answer.isEmpty()) return;
    // A title must come back as itself from both files: it names a section and a list line.
    if (!IsUsableStyleTitle(answer)) {
        platform::MsgBox("A title cannot be blank or hold \"[\", \"]\" or a line break.",
                         mb::OKOnly | mb::Information, "Error");
        return;
    }
    const QString title = answer.trimmed();
    // Sections match without regard to case, so the list does too.
    const bool listed = comboItems(Combo1).contains(title, Qt::CaseInsensitive);
    if (listed && platform::MsgBox("[ " + title + " ] - already exists.\r\nDo you want to replace it ?",
                                   mb::YesNo | mb::Information, "Information") != mb::Yes)
        return;
    if (!saveStyle(title, listed))
        platform::MsgBox("There has been an error, Cannot save file.", mb::OKOnly | mb::Critical, "Error");
}

bool FrmTable::saveStyle(const QString& title, bool listed) {
    const platform::ProfileFile file(styleFile());
    for (const auto& [key, value] : currentStyle().keys())
        if (!file.write(title, key, value)) return false;
    if (listed) return true;
    QStringList titles = comboItems(Combo1);
    titles << title;
    if (!SaveListToFile(titleListFile(), titles)) return false;
    Combo1->addItem(title);
    fitStyleList();
    Combo1->setEditText(title);
    Combo1->lineEdit()->setCursorPosition(0);
    return true;
}

// The style box is narrow: its list opens wide enough to show every title whole.
void FrmTable::fitStyleList() {
    QAbstractItemView* list = Combo1->view();
    list->setMinimumWidth(list->sizeHintForColumn(0) + list->verticalScrollBar()->sizeHint().width() +
                          2 * list->frameWidth());
}

void FrmTable::Combo1_Click() {
    const QString title = Combo1->currentText();
    Combo1->lineEdit()->setCursorPosition(0);  // a long title shows from its start
    const QString file = styleFile();
    const auto read = [&](const char* key) { return ReadINI(title, key, file); };
    const auto loadColor = [&](const char* key, QLabel* swatch, platform::ColorSliderTrio* set) {
        if (const std::optional<ColorValue> value = StoredColor(read(key))) {
            const QColor color = platform::toQColor(*value);
            platform::setSwatchColor(swatch, color);
            set->setSliders(color);
        }
    };
    const auto loadCheck = [&](const char* key, QAbstractButton* box) {
        if (const std::optional<bool> on = StoredTick(read(key))) box->setChecked(*on);
    };

    loadColor("Borde", BColor1, setA);
    loadColor("BGC", TbColor1, setH);
    Combo2->setText(read("Border"));
    Combo4->setText(read("Cell_S"));
    Combo3->setText(read("Cell_P"));
    Combo8->setText(read("Theight"));
    Combo9->setText(read("Twidth"));
    if (const std::optional<Align> align = StoredAlign(read("TLCR")))
        platform::checkAlign(*align, Option4, Option5, Option6);
    loadColor("Cell", TbColor2, setI);
    loadColor("Font", FColor1, setG);
    TxHei->setText(read("Fheight"));
    TxWid->setText(read("Fwidth"));
    Combo7->setEditText(read("FontFace"));
    Combo6->setEditText(read("Fontsize"));
    loadCheck("Bold", chkBold);
    loadCheck("Italic", chkItalic);
    loadCheck("Underline", chkUnderline);
    if (const std::optional<Align> align = StoredAlign(read("FLCR")))
        platform::checkAlign(*align, Option1, Option2, Option3);
    // Only colour codes: these texts go into every cell's markup.
    if (const std::optional<QString> code = StoredAutoColor(read("TxtAuto"))) TxtAuto->setText(*code);
    if (const std::optional<QString> code = StoredAutoColor(read("TxtAuto2"))) TxtAuto2->setText(*code);
    loadCheck("Check1", Check1);

    FrmAutoColor& twoColors = platform::Forms::get<FrmAutoColor>();
    const QColor first = platform::toQColor(HtmlToColor(TxtAuto->text()));
    platform::setSwatchColor(twoColors.BColor1, first);
    twoColors.setA->setSliders(first);
    const QColor second = platform::toQColor(HtmlToColor(TxtAuto2->text()));
    platform::setSwatchColor(twoColors.TbColor1, second);
    twoColors.setH->setSliders(second);
    twoColors.Hide();

    loadCheck("Checkborder", ChkNoB);
    Command9->click();
}

}  // namespace elements
