#pragma once

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "editor/FrmWeb.h"
#include "platform/Forms.h"
#include "support/Fixture.h"

// What the element dialog tests share: the main window's source as the user sees it, and whether a
// dialog has closed.
class DialogTest : public testing_support::GavelryTest {
  protected:
    // The source with a selection in it.
    void setSource(const QString& text, int selStart = 0, int selLength = 0) {
        web().RichTextBox1->setText(text);
        web().RichTextBox1->select(selStart, selLength);
    }
    QString source() { return web().RichTextBox1->Text(); }
    void showTab(int tab) { web().SSTab1->setTab(tab); }
    static QString clipboard() { return QApplication::clipboard()->text(); }

    // Unloaded and gone once events have run.
    template <class T>
    bool closed() {
        processEvents();
        return platform::Forms::find<T>() == nullptr;
    }
};
