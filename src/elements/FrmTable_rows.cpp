// The rows of the table designer: adding and clearing them, the table rebuild, re-formatting,
// the alternating colours, reading a cell's format back, and which clicks select which rows.
#include "elements/FrmAutoColor.h"
#include "elements/FrmTable.h"
#include "platform/AlignButtons.h"
#include "platform/Colors.h"
#include "platform/Ui.h"
#include "shared/SharedRoutines.h"

namespace elements {

namespace mb = platform::mb;

using Side = TableRows::Side;

namespace {

// The row a list shows selected, -1 when none: a current row that is not selected (the focus
// moved in, or the row was deselected) picks nothing.
int selectedRow(const platform::ListBox* list) { return list->ListIndex(); }

// Clears the selection only when the list has a current row or selected items, so a list that is
// already fully cleared is left alone.
void deselect(platform::ListBox* list) {
    if (list->currentRow() >= 0 || !list->selectedItems().isEmpty()) list->setListIndex(-1);
}

}  // namespace

// The cell colour comes from the caller: adding and re-formatting pass set I's code from Text17,
// while the alternating colours pass an empty string. The font colour is always set G's code from
// Text8, and the sizes are taken as typed.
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

// Each size is the box text as typed; the border colour and background are the codes kept in Text4
// and Text13, not the colours of the sample labels.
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

void FrmTable::Command4_Click() { addRow(); }

// The left cell is required and the right one may be empty. For example, left "" and right "x"
// gives "Have to use in first box." and adds nothing, and the boxes are cleared only after a row
// is added.
void FrmTable::addRow() {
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
    // The model gets the row before either list, so index k in List1, List2 and rows_ names the
    // same row.
    rows_.add(cellFormat(Text17->text()), left, right);
    List1->AddItem(left);
    List2->AddItem(right);
    rebuildTable();
    Text1->clear();
    Text2->clear();
}

void FrmTable::Text1_KeyPress(int& keyAscii) {
    // Enter (code 13) adds the row; the code is set to 0 first, so the caller gets no key back.
    if (keyAscii != 13) return;
    keyAscii = 0;
    addRow();
}

void FrmTable::Text2_KeyPress(int& keyAscii) {
    if (keyAscii != 13) return;
    keyAscii = 0;
    addRow();
    // Focus goes back to the left box, ready for the next row.
    Text1->setFocus();
}

void FrmTable::Command5_Click() {
    // No is the default button, so pressing Enter keeps the rows.
    if (platform::MsgBox("Are you sure you wish list clear ?",
                         mb::YesNo | mb::Information | mb::DefaultButton2, "List Clear?") != mb::Yes)
        return;
    rows_.clear();
    List1->Clear();
    List2->Clear();
    // An empty page blanks the sample, since there are no rows left to build.
    WebBrowser1->writePage(QString());
}

void FrmTable::loadRows(TableRows rows) {
    rows_ = std::move(rows);
    showRows();
    rebuildTable();
}

// Each list refilled in one step, not row by row.
void FrmTable::showRows() {
    QStringList left, right;
    left.reserve(rows_.count());
    right.reserve(rows_.count());
    for (int i = 0; i < rows_.count(); ++i) {
        left << rows_.text(i, Side::Left);
        right << rows_.text(i, Side::Right);
    }
    List1->Clear();
    List1->addItems(left);
    List2->Clear();
    List2->addItems(right);
}

void FrmTable::Command13_Click() { rebuildTable(); }

// While Check1 is ticked, the alternating colours are applied again before each build, so added or
// re-formatted rows keep the pattern.
void FrmTable::rebuildTable() {
    if (Check1->isChecked()) alternateRowColors();
    WebBrowser1->writePage(rows_.build(tableSettings()));
}

// Pressing in one list drops the selection in the other, so a click picks a cell on one side only.
void FrmTable::List1_MouseDown() { deselect(List2); }

void FrmTable::List2_MouseDown() { deselect(List1); }

void FrmTable::List1_Click() {
    if (selectedRow(List1) >= 0) readBackSelectedCell();
}

void FrmTable::List2_Click() {
    if (selectedRow(List2) >= 0) readBackSelectedCell();
}

void FrmTable::List1_MouseUp() {
    // In mode All the row is deselected again on release, so no single cell stays picked.
    if (Opt1->isChecked()) deselect(List1);
}

void FrmTable::List2_MouseUp() {
    if (Opt1->isChecked()) deselect(List2);
}

// A change of mode, or a click into a text box, starts with no cell selected.
void FrmTable::deselectRows() {
    for (platform::ListBox* list : {List1, List2}) deselect(list);
}

void FrmTable::Opt1_Click() { deselectRows(); }
void FrmTable::Opt2_Click() { deselectRows(); }
void FrmTable::Text1_Click() { deselectRows(); }
void FrmTable::Text2_Click() { deselectRows(); }

void FrmTable::Command9_Click() { reformatRows(); }

// Mode "All" gives every row the format; mode "One" the selected cell alone.
void FrmTable::reformatRows() {
    const CellFormat format = cellFormat(Text17->text());
    if (Opt1->isChecked()) {
        rows_.reformatAll(format);
    } else {
        // Each list is checked separately, so a row selected on both sides gets both cells
        // re-formatted.
        if (const int k = selectedRow(List1); k >= 0) rows_.reformatCell(k, Side::Left, format);
        if (const int k = selectedRow(List2); k >= 0) rows_.reformatCell(k, Side::Right, format);
    }
    rebuildTable();
}

void FrmTable::Command15_Click() { alternateRowColors(); }

// The alternating pass is handed the current format with an empty cell colour.
void FrmTable::alternateRowColors() { rows_.alternate(cellFormat(QString())); }

void FrmTable::Command14_Click() { readBackSelectedCell(); }

// The selected cell's format into the controls; the right side wins when both are selected.
void FrmTable::readBackSelectedCell() {
    // If neither list has a selected row, read stays empty and no control is changed.
    std::optional<CellFormatRead> read;
    if (const int k = selectedRow(List1); k >= 0) read = rows_.readBack(k, Side::Left);
    if (const int k = selectedRow(List2); k >= 0) read = rows_.readBack(k, Side::Right);
    if (!read) return;

    // Only the low 24 bits of the converted value are kept before the slider set is updated.
    // Fields that were not read back leave their controls as they were.
    if (read->color) TrioI->setColorAndSliders(platform::toQColor(HtmlToColor(*read->color) & 0xFFFFFF));
    if (read->width) TxWid->setText(*read->width);
    if (read->height) TxHei->setText(*read->height);
    if (read->align) platform::checkAlign(*read->align, Option1, Option2, Option3);
    if (read->styles) {
        chkBold->setChecked(read->styles->bold);
        chkItalic->setChecked(read->styles->italic);
        chkUnderline->setChecked(read->styles->underline);
    }
    if (read->face) Combo7->setEditText(*read->face);
    if (read->sizeText) Combo6->setEditText(*read->sizeText);
    if (read->fontColor)
        TrioG->setColorAndSliders(platform::toQColor(HtmlToColor(*read->fontColor) & 0xFFFFFF));
}

void FrmTable::useRowColors(const TwoColors& colors) {
    // Both colours become hex codes. Check1 is ticked and set I's sliders are disabled before the
    // rebuild, so the rebuild applies the pair.
    rows_.setRowColors({SwatchHexCode(platform::toColorValue(colors.first)),
                        SwatchHexCode(platform::toColorValue(colors.second))});
    Check1->setChecked(true);
    TrioI->setSlidersEnabled(false);
    rebuildTable();
}

}  // namespace elements
