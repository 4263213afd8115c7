#pragma once

#include <gtest/gtest.h>

#include <QTabBar>
#include <QTest>

#include "document/DocumentHtml.h"
#include "editor/FrmWeb.h"
#include "platform/Ui.h"
#include "support/ScriptedUi.h"

namespace testing_support {

// Chooses a tab of the main window with the mouse.
inline void clickTab(editor::FrmWeb& w, int tab) {
    QTabBar* bar = w.SSTab1->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
}

// 100,000 nested DIVs (which the parser would take minutes over) are refused at once when the
// design view is chosen, naming the nesting, and the source stays, without a second word on the
// way back; a page nested to the limit goes through the design view whole, one nested deeper is
// refused.
inline void checkDeepDivsRefusedAndModerateOnesTaken(editor::FrmWeb& w, ScriptedUi& ui) {
    using editor::FrmWeb;
    const auto divs = [](int depth) {
        return "<HTML><BODY>" + QString("<DIV>").repeated(depth) + "deep</BODY></HTML>";
    };
    const QString deep = divs(100000);
    w.RichTextBox1->setText(deep);
    ui.expectMsgBox("nests its elements too deeply for the design view", platform::mb::OK);
    clickTab(w, FrmWeb::TabPreview);
    ui.verifyAllUsed();
    EXPECT_EQ(ui.last().title, "Error");
    clickTab(w, FrmWeb::TabEditor);
    EXPECT_EQ(w.RichTextBox1->Text(), deep);

    // The root element and the body are two of the levels.
    const int deepest = document::kMaxDocumentDepth - 2;
    w.RichTextBox1->setText(divs(deepest));
    clickTab(w, FrmWeb::TabPreview);
    clickTab(w, FrmWeb::TabEditor);
    EXPECT_TRUE(w.RichTextBox1->Text().contains(QString("<DIV>").repeated(deepest) + "deep" +
                                                QString("</DIV>").repeated(deepest) + "</BODY>"));

    const QString tooDeep = divs(deepest + 1);
    w.RichTextBox1->setText(tooDeep);
    ui.expectMsgBox("nests its elements too deeply for the design view", platform::mb::OK);
    clickTab(w, FrmWeb::TabPreview);
    ui.verifyAllUsed();
    clickTab(w, FrmWeb::TabEditor);
    EXPECT_EQ(w.RichTextBox1->Text(), tooDeep);
}

}  // namespace testing_support
