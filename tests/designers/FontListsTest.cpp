// The font boxes of every window list each installed family once, by its own name, and open wide
// enough to show the names whole; the font picker hands on the name as listed.
#include <QAbstractItemView>
#include <QFile>
#include <QFontDatabase>
#include <QTest>
#include <functional>

#include "builder/FrmTerms.h"
#include "designers/Fader5.h"
#include "designers/FrmChar.h"
#include "designers/FrmFonts.h"
#include "designers/FrmList.h"
#include "designers/FrmListChoose.h"
#include "editor/FrmWeb.h"
#include "elements/FrmTable.h"
#include "platform/ParsedBrowser.h"
#include "support/Fixture.h"

namespace {

using namespace designers;

// Every check looks for this one family; SetUp skips the whole suite when its font file cannot be
// read.
const QString kFamily = "DejaVu Sans";

// Installs the family a second time under another foundry, as two font packages do that ship the
// same family: the toolkit then lists it once per foundry, "DejaVu Sans [PfEd]" and so on.
bool installSecondFoundry() {
    // The static initializer runs the lambda once per process, so the family is added only once
    // however many tests call this, and each later call returns the first outcome.
    static const bool installed = [] {
        QFile file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
        if (!file.open(QIODevice::ReadOnly)) return false;
        QByteArray font = file.readAll();
        const auto u16 = [&](int at) { return (uchar(font[at]) << 8) | uchar(font[at + 1]); };
        const auto u32 = [&](int at) { return (u16(at) << 16) | u16(at + 2); };
        // Walks the sfnt table directory: the table count sits at offset 4, and each 16-byte
        // record from offset 12 holds the tag first and the table's offset at +8. Rewriting four
        // bytes 58 into the OS/2 table gives the same glyphs a second foundry.
        for (int table = 0; table < u16(4); ++table) {
            const int record = 12 + 16 * table;
            if (font.mid(record, 4) == "OS/2") font.replace(u32(record + 8) + 58, 4, "Gvry");  // vendor
        }
        // A negative id means the edited data was refused, and SetUp then skips the test.
        return QFontDatabase::addApplicationFontFromData(font) >= 0;
    }();
    return installed;
}

class FontListsTest : public testing_support::GavelryTest {
  protected:
    void SetUp() override {
        GavelryTest::SetUp();
        if (!installSecondFoundry()) GTEST_SKIP() << "DejaVu Sans is not installed as a file";
        // At least two bracketed entries must exist, or the checks below would pass without any
        // duplicate for the boxes to merge.
        ASSERT_GE(QFontDatabase::families().filter(kFamily + " [").size(), 2);
    }
    static QStringList entries(const QComboBox* box) {
        QStringList list;
        for (int i = 0; i < box->count(); ++i) list << box->itemText(i);
        return list;
    }
    static void pickFromOpenList(QComboBox* box, const QString& entry) {
        const int row = box->findText(entry);
        ASSERT_GE(row, 0) << entry.toStdString();
        box->showPopup();
        QAbstractItemView* list = box->view();
        list->scrollTo(list->model()->index(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(row, 0)).center());
    }
};

TEST_F(FontListsTest, EveryFontBoxListsEachFamilyOnceAndOpensWideEnough) {
    // Loads the main window first; each lambda below opens its own window only when the loop
    // reaches that entry.
    web();
    const struct {
        const char* window;
        std::function<QComboBox*()> box;
    } boxes[] = {
        {"main window", [] { return web().Combo1; }},
        {"terms editor", [] { return window<builder::FrmTerms>().Combo1; }},
        {"table designer", [] { return window<elements::FrmTable>().Combo7; }},
        {"text designer", [] { return window<Fader5>().Combo1; }},
        {"character picker", [] { return window<FrmChar>().Combo1; }},
        {"font picker", [] { return window<FrmFonts>().Combo1; }},
    };
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.window);
        QComboBox* box = b.box();
        const QStringList listed = entries(box);
        // The family must appear once by its bare name, with no entry of any family keeping a
        // bracketed foundry suffix.
        EXPECT_EQ(listed.count(kFamily), 1);
        EXPECT_EQ(listed.filter(kFamily + " [").size(), 0);
        EXPECT_EQ(listed.filter(QRegularExpression(" \\[.*\\]$")).size(), 0)
            << listed.join(", ").toStdString();

        QString longest;
        for (const QString& name : listed)
            if (name.size() > longest.size()) longest = name;
        // The popup must be strictly wider than the longest name's advance in the popup's own
        // font, so the widest name shows whole.
        EXPECT_GT(box->view()->minimumWidth(), box->view()->fontMetrics().horizontalAdvance(longest))
            << longest.toStdString();
    }
}

TEST_F(FontListsTest, TheFontPickerHandsOnTheFamilyName) {
    web();
    window<FrmListChoose>().Command1->click();
    processEvents();
    FrmList& list = window<FrmList>();
    list.Command21->click();
    FrmFonts& picker = window<FrmFonts>();
    // Picked with a click in the open list rather than by setting text, so the picker's own
    // selection handling builds the sample.
    pickFromOpenList(picker.Combo1, kFamily);
    const QString sample = qobject_cast<platform::ParsedBrowser*>(picker.WebBrowser1)->writtenHtml();
    EXPECT_TRUE(sample.contains(kFamily)) << sample.toStdString();
    // A bracket in the sample would mean the foundry suffix was handed on with the name.
    EXPECT_FALSE(sample.contains('[')) << sample.toStdString();
    picker.Command1->click();
    processEvents();
    // After OK, the list dialog's next item takes the bare family name.
    EXPECT_EQ(list.nextItemFont().face, kFamily);
}

}  // namespace
