#include "platform/MultiLineTextBox.h"

#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>

namespace platform {

namespace {

// From this length on, a paragraph keeps its shaped text.
constexpr int kCachedParagraph = 64 * 1024;

bool longRun(QStringView text) { return holdsUnbreakableRunLongerThan(text, kLongestWordWrappedRun); }

bool anyLongRun(QTextBlock from, const QTextBlock& last) {
    for (; from.isValid(); from = from.next()) {
        if (longRun(from.text())) return true;
        if (from == last) break;
    }
    return false;
}

}  // namespace

bool holdsUnbreakableRunLongerThan(QStringView text, qsizetype limit) {
    // Blanks and tabs always allow a break: only a stretch longer than the limit without them
    // needs the full line-break rules.
    qsizetype run = 0;
    bool candidate = false;
    for (const QChar c : text) {
        run = c == u' ' || c == u'\t' ? 0 : run + 1;
        if (run > limit) {
            candidate = true;
            break;
        }
    }
    if (!candidate) return false;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    qsizetype last = 0;
    for (qsizetype at = finder.toNextBoundary(); at >= 0; at = finder.toNextBoundary()) {
        if (at - last > limit) return true;
        last = at;
    }
    return false;
}

MultiLineTextBox::MultiLineTextBox(QWidget* parent) : QTextEdit(parent) {
    // The document reports a change before it lays the change out: typing and undo come this way.
    connect(document(), &QTextDocument::contentsChange, this,
            [this](int from, int, int added) { changed(from, added); });
}

void MultiLineTextBox::setTextInStep(const QString& text) {
    prepareFor(text, text.size());
    setPlainText(text);
}

void MultiLineTextBox::insertFromMimeData(const QMimeData* source) {
    if (source && source->hasText()) {
        const QString text = source->text();
        prepareFor(text, document()->characterCount() + text.size());
    }
    QTextEdit::insertFromMimeData(source);
}

void MultiLineTextBox::prepareFor(QStringView incoming, qsizetype resultingLength) {
    if (!wrapsAnywhere_ && longRun(incoming)) setWrapsAnywhere(true);
    if (!barPinned_ && resultingLength >= kLargeBoxText) setBarPinned(true);
    queueRecheck();
}

void MultiLineTextBox::changed(int from, int added) {
    const QTextDocument* doc = document();
    // A long paragraph keeps its shaped text between layouts: painting the caret, which blinks,
    // would otherwise shape the whole paragraph again each time.
    for (QTextBlock block = doc->findBlock(from); block.isValid(); block = block.next()) {
        if (block.length() >= kCachedParagraph) block.layout()->setCacheEnabled(true);
        if (block.position() + block.length() > from + added) break;
    }
    if (!wrapsAnywhere_ && anyLongRun(doc->findBlock(from), doc->findBlock(from + added)))
        setWrapsAnywhere(true);
    if (!barPinned_ && doc->characterCount() >= kLargeBoxText) setBarPinned(true);
    queueRecheck();
}

void MultiLineTextBox::queueRecheck() {
    if (recheckQueued_ || !(wrapsAnywhere_ || barPinned_)) return;
    recheckQueued_ = true;
    QTimer::singleShot(0, this, [this] { recheck(); });
}

// Drops what the text no longer needs. Queued after the change, so that a text replaced as a whole
// (emptied, then set) keeps the settings through the moment it is empty.
void MultiLineTextBox::recheck() {
    recheckQueued_ = false;
    const QTextDocument* doc = document();
    if (wrapsAnywhere_ && !anyLongRun(doc->firstBlock(), doc->lastBlock())) setWrapsAnywhere(false);
    if (barPinned_ && doc->characterCount() < kLargeBoxText) setBarPinned(false);
}

void MultiLineTextBox::setWrapsAnywhere(bool on) {
    if (on) usualWrap_ = wordWrapMode();
    wrapsAnywhere_ = on;
    setWordWrapMode(on ? QTextOption::WrapAnywhere : usualWrap_);
}

void MultiLineTextBox::setBarPinned(bool on) {
    // A bar the window set itself stays as it is.
    if (verticalScrollBarPolicy() != (on ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOn)) return;
    barPinned_ = on;
    setVerticalScrollBarPolicy(on ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
}

void setMultiLineText(QTextEdit* box, const QString& text) {
    if (auto* inStep = qobject_cast<MultiLineTextBox*>(box))
        inStep->setTextInStep(text);
    else
        box->setPlainText(text);
}

}  // namespace platform
