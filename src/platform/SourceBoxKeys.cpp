/*
 * Binds the source box's editor to a fixed table of text-box keys. bindTextBoxKeys clears every
 * key and alternate key in the editor's standard command set, then gives each command in the table
 * its key and its optional alternate. Any command left out of the table ends with no key at all,
 * so its keystroke reaches nothing in the editor and the window's shortcuts can claim it.
 */
#include "platform/SourceBoxKeys.h"

#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>
#include <Qsci/qsciscintilla.h>

namespace platform {

namespace {

using Cmd = QsciCommand::Command;

// One command with its main key and an optional second key; a combined value of 0 leaves the
// command without an alternate key.
struct Binding {
    Cmd command;
    QKeyCombination key;
    QKeyCombination alternateKey = QKeyCombination::fromCombined(0);
};

// Home and End go to the ends of the line as shown: the box wraps its lines, as a text box does.
const Binding kTextBoxKeys[] = {
    {Cmd::CharLeft, Qt::Key_Left},
    {Cmd::CharLeftExtend, Qt::SHIFT | Qt::Key_Left},
    {Cmd::CharRight, Qt::Key_Right},
    {Cmd::CharRightExtend, Qt::SHIFT | Qt::Key_Right},
    {Cmd::WordLeft, Qt::CTRL | Qt::Key_Left},
    {Cmd::WordLeftExtend, Qt::CTRL | Qt::SHIFT | Qt::Key_Left},
    {Cmd::WordRight, Qt::CTRL | Qt::Key_Right},
    {Cmd::WordRightExtend, Qt::CTRL | Qt::SHIFT | Qt::Key_Right},
    {Cmd::LineUp, Qt::Key_Up},
    {Cmd::LineUpExtend, Qt::SHIFT | Qt::Key_Up},
    {Cmd::LineDown, Qt::Key_Down},
    {Cmd::LineDownExtend, Qt::SHIFT | Qt::Key_Down},
    {Cmd::HomeDisplay, Qt::Key_Home},
    {Cmd::HomeDisplayExtend, Qt::SHIFT | Qt::Key_Home},
    {Cmd::LineEndDisplay, Qt::Key_End},
    {Cmd::LineEndDisplayExtend, Qt::SHIFT | Qt::Key_End},
    {Cmd::DocumentStart, Qt::CTRL | Qt::Key_Home},
    {Cmd::DocumentStartExtend, Qt::CTRL | Qt::SHIFT | Qt::Key_Home},
    {Cmd::DocumentEnd, Qt::CTRL | Qt::Key_End},
    {Cmd::DocumentEndExtend, Qt::CTRL | Qt::SHIFT | Qt::Key_End},
    {Cmd::PageUp, Qt::Key_PageUp},
    {Cmd::PageUpExtend, Qt::SHIFT | Qt::Key_PageUp},
    {Cmd::PageDown, Qt::Key_PageDown},
    {Cmd::PageDownExtend, Qt::SHIFT | Qt::Key_PageDown},
    {Cmd::Delete, Qt::Key_Delete},
    {Cmd::DeleteBack, Qt::Key_Backspace, Qt::SHIFT | Qt::Key_Backspace},
    {Cmd::DeleteWordLeft, Qt::CTRL | Qt::Key_Backspace},
    {Cmd::DeleteWordRight, Qt::CTRL | Qt::Key_Delete},
    {Cmd::Newline, Qt::Key_Return, Qt::SHIFT | Qt::Key_Return},
    {Cmd::SelectionCut, Qt::CTRL | Qt::Key_X, Qt::SHIFT | Qt::Key_Delete},
    {Cmd::SelectionCopy, Qt::CTRL | Qt::Key_C, Qt::CTRL | Qt::Key_Insert},
    {Cmd::Paste, Qt::CTRL | Qt::Key_V, Qt::SHIFT | Qt::Key_Insert},
    {Cmd::Undo, Qt::CTRL | Qt::Key_Z, Qt::ALT | Qt::Key_Backspace},
    {Cmd::Redo, Qt::CTRL | Qt::Key_Y},
    {Cmd::SelectAll, Qt::CTRL | Qt::Key_A},
    {Cmd::EditToggleOvertype, Qt::Key_Insert},
};

}  // namespace

// Clearing comes first, so a default binding can't survive for a command the table leaves out.
void bindTextBoxKeys(QsciScintilla& editor) {
    QsciCommandSet& commands = *editor.standardCommands();
    // Through the command set, so that the box claims only these keys before the window's shortcuts.
    commands.clearKeys();
    commands.clearAlternateKeys();
    for (const Binding& b : kTextBoxKeys) {
        QsciCommand* command = commands.find(b.command);
        // A command the set does not contain is skipped rather than treated as an error.
        if (!command) continue;
        command->setKey(b.key.toCombined());
        command->setAlternateKey(b.alternateKey.toCombined());
    }
}

}  // namespace platform
