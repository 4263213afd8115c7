// The markup preview on a picture box: colours, shifts, lines and styles as drawn pixels.
#include <QImage>

#include "editor/PreviewMarkup.h"
#include "platform/PictureBox.h"
#include "shared/FadeEngine.h"
#include "support/Fixture.h"

namespace {

const QColor kWhite(255, 255, 255);

// A run of columns with ink, left to right, and the rows it reaches.
struct Glyph {
    int left, right, top, bottom;
    QColor colour;  // the strongest ink in it
};

bool isInk(QRgb p) { return qRed(p) < 200 || qGreen(p) < 200 || qBlue(p) < 200; }

std::vector<Glyph> glyphs(const QImage& image, int fromRow = 0, int toRow = -1) {
    if (toRow < 0) toRow = image.height();
    std::vector<Glyph> out;
    bool open = false;
    for (int x = 0; x < image.width(); ++x) {
        int top = -1, bottom = -1, darkest = 3 * 256;
        QRgb strongest = 0;
        for (int y = fromRow; y < toRow; ++y) {
            const QRgb p = image.pixel(x, y);
            if (!isInk(p)) continue;
            if (top < 0) top = y;
            bottom = y;
            const int sum = qRed(p) + qGreen(p) + qBlue(p);
            if (sum < darkest) {
                darkest = sum;
                strongest = p;
            }
        }
        if (top < 0) {
            open = false;
            continue;
        }
        if (!open) out.push_back({x, x, top, bottom, QColor(strongest)});
        Glyph& g = out.back();
        g.right = x;
        g.top = std::min(g.top, top);
        g.bottom = std::max(g.bottom, bottom);
        if (qRed(strongest) + qGreen(strongest) + qBlue(strongest) <
            g.colour.red() + g.colour.green() + g.colour.blue())
            g.colour = QColor(strongest);
        open = true;
    }
    return out;
}

// The hue family of an ink colour.
char family(const QColor& c) {
    if (c.red() > 150 && c.green() < 100 && c.blue() < 100) return 'r';
    if (c.blue() > 150 && c.red() < 100 && c.green() < 100) return 'b';
    if (c.green() > 100 && c.red() < 100 && c.blue() < 100) return 'g';
    if (c.red() < 100 && c.green() < 100 && c.blue() < 100) return 'k';
    return '?';
}

class PreviewMarkupTest : public testing_support::GavelryTest {
  protected:
    void SetUp() override {
        GavelryTest::SetUp();
        box.setBackColor(kWhite);
        box.resize(240, 48);
        box.Cls();
    }
    QImage draw(const QString& markup, const QString& bold = "False") {
        editor::PreviewMarkup(&box, markup, "DejaVu Sans", bold, "False", "False");
        return box.image();
    }
    platform::PictureBox box;
};

TEST_F(PreviewMarkupTest, FadeMarkupDrawsEachCharacterInItsColour) {
    // Red, green, blue, and the closing font tags drawn as nothing.
    const QString markup = FadeFiveColors(255, 255, 255 * 256, 255 * 65536, 255 * 65536, "HHHH", false);
    const auto g = glyphs(draw(markup));
    ASSERT_EQ(g.size(), 4u);
    EXPECT_EQ(QString{family(g[0].colour)} + family(g[1].colour) + family(g[2].colour) + family(g[3].colour),
              "rgbb");
    EXPECT_GE(g[0].left, 2);                        // the left margin
    EXPECT_EQ(box.foreColor(), QColor(0, 0, 255));  // the box keeps the last colour
    // Two-colour markup too (no quotes, no closing tags).
    const auto two = glyphs(draw(FadeTwoColors(255, 255 * 65536, "HH", false)));
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(family(two[1].colour), 'b');
}

TEST_F(PreviewMarkupTest, SupAndSubShiftByOnePixel) {
    const auto g = glyphs(draw("H<sup>H</sup>H<SUB>H</sub>H"));
    ASSERT_EQ(g.size(), 5u);
    EXPECT_EQ(g[1].top, g[0].top - 1);
    EXPECT_EQ(g[2].top, g[0].top);
    EXPECT_EQ(g[3].top, g[0].top + 1);
    EXPECT_EQ(g[4].top, g[0].top);
}

TEST_F(PreviewMarkupTest, CarriageReturnStartsALineSixteenPixelsLower) {
    const QImage image = draw("HH\r\nH");
    const auto first = glyphs(image, 0, 16);
    const auto second = glyphs(image, 16, 32);
    ASSERT_EQ(first.size(), 2u);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].top, first[0].top + 16);
    // Back at the left margin (after the line feed's own width, if it has one).
    EXPECT_LT(second[0].left, first[1].left);
}

TEST_F(PreviewMarkupTest, ALineRunsToTheRightEdgeAndTheNextStillShows) {
    const QImage image = draw(QString(100, u'H') + "\rH");
    const auto first = glyphs(image, 0, 16);
    ASSERT_FALSE(first.empty());
    EXPECT_GE(first.back().right, image.width() - 2);  // drawn right up to the edge
    EXPECT_EQ(glyphs(image, 16, 32).size(), 1u);
}

TEST_F(PreviewMarkupTest, TagsAreCaseBlindAndOnlyExactNamesCount) {
    const QImage plain = draw("HIH");
    const QImage bold = draw("<b>HIH");
    EXPECT_NE(plain, bold);
    EXPECT_EQ(draw("<B>HIH"), bold);
    EXPECT_EQ(draw("HIH", "True"), bold);
    // "<b >" is not the bold tag; unknown and closing font tags draw nothing.
    EXPECT_EQ(draw("<b ><x></font>HIH"), plain);
    EXPECT_EQ(draw("<b>HIH</b>"), bold);
    EXPECT_FALSE(box.drawFont().bold());  // left as the last tag set it
    EXPECT_DOUBLE_EQ(box.drawFont().pointSizeF(), 8);

    draw("<font face=\"DejaVu Serif\">x");
    EXPECT_EQ(box.drawFont().family(), "dejavu serif");
}

TEST_F(PreviewMarkupTest, PlainCharactersThatLookLikeCodes) {
    // A "+" that does not start the line code is a plus sign; a "<" with no ">" is drawn as text.
    EXPECT_EQ(glyphs(draw("1+2")).size(), 3u);
    const auto open = glyphs(draw("H<H"));
    EXPECT_EQ(open.size(), 3u);
    EXPECT_EQ(glyphs(draw("H+chr13+")).size(), 1u);
    // Runs of "<": each takes the first ">" after it, or is text when there is none.
    EXPECT_EQ(glyphs(draw("H<<<")).size(), 4u);
    EXPECT_EQ(glyphs(draw("<<b>H")).size(), 1u);
    EXPECT_EQ(glyphs(draw("H<<H>H<H")).size(), 4u);

    // Empty markup leaves the box cleared.
    draw("HHH");
    EXPECT_TRUE(glyphs(draw("")).empty());
}

}  // namespace
