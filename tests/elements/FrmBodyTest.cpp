// The page body colours dialog: one mixed colour taken by each ticked attribute as a tag of its own,
// inserted at the very start of the source; the link sample.
#include "elements/FrmBody.h"
#include "platform/Colors.h"
#include "support/WindowTest.h"

using editor::FrmWeb;
using elements::FrmBody;
using platform::Forms;
namespace mb = platform::mb;

namespace {

const QString kNoneTicked = "There none check in box, cannot add to editor.";

class FrmBodyTest : public testing_support::WindowTest<FrmBody> {
  protected:
    FrmBody& open() {
        web().Toolbar1->click(FrmWeb::ButtonBody);
        return Forms::get<FrmBody>();
    }
    static void mix(FrmBody& d, int red, int green, int blue) {
        d.RedG->setValue(red);
        d.GreenG->setValue(green);
        d.BlueG->setValue(blue);
    }
    static QColor buttonFace() { return platform::toQColor(platform::kButtonFace); }
};

TEST_F(FrmBodyTest, NothingTickedInsertsNothing) {
    setSource("<P>x</P>", 3, 1);
    FrmBody& d = open();
    EXPECT_EQ(d.caption(), "Body Attributes");
    EXPECT_EQ(d.Text8, "#000000");
    EXPECT_EQ(d.labColor(), QColor(0, 0, 255));
    for (const QLabel* swatch : {d.Picture1, d.Picture2, d.Picture5, d.Picture6})
        EXPECT_EQ(FrmBody::swatch(swatch), buttonFace());
    ui.expectMsgBox(kNoneTicked, mb::OK);
    d.Command1->click();
    EXPECT_EQ(ui.last().title, "Error");
    EXPECT_EQ(source(), "<P>x</P>");
    EXPECT_FALSE(closed<FrmBody>());
}

TEST_F(FrmBodyTest, EachTickedAttributeIsItsOwnTagAtTheStart) {
    setSource("<HEAD></HEAD><BODY>item</BODY>", 19, 4);  // "item" selected: it stays
    FrmBody& d = open();
    mix(d, 0, 0, 128);
    EXPECT_EQ(d.Text8, "#000080");
    QTest::mouseClick(d.Check2, Qt::LeftButton);
    EXPECT_EQ(d.Text2, "<body text=#000080>");
    EXPECT_EQ(FrmBody::swatch(d.Picture2), QColor(0, 0, 128));
    mix(d, 0, 0, 255);
    QTest::mouseClick(d.Check4, Qt::LeftButton);
    EXPECT_EQ(d.Text2, "<body text=#000080>");  // taken colours stay as they were
    d.Command1->click();
    EXPECT_EQ(source(), "<body text=#000080><body link=#0000FF>\r\n<HEAD></HEAD><BODY>item</BODY>");
    EXPECT_TRUE(closed<FrmBody>());
}

TEST_F(FrmBodyTest, UntickAndTickAgainTakesTheNewColour) {
    FrmBody& d = open();
    QTest::mouseClick(d.Check2, Qt::LeftButton);
    EXPECT_EQ(d.Text2, "<body text=#000000>");
    mix(d, 255, 128, 0);
    EXPECT_EQ(d.Text2, "<body text=#000000>");
    QTest::mouseClick(d.Check2, Qt::LeftButton);
    EXPECT_EQ(d.Text2, "");
    EXPECT_EQ(FrmBody::swatch(d.Picture2), buttonFace());
    QTest::mouseClick(d.Check2, Qt::LeftButton);
    EXPECT_EQ(d.Text2, "<body text=#FF8000>");
    QTest::mouseClick(d.Check5, Qt::LeftButton);
    EXPECT_EQ(d.Text5, "<body alink=#FF8000>");
}

TEST_F(FrmBodyTest, LinkSample) {
    FrmBody& d = open();
    mix(d, 0, 128, 0);
    QTest::mouseClick(d.Check4, Qt::LeftButton);
    EXPECT_EQ(d.labColor(), QColor(0, 128, 0));
    mix(d, 255, 0, 0);
    // Without the on-click colour, pressing and releasing change nothing.
    QTest::mousePress(d.Lab, Qt::LeftButton);
    EXPECT_EQ(d.labColor(), QColor(0, 128, 0));
    QTest::mouseRelease(d.Lab, Qt::LeftButton);
    EXPECT_EQ(d.labColor(), QColor(0, 128, 0));

    QTest::mouseClick(d.Check5, Qt::LeftButton);
    QTest::mousePress(d.Lab, Qt::LeftButton);
    EXPECT_EQ(d.labColor(), QColor(255, 0, 0));
    QTest::mouseRelease(d.Lab, Qt::LeftButton);
    EXPECT_EQ(d.labColor(), QColor(0, 128, 0));

    QTest::mouseClick(d.Check4, Qt::LeftButton);  // unticked: the sample takes the button face
    EXPECT_EQ(d.labColor(), buttonFace());
}

// How many of a control's pixels are painted in a colour, as the user sees the control.
int pixelsIn(QWidget* control, const QColor& color) {
    const QImage image = control->grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y).rgb() == color.rgb();
    return count;
}

