// Colour presets of the text designer, the page body colours, the rule and the list dialogs: what
// each saves, what each takes back, and files that hold nothing usable.
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <functional>

#include "designers/Fader5.h"
#include "designers/FrmList.h"
#include "editor/FrmWeb.h"
#include "elements/FrmBody.h"
#include "elements/FrmHR.h"
#include "platform/ColorSliderTrio.h"
#include "platform/Colors.h"
#include "platform/ParsedBrowser.h"
#include "support/FileSizeLimit.h"
#include "support/Fixture.h"
#include "support/NotRegularFiles.h"

namespace {

using platform::swatchColor;
using platform::swatchValue;

constexpr ColorValue kButtonFace = -2147483633;

// The code a swatch showing a stored colour gives: six digits of the colour on the screen.
QString shownCode(ColorValue value) { return platform::toQColor(value).name().toUpper(); }

QString sampleOf(platform::Browser* view) {
    return static_cast<platform::ParsedBrowser*>(view)->writtenHtml();
}

QString valuesOf(std::initializer_list<const QLabel*> swatches) {
    QStringList values;
    for (const QLabel* swatch : swatches) values << QString::number(swatchValue(swatch));
    return values.join(',');
}

// A preset window as the tests drive it: its buttons, a section as it saves one (system colours in
// it), and what the user can see of it (swatches, codes, sample).
struct PresetWindow {
    const char* name;
    QAbstractButton* save;
    QAbstractButton* load;
    QByteArray file;
    std::function<QString()> seen;
};

class ColorPresetsTest : public testing_support::GavelryTest {
  protected:
    void SetUp() override {
        GavelryTest::SetUp();
        web();
    }
    QString path = scratchFile("colours.fpc");

