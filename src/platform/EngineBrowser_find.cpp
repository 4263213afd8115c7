// The browser's own find bar.
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>
#include <QWebEngineView>

#include "platform/EngineBrowserInternals.h"
#include "platform/EnterPresses.h"

namespace platform {

// Builds the bar hidden inside the container, so it lives and dies with it: Return in the field
// and Next search forward, Previous searches backward, and the close button or Escape closes the
// bar.
void EngineBrowser::buildFindBar() {
    findBar_ = new QWidget(container_);
    auto* layout = new QHBoxLayout(findBar_);
    layout->setContentsMargins(4, 2, 4, 2);
    findEdit_ = new QLineEdit(findBar_);
    findEdit_->setPlaceholderText(QStringLiteral("Find"));
    auto* next = new QPushButton(QStringLiteral("Next"), findBar_);
    auto* previous = new QPushButton(QStringLiteral("Previous"), findBar_);
    findResult_ = new QLabel(findBar_);
    auto* close = new QToolButton(findBar_);
    close->setText(QStringLiteral("\u2715"));
    close->setToolTip(QStringLiteral("Close"));
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{next, previous, close})
        controls::pressedByEnter(button);
    layout->addWidget(findEdit_, 1);
    layout->addWidget(next);
    layout->addWidget(previous);
    layout->addWidget(findResult_);
    layout->addWidget(close);
    findBar_->hide();

    connect(findEdit_, &QLineEdit::returnPressed, this, [this] { find(false); });
    connect(next, &QPushButton::clicked, this, [this] { find(false); });
    connect(previous, &QPushButton::clicked, this, [this] { find(true); });
    connect(close, &QToolButton::clicked, this, [this] { closeFindBar(); });
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), findBar_);
    // Escape closes the bar only while the keys are in the bar or one of its children, so it does
    // not take Escape from the page.
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, [this] { closeFindBar(); });
}

void EngineBrowser::showFindBar() {
    QPointer<EngineBrowser> self(this);
    // Waits for any page sent without waiting, so the search runs on the page the caller last
    // wrote; that wait runs an event loop in which the browser may be destroyed, hence the check.
    settleWrites();
    if (!self || !ensureView()) return;
    // A page written hidden is shown first, as a hidden document has nothing to find.
    reveal();
    findBar_->show();
    findEdit_->setFocus();
    findEdit_->selectAll();
}

void EngineBrowser::find(bool backward) {
    page_->findText(findEdit_->text(), backward ? QWebEnginePage::FindBackward : QWebEnginePage::FindFlags());
}

void EngineBrowser::closeFindBar() {
    page_->findText(QString());  // removes the highlight
    findResult_->clear();
    findBar_->hide();
    // Gives the keys back to the view the search came from.
    view_->setFocus();
}

}  // namespace platform
