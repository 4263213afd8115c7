// How the editor's windows look: captions clear of their controls, texts whole, the design colours,
// and fixed borders that offer no maximize box.
#include <QDir>
#include <QFileInfo>
#include <QImage>

#include "editor/About.h"
#include "editor/Find.h"
#include "editor/FrmHelp.h"
#include "editor/FrmWeb.h"
#include "editor/FrmWord.h"
#include "editor/Wait.h"
#include "editor/color.h"
#include "platform/Desktop.h"
#include "support/Fixture.h"

namespace {

using editor::FrmWeb;
using platform::Forms;

class EditorLooksTest : public testing_support::GavelryTest {};

// Gives the x where the label's text ends, in its parent's coordinates: the label's left edge plus
// the text's drawn width in the label's own font, so it takes the text as starting at that edge
// and ignores any empty width after it.
int textRight(const QLabel* label) {
    return label->x() + label->fontMetrics().horizontalAdvance(label->text());
}

TEST_F(EditorLooksTest, LabelsAndBoxesDoNotTouch) {
    FrmWeb& w = web();
    w.Show();
    // The controls are measured with the preview tab shown and after pending events, so their
    // geometry is settled before any x or width is read.
    w.SSTab1->setTab(FrmWeb::TabPreview);
    processEvents();
    // Strictly less, so the text must end at least one pixel before the option starts; touching
    // counts as a failure.
    EXPECT_LT(textRight(w.Label2), w.Option1->x()) << "\"Design:\" runs into \"On\"";
    EXPECT_LE(w.Option1->x() + w.Option1->sizeHint().width(), w.Option2->x());
    EXPECT_LT(textRight(w.Label3), w.Combo3->x()) << "\"Address\" runs into its box";
    EXPECT_LE(w.Combo3->x() + w.Combo3->width(), w.Command14->x());

    // The size box shows "Normal" whole, from its first letter.
    const QLineEdit* size = w.Combo2->lineEdit();
    EXPECT_EQ(size->text(), "Normal");
    // The extra 4 pixels go beyond the word's drawn width, so a box that holds "Normal" only to
    // the exact pixel still fails.
    EXPECT_GE(size->width(), size->fontMetrics().horizontalAdvance("Normal") + 4);
    EXPECT_LE(w.Combo1->x() + w.Combo1->width(), w.Combo2->x());
    EXPECT_LE(w.Combo2->x() + w.Combo2->width(), w.Command1->x());
}

TEST_F(EditorLooksTest, SectionButtonPicturesShowColour) {
    // A section button's picture that is grey all over reads as disabled even when it is not.
    const QDir icons(QFileInfo(__FILE__).absoluteDir().filePath("../../resources/icons"));
    for (const char* name :
         {"sec_title", "sec_line", "sec_description", "sec_picture", "sec_cell", "sec_off"}) {
        for (const QString& file : {QString(name) + ".png", QString(name) + "@2x.png"}) {
            const QImage picture(icons.filePath(file));
            ASSERT_FALSE(picture.isNull()) << file.toStdString();
            float strongest = 0;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x) {
                    const QColor c = picture.pixelColor(x, y);
                    // Only pixels more than half opaque count, so transparent edges with arbitrary
                    // colour values are ignored. For example, a single opaque pure red pixel
                    // scores 1.0 and passes, while an all-grey picture scores 0.
                    if (c.alpha() > 128) strongest = std::max(strongest, c.hsvSaturationF());
                }
            EXPECT_GE(strongest, 0.4) << file.toStdString();
        }
    }
}

TEST_F(EditorLooksTest, AboutAndWaitUseTheSourceBoxFontAndAboutOkIsBlue) {
    const QString face = platform::installedFamilyOr("Comic Sans MS", "DejaVu Sans");
    EXPECT_EQ(window<editor::About>().Label1->font().family(), face);
    EXPECT_EQ(window<editor::Wait>().Label1->font().family(), face);

    QPushButton* ok = window<editor::About>().Command1;
    const QImage look = ok->grab().toImage();
    // One pixel is sampled a sixth of the way in from the left at mid-height, away from the
    // centred caption, and it must be pure blue.
    EXPECT_EQ(look.pixelColor(look.width() / 6, look.height() / 2), QColor(0, 0, 255));
}

TEST_F(EditorLooksTest, FixedBorderWindowsOfferNoMaximizeBox) {
    const std::pair<const char*, platform::Form*> windows[] = {
        {"About", &window<editor::About>()},     {"Wait", &window<editor::Wait>()},
        {"Find", &window<editor::Find>()},       {"FrmWord", &window<editor::FrmWord>()},
        {"FrmHelp", &window<editor::FrmHelp>()}, {"color", &window<editor::color>()},
    };
    for (const auto& [name, form] : windows) {
        EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint) << name;
        // In Qt the maximize hint is only honoured as removed when CustomizeWindowHint is set;
        // equal minimum and maximum sizes are what make the border fixed.
        EXPECT_TRUE(form->windowFlags() & Qt::CustomizeWindowHint) << name;
        EXPECT_EQ(form->minimumSize(), form->maximumSize()) << name;
    }
}

}  // namespace
