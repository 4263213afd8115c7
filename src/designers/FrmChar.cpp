/*
 * Shows the 256 single-byte characters of a chosen font in a grid of labels 20 to a row, with a
 * large preview above it. The form filters the mouse events of every cell itself: a left press
 * marks one cell, a double click clears the mark, and moving over a cell previews it unless a
 * marked cell pins the preview. OK passes the previewed character and the font name to the target
 * set by openFor, then hides the form; Cancel unloads it.
 */
#include "designers/FrmChar.h"

#include <QEvent>
#include <QMouseEvent>

#include "files/TextFile.h"
#include "platform/Controls.h"
#include "platform/Desktop.h"
#include "platform/Events.h"

namespace designers {

namespace controls = platform::controls;
namespace events = platform::events;

namespace {
// The marking background; isMarked recognises a marked cell only by this exact colour.
const QColor kMarked(255, 255, 0);

void setCellBackground(QLabel* cell, const QColor& color) {
    QPalette p = cell->palette();
    p.setColor(QPalette::Window, color);
    cell->setPalette(p);
}
}  // namespace

// The index becomes a single byte that is decoded as text, so index 0 gives a NUL character, which
// OK later refuses.
QString FrmChar::cellCharacter(int index) { return files::decodeText(QByteArray(1, char(index))); }

FrmChar::FrmChar() {
    setCaption("Special Characters");
    QWidget* c = client();
    Frame1 = controls::frame(c, "View", 120, 120, 975, 1095);
    LabV = controls::label(Frame1, "A", 120, 240, 735, 735);
    LabV->setAlignment(Qt::AlignCenter);
    QFont preview("Webdings");
    preview.setPointSize(36);
    LabV->setFont(preview);
    Combo1 = controls::typedCombo(c, 1200, 840, 1815);
    Combo1->setEditText("Webdings");
    Command1 = controls::button(c, "OK", 3120, 720, 1215, 495);
    Command2 = controls::button(c, "Cancel", 5880, 720, 1335, 495);
    QFont cellFont("MS Sans Serif");
    cellFont.setPointSizeF(9.75);
    // Cells sit 360 twips apart, 20 to a row, so 256 cells fill 13 rows with 16 in the last; for
    // example, cell 45 is in column 5 of row 2, at left 1920 and top 2040.
    for (int i = 0; i < 256; ++i) {
        QLabel* cell = controls::label(c, "A", 120 + 360 * (i % 20), 1320 + 360 * (i / 20), 300, 300);
        cell->setAlignment(Qt::AlignCenter);
        cell->setFrameStyle(QFrame::Box | QFrame::Plain);
        cell->setFont(cellFont);
        cell->setAutoFillBackground(true);
        cell->setMouseTracking(true);
        setCellBackground(cell, palette().color(QPalette::Button));
        // The form's eventFilter turns this cell's mouse events into the CharC handlers.
        cell->installEventFilter(this);
        CharC[i] = cell;
    }
    events::onComboClick(Combo1, this, [this] { Combo1_Click(); });
    events::onClick(Command1, this, [this] { Command1_Click(); });
    events::onClick(Command2, this, [this] { Command2_Click(); });
    setTabOrder({Combo1, Command1, Command2});
    setClientTwipsSize(7410, 6030);
    setFixedSingleBorder();
    centerOnScreen();
}

void FrmChar::Form_Load() {
    FillCharGrid();
    // Font names are trimmed, and empty ones dropped, before they enter the list.
    for (const QString& name : platform::screenFonts()) {
        const QString trimmed = name.trimmed();
        if (!trimmed.isEmpty()) Combo1->addItem(trimmed);
    }
    // Webdings is set again after the fonts are added, and then the grid and the preview take that
    // font.
    Combo1->setEditText("Webdings");
    showInFont(Combo1->currentText());
}

void FrmChar::FillCharGrid() {
    for (int i = 0; i < 256; ++i) {
        CharC[i]->setText(cellCharacter(i));
        CharC[i]->setToolTip(QString::number(i));  // the cell's code
    }
}

void FrmChar::SetGridFont(const QString& fontName) {
    for (QLabel* cell : CharC) {
        QFont f = cell->font();
        f.setFamily(fontName);
        cell->setFont(f);
    }
}

void FrmChar::Combo1_Click() { showInFont(Combo1->currentText()); }

void FrmChar::showInFont(const QString& fontName) {
    SetGridFont(fontName);
    QFont f = LabV->font();
    f.setFamily(fontName);
    LabV->setFont(f);
}

bool FrmChar::isMarked(int index) const { return CharC[index]->palette().color(QPalette::Window) == kMarked; }

// Every cell is first reset to the button face, so at most one cell carries the marked colour; -1
// leaves none marked.
void FrmChar::markCell(int index) {
    const QColor face = palette().color(QPalette::Button);
    for (QLabel* cell : CharC) setCellBackground(cell, face);
    if (index >= 0) setCellBackground(CharC[index], kMarked);
}

void FrmChar::CharC_Click(int index) { markCell(index); }
void FrmChar::CharC_DblClick(int) { markCell(-1); }

// A marked cell pins the preview to its own character; only when no cell is marked does the
// preview follow the hovered cell.
void FrmChar::CharC_MouseMove(int index) {
    for (int i = 0; i < 256; ++i)
        if (isMarked(i)) {
            LabV->setText(CharC[i]->text());
            return;
        }
    LabV->setText(CharC[index]->text());
}

void FrmChar::openFor(const QString& caption, Target target) {
    Show();
    setCaption(caption);
    target_ = std::move(target);
}

void FrmChar::Command1_Click() {
    // A NUL is no character: the caller's bullet stays as it was.
    const QString character = LabV->text();
    if (target_ && !character.isEmpty() && !character.contains(QChar(0)))
        target_({character, Combo1->currentText()});
    // OK only hides the form, unlike Cancel, which unloads it.
    hide();
}

void FrmChar::Command2_Click() { Unload(); }

// Only events of grid cells that pass takesMouse reach the handlers, and every event still goes to
// the base filter, whose answer is returned.
bool FrmChar::eventFilter(QObject* watched, QEvent* event) {
    const auto it = std::find(CharC.begin(), CharC.end(), watched);
    if (it != CharC.end() && platform::events::takesMouse(*it)) {
        const int index = int(it - CharC.begin());
        switch (event->type()) {
            case QEvent::MouseButtonPress:
                if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) CharC_Click(index);
                break;
            case QEvent::MouseButtonDblClick:
                CharC_DblClick(index);
                break;
            case QEvent::MouseMove:
                CharC_MouseMove(index);
                break;
            default:
                break;
        }
    }
    return platform::Form::eventFilter(watched, event);
}

}  // namespace designers
