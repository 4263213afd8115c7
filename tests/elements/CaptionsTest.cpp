// Captions between two boxes on a row show whole in the toolkit's font, clear of both boxes, with
// each slider still under its box.
#include <QApplication>

#include "elements/FrmAddTable.h"
#include "elements/FrmHR.h"
#include "support/Fixture.h"

using platform::Forms;

namespace {

class CaptionsTest : public testing_support::GavelryTest {};

TEST_F(CaptionsTest, CaptionsClearTheBoxesAroundThem) {
    // The windows are laid out for the program's 8-point font; the test's own is larger still.
    const QFont testFont = QApplication::font();
    for (int points : {8, testFont.pointSize()}) {
        QFont font = testFont;
        font.setPointSize(points);
        QApplication::setFont(font);
        auto& quick = Forms::get<elements::FrmAddTable>();
        auto& rule = Forms::get<elements::FrmHR>();
        const struct {
            const char* name;
            QWidget *caption, *previous, *box, *slider;
        } rows[] = {
            {"Column:", quick.Label2, quick.txtRows, quick.txtColls, nullptr},
            {"Cellspacing:", quick.Label8, quick.Combo2, quick.Combo4, quick.HScroll3},
            {"Size:", rule.Label1, rule.Text1, rule.Text3, rule.HScroll2},
        };
        for (const auto& r : rows) {
            SCOPED_TRACE(std::string(r.name) + " at " + std::to_string(points) + " points");
            EXPECT_GE(r.caption->width(), r.caption->sizeHint().width());
            // A few pixels apart, or the text reads as running into the box.
            EXPECT_GE(r.caption->x() - (r.previous->geometry().right() + 1), 3);
            EXPECT_GE(r.box->x() - (r.caption->geometry().right() + 1), 3);
            if (r.slider) {
                EXPECT_EQ(r.slider->x(), r.box->x());
            }
        }
        quick.Unload();
        rule.Unload();
        processEvents();
    }
    QApplication::setFont(testFont);
}

}  // namespace
