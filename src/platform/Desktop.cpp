#include "platform/Desktop.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QMimeData>
#include <QWidget>

namespace platform {

void ClipboardClear() { QApplication::clipboard()->clear(); }

void ClipboardSetText(const QString& text) { QApplication::clipboard()->setText(text); }

QString ClipboardGetText() { return QApplication::clipboard()->text(); }

bool ClipboardHasText() {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    return data && data->hasText();
}

QStringList screenFonts() { return QFontDatabase::families(); }

QString installedFamilyOr(const QString& family, const QString& fallback) {
    return QFontDatabase::hasFamily(family) ? family : fallback;
}

void StayOnTop(QWidget* window) {
    if (!window) return;
    const QRect geometry = window->geometry();
    const bool visible = window->isVisible();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    window->setGeometry(geometry);
    // Changing the flags hides a shown window; show it again where it was.
    if (visible) window->show();
}

}  // namespace platform
