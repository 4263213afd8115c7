// Page 2 of the listing builder: the layout stepper and its schematic, picture styles, table
// settings, colour picks, saved colour schemes, Back and Cancel.
#include <QDir>
#include <QFileInfo>
#include <QTest>

#include "builder/FrmBuild1.h"
#include "builder/FrmBuild2.h"
#include "platform/Forms.h"
#include "shared/SharedRoutines.h"
#include "support/ComboPick.h"
#include "support/FileSizeLimit.h"
#include "support/Fixture.h"
#include "support/NotRegularFiles.h"

using builder::FrmBuild1;
using builder::FrmBuild2;
using platform::Forms;
namespace mb = platform::mb;

namespace {

class FrmBuild2Test : public testing_support::GavelryTest {
  protected:
    // Page 2 as the seller reaches it: page 1 filled in (with `pictures` picture addresses) and OK
    // pressed.
    FrmBuild2& open(int pictures = 1) {
        FrmBuild1& p1 = window<FrmBuild1>();
        p1.Show();
        p1.Text1->setText("Lamp");
        p1.Text2->setPlainText("Old");
        p1.ChKPay[0]->setChecked(true);
        p1.TxSH1->setText("4");
        p1.OptP2->setChecked(true);
        for (int i = 0; i < pictures; ++i) p1.TxP[i]->setText(QString("http://x/%1.jpg").arg(i + 1));
        QTest::mouseClick(p1.Command1, Qt::LeftButton);
        return *Forms::find<FrmBuild2>();
    }
    static void click(QWidget* w, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(w, button, {}, QPoint(w->width() / 2, w->height() / 2));
    }
    // Picks an item of a combo box's list as the user does.
    static void pick(QComboBox* combo, const QString& item) { testing_support::pickFromList(combo, item); }
    QString schemes() const { return programFile("webstyle.ini"); }
    QString schemeList() const { return programFile("webstyle2.ini"); }
};

TEST_F(FrmBuild2Test, StepsThroughTheLayouts) {
    FrmBuild2& w = open();
    EXPECT_EQ(w.caption(), "Gavelry Create 2 of 2 ");
    EXPECT_EQ(w.Label11->text(), "0");
    w.colors[builder::SlotLine] = "#00FF00";  // shows only when a step repaints

    click(w.Command1);  // back at 0: nothing, not even a repaint
    EXPECT_EQ(w.Label11->text(), "0");
    EXPECT_EQ(w.schematic.line(1).color, 0);

    const char* expected[] = {"1", "2", "3", "3"};
    for (const char* digit : expected) {
        click(w.Command2);
        EXPECT_EQ(w.Label11->text(), digit);
    }
    EXPECT_TRUE(w.schematic.shape(5).visible);
    EXPECT_EQ(w.schematic.label(7).top, 720);
    EXPECT_EQ(w.values().layout, 3);

    for (const char* digit : {"2", "1", "0"}) {
        click(w.Command1);
        EXPECT_EQ(w.Label11->text(), digit);
    }
    EXPECT_EQ(w.schematic.line(1).x2, 1920);
    EXPECT_EQ(w.schematic.label(7).width, 995);
    EXPECT_FALSE(w.schematic.shape(4).visible);
    EXPECT_EQ(w.schematic.line(1).color, 0x00FF00);
}

TEST_F(FrmBuild2Test, PictureStylesActAsOneGroupForTheMouse) {
    FrmBuild2& w = open();
    auto ticks = [&w] {
        QString s;
        for (QCheckBox* box : w.Chk) s += box->isChecked() ? '1' : '0';
        return s;
    };
    EXPECT_EQ(ticks(), "0001");
    click(w.Chk[0]);
    EXPECT_EQ(ticks(), "1000");
    click(w.Chk[0]);  // the ticked one stays ticked
    EXPECT_EQ(ticks(), "1000");
    click(w.Chk[2], Qt::RightButton);
    EXPECT_EQ(ticks(), "0010");
    w.Chk[1]->setFocus();
    QTest::keyClick(w.Chk[1], Qt::Key_Space);  // the keyboard toggles alone
    EXPECT_EQ(ticks(), "0110");
    EXPECT_EQ(w.values().PictureStyle, (std::array<bool, 4>{false, true, true, false}));
}

// With three pictures only the styles that show every picture are offered; the others are greyed
// and a click on them changes nothing.
TEST_F(FrmBuild2Test, AGreyedPictureStyleIgnoresTheMouse) {
    FrmBuild2& w = open(3);
    ASSERT_FALSE(w.Chk[builder::RightNeated]->isEnabled());
    const auto pictures = [&w] {
        w.Combo5->setFocus();
        QTest::keyClick(w.Combo5, Qt::Key_End);  // a key in the border box rebuilds the page
        return w.builtPage.count("<IMG");
    };
    ASSERT_EQ(pictures(), 3);

    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        click(w.Chk[builder::RightNeated], button);
        click(w.Chk[builder::LeftNeated], button);
    }
    EXPECT_EQ(w.values().PictureStyle, (std::array<bool, 4>{false, false, false, true}));
    EXPECT_EQ(pictures(), 3);
    click(w.Chk[builder::ClassicR]);  // an offered style still takes the click
    EXPECT_EQ(w.values().PictureStyle, (std::array<bool, 4>{false, true, false, false}));
}

