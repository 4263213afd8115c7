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
}  // namespace

void StayOnTop(QWidget* window) {
    if (!window) return;
    window->setProperty(kStaysOnTop, true);
    const QRect geometry = window->geometry();
    const bool visible = window->isVisible();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    window->setGeometry(geometry);
    // Changing the flags hides a shown window; show it again where it was.
    if (visible) window->show();
}

bool stayOnTopWindowShown(const QWidget* except) {
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (window != except && window->isVisible() &&
            window->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
            return true;
    return false;
}

void keepInFrontOfStayOnTop(QWidget* window) {
    if (!window || window->property(kStaysOnTop).toBool()) return;
    Qt::WindowFlags flags = window->windowFlags();
    const bool onTop = stayOnTopWindowShown(window);
    if (flags.testFlag(Qt::WindowStaysOnTopHint) == onTop) return;
    flags.setFlag(Qt::WindowStaysOnTopHint, onTop);
    // Told to the native window as it stands: setting the widget's flags would hide the window and
    // may give it a new native window, which forgets what the window manager was told of it.
    window->overrideWindowFlags(flags);
    if (QWindow* native = window->windowHandle()) native->setFlags(flags);
}

}  // namespace platform
