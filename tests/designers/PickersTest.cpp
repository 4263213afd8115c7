// The font and character pickers opened from each button that opens them: OK hands the choice to
// the caller that opened the picker last, exactly as picked; Cancel hands nothing over.
#include <QTest>
#include <functional>

#include "designers/FrmChar.h"
#include "designers/FrmFonts.h"
#include "designers/FrmList.h"
#include "designers/FrmList2.h"
#include "designers/FrmListChoose.h"
#include "support/WindowTest.h"

namespace {

using namespace designers;

const FontPick kVerdana{"Verdana", "4", "#0000FF", "<B><U>", "</B></U>"};

QString listOf(const QString& lines) {
    return "<Font color=#000000><ul>\r\n" + lines + "</ul>\r\n</Font>\r\n";
}
QString itemLine(const FontPick& font, const QString& text) { return listItemHtml(font, text) + "\r\n"; }

class PickersTest : public testing_support::WindowTest<> {
  protected:
    static FrmList& listDialog() {
        web();
        window<FrmListChoose>().Command1->click();
        processEvents();
        FrmList& list = window<FrmList>();
        list.Text1->setText("Apples");
        QTest::keyClick(list.Text1, Qt::Key_Return);
        return list;
    }
    // With a title and one item, so that both fonts show in the sample.
    static FrmList2& specialDialog() {
        web();
        window<FrmListChoose>().Command2->click();
        processEvents();
        FrmList2& list = window<FrmList2>();
        list.Text1->setText("Apples");
        QTest::keyClick(list.Text1, Qt::Key_Return);
        QTest::mouseClick(list.Check1, Qt::LeftButton);
        list.TxtTitle->setEditText("Fruit");
        return list;
    }
    static QString special(const FontPick& title, const FontPick& items, const Bullet& bullet = {}) {
        return specialTitleLine(title, "Fruit") + specialItemLine(bullet, items, "Apples");
    }

    // Verdana, 14, blue, bold and underlined, as the user chooses them in the open picker.
    void chooseVerdana(FrmFonts& picker) {
        picker.Combo1->lineEdit()->selectAll();
        QTest::keyClicks(picker.Combo1->lineEdit(), "Verdana");
        pickFromList(picker.Combo2, "14");
        ui.expectColor(QColor(0, 0, 255));
        QTest::mouseClick(picker.FColor1, Qt::LeftButton);
        QTest::mouseClick(picker.chkBold, Qt::LeftButton);
        QTest::mouseClick(picker.chkUnderline, Qt::LeftButton);
    }