TEST_F(FrmBuild2Test, TableSettingsFromTheSpinners) {
    FrmBuild2& w = open();
    EXPECT_EQ(w.values().cellSpacing, "0");
    EXPECT_EQ(w.values().borderWidth, "1");
    w.HScroll1->triggerAction(QAbstractSlider::SliderSingleStepSub);  // at 0: nothing
    EXPECT_EQ(w.Combo6->text(), "1");
    w.HScroll1->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    w.HScroll1->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(w.Combo6->text(), "2");
    w.HScroll3->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(w.Combo5->text(), "300");
    w.Combo5->setFocus();
    QTest::keyClicks(w.Combo5, "x");
    EXPECT_EQ(w.values().cellSpacing, "300x");  // handed on unchecked
}

TEST_F(FrmBuild2Test, PickListsSetSlotsAndPaintWithoutRebuilding) {
    FrmBuild2& w = open();
    EXPECT_EQ(w.Combo3->currentText(), "Pick lists");
    ui.expectColor(QColor(255, 0, 0));
    pick(w.Combo3, "Background:");
    EXPECT_EQ(w.colors[1], "#FF0000");
    EXPECT_EQ(w.colors[3], "#FF0000");
    EXPECT_EQ(w.schematic.shape(1).fill, 0x0000FF);
    EXPECT_EQ(w.schematic.label(6).back, 0x0000FF);
    EXPECT_EQ(w.schematic.label(7).back, 0x0000FF);

    ui.expectColor(std::nullopt);  // cancelled: nothing changes
    pick(w.Combo3, "Title:");
    EXPECT_EQ(w.colors[7], "#000000");

    ui.expectColor(QColor(0, 0, 255));
    pick(w.Combo3, "Lists:");
    EXPECT_EQ(w.colors[8], "#0000FF");
    EXPECT_EQ(w.schematic.line(4).color, 0xFF0000);

    // A hidden colour button sets its one slot.
    ui.expectColor(QColor(0x12, 0x34, 0x56));
    w.Command17->click();
    EXPECT_EQ(w.colors[2], "#123456");
}

