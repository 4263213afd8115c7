// The terms editor in the real engine: what OK stores from the documents a user may have.
#include <QApplication>
#include <QTest>

#include "builder/FrmTerms.h"
#include "document/DocumentHtml.h"
#include "platform/Desktop.h"
#include "platform/EngineBrowser.h"
#include "support/Fixture.h"

using builder::FrmTerms;
namespace terms = builder::terms;

namespace {

// How long the engine may take over what it does in its own time on a busy machine.
constexpr int kWaitMs = 20000;

class FrmTermsEngineTest : public testing_support::GavelryTest {
  protected:
    void SetUp() override {
        GavelryTest::SetUp();
        useEngineBrowsers();
    }
};

TEST_F(FrmTermsEngineTest, OkStoresTheBodyWithoutAnyHead) {
    struct Row {
        const char* file;  // the terms file's text as the editor opens it
        const char* stored;
    };
    const Row rows[] = {
        {"<P>Pay within <B>7</B> days.</P>\r\n", "\r\n<BODY><P>Pay within <B>7</B> days.</P></BODY>\r\n"},
        {"<HEAD><TITLE>Old</TITLE></HEAD><BODY>Ships daily.</BODY>\r\n", "\r\n<BODY>Ships daily.</BODY>\r\n"},
        {"<HEAD><STYLE>p{}</STYLE></HEAD><HEAD><TITLE>2</TITLE></HEAD>Two heads\r\n",
         "\r\n<BODY>Two heads</BODY>\r\n"},
        {"", "\r\n<BODY></BODY>\r\n"},
    };
    for (const Row& r : rows) {
        writeBytes(programFile("weblst2.ini"), r.file);
        platform::ClipboardSetText("the user's copy");
        FrmTerms& t = window<FrmTerms>();
        t.openTerms(terms::LocationShipping);
        ASSERT_TRUE(t.WebBrowser1->designMode());
        t.Command14->click();
        EXPECT_EQ(QString::fromUtf8(readBytes(programFile("weblst2.ini"))), QString::fromUtf8(r.stored))
            << r.file;
        EXPECT_FALSE(t.isVisible());
        EXPECT_EQ(platform::ClipboardGetText(), "the user's copy");
    }
}

TEST_F(FrmTermsEngineTest, OpenThenOkGivesTheFileBackUnchanged) {
    for (const char* file : {"\r\n<BODY></BODY>\r\n", "\r\n<BODY><P>Pay within <B>7</B> days.</P></BODY>\r\n",
                             "\r\n<BODY><P>Cash</P>\r\n<P>or card</P>\r\n</BODY>\r\n"}) {
        writeBytes(programFile("weblst3.ini"), file);
        for (int round = 0; round < 3; ++round) {
            FrmTerms& t = window<FrmTerms>();
            t.openTerms(terms::PaysShipping);
            t.Command14->click();
            EXPECT_EQ(readBytes(programFile("weblst3.ini")), file) << "round " << round;
        }
    }
}

TEST_F(FrmTermsEngineTest, BoldFromTheBarIsStored) {
    writeBytes(programFile("weblst.ini"), "<P>Cash</P>\r\n");
    FrmTerms& t = window<FrmTerms>();
    t.openTerms(terms::Payment);
    auto& engine = static_cast<platform::EngineBrowser&>(*t.WebBrowser1);
    engine.runScript(
        "(function(){var r=document.createRange();r.selectNodeContents(document.body);"
        "var s=window.getSelection();s.removeAllRanges();s.addRange(r);})()");
    t.Command1->click();
    t.Command14->click();
    const QString stored = QString::fromUtf8(readBytes(programFile("weblst.ini")));
    EXPECT_TRUE(stored.contains("<B>Cash</B>")) << stored.toStdString();
    EXPECT_FALSE(stored.contains("<HEAD", Qt::CaseInsensitive)) << stored.toStdString();
}

// The seller opens the terms and types at once, into whatever has the keys: the text lands in the
// document, for a file with terms and for an empty one.
TEST_F(FrmTermsEngineTest, TypingAtOnceWritesIntoTheDocument) {
    struct Row {
        const char* file;
        const char* stored;  // after typing "Cash" and OK
    };
    const Row rows[] = {
        {"", "\r\n<BODY>Cash</BODY>\r\n"},
        {"<P>only</P>\r\n", "\r\n<BODY><P>Cashonly</P></BODY>\r\n"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.file);
        writeBytes(programFile("weblst.ini"), r.file);
        FrmTerms& t = window<FrmTerms>();
        t.openTerms(terms::Payment);
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &t; }, kWaitMs));
        QWidget* keys = QApplication::focusWidget();
        ASSERT_NE(keys, nullptr);
        ASSERT_TRUE(t.WebBrowser1->widget()->isAncestorOf(keys))
            << "the keys are in " << keys->metaObject()->className();
        auto& engine = static_cast<platform::EngineBrowser&>(*t.WebBrowser1);
        // The seller types once the page shows its caret.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return engine.runScript("document.hasFocus() && window.getSelection().rangeCount == 1")
                    .toBool();
            },
            kWaitMs));
        QTest::keyClicks(keys, "Cash");
        // The keys reach the page in their order: once the last one is there, all are.
        QString typed;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                typed = engine.runScript("document.body.innerText").toString();
                return typed.contains("Cash");
            },
            kWaitMs))
            << typed.toStdString();
        QTest::mouseClick(t.Command14, Qt::LeftButton);
        EXPECT_EQ(QString::fromUtf8(readBytes(programFile("weblst.ini"))), QString::fromUtf8(r.stored));
        t.Unload();  // each row opens the editor afresh
        processEvents();
    }
}

// Terms nested deeper than the design view takes: the seller is told why the editor is empty, and
// OK leaves the file as it was.
TEST_F(FrmTermsEngineTest, TermsTooDeepAreToldAndKeptByOk) {
    const int depth = document::kMaxDocumentDepth;
    const QByteArray file = "\r\n<BODY>" + QByteArray("<DIV>").repeated(depth) + "deep</BODY>\r\n";
    writeBytes(programFile("weblst2.ini"), file);
    ui.expectMsgBox("nests its elements too deeply for the design view", platform::mb::OK);
    FrmTerms& t = window<FrmTerms>();
    t.openTerms(terms::LocationShipping);
    ui.verifyAllUsed();
    EXPECT_EQ(ui.last().title, "Error");
    QTest::mouseClick(t.Command14, Qt::LeftButton);
    EXPECT_EQ(readBytes(programFile("weblst2.ini")), file);
    EXPECT_FALSE(t.isVisible());
}

}  // namespace