    struct FontOpener {
        const char* name;
        std::function<void()> open;  // the caller shown and its font button pressed
        // The caller as the user sees it: after OK with the Verdana choice, and with nothing handed over.
        std::function<QString()> seen;
        QString afterOk;
        QString untouched;
    };
    std::vector<FontOpener> fontOpeners() {
        // The list dialog presses nothing at OK: the font shows in the next item added.
        const auto addedItem = [] {
            FrmList& list = *platform::Forms::find<FrmList>();
            list.Text1->setText("Pears");
            QTest::keyClick(list.Text1, Qt::Key_Return);
            return sample(list);
        };
        const auto specialSample = [] { return sample(*platform::Forms::find<FrmList2>()); };
        return {
            {"list dialog", [] { QTest::mouseClick(listDialog().Command21, Qt::LeftButton); }, addedItem,
             listOf(itemLine({}, "Apples") + itemLine(kVerdana, "Pears")),
             listOf(itemLine({}, "Apples") + itemLine({}, "Pears"))},
            {"special items", [] { QTest::mouseClick(specialDialog().Command15, Qt::LeftButton); },
             specialSample, special({}, kVerdana), special({}, {})},
            {"special title", [] { QTest::mouseClick(specialDialog().Command17, Qt::LeftButton); },
             specialSample, special(kVerdana, {}), special({}, {})},
        };
    }
};

TEST_F(PickersTest, TheFontPickerHandsItsChoiceToTheButtonThatOpenedIt) {
    for (const FontOpener& opener : fontOpeners()) {
        SCOPED_TRACE(opener.name);
        for (const bool ok : {true, false}) {
            SCOPED_TRACE(ok ? "OK" : "Cancel");
            opener.open();
            FrmFonts& picker = *platform::Forms::find<FrmFonts>();
            ASSERT_TRUE(picker.isVisible());
            chooseVerdana(picker);
            ASSERT_EQ(picker.choice(), kVerdana);
            QTest::mouseClick(ok ? picker.Command1 : picker.Command2, Qt::LeftButton);
            EXPECT_TRUE(closed<FrmFonts>());
            EXPECT_EQ(opener.seen(), ok ? opener.afterOk : opener.untouched);
            platform::Forms::discardAll();
            processEvents();
        }
    }
}

TEST_F(PickersTest, TheLastButtonPressedWhileThePickerIsOpenTakesTheChoice) {
    FrmList& list = listDialog();
    QTest::mouseClick(list.Command21, Qt::LeftButton);
    FrmList2& specialList = specialDialog();
    QTest::mouseClick(specialList.Command17, Qt::LeftButton);
    FrmFonts& picker = *platform::Forms::find<FrmFonts>();
    EXPECT_EQ(picker.caption(), "List Special Character Title Font");
    chooseVerdana(picker);
    picker.Command1->click();
    EXPECT_EQ(sample(specialList), special(kVerdana, {}));
    list.Text1->setText("Pears");
    QTest::keyClick(list.Text1, Qt::Key_Return);
    EXPECT_EQ(sample(list), listOf(itemLine({}, "Apples") + itemLine({}, "Pears")));
}

TEST_F(PickersTest, TheCharacterPickerHandsTheCharacterAndItsFontToTheSpecialList) {
    FrmList2& list = specialDialog();
    QTest::mouseClick(list.Command1, Qt::LeftButton);
    FrmChar& picker = *platform::Forms::find<FrmChar>();
    EXPECT_EQ(picker.caption(), "List Properties Character");
    const QString font = picker.Combo1->itemText(0);
    pickFromList(picker.Combo1, font);
    QTest::mouseClick(picker.CharC[66], Qt::LeftButton);
    hover(picker.CharC[70]);  // the marked cell stays in the preview
    QTest::mouseClick(picker.Command1, Qt::LeftButton);
    EXPECT_FALSE(picker.isVisible());
    EXPECT_EQ(list.LabV->text(), "B");
    EXPECT_EQ(list.LabV->font().family(), font);
    const QString picked = special({}, {}, Bullet{"B", font, "3", "#000000", false});
    EXPECT_EQ(sample(list), picked);

    // Opened again, another character, then Cancel: the bullet stays.
    QTest::mouseClick(list.Command1, Qt::LeftButton);
    ASSERT_TRUE(picker.isVisible());
    QTest::mouseClick(picker.CharC[67], Qt::LeftButton);
    hover(picker.CharC[67]);
    QTest::mouseClick(picker.Command2, Qt::LeftButton);
    EXPECT_TRUE(closed<FrmChar>());
    EXPECT_EQ(list.LabV->text(), "B");
    EXPECT_EQ(sample(list), picked);
}

// Closed while its picker stayed open, the caller is made again unseen and takes the character.
TEST_F(PickersTest, ACallerClosedMeanwhileIsMadeAgainAndTakesTheCharacter) {
    FrmList2& list = specialDialog();
    QTest::mouseClick(list.Command1, Qt::LeftButton);
    list.Unload();
    processEvents();
    FrmChar& picker = *platform::Forms::find<FrmChar>();
    hover(picker.CharC[67]);
    picker.Command1->click();
    processEvents();
    FrmList2* again = platform::Forms::find<FrmList2>();
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->isVisible());
    EXPECT_EQ(again->LabV->text(), "C");
}

}  // namespace