// A preset load ticks the four boxes, which take the mixed colour as a tick does; the colours and
// tags the file holds change nothing else. So the link sample stays in the colour the ticks left it
// in, readable also after a preset saved without a link colour (the button face in the file).
TEST_F(FrmBodyTest, PresetLoadLeavesTheLinkSampleInItsColour) {
    const struct {
        const char* name;
        QColor linkTaken;  // ticked before the load; none: unticked
        QByteArray fileLink;
        QColor shown;
    } cases[] = {
        {"link box unticked, no link colour in the file", {}, "-2147483633", QColor(0, 0, 128)},
        {"link box unticked, a link colour in the file", {}, "32768", QColor(0, 0, 128)},
        {"link box ticked before", QColor(200, 0, 0), "32768", QColor(200, 0, 0)},
    };
    const QString path = scratchFile("body.fpc");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FrmBody& d = open();
        if (c.linkTaken.isValid()) {
            mix(d, c.linkTaken.red(), c.linkTaken.green(), c.linkTaken.blue());
            QTest::mouseClick(d.Check4, Qt::LeftButton);
        }
        mix(d, 0, 0, 128);
        writeBytes(path, "[body]\r\ncolor1=-2147483633\r\ncolor2=-2147483633\r\ncolor3=" + c.fileLink +
                             "\r\ncolor4=-2147483633\r\ntext1=\r\ntext2=\r\ntext3=\r\ntext4=\r\n");
        ui.expectOpen(path);
        QTest::mouseClick(d.Command5, Qt::LeftButton);
        ASSERT_TRUE(d.Check4->isChecked());
        EXPECT_EQ(FrmBody::swatch(d.Picture5).name(), platform::toQColor(c.fileLink.toInt()).name());
        EXPECT_EQ(d.labColor().name(), c.shown.name());
        // Painted so: its underline and letters in that colour, on its ground.
        EXPECT_GT(pixelsIn(d.Lab, c.shown), 20);
        d.Command2->click();
        ASSERT_TRUE(closed());
    }
}

// The background box lies out of view: Space right after opening ticks the first box the user
// sees, never a black page background the user did not choose.
TEST_F(FrmBodyTest, SpaceRightAfterOpeningTicksTheFirstBoxInView) {
    setSource("x");
    FrmBody& d = open();
    ASSERT_GE(d.Check1->y(), d.client()->height());  // below the visible area
    ASSERT_EQ(d.focusWidget(), d.Check2);
    QTest::keyClick(d.focusWidget(), Qt::Key_Space);
    EXPECT_FALSE(d.Check1->isChecked());
    EXPECT_TRUE(d.Check2->isChecked());
    QTest::mouseClick(d.Command1, Qt::LeftButton);
    EXPECT_EQ(source(), "<body text=#000000>\r\nx");
}

TEST_F(FrmBodyTest, SystemColourOnTheSwatchGivesSixDigits) {
    FrmBody& d = open();
    const ButtonFace face(QColor(0xD4, 0xD0, 0xC8));
    platform::setSwatchColor(d.FColor1, platform::toQColor(-2147483633));
    d.Command10_Click();
    EXPECT_EQ(d.Text8, "#D4D0C8");
    QTest::mouseClick(d.Check2, Qt::LeftButton);
    EXPECT_EQ(d.Text2, "<body text=#D4D0C8>");
}

// Each attribute's caption shows whole, ending before the swatch of its row.
TEST_F(FrmBodyTest, CaptionsEndBeforeTheirSwatches) {
    FrmBody& d = open();
    const std::pair<QCheckBox*, QLabel*> rows[] = {
        {d.Check2, d.Picture2}, {d.Check4, d.Picture5}, {d.Check5, d.Picture6}};
    for (const auto& [box, swatch] : rows) {
        EXPECT_GE(box->width(), box->sizeHint().width()) << box->text().toStdString();
        EXPECT_LT(box->x() + box->sizeHint().width(), swatch->x()) << box->text().toStdString();
        EXPECT_LE(swatch->x() + swatch->width(), d.client()->width());
        EXPECT_GE(swatch->width(), platform::tw(495) / 2);
    }
}

}  // namespace