TEST_F(FrmBuild2Test, SavesAndLoadsSchemes) {
    writeBytes(schemeList(), "blue\r\n");
    writeBytes(schemes(), "[Blue]\r\n1=#0000FF\r\n");
    FrmBuild2& w = open();
    ASSERT_EQ(w.Combo4->count(), 1);
    EXPECT_EQ(w.Combo4->currentText(), "Load Color:");

    // A new name, with a comma: listed at the end and written whole.
    w.colors[2] = "#ABCDEF";
    ui.expectInput("Enter the name of all colors.", "Warm, red");
    click(w.Command19);
    EXPECT_EQ(ui.last().title, "Save all colors");
    EXPECT_EQ(w.Combo4->currentText(), "Warm, red");
    EXPECT_EQ(readBytes(schemeList()), "blue\r\n\"Warm, red\"\r\n");
    EXPECT_EQ(readBytes(schemes()),
              "[Blue]\r\n1=#0000FF\r\n[Warm, red]\r\n1=#000000\r\n2=#FFFFFF\r\n3=#ABCDEF\r\n"
              "4=#FFFFFF\r\n5=#000000\r\n6=#000000\r\n7=#000000\r\n8=#000000\r\n9=#000000\r\n");

    // "Blue" matches the listed "blue": the replace question, no second entry; No writes nothing.
    const QByteArray before = readBytes(schemes());
    ui.expectInput("Blue");
    ui.expectMsgBox("[ Blue ] - already exists.\r\nDo you want to replace it ?", mb::No);
    click(w.Command19);
    EXPECT_EQ(ui.last().title, "Information");
    EXPECT_EQ(readBytes(schemes()), before);
    ui.expectInput("Blue");
    ui.expectMsgBox("already exists", mb::Yes);
    click(w.Command19);
    EXPECT_EQ(w.Combo4->count(), 2);
    EXPECT_EQ(readBytes(schemeList()), "blue\r\n\"Warm, red\"\r\n");
    EXPECT_EQ(ReadINI("blue", "3", schemes()), "#ABCDEF");
    EXPECT_FALSE(readBytes(schemes()).contains("[Blue]\r\n1=#0000FF"));

    // Names that would not read back: refused; an empty answer is a cancel.
    for (const char* bad : {"  ", "a[b]"}) {
        ui.expectInput(bad);
        ui.expectMsgBox(
            "This name cannot be used for colors, please enter a name that is not blank and has no [ ] or "
            "line break.",
            mb::OK);
        click(w.Command19);
        EXPECT_EQ(ui.last().title, "Error");
        EXPECT_EQ(w.Combo4->count(), 2);
    }
    ui.expectInput("");
    click(w.Command19);
    EXPECT_EQ(w.Combo4->count(), 2);
    EXPECT_EQ(readBytes(schemeList()), "blue\r\n\"Warm, red\"\r\n");

    // Loading: a key that is not a colour code counts as missing.
    WriteINI("Warm, red", "5", "red><script>", schemes());
    WriteINI("Warm, red", "9", "", schemes());
    pick(w.Combo4, "Warm, red");
    EXPECT_EQ(w.colors[2], "#ABCDEF");
    EXPECT_EQ(w.colors[4], "");
    EXPECT_EQ(w.colors[8], "");
    EXPECT_EQ(w.schematic.label(8).back, 0xEFCDAB);
    EXPECT_EQ(w.schematic.LineDe[3], 0);
}

TEST_F(FrmBuild2Test, ANameWithBlanksAroundItIsTheListedScheme) {
    const QByteArray summer = "[Summer]\r\n1=#FF0000\r\n";
    writeBytes(schemeList(), "Summer\r\n");
    writeBytes(schemes(), summer);
    FrmBuild2& w = open();
    // The file reads each of these as the section [Summer]: never a second entry, never unasked.
    for (const char* name : {"Summer ", " summer", "\tSUMMER\t"}) {
        SCOPED_TRACE(name);
        ui.expectInput(name);
        ui.expectMsgBox("] - already exists.", mb::No);
        click(w.Command19);
        EXPECT_EQ(readBytes(schemes()), summer);
    }
    ui.expectInput("Summer ");
    ui.expectMsgBox("] - already exists.", mb::Yes);
    click(w.Command19);
    EXPECT_EQ(ReadINI("Summer", "1", schemes()), "#000000");
    EXPECT_EQ(readBytes(schemes()).count("["), 1);
    EXPECT_EQ(w.Combo4->count(), 1);
    EXPECT_EQ(readBytes(schemeList()), "Summer\r\n");
}

TEST_F(FrmBuild2Test, ASchemeIsWrittenWholeAndListedOnlyThen) {
    // A set with four keys: a save replaces them in place and then adds five.
    const QByteArray stored = "[Summer]\r\n1=#FF0000\r\n2=#FF0000\r\n3=#FF0000\r\n4=#FF0000\r\n";
    writeBytes(schemeList(), "Summer\r\n");
    writeBytes(schemes(), stored);
    FrmBuild2& w = open();
    {
        testing_support::FileSizeLimit limit(stored.size() + 8);
        ui.expectInput("Summer");
        ui.expectMsgBox("already exists", mb::Yes);
        click(w.Command19);
        ui.expectInput("Autumn");
        click(w.Command19);
    }
    EXPECT_EQ(readBytes(schemes()), stored);
    EXPECT_EQ(readBytes(schemeList()), "Summer\r\n");
    EXPECT_EQ(w.Combo4->count(), 1);

    ui.expectInput("Autumn");
    click(w.Command19);
    EXPECT_EQ(readBytes(schemeList()), "Summer\r\nAutumn\r\n");
    EXPECT_EQ(ReadINI("Autumn", "9", schemes()), "#000000");
}

