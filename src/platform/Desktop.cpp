#include "platform/Desktop.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QHash>
#include <QMimeData>
#include <QSet>
#include <QWidget>
#include <QWindow>

namespace platform {

void ClipboardClear() { QApplication::clipboard()->clear(); }

void ClipboardSetText(const QString& text) { QApplication::clipboard()->setText(text); }

QString ClipboardGetText() { return QApplication::clipboard()->text(); }

bool ClipboardHasText() {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    return data && data->hasText();
}

namespace {
// "Family [foundry]": the family part, or empty when the name has no foundry part.
QString familyBeforeFoundry(const QString& name) {
    if (!name.endsWith(']')) return {};
    const qsizetype open = name.lastIndexOf(" [");
    if (open <= 0 || name.indexOf(']', open) != name.size() - 1) return {};
    return name.left(open);
}
}  // namespace

QStringList plainFamilyNames(const QStringList& qtFamilies) {
    // A family Qt lists per foundry has at least two entries; a lone name ending in brackets is a
    // family's own name and stays whole.
    QHash<QString, int> entriesPerFamily;
    for (const QString& name : qtFamilies) {
        const QString family = familyBeforeFoundry(name);
        if (!family.isEmpty()) ++entriesPerFamily[family];
    }
    QStringList plain;
    QSet<QString> listed;
    for (const QString& name : qtFamilies) {
        const QString family = familyBeforeFoundry(name);
        const QString shown = !family.isEmpty() && entriesPerFamily.value(family) > 1 ? family : name;
        if (!listed.contains(shown)) {
            listed.insert(shown);
            plain << shown;
        }
    }
    return plain;
}

QStringList screenFonts() { return plainFamilyNames(QFontDatabase::families()); }

QString installedFamilyOr(const QString& family, const QString& fallback) {
    return QFontDatabase::hasFamily(family) ? family : fallback;
}

namespace {

// Marks a window that stays on top by its own nature, not for the while another one is shown.
const char* const kStaysOnTop = "gavelryStaysOnTop";
// Marks a window that stays on top only to stand in front of one that does by its own nature.
const char* const kInFrontOfStayOnTop = "gavelryInFrontOfStayOnTop";

void setOnTop(QWidget* window, bool onTop) {
    Qt::WindowFlags flags = window->windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, onTop);
    window->setProperty(kInFrontOfStayOnTop, onTop);
    // Told to the native window as it stands: setting the widget's flags would hide the window and
    // may give it a new native window, which forgets what the window manager was told of it.
    window->overrideWindowFlags(flags);
    if (QWindow* native = window->windowHandle()) native->setFlags(flags);
}

// The windows that stood in front of the stay-on-top windows go back among the others once the last
// of those is gone: else they would cover other programs' windows.
void releaseWindowsInFront(const QWidget* closing) {
    if (stayOnTopWindowShown(closing)) return;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->property(kInFrontOfStayOnTop).toBool()) setOnTop(window, false);
}

class StayOnTopClosing : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide && !event->spontaneous())
            releaseWindowsInFront(static_cast<QWidget*>(watched));
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

void StayOnTop(QWidget* window) {
    if (!window) return;
    const QRect geometry = window->geometry();
    const bool visible = window->isVisible();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    window->setGeometry(geometry);
    // Changing the flags hides a shown window; show it again where it was.
    if (visible) window->show();
    if (!window->property(kStaysOnTop).toBool()) window->installEventFilter(new StayOnTopClosing(window));
    window->setProperty(kStaysOnTop, true);
    window->setProperty(kInFrontOfStayOnTop, false);
}

bool stayOnTopWindowShown(const QWidget* except) {
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (window != except && window->isVisible() &&
            window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) &&
            !window->property(kInFrontOfStayOnTop).toBool())
            return true;
    return false;
}

void keepInFrontOfStayOnTop(QWidget* window) {
    if (!window || window->property(kStaysOnTop).toBool()) return;
    const bool onTop = stayOnTopWindowShown(window);
    if (window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) != onTop) setOnTop(window, onTop);
}

}  // namespace platform
