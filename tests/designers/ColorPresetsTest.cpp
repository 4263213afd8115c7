// Colour presets of the text designer, the page body colours and the rule dialog: what each saves,
// what each takes back, and files that hold nothing usable.
#include "designers/Fader5.h"
#include "designers/FrmList.h"
#include "elements/FrmBody.h"
#include "elements/FrmHR.h"
#include "platform/ColorSliderTrio.h"
#include "platform/Colors.h"
#include "support/FileSizeLimit.h"
#include "support/Fixture.h"

namespace {

using platform::swatchColor;

class ColorPresetsTest : public testing_support::GavelryTest {
  protected:
    void SetUp() override {
        GavelryTest::SetUp();
        web();
    }
    QString path = scratchFile("colours.fpc");
};

TEST_F(ColorPresetsTest, TextDesignerSavesItsTenSwatchesAndLoadsThemWithTheirCodes) {
    designers::Fader5& f = window<designers::Fader5>();
    platform::setSwatchColor(f.Color1, QColor(255, 0, 0));
    ui.expectSave(path);
    f.Command4->click();
    EXPECT_EQ(ui.last().file.fileName, "1color");
    EXPECT_EQ(readBytes(path),
              "[Fader5]\r\ncolor1=255\r\ncolor2=0\r\ncolor3=0\r\ncolor4=0\r\ncolor5=0\r\n"
              "Hcolor1=0\r\nFcolor1=0\r\nBcolor1=0\r\nTbcolor1=0\r\nTbcolor2=0\r\n");

    writeBytes(path,
               "[Fader5]\r\ncolor1=0\r\ncolor2=0\r\ncolor3=0\r\ncolor4=0\r\ncolor5=0\r\n"
               "Hcolor1=65280\r\nFcolor1=16711680\r\nBcolor1=0\r\nTbcolor1=0\r\nTbcolor2=0\r\n");
    ui.expectOpen(path);
    f.Command5->click();
    EXPECT_EQ(swatchColor(f.FColor1), QColor(0, 0, 255));
    EXPECT_EQ(f.Text8->text(), "#0000FF");
    EXPECT_EQ(f.Text5->text(), "#00FF00");
    EXPECT_EQ(swatchColor(f.Color1), QColor(0, 0, 0));
}

TEST_F(ColorPresetsTest, BodyColoursKeepTheButtonFaceAndTakeOnlyTheirOwnTags) {
    elements::FrmBody& b = window<elements::FrmBody>();
    ui.expectSave(path);
    b.Command4->click();
    EXPECT_EQ(ui.last().file.fileName, "1bodycolor");
    EXPECT_EQ(readBytes(path),
              "[body]\r\ncolor1=-2147483633\r\ncolor2=-2147483633\r\ncolor3=-2147483633\r\n"
              "color4=-2147483633\r\ntext1=\r\ntext2=\r\ntext3=\r\ntext4=\r\n");
    ui.expectOpen(path);
    b.Command5->click();
    for (QCheckBox* box : {b.Check1, b.Check2, b.Check4, b.Check5}) EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(b.Text1->text().isEmpty());

    // A tag that is not its row's own tag: nothing is taken, not even the ticks.
    elements::FrmBody& fresh = (b.Unload(), processEvents(), window<elements::FrmBody>());
    writeBytes(path,
               "[body]\r\ncolor1=255\r\ncolor2=0\r\ncolor3=0\r\ncolor4=0\r\n"
               "text1=<body bgcolor=#FF0000><script>x()</script>\r\ntext2=\r\ntext3=\r\ntext4=\r\n");
    ui.expectOpen(path);
    fresh.Command5->click();
    EXPECT_FALSE(fresh.Check1->isChecked());
    EXPECT_TRUE(fresh.Text1->text().isEmpty());

    writeBytes(path,
               "[body]\r\ncolor1=255\r\ncolor2=0\r\ncolor3=0\r\ncolor4=0\r\n"
               "text1=<body bgcolor=#FF0000>\r\ntext2=\r\ntext3=\r\ntext4=\r\n");
    ui.expectOpen(path);
    fresh.Command5->click();
    EXPECT_EQ(fresh.Text1->text(), "<body bgcolor=#FF0000>");
    EXPECT_EQ(swatchColor(fresh.Picture1), QColor(255, 0, 0));
}

TEST_F(ColorPresetsTest, RuleAndListShareAFileEachWithItsOwnSection) {
    elements::FrmHR& hr = window<elements::FrmHR>();
    hr.TrioG->setSliders(QColor(255, 0, 0));
    ui.expectSave(path);
    hr.Command9->click();
    EXPECT_EQ(ui.last().file.fileName, "1HRcolor");
    designers::FrmList& list = window<designers::FrmList>();
    ui.expectSave(path);
    list.Command9->click();
    EXPECT_TRUE(readBytes(path).startsWith("[HR]\r\nFcolor1=255\r\n[ListProperties]\r\n"));

    hr.TrioG->setSliders(QColor(0, 0, 0));
    ui.expectOpen(path);
    hr.Command10->click();
    EXPECT_EQ(swatchColor(hr.FColor1), QColor(255, 0, 0));
    EXPECT_EQ(hr.Text11->text(), "#FF0000");
    EXPECT_EQ(hr.RedG->value(), 0);

    writeBytes(path, "[Other]\r\nFcolor1=255\r\n");  // no [HR]: nothing changes
    platform::setSwatchColor(hr.FColor1, QColor(0, 0, 0));
    ui.expectOpen(path);
    hr.Command10->click();
    EXPECT_EQ(swatchColor(hr.FColor1), QColor(0, 0, 0));
}

TEST_F(ColorPresetsTest, APresetIsWrittenWholeOrNotAtAll) {
    const QByteArray old =
        "[HR]\r\nFcolor1=255\r\n[body]\r\ncolor1=0\r\ncolor2=0\r\ncolor3=0\r\ncolor4=0\r\n"
        "text1=\r\ntext2=\r\ntext3=\r\ntext4=\r\n";
    writeBytes(path, old);
    elements::FrmBody& b = window<elements::FrmBody>();
    {
        // Room for the first colour alone: each one grows the file by ten characters.
        testing_support::FileSizeLimit limit(old.size() + 15);
        ui.expectSave(path);
        ui.expectMsgBox("There has been an error, Cannot save file.", platform::mb::OK);
        b.Command4->click();
    }
    EXPECT_EQ(readBytes(path), old);
    ui.expectSave(path);
    b.Command4->click();
    EXPECT_EQ(readBytes(path),
              "[HR]\r\nFcolor1=255\r\n[body]\r\ncolor1=-2147483633\r\ncolor2=-2147483633\r\n"
              "color3=-2147483633\r\ncolor4=-2147483633\r\ntext1=\r\ntext2=\r\ntext3=\r\ntext4=\r\n");
}

}  // namespace