// A scheme file that is no regular file is refused at once: a load finds no colours, a save writes
// nothing and lists nothing, and neither waits on it.
TEST_F(FrmBuild2Test, ASchemeFileThatIsNoRegularFileIsNeverWaitedOn) {
    using namespace testing_support;
    writeBytes(schemeList(), "Summer\r\n");
    FrmBuild2& w = open();
    const Watchdog watchdog(kBlockedReadDeadline, "the colour schemes");
    for (const NotRegularCase& c : kNotRegularFiles) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(makeNotRegular(c.kind, schemes()));
        w.colors.fill("#ABCDEF");
        pick(w.Combo4, "Summer");
        for (int k = 0; k < 9; ++k) EXPECT_EQ(w.colors[k], "") << k;
        ui.expectInput("Enter the name of all colors.", "Autumn");
        click(w.Command19);
        EXPECT_EQ(w.Combo4->count(), 1);
        EXPECT_EQ(readBytes(schemeList()), "Summer\r\n");
        EXPECT_FALSE(QFileInfo(schemes()).isFile());  // still what it was: nothing written over it
        ASSERT_TRUE(QFile::remove(schemes()) || QDir().rmdir(schemes()));
    }
}

TEST_F(FrmBuild2Test, LoadingAShortSchemePaintsMissingSlotsBlack) {
    writeBytes(schemeList(), "Short\r\n");
    writeBytes(schemes(), "[Short]\r\n1=#FF0000\r\n2=#00FF00\r\n3=#0000FF\r\n4=#FFFFFF\r\n");
    FrmBuild2& w = open();
    click(w.Command2);
    click(w.Command2);
    click(w.Command2);  // layout 3
    pick(w.Combo4, "Short");
    EXPECT_EQ(w.colors[0], "#FF0000");
    for (int k = 4; k < 9; ++k) EXPECT_EQ(w.colors[k], "") << k;
    EXPECT_EQ(w.schematic.label(7).back, 0xFF0000);  // the cell colour in layout 3
    EXPECT_EQ(w.schematic.label(6).fore, 0);
}

TEST_F(FrmBuild2Test, BackStartsAfreshAndCancelAsksFirst) {
    FrmBuild2& w = open();
    click(w.Command2);
    w.colors[0] = "#123456";
    click(w.Command6);  // Back
    processEvents();
    EXPECT_FALSE(Forms::isLoaded<FrmBuild2>());
    FrmBuild1& p1 = *Forms::find<FrmBuild1>();
    EXPECT_TRUE(p1.isVisible());
    EXPECT_EQ(p1.Text1->text(), "Lamp");

    QTest::mouseClick(p1.Command1, Qt::LeftButton);
    FrmBuild2& again = *Forms::find<FrmBuild2>();
    EXPECT_EQ(again.values(), builder::Page2Model{});

    ui.expectMsgBox("Are you sure you wish cancel it ?", mb::No);
    click(again.Command4);
    EXPECT_EQ(ui.last().title, "Information");
    EXPECT_EQ(ui.last().style, mb::YesNo);
    processEvents();
    EXPECT_TRUE(Forms::isLoaded<FrmBuild2>());
    ui.expectMsgBox("Are you sure you wish cancel it ?", mb::Yes);
    click(again.Command4);
    processEvents();
    EXPECT_FALSE(Forms::isLoaded<FrmBuild2>());
    EXPECT_FALSE(Forms::isLoaded<FrmBuild1>());
    EXPECT_EQ(ReadINI("GVCPay", "1", programFile("web.ini")), "1");  // page 1 stored its choices
}

TEST_F(FrmBuild2Test, CloseBoxLeavesPage1Hidden) {
    FrmBuild2& w = open();
    w.close();
    processEvents();
    EXPECT_FALSE(Forms::isLoaded<FrmBuild2>());
    ASSERT_TRUE(Forms::isLoaded<FrmBuild1>());
    EXPECT_FALSE(Forms::find<FrmBuild1>()->isVisible());
}

}  // namespace
