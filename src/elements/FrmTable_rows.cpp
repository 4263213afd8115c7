// The rows of the table designer: adding and clearing them, the table rebuild, re-formatting,
// the alternating colours, reading a cell's format back, and which clicks select which rows.
#include "elements/FrmTable.h"
#include "platform/AlignButtons.h"
#include "platform/Colors.h"
#include "platform/Ui.h"
#include "shared/SharedRoutines.h"

namespace elements {

namespace mb = platform::mb;

namespace {

// The row a list shows selected, -1 when none: a current row that is not selected (the focus
// moved in, or the row was deselected) picks nothing.
int selectedRow(const platform::ListBox* list) { return list->ListIndex(); }

void deselect(platform::ListBox* list) {
    if (list->currentRow() >= 0 || !list->selectedItems().isEmpty()) list->setListIndex(-1);
}

// A list follows another one's selection.
void follow(platform::ListBox* hidden, const platform::ListBox* shown) {
    const int row = selectedRow(shown);
    if (row >= 0) hidden->setListIndex(row);
}

void replaceItem(platform::ListBox* list, int row, const QString& text) {
    list->RemoveItem(row);
    list->insertItem(row, text);
}

// The cells of many rows in one format. CellMarkup is a cell's opening markup followed by its
// text, so the opening is made once for each kind of left cell (alone in its row or not).
class CellMaker {
  public:
    explicit CellMaker(const CellFormat& format)
        : open_(CellMarkup(format, QString(), false)), alone_(CellMarkup(format, QString(), true)) {}
    QString left(const QString& text, bool alone) const { return (alone ? alone_ : open_) + text; }
    QString right(const QString& text) const { return text.isEmpty() ? QString() : open_ + text; }

