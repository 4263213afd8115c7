#pragma once

#include <gtest/gtest.h>

#include "editor/FrmWeb.h"
#include "platform/Ui.h"
#include "support/ScriptedUi.h"

namespace testing_support {

// 100,000 nested DIVs (which the parser would take minutes over) are refused at once, naming the
// nesting, and the source stays; a page nested moderately goes through the design view whole.
inline void checkDeepDivsRefusedAndModerateOnesTaken(editor::FrmWeb& w, ScriptedUi& ui) {
    using editor::FrmWeb;
    const auto divs = [](int depth) {
        return "<HTML><BODY>" + QString("<DIV>").repeated(depth) + "deep</BODY></HTML>";
    };
    const QString deep = divs(100000);
    w.RichTextBox1->setText(deep);
    w.SSTab1->setTab(FrmWeb::TabPreview);
    ui.expectMsgBox("nests its elements too deeply for the design view", platform::mb::OK);
    w.SSTab1->setTab(FrmWeb::TabEditor);
    EXPECT_EQ(ui.last().title, "Error");
    EXPECT_EQ(w.RichTextBox1->Text(), deep);

    w.RichTextBox1->setText(divs(300));
    w.SSTab1->setTab(FrmWeb::TabPreview);
    w.SSTab1->setTab(FrmWeb::TabEditor);
    EXPECT_TRUE(w.RichTextBox1->Text().contains(QString("<DIV>").repeated(300) + "deep" +
                                                QString("</DIV>").repeated(300) + "</BODY>"));
}

}  // namespace testing_support
