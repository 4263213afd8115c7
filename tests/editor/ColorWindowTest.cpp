// The source-colour settings window: loading [Color], the slider sets, OK and Cancel.
#include <QFile>
#include <QtTest/QTest>

#include "editor/FrmWeb.h"
#include "editor/color.h"
#include "platform/ColorSliderTrio.h"
#include "platform/Forms.h"
#include "shared/SharedRoutines.h"
#include "support/FileSizeLimit.h"
#include "support/Fixture.h"

using editor::color;
using platform::Forms;
using platform::swatchColor;

namespace {

class ColorWindowTest : public testing_support::GavelryTest {
  protected:
    QString ini() const { return programFile("web.ini"); }
    static std::vector<QLabel*> swatches(color& w) {
        return {w.Color1, w.color2, w.color3, w.color4, w.Color5};
    }
    static std::vector<QScrollBar*> sliders(color& w) {
        return {w.RedA,  w.GreenA, w.BlueA,  w.RedB,  w.GreenB, w.BlueB,  w.RedC, w.GreenC,
                w.BlueC, w.RedD,   w.GreenD, w.BlueD, w.RedE,   w.GreenE, w.BlueE};
    }
};

TEST_F(ColorWindowTest, OpensWithBlackSwatchesWhenNothingIsStored) {
    color& w = Forms::get<color>();
    EXPECT_EQ(w.caption(), "Editor Color highlight");
    EXPECT_TRUE(w.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(w.size(), QSize(platform::tw(4965), platform::tw(1935)));  // no menu bar: all client area
    EXPECT_EQ(w.Frame1->title(), "BackColor");
    EXPECT_EQ(w.Frame2->title(), "FontColor");
    EXPECT_EQ(w.Command1->text(), "OK");
    EXPECT_EQ(w.Command2->text(), "Cancel");
    for (QLabel* s : swatches(w)) EXPECT_EQ(swatchColor(s), QColor(0, 0, 0));
    for (QScrollBar* s : sliders(w)) {
        EXPECT_EQ(s->minimum(), 0);
        EXPECT_EQ(s->maximum(), 255);
        EXPECT_EQ(s->value(), 0);
    }
    // The font colour sets stand left to right, the back colour set left of them.
    EXPECT_LT(w.Frame1->x(), w.Frame2->x());
    EXPECT_LT(w.Color1->x(), w.color2->x());
    EXPECT_LT(w.RedA->y(), w.GreenA->y());
    EXPECT_LT(w.GreenA->y(), w.BlueA->y());
}

// Every stored key on its own: a missing or unusable one leaves only its swatch black, and OK then
// writes the others back as they were.
TEST_F(ColorWindowTest, EachStoredColourLoadsOnItsOwn) {
    struct Case {
        QStringList stored;  // one, two, three, four, back; "-" for missing
        QStringList written;
    };
    const Case cases[] = {
        {{"255", "65280", "16711680", "8421504", "16777215"},
         {"255", "65280", "16711680", "8421504", "16777215"}},
        {{"255", "-", "green", "8421504", "16777215"}, {"255", "0", "0", "8421504", "16777215"}},
        {{"-", "65280", "16711680", "8421504", " 12 "}, {"0", "65280", "16711680", "8421504", "12"}},
        {{"255", "65280", "16711680", "8421504", "99999999"}, {"255", "65280", "16711680", "8421504", "0"}},
        // System colours go back as they came, though the swatches show the desktop's colours.
        {{"-2147483633", "65280", "16711680", "8421504", "-2147483643"},
         {"-2147483633", "65280", "16711680", "8421504", "-2147483643"}},
    };
    const char* keys[] = {"one", "two", "three", "four", "back"};
    for (const Case& c : cases) {
        QFile::remove(ini());
        for (int i = 0; i < 5; ++i)
            if (c.stored[i] != "-") WriteINI("Color", keys[i], c.stored[i], ini());
        color& w = Forms::get<color>();
        for (QScrollBar* s : sliders(w)) EXPECT_EQ(s->value(), 0);
        w.Command1_Click();
        processEvents();
        EXPECT_EQ(Forms::find<color>(), nullptr);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(ReadINI("Color", keys[i], ini()), c.written[i])
                << c.stored.join(",").toStdString() << " " << keys[i];
    }
}

TEST_F(ColorWindowTest, SlidersRepaintTheirSwatchOnChangeAndWhileDragged) {
    WriteINI("Color", "two", "65280", ini());
    color& w = Forms::get<color>();
    EXPECT_EQ(swatchColor(w.color2), QColor(0, 255, 0));
    // The first move of a set replaces the stored colour by the sliders' colour.
    w.RedB->setValue(10);
    EXPECT_EQ(swatchColor(w.color2), QColor(10, 0, 0));
    EXPECT_EQ(swatchColor(w.Color1), QColor(0, 0, 0));

    // Dragging: the thumb's position counts before the value follows at the release.
    w.GreenC->setSliderDown(true);
    w.GreenC->setSliderPosition(77);
    EXPECT_EQ(w.GreenC->value(), 0);
    EXPECT_EQ(swatchColor(w.color3), QColor(0, 77, 0));
    w.GreenC->setSliderDown(false);
    EXPECT_EQ(w.GreenC->value(), 77);
    EXPECT_EQ(swatchColor(w.color3), QColor(0, 77, 0));

    // The keyboard (right raises the value, as on the system's scroll bars) and the arrows.
    QTest::keyClick(w.BlueE, Qt::Key_Right);
    QTest::keyClick(w.BlueE, Qt::Key_Right);
    QTest::keyClick(w.BlueE, Qt::Key_Left);
    w.RedD->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(swatchColor(w.Color5), QColor(0, 0, 1));
    EXPECT_EQ(swatchColor(w.color4), QColor(1, 0, 0));

    w.Command1_Click();
    EXPECT_EQ(ReadINI("Color", "one", ini()), "0");
    EXPECT_EQ(ReadINI("Color", "two", ini()), "10");
    EXPECT_EQ(ReadINI("Color", "three", ini()), QString::number(77 * 256));
    EXPECT_EQ(ReadINI("Color", "four", ini()), "1");
    EXPECT_EQ(ReadINI("Color", "back", ini()), QString::number(65536));
}

TEST_F(ColorWindowTest, OkWritesFiveKeysInOrderAndCancelWritesNothing) {
    Forms::get<color>().Command2_Click();
    processEvents();
    EXPECT_EQ(Forms::find<color>(), nullptr);
    EXPECT_FALSE(QFile::exists(ini()));

    Forms::get<color>().Command1_Click();
    EXPECT_EQ(readBytes(ini()), "[Color]\r\none=0\r\ntwo=0\r\nthree=0\r\nfour=0\r\nBack=0\r\n");

    // The next opening loads what OK stored.
    WriteINI("Color", "Back", "255", ini());
    processEvents();
    EXPECT_EQ(swatchColor(Forms::get<color>().Color5), QColor(255, 0, 0));
}

TEST_F(ColorWindowTest, OkStoresAllFiveOrNone) {
    const QByteArray old = "[Color]\r\none=0\r\ntwo=0\r\nthree=0\r\nfour=0\r\nBack=0\r\n";
    writeBytes(ini(), old);
    color& w = Forms::get<color>();
    for (QLabel* swatch : swatches(w)) platform::setSwatchColor(swatch, QColor(255, 255, 255));
    {
        // Room for the first colour alone.
        testing_support::FileSizeLimit limit(old.size() + 10);
        QTest::mouseClick(w.Command1, Qt::LeftButton);
    }
    EXPECT_EQ(readBytes(ini()), old);
}

TEST_F(ColorWindowTest, HighlightColorMenuShowsTheWindow) {
    WriteINI("Color", "one", "255", ini());
    auto& web = Forms::get<editor::FrmWeb>();
    web.munhighlightcolor->trigger();
    color* w = Forms::find<color>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(swatchColor(w->Color1), QColor(255, 0, 0));
    // Once more: the same window, raised.
    web.Toolbar1_ButtonClick(editor::FrmWeb::ButtonHighlightColor);
    EXPECT_EQ(Forms::find<color>(), w);
}

}  // namespace