  private:
    QString open_, alone_;
};

}  // namespace

CellFormat FrmTable::cellFormat(const QString& color) const {
    CellFormat f;
    f.color = color;
    f.width = TxWid->text();
    f.height = TxHei->text();
    f.align = platform::checkedAlign(Option1, Option2, Option3);
    f.bold = chkBold->isChecked();
    f.italic = chkItalic->isChecked();
    f.underline = chkUnderline->isChecked();
    f.face = Combo7->currentText();
    f.sizeText = Combo6->currentText();
    f.fontColor = Text8->text();
    return f;
}

TableSettings FrmTable::tableSettings() const {
    TableSettings t;
    t.width = Combo9->text();
    t.height = Combo8->text();
    t.align = platform::checkedAlign(Option4, Option5, Option6);
    t.borderColorOn = ChkNoB->isChecked();
    t.borderColor = Text4->text();
    t.spacing = Combo4->text();
    t.padding = Combo3->text();
    t.border = Combo2->text();
    t.background = Text13->text();
    return t;
}

void FrmTable::Command4_Click() {
    const QString left = Text1->text();
    const QString right = Text2->text();
    if (left.isEmpty() && right.isEmpty()) {
        platform::MsgBox("Cannot add without word.", mb::OKOnly | mb::Information, "Information");
        return;
    }
    if (left.isEmpty()) {
        platform::MsgBox("Have to use in first box.", mb::OKOnly | mb::Information, "Information");
        return;
    }
    const CellFormat format = cellFormat(Text17->text());
    LS1->AddItem(CellMarkup(format, left, right.isEmpty()));
    List1->AddItem(left);
    LS2->AddItem(right.isEmpty() ? QString() : CellMarkup(format, right, false));
    List2->AddItem(right);
    Command13->click();
    Text1->clear();
    Text2->clear();
}

void FrmTable::Text1_KeyPress(int& keyAscii) {
    if (keyAscii != 13) return;
    keyAscii = 0;
    Command4_Click();
}

void FrmTable::Text2_KeyPress(int& keyAscii) {
    if (keyAscii != 13) return;
    keyAscii = 0;
    Command4_Click();
    Text1->setFocus();
}

void FrmTable::Command5_Click() {
    if (platform::MsgBox("Are you sure you wish list clear ?",
                         mb::YesNo | mb::Information | mb::DefaultButton2, "List Clear?") != mb::Yes)
        return;
    for (platform::ListBox* list : {List1, List2, LS1, LS2}) list->Clear();
    RichTextBox2->setText(QString());
    WebBrowser1->writePage(QString());
}

void FrmTable::Command13_Click() {
    RichTextBox2->setText(QString());
    if (Check1->isChecked()) Command15->click();
    // The box holds the text exactly as set: the sample takes it without reading it back.
    const QString html = TableHtml(tableSettings(), LS1->items(), LS2->items());
    RichTextBox2->setText(html);
    WebBrowser1->writePage(html);
}

void FrmTable::List1_MouseDown() {
    deselect(List2);
    deselect(LS2);
}

void FrmTable::List2_MouseDown() {
    deselect(List1);
    deselect(LS1);
}

void FrmTable::List1_Click() {
    LS1->setListIndex(selectedRow(List1));
    if (selectedRow(List1) >= 0) Command14->click();
}

void FrmTable::List2_Click() {
    LS2->setListIndex(selectedRow(List2));
    if (selectedRow(List2) >= 0) Command14->click();
}

void FrmTable::List1_MouseUp() {
    if (Opt1->isChecked()) deselect(List1);
}

void FrmTable::List2_MouseUp() {
    if (Opt1->isChecked()) deselect(List2);
}

void FrmTable::Opt1_Click() {
    for (platform::ListBox* list : {List1, List2, LS1, LS2}) deselect(list);
}

void FrmTable::Opt2_Click() { Opt1_Click(); }

void FrmTable::Text1_Click() {
    for (platform::ListBox* list : {List2, LS2, List1, LS1}) deselect(list);
}

void FrmTable::Text2_Click() { Text1_Click(); }

void FrmTable::Command9_Click() {
    const CellFormat format = cellFormat(Text17->text());
    if (Opt1->isChecked()) {
        const QStringList lefts = List1->items();
        const QStringList rights = List2->items();
        // Each list refilled in one step, not row by row.
        const CellMaker cell(format);
        QStringList cells;
        for (int i = 0; i < lefts.size(); ++i) cells << cell.left(lefts[i], rights.value(i).isEmpty());
        LS1->Clear();
        LS1->addItems(cells);
        cells.clear();
        for (const QString& right : rights) cells << cell.right(right);
        LS2->Clear();
        LS2->addItems(cells);
    } else {
        if (const int k = selectedRow(List1); k >= 0)
            replaceItem(LS1, k, CellMarkup(format, List1->List(k), List2->List(k).isEmpty(), true));
        if (const int k = selectedRow(List2); k >= 0 && !List2->List(k).isEmpty())
            replaceItem(LS2, k, CellMarkup(format, List2->List(k), false, true));
    }
    follow(LS1, List1);
    follow(LS2, List2);
    Command13->click();
}

void FrmTable::Command15_Click() {
    CellFormat format = cellFormat(QString());
    const QStringList lefts = List1->items();
    const QStringList rights = List2->items();
    // The rows take the two colours in turn, starting from the one Chkauto names.
    format.color = TxtAuto->text();
    const CellMaker first(format);
    format.color = TxtAuto2->text();
    const CellMaker other(format);
    bool second = Chkauto->isChecked();
    QStringList leftCells, rightCells;
    for (int i = 0; i < rights.size(); ++i) {
        const CellMaker& cell = second ? other : first;
        leftCells << cell.left(lefts.value(i), rights[i].isEmpty());
        rightCells << cell.right(rights[i]);
        second = !second;
    }
    Chkauto->setChecked(false);
    LS1->Clear();
    LS1->addItems(leftCells);
    LS2->Clear();
    LS2->addItems(rightCells);
}

void FrmTable::Command14_Click() {
    QString markup;
    if (selectedRow(List1) >= 0) markup = LS1->List(selectedRow(LS1));
    if (selectedRow(List2) >= 0) markup = LS2->List(selectedRow(LS2));
    if (markup.isEmpty()) return;

    const CellFormatRead read = ReadCellMarkup(markup);
    if (read.color) {
        setI->setColorAndSliders(platform::toQColor(HtmlToColor(*read.color) & 0xFFFFFF));
    }
    if (read.width) TxWid->setText(*read.width);
    if (read.height) TxHei->setText(*read.height);
    if (read.align) platform::checkAlign(*read.align, Option1, Option2, Option3);
    if (read.styles) {
        chkBold->setChecked(read.styles->bold);
        chkItalic->setChecked(read.styles->italic);
        chkUnderline->setChecked(read.styles->underline);
    }
    if (read.face) Combo7->setEditText(*read.face);
    if (read.sizeText) Combo6->setEditText(*read.sizeText);
    if (read.fontColor) {
        setG->setColorAndSliders(platform::toQColor(HtmlToColor(*read.fontColor) & 0xFFFFFF));
    }
    follow(LS1, List1);
    follow(LS2, List2);
}

}  // namespace elements
