#pragma once

// The inside of the source box, shared by its text half (SourceBox.cpp) and its colour half
// (SourceBox_colours.cpp).

#include <Qsci/qsciscintilla.h>

#include <QColor>
#include <QFont>
#include <QString>
#include <functional>
#include <string>

#include "platform/SourceBox.h"
#include "platform/SourceBoxEditor.h"
#include "platform/SourceBoxStyles.h"
#include "platform/Utf16Index.h"

namespace platform {

struct SourceBox::Impl final : SourceBoxEditor::Host {
    // Lines longer than this get the twin style in their uncoloured text: Scintilla measures a
    // piece of one style in chunks of up to 100 bytes, and remembers none of them.
    static constexpr qsizetype kLongLine = 100;
    // Styles are read, built and written this many at a time, in buffers kept for it: a buffer as
    // large as a big page would cost more in fresh memory than the work done in it.
    static constexpr qsizetype kPiece = 1 << 16;

    // Raises Change and SelChange once, at the end of the outermost operation.
    struct Batch {
        explicit Batch(Impl& impl) : impl(impl) { impl.beginInput(); }
        ~Batch() { impl.endInput(); }
        Impl& impl;
    };

    explicit Impl(SourceBox* box);

    long send(unsigned int msg, unsigned long wParam = 0, long lParam = 0) const {
        return editor->SendScintilla(msg, wParam, lParam);
    }
    const char* rangePointer(qsizetype position, qsizetype length) const {
        return reinterpret_cast<const char*>(
            static_cast<intptr_t>(send(QsciScintillaBase::SCI_GETRANGEPOINTER, position, length)));
    }
    const char* characterPointer() const {
        return static_cast<const char*>(
            editor->SendScintillaPtrResult(QsciScintillaBase::SCI_GETCHARACTERPOINTER));
    }

    qsizetype byteLength() const { return send(QsciScintillaBase::SCI_GETLENGTH); }
    const Utf16Index& positions() const;
    qsizetype toByte(qsizetype unit) const override { return positions().toByte(unit); }
    qsizetype toUnit(qsizetype byte) const override { return positions().toUnit(byte); }

    // Replaces the selection with UTF-8 text as one undo step; the caret goes after it.
    void replaceSelection(const QByteArray& bytes);

    // SourceBoxEditor::Host
    void beginInput() override { ++batchDepth; }
    void endInput() override {
        if (--batchDepth == 0) flush();
    }
    void selectionMayHaveMoved() override {
        if (batchDepth == 0) checkSelection();
    }
    // Pastes the clipboard's text as it is (Scintilla would rewrite its line ends).
    void pasteExactly(QClipboard::Mode mode) override;
    void keyUp(int keyCode, int shift) override { emit q->KeyUp(keyCode, shift); }

    void onModified(int type, qsizetype position, qsizetype length);
    void flush();
    void queueFlush();
    void checkSelection();
    void queueSelectionCheck();

    void applyLook();
    void configureStyle(int style, QRgb color) const;
    // The styles of [from, to) into `into`.
    void readStyles(qsizetype from, qsizetype to, char* into) const;
    void markUsedStyles(SourceBoxStyles::Used& used) const;
    // Gives [from, to) new styles a piece at a time: `fill` sets the cells of each piece, then the
    // uncoloured text of the long lines in it alternates with its twin style (a line that starts
    // before `from` is taken from there on).
    using PieceFill = std::function<void(qsizetype at, char* cells, qsizetype length)>;
    void writeStyles(qsizetype from, qsizetype to, const PieceFill& fill);
    // Alternates the uncoloured text of the long lines around [from, to) with its twin style.
    void twinLongLines(qsizetype from, qsizetype to);
    // The same for a whole text that is new: every character in style 0.
    void twinNewText();

    SourceBox* q;
    SourceBoxEditor* editor = nullptr;

    QFont font;
    QColor back = Qt::white;
    SourceBoxStyles styles;

    int batchDepth = 0;
    bool changePending = false;
    bool flushQueued = false;
    bool selectionCheckQueued = false;
    qsizetype lastSelStart = 0;
    qsizetype lastSelLength = 0;

    // Scintilla tells of an insertion before it happens; the index learns of it once it has.
    mutable Utf16Index index;
    mutable qsizetype pendingAt = 0;
    mutable qsizetype pendingLength = 0;
    // Where text came in since the last flush (its long lines want their twin style).
    qsizetype insertedFrom = -1;
    qsizetype insertedTo = -1;

    std::string pieceCells;          // the styles of one piece being written
    mutable std::string styledText;  // text and style bytes in turn, as Scintilla hands them out

    // Bumped by every change of the text; the text is rebuilt once per generation.
    quint64 generation = 0;
    mutable QString textCache;
    mutable quint64 textGeneration = ~quint64(0);
};

}  // namespace platform
