// The fade engine: exact markup for the colour runs, the four parts, the wave and the split.
#include <gtest/gtest.h>

#include <QTimer>

#include "shared/FadeEngine.h"
#include "support/Fixture.h"

namespace {

constexpr ColorValue rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

QString two(const QString& digits, const QString& character, const QString& wave = {}) {
    return "<Font Color=#" + digits + ">" + wave + character;
}
QString five(const QString& digits, const QString& character, const QString& wave = {}) {
    return "<Font Color=\"#" + digits + "\">" + wave + character + "</Font>";
}

TEST(FadeEngine, SplitReadsRedGreenBlueFromTheHexText) {
    EXPECT_EQ(SplitColor(rgb(0x10, 0x20, 0x30)), (Rgb{0x10, 0x20, 0x30}));
    EXPECT_EQ(SplitColor(0), (Rgb{0, 0, 0}));
    // A system colour's text is longer ("8000000F"): split by the same positions.
    EXPECT_EQ(SplitColor(-2147483633), (Rgb{0x0F, 0x00, 0x80}));
}

TEST(FadeEngine, TwoColorsRunFromOneStepAwayToTheSecondColour) {
    struct Case {
        ColorValue from, to;
        QString text;
        QString expected;
    };
    const Case cases[] = {
        {rgb(255, 0, 0), rgb(0, 0, 255), "A", two("0000FF", "A")},
        // The midpoint 127.5 rounds to the even 128.
        {rgb(255, 0, 0), rgb(0, 0, 255), "AB", two("800080", "A") + two("0000FF", "B")},
        // 2.5 and 7.5 go to their even neighbours.
        {rgb(0, 0, 0), rgb(10, 0, 0), "abcd",
         two("020000", "a") + two("050000", "b") + two("080000", "c") + two("0A0000", "d")},
        // Green and blue come out in their own places.
        {rgb(0x10, 0x20, 0x30), rgb(0x10, 0x20, 0x30), "xy", two("102030", "x") + two("102030", "y")},
        // Every character is coloured and copied as it is, markup and line ends included.
        {0, 0, "< &\r\n",
         two("000000", "<") + two("000000", " ") + two("000000", "&") + two("000000", "\r") +
             two("000000", "\n")},
        {0, 0, QString::fromUtf8("\xF0\x9F\x93\xB7"), two("000000", QString::fromUtf8("\xF0\x9F\x93\xB7"))},
        {rgb(1, 2, 3), rgb(4, 5, 6), "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FadeTwoColors(c.from, c.to, c.text, false), c.expected) << c.text.toStdString();
    // Components outside 0 to 255 (only a direct caller gives them) keep all their digits, a minus
    // sign first.
    EXPECT_EQ(FadeRGB2({300, -5, 0}, {300, -5, 0}, "ab", false), two("12C-500", "a") + two("12C-500", "b"));
    EXPECT_EQ(FadeRGB5({Rgb{0, 0, 0}, Rgb{-300, 0, 4096}, Rgb{}, Rgb{}, Rgb{}}, "a", false),
              five("-12C001000", "a"));
}

TEST(FadeEngine, WaveTagsCycleOverTheWholeTextAndStayOpen) {
    EXPECT_EQ(FadeTwoColors(0, 0, "abcde", true),
              two("000000", "a", "<sup>") + two("000000", "b", "</sup>") + two("000000", "c", "<sub>") +
                  two("000000", "d", "</sub>") + two("000000", "e", "<sup>"));
    // Across the five-colour fade's parts the cycle goes on where it was.
    const ColorValue c = rgb(9, 9, 9);
    EXPECT_EQ(FadeFiveColors(c, c, c, c, c, "abcde", true),
              five("090909", "a", "<sup>") + five("090909", "b", "</sup>") + five("090909", "c", "<sub>") +
                  five("090909", "d", "</sub>") + five("090909", "e", "<sup>"));
}

TEST(FadeEngine, FiveColorsDealTheTextIntoFourParts) {
    const ColorValue c1 = rgb(0, 0, 0), c2 = rgb(30, 0, 0), c3 = rgb(0, 40, 0), c4 = rgb(0, 0, 50),
                     c5 = rgb(255, 255, 255);
    struct Case {
        QString text;
        QString expected;
    };
    const Case cases[] = {
        {"", ""},
        {"a", five("1E0000", "a")},
        {"abcd", five("1E0000", "a") + five("002800", "b") + five("000032", "c") + five("FFFFFF", "d")},
        // 2, 1, 1, 1: the midpoint of colours 1 and 2 first.
        {"abcde", five("0F0000", "a") + five("1E0000", "b") + five("002800", "c") + five("000032", "d") +
                      five("FFFFFF", "e")},
        // 3, 2, 2, 2: the first part fades colour 1 to 2 over three characters; part 2 from 30,0,0 to
        // 0,40,0 over two gives 15,20,0 then colour 3; 152.5 rounds to the even 152.
        {"abcdefghi", five("0A0000", "a") + five("140000", "b") + five("1E0000", "c") + five("0F1400", "d") +
                          five("002800", "e") + five("001419", "f") + five("000032", "g") +
                          five("808098", "h") + five("FFFFFF", "i")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FadeFiveColors(c1, c2, c3, c4, c5, c.text, false), c.expected) << c.text.toStdString();
}

// The five-colour fade lets pending window events run while it deals the text, unless its caller
// holds them.
TEST(FadeEngine, FiveColorsRunEventsUnlessHeld) {
    for (const FadeEvents events : {FadeEvents::Run, FadeEvents::Held}) {
        for (const QString& text : {QString(), QString("abcdefgh")}) {
            QObject receiver;
            bool ran = false;
            QTimer::singleShot(0, &receiver, [&] { ran = true; });
            const QString markup = FadeFiveColors(0, 0, 0, 0, 0, text, false, events);
            EXPECT_EQ(ran, events == FadeEvents::Run) << text.toStdString();
            EXPECT_EQ(markup.count("</Font>"), text.size());
        }
    }
}

TEST(FadeEngine, AnyLengthFades) {
    const QString text(40000, u'x');
    const QString markup =
        FadeFiveColors(rgb(0, 0, 0), rgb(1, 1, 1), rgb(2, 2, 2), rgb(3, 3, 3), rgb(255, 0, 0), text, false);
    EXPECT_EQ(markup.count("</Font>"), 40000);
    EXPECT_TRUE(markup.endsWith(five("FF0000", "x")));
    EXPECT_TRUE(markup.startsWith(five("000000", "x")));  // 0 + 1/10000 rounds to 0
    const QString twoMarkup = FadeTwoColors(0, rgb(0, 0, 255), text, false);
    EXPECT_EQ(twoMarkup.count("<Font Color=#"), 40000);
    EXPECT_TRUE(twoMarkup.endsWith(two("0000FF", "x")));
}

}  // namespace