    std::vector<PresetWindow> presetWindows() {
        designers::Fader5& f = window<designers::Fader5>();
        elements::FrmBody& b = window<elements::FrmBody>();
        elements::FrmHR& hr = window<elements::FrmHR>();
        designers::FrmList& list = window<designers::FrmList>();
        return {
            {"text designer", f.Command4, f.Command5,
             "[Fader5]\r\ncolor1=-2147483633\r\ncolor2=255\r\ncolor3=0\r\ncolor4=65280\r\n"
             "color5=-2147483643\r\nHcolor1=-2147483635\r\nFcolor1=-2147483633\r\nBcolor1=16711680\r\n"
             "Tbcolor1=-2147483633\r\nTbcolor2=12632256\r\n",
             [&f] {
                 return valuesOf({f.Color1, f.color2, f.color3, f.color4, f.Color5, f.Hcolor1, f.FColor1,
                                  f.BColor1, f.TbColor1, f.TbColor2}) +
                        f.highlightColourCode + f.oneColourCode + f.tableColourCode + f.cellColourCode +
                        f.borderColourCode + f.fadeMarkup + sampleOf(f.WebBrowser1);
             }},
            {"body colours", b.Command4, b.Command5,
             "[body]\r\ncolor1=-2147483633\r\ncolor2=255\r\ncolor3=-2147483643\r\ncolor4=65280\r\n"
             "text1=\r\ntext2=<body text=#FF0000>\r\ntext3=\r\ntext4=<body alink=#00FF00>\r\n",
             [&b] {
                 QString ticks;
                 for (const QCheckBox* box : {b.Check1, b.Check2, b.Check4, b.Check5})
                     ticks += box->isChecked() ? '1' : '0';
                 return valuesOf({b.Picture1, b.Picture2, b.Picture5, b.Picture6}) + b.Text1 + b.Text2 +
                        b.Text4 + b.Text5 + ticks + b.labColor().name();
             }},
            {"rule", hr.Command9, hr.Command10, "[HR]\r\nFcolor1=-2147483633\r\n",
             [&hr] { return valuesOf({hr.FColor1}) + hr.Text11 + sampleOf(hr.WebBrowser1); }},
            {"list", list.Command9, list.Command10,
             "[ListProperties]\r\nHcolor1=-2147483633\r\nFcolor1=255\r\nLcolor1=-2147483633\r\n",
             [&list] {
                 return QString::number(list.highlightColour) + ',' + QString::number(list.fontColour) + ',' +
                        valuesOf({list.Lcolor1}) + list.listColourCode + list.highlightColourCode +
                        list.fontColourCode + list.listHtml + sampleOf(list.WebBrowser1);
             }},
        };
    }
};

// A system colour shows as the desktop's colour and goes back into the file as the system colour.
TEST_F(ColorPresetsTest, LoadThenSaveGivesThePresetFileBackByteForByte) {
    for (const PresetWindow& w : presetWindows()) {
        SCOPED_TRACE(w.name);
        writeBytes(path, w.file);
        ui.expectOpen(path);
        w.load->click();
        const QString copy = scratchFile(QString("copy of ") + w.name);
        ui.expectSave(copy);
        w.save->click();
        EXPECT_EQ(readBytes(copy), w.file);
    }
}

// A file the window refuses (a key that is no colour or no tag of its own, the last one read), a
// file that is missing, a name that is no regular file (refused at once, never waited on), or a
// cancelled dialog: swatches, codes and sample stay as they were.
TEST_F(ColorPresetsTest, ARefusedLoadChangesNothing) {
    using namespace testing_support;
    QList<std::optional<QString>> refused = {path, scratchFile("missing.fpc"), std::nullopt};
    for (const NotRegularCase& c : kNotRegularFiles) {
        refused << scratchFile(QString(c.name) + ".fpc");
        ASSERT_TRUE(makeNotRegular(c.kind, *refused.back())) << c.name;
    }
    const Watchdog watchdog(kBlockedReadDeadline, "Load Colors");
    for (const PresetWindow& w : presetWindows()) {
        SCOPED_TRACE(w.name);
        const QString before = w.seen();
        QByteArray lastKeyUnusable = w.file;
        const int equals = lastKeyUnusable.lastIndexOf('=', lastKeyUnusable.size() - 3);
        lastKeyUnusable.replace(equals + 1, lastKeyUnusable.size() - 2 - equals - 1, "<x>");
        writeBytes(path, lastKeyUnusable);
        for (const std::optional<QString>& chosen : refused) {
            ui.expectOpen(chosen);
            w.load->click();
            EXPECT_EQ(w.seen(), before) << chosen.value_or("(cancelled)").toStdString();
        }
    }
}

// After a load, Copy, the sample and Add to Editor give one fragment, in the loaded colour.
TEST_F(ColorPresetsTest, AfterALoadCopyTheSampleAndAddToEditorAgree) {
    editor::FrmWeb& main = web();
    designers::Fader5& f = window<designers::Fader5>();
    elements::FrmHR& hr = window<elements::FrmHR>();
    designers::FrmList& list = window<designers::FrmList>();
    f.Show();
    f.Text1->setFocus();
    QTest::keyClicks(f.Text1, "abc");
    list.Text1->setText("item");
    list.Command1->click();
    for (QCheckBox* closeBox : {f.Check3, hr.Check3, list.Check3}) closeBox->setChecked(false);

    const struct {
        const char* name;
        QAbstractButton *load, *copy, *add;
        QByteArray file;
        std::function<QString()> sample;
        QString lineEnd;  // what Copy and Add to Editor write after the sample's fragment
    } cases[] = {
        {"text designer", f.Command5, f.Command16, f.Command2,
         "[Fader5]\r\ncolor1=0\r\ncolor2=0\r\ncolor3=0\r\ncolor4=0\r\ncolor5=0\r\nHcolor1=0\r\n"
         "Fcolor1=255\r\nBcolor1=0\r\nTbcolor1=0\r\nTbcolor2=0\r\n",
         [&f] { return sampleOf(f.WebBrowser1); }, "\r\n"},
        {"rule", hr.Command10, hr.Command1, hr.Command6, "[HR]\r\nFcolor1=255\r\n",
         [&hr] { return sampleOf(hr.WebBrowser1); }, ""},
        {"list", list.Command10, list.Command22, list.Command6,
         "[ListProperties]\r\nHcolor1=0\r\nFcolor1=0\r\nLcolor1=255\r\n",
         [&list] { return sampleOf(list.WebBrowser1); }, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(path, c.file);
        ui.expectOpen(path);
        c.load->click();
        EXPECT_TRUE(c.sample().contains("#FF0000")) << c.sample().toStdString();
        c.copy->click();
        EXPECT_EQ(QApplication::clipboard()->text(), c.sample() + c.lineEnd);
        main.RichTextBox1->setText(QString());
        c.add->click();
        EXPECT_EQ(main.RichTextBox1->Text(), c.sample() + c.lineEnd);
    }
}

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
    EXPECT_EQ(f.oneColourCode, "#0000FF");
    EXPECT_EQ(f.highlightColourCode, "#00FF00");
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
    EXPECT_TRUE(b.Text1.isEmpty());

    // A tag that is not its row's own tag: nothing is taken, not even the ticks.
    elements::FrmBody& fresh = (b.Unload(), processEvents(), window<elements::FrmBody>());
    writeBytes(path,
               "[body]\r\ncolor1=255\r\ncolor2=0\r\ncolor3=0\r\ncolor4=0\r\n"
               "text1=<body bgcolor=#FF0000><script>x()</script>\r\ntext2=\r\ntext3=\r\ntext4=\r\n");
    ui.expectOpen(path);
    fresh.Command5->click();
    EXPECT_FALSE(fresh.Check1->isChecked());
    EXPECT_TRUE(fresh.Text1.isEmpty());

    writeBytes(path,
               "[body]\r\ncolor1=255\r\ncolor2=0\r\ncolor3=0\r\ncolor4=0\r\n"
               "text1=<body bgcolor=#FF0000>\r\ntext2=\r\ntext3=\r\ntext4=\r\n");
    ui.expectOpen(path);
    fresh.Command5->click();
    EXPECT_EQ(fresh.Text1, "<body bgcolor=#FF0000>");
    EXPECT_EQ(swatchColor(fresh.Picture1), QColor(255, 0, 0));
}

// A mixed colour that looks like the button face is stored as mixed; an untaken row keeps the
// button face as the system colour.
TEST_F(ColorPresetsTest, BodyColoursStoreAMixedColourAsMixed) {
    elements::FrmBody& b = window<elements::FrmBody>();
    b.Show();
    const QColor face = platform::toQColor(kButtonFace);  // RGB(239,239,239) on the test desktop
    b.RedG->setValue(face.red());
    b.GreenG->setValue(face.green());
    b.BlueG->setValue(face.blue());
    QTest::mouseClick(b.Check2, Qt::LeftButton);
    ui.expectSave(path);
    b.Command4->click();
    const QByteArray mixed = QByteArray::number(platform::toColorValue(face));
    EXPECT_EQ(readBytes(path),
              "[body]\r\ncolor1=-2147483633\r\ncolor2=" + mixed +
                  "\r\ncolor3=-2147483633\r\ncolor4=-2147483633\r\ntext1=\r\ntext2=<body text=" +
                  shownCode(kButtonFace).toLatin1() + ">\r\ntext3=\r\ntext4=\r\n");
}

// The codes show the six digits of the colour a loaded swatch shows; a colour then mixed on the
// sliders or picked in the colour dialog is stored as that plain colour.
TEST_F(ColorPresetsTest, LoadedSystemColoursShowTheirCodesAndGivePlaceToMixedOnes) {
    designers::Fader5& f = window<designers::Fader5>();
    elements::FrmHR& hr = window<elements::FrmHR>();
    f.Show();
    writeBytes(path,
               "[Fader5]\r\ncolor1=0\r\ncolor2=0\r\ncolor3=0\r\ncolor4=0\r\ncolor5=0\r\n"
               "Hcolor1=-2147483635\r\nFcolor1=-2147483633\r\nBcolor1=0\r\nTbcolor1=0\r\nTbcolor2=0\r\n"
               "[HR]\r\nFcolor1=-2147483633\r\n"
               "[ListProperties]\r\nHcolor1=-2147483635\r\nFcolor1=-2147483633\r\nLcolor1=0\r\n");
    ui.expectOpen(path);
    f.Command5->click();
    EXPECT_EQ(f.oneColourCode, shownCode(kButtonFace));
    EXPECT_EQ(f.highlightColourCode, shownCode(-2147483635));
    ui.expectOpen(path);
    hr.Command10->click();
    EXPECT_EQ(hr.Text11, shownCode(kButtonFace));
    EXPECT_TRUE(sampleOf(hr.WebBrowser1).contains("color=" + shownCode(kButtonFace)));
    designers::FrmList& list = window<designers::FrmList>();
    ui.expectOpen(path);
    list.Command10->click();
    EXPECT_EQ(list.highlightColourCode, shownCode(-2147483635));
    EXPECT_EQ(list.fontColourCode, shownCode(kButtonFace));

    ui.expectColor(platform::toQColor(kButtonFace));
    QTest::mouseClick(f.FColor1, Qt::LeftButton);
    hr.RedG->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    const QString saved = scratchFile("saved.fpc");
    ui.expectSave(saved);
    f.Command4->click();
    ui.expectSave(saved);
    hr.Command9->click();
    const QByteArray text = readBytes(saved);
    EXPECT_TRUE(text.contains(
        "Fcolor1=" + QByteArray::number(platform::toColorValue(platform::toQColor(kButtonFace))) +
        "\r\nBcolor1"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("Hcolor1=-2147483635\r\n"));  // untouched: still the system colour
    EXPECT_TRUE(text.endsWith("[HR]\r\nFcolor1=1\r\n")) << text.toStdString();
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
    EXPECT_EQ(hr.Text11, "#FF0000");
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
