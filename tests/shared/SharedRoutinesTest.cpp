/*
 * Tests the routines shared across the program: colour values to and from hex text, hex parsing,
 * repeated replacement, timing across midnight, pausing and running pending events, file checks,
 * INI settings, and lists saved one item per line. The fixture's post() queues a zero-delay timer,
 * so a test can see whether a routine let queued events run. The file tests write and read exact
 * bytes in the base fixture's scratch and program folders. Each case therefore pins down both what
 * is written and what comes back.
 */
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTimer>

#include "shared/SharedRoutines.h"
#include "support/FileSizeLimit.h"
#include "support/Fixture.h"

namespace {

using testing_support::FileSizeLimit;

class SharedRoutinesTest : public testing_support::GavelryTest {
  protected:
    // Counts how many times queued events were let run since the last call of post().
    void post() {
        // The timer is tied to receiver, so one that never fired is dropped with the fixture
        // instead of running later.
        QTimer::singleShot(0, &receiver, [this] { ++eventsRun; });
    }
    QObject receiver;
    int eventsRun = 0;
};

// A colour value holds red in its low byte, so the bytes come out in reverse order: 1193046 is
// 0x123456 and gives #563412. Negative values give text longer than six digits.
TEST_F(SharedRoutinesTest, GetHexColor) {
    const std::pair<ColorValue, const char*> cases[] = {
        {255, "#FF0000"},
        {65280, "#00FF00"},
        {16711680, "#0000FF"},
        {0, "#000000"},
        {1193046, "#563412"},
        {0x12345678, "#785634"},         // bits above blue ignored
        {-2147483633, "#FF0FFF01FF01"},  // button face: negative remainders as 16-bit
        {-1, "#FFFF0000"},
        {-256, "#00FFFF00"},
        {-2147483647 - 1, "#000000"},
    };
    for (const auto& [value, code] : cases) EXPECT_EQ(GetHexColor(value), QString(code)) << value;
}

// Values are rounded half to even first: 2.5 gives 2, 3.5 gives 4, and -1.5 gives -2, which is
// written as the 32-bit FFFFFFFE. The text has at least six digits, and more when the value needs
// them, as 0x1234567 shows.
TEST_F(SharedRoutinesTest, Hex6) {
    const std::pair<double, const char*> cases[] = {
        {0, "000000"},          {255, "0000FF"},           {4095, "000FFF"}, {16777215, "FFFFFF"},
        {0x1234567, "1234567"}, {-2147483633, "8000000F"}, {-1, "FFFFFFFF"}, {2.5, "000002"},
        {3.5, "000004"},        {1.4999, "000001"},        {-0.5, "000000"}, {-1.5, "FFFFFFFE"},
        {16711680.6, "FF0001"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(Hex6(value), QString(text)) << value;
}

// This is the inverse of GetHexColor for six digits: #123456 gives 0x563412, which is 5649426,
// with the first pair going into the low byte. A leading # is optional and lower case is read too.
TEST_F(SharedRoutinesTest, HtmlToColor) {
    const std::pair<const char*, ColorValue> cases[] = {
        {"", 0},
        {"#FF0000", 255},
        {"FF0000", 255},
        {"#ff0000", 255},
        {"#123456", 5649426},
        {"#0000FF", 16711680},
        {"##123456", 5649426},   // the last six characters after a "#"
        {"#1234567", 0x674523},  // likewise
        {"#12", 0x122},          // RR "#1", GG "2", BB "12": digits stop at "#"
        {"12G456", 0x56},        // digits stop at "G"
        {"1234", 0x343412},      // RR "12", GG "34", BB "34"
    };
    for (const auto& [code, value] : cases) EXPECT_EQ(HtmlToColor(code), value) << code;
    // These values round-trip because they fit in 24 bits.
    for (ColorValue value : {0, 255, 1193046, 16777215}) EXPECT_EQ(HtmlToColor(GetHexColor(value)), value);
}

TEST_F(SharedRoutinesTest, HexDigitAndHexToNumber) {
    // HexDigit accepts one upper-case digit only; lower case, any other character, empty text or
    // longer text all give 0.
    const std::pair<const char*, int> digits[] = {
        {"0", 0}, {"9", 9}, {"A", 10}, {"F", 15}, {"a", 0}, {"f", 0}, {"G", 0}, {"", 0}, {"AB", 0}, {"#", 0},
    };
    for (const auto& [text, value] : digits) EXPECT_EQ(HexDigit(text), value) << text;

    // HexToNumber reads at most the last eight characters, and a non-digit counts as 0 in its
    // place, so G1 is 1 but 1G is 16. The result is a float, so FFFFFFFF comes out as 4294967296.
    const std::pair<const char*, float> numbers[] = {
        {"", 0.0f},
        {"ff", 255.0f},            // upper-cased first
        {"#FF0000", 16711680.0f},  // "#" counts 0 but keeps its place
        {"G1", 1.0f},
        {"1G", 16.0f},
        {"FFFFFF", 16777215.0f},
        {"AB00000001", 1.0f},  // only the last eight characters
        {"FFFFFFFF", 4294967296.0f},
        // Rounded after every step: exact rounding of the whole sum would give 1426855808.
        {"550C1741", 1426855680.0f},
    };
    for (const auto& [text, value] : numbers) EXPECT_EQ(HexToNumber(text), value) << text;
}

struct ReplaceCase {
    const char* name;
    QString text, search, replacement, result;
};

// Pairs formed where a replacement joins the text around it are replaced in turn, so aabb loses
// both pairs. A replacement that contains the search is not searched again, so a-a ends as aa-aa
// instead of growing without end.
TEST_F(SharedRoutinesTest, ReplaceAll) {
    const ReplaceCase cases[] = {
        {"absent", "abc", "x", "y", "abc"},
        {"every occurrence", "a-b-c", "-", "+", "a+b+c"},
        {"case counts", "Ab ab AB", "ab", "x", "Ab x AB"},
        {"pair formed by a replacement", "aabb", "ab", "", ""},
        {"formed with the text in front", "aab", "ab", "b", "b"},
        {"formed inside a longer text", "xaabby", "ab", "", "xy"},
        {"empty search", "abc", "", "x", "abc"},
        {"empty text", "", "a", "b", ""},
        {"replacement contains search", "a-a", "a", "aa", "aa-aa"},
        {"replacement contains search, adjacent", "aaaa", "aa", "aaa", "aaaaaa"},
        {"replacement equals search", "abab", "ab", "ab", "abab"},
        {"surrogate pairs", QStringLiteral(u"x\U0001F600y"), QStringLiteral(u"\U0001F600"), "-", "x-y"},
    };
    for (const ReplaceCase& c : cases) {
        EXPECT_EQ(ReplaceAll(c.text, c.search, c.replacement), c.result) << c.name;
    }
}

TEST_F(SharedRoutinesTest, ReplaceAllOnLongText) {
    // Searching from the start after each replacement must not cost the whole text each time.
    QString text;
    for (int i = 0; i < 200000; ++i) text += QStringLiteral("<b>bold</b>");
    // This is a same-length replacement, so the 200000 copies of <b>bold</b> keep their total size
    // while every <b> changes.
    const QString result = ReplaceAll(text, QStringLiteral("<b>"), QStringLiteral("<B>"));
    EXPECT_EQ(result.size(), text.size());
    EXPECT_EQ(result.count(QStringLiteral("<B>")), 200000);
    EXPECT_FALSE(result.contains(QStringLiteral("<b>")));
}

TEST_F(SharedRoutinesTest, ReplaceAllLetsEventsRunOnlyWhenItReplaces) {
    // One event is queued here. A call that finds nothing must not run it, and the next call,
    // which does replace, runs it once.
    post();
    EXPECT_EQ(ReplaceAll("abc", "x", "y"), QString("abc"));
    EXPECT_EQ(eventsRun, 0);
    EXPECT_EQ(ReplaceAll("abc", "b", "y"), QString("ayc"));
    EXPECT_EQ(eventsRun, 1);
}

TEST_F(SharedRoutinesTest, SecondsSinceCountsAcrossMidnight) {
    const struct {
        double start, now, elapsed;
    } cases[] = {
        {10.0, 12.5, 2.5},       {100.0, 100.0, 0.0}, {0.0, 86399.0, 86399.0},
        {86399.5, 0.5, 1.0},  // a one-second pause started half a second before midnight
        {86000.0, 100.0, 500.0},
    };
    // When now is below start, the clock has passed midnight and a day of 86400 seconds is added:
    // 0.5 + 86400 - 86399.5 gives 1.0.
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(SecondsSince(c.start, c.now), c.elapsed) << c.start << " " << c.now;
}

TEST_F(SharedRoutinesTest, PauseWaitsWhileEventsRun) {
    post();
    Pause(0);
    Pause(-1);
    EXPECT_EQ(eventsRun, 0) << "zero or less returns at once";

    bool timerFired = false;
    QTimer::singleShot(30, &receiver, [&] { timerFired = true; });
    QElapsedTimer clock;
    clock.start();
    // A pause of a tenth of a second lets both the zero-delay event and the 30 ms timer fire while
    // it waits.
    Pause(0.1);
    EXPECT_GE(clock.elapsed(), 95);  // the clock counts whole milliseconds
    EXPECT_EQ(eventsRun, 1);
    EXPECT_TRUE(timerFired);
}

TEST_F(SharedRoutinesTest, DoEventsRunsPendingEvents) {
    post();
    DoEvents();
    EXPECT_EQ(eventsRun, 1);
}

// FileExists is false for a hidden file and for a folder, while FileExistsByLen accepts the hidden
// file and the empty one. Both reject a folder, a missing file, a path through a file and an empty
// path.
TEST_F(SharedRoutinesTest, FileTests) {
    writeBytes(scratchFile("plain.ini"), "x");
    writeBytes(scratchFile("empty.ini"), "");
    writeBytes(scratchFile(".hidden"), "x");
    ASSERT_TRUE(QDir(scratchDir.path()).mkdir("folder"));
    const struct {
        QString path;
        bool exists, existsByLen;
    } cases[] = {
        {scratchFile("plain.ini"), true, true},
        {scratchFile("empty.ini"), true, true},
        {scratchFile(".hidden"), false, true},
        {scratchFile("folder"), false, false},
        {scratchFile("missing.ini"), false, false},
        {scratchFile("plain.ini/x"), false, false},
        {"", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FileExists(c.path), c.exists) << c.path.toStdString();
        EXPECT_EQ(FileExistsByLen(c.path), c.existsByLen) << c.path.toStdString();
    }
}

TEST_F(SharedRoutinesTest, ReadAndWriteINI) {
    const QString web = programFile("web.ini");
    EXPECT_EQ(ReadINI("Font", "name", web), QString());
    WriteINI("Font", "name", "Arial", web);
    WriteINI("Font", "size", "", web);
    // Section and key names match regardless of case, so this write replaces the value stored as
    // Font/name and the file keeps the first spelling.
    WriteINI("FONT", "Name", "Courier New", web);
    EXPECT_EQ(ReadINI("font", "NAME", web), QStringLiteral("Courier New"));
    // An empty value is still written as its key followed by an equals sign and nothing after it.
    EXPECT_EQ(readBytes(web), QByteArray("[Font]\r\nname=Courier New\r\nsize=\r\n"));

    WriteINI("a", "k", QString(300, u'v'), web);
    // A 300-character value reads back as only its first 254 characters.
    EXPECT_EQ(ReadINI("a", "k", web), QString(254, u'v'));

    // A folder has no length to read: empty text, and writing over it changes nothing.
    WriteINI("a", "k", "v", scratchDir.path());
    EXPECT_EQ(ReadINI("a", "k", scratchDir.path()), QString());
    EXPECT_TRUE(QFileInfo(scratchDir.path()).isDir());
}

TEST_F(SharedRoutinesTest, SaveListWritesNonEmptyItemsWithCrLf) {
    const QString path = programFile("Ils.ini");
    // The old file is longer than the new content, which checks that the save replaces it whole
    // instead of writing over its start.
    writeBytes(path, "old line that is longer\r\n");
    SaveListToFile(path, {"a", "", "b", QStringLiteral(u"café")});
    // Empty items are dropped, each line ends with CR LF, and the text is written as UTF-8.
    EXPECT_EQ(readBytes(path), QByteArray("a\r\nb\r\ncaf\xc3\xa9\r\n"));

    SaveListToFile(path, {});
    // An empty list still leaves the file in place, now empty.
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(readBytes(path), QByteArray());
}

// Items with blanks at either end, a comma, a leading quote or a leading byte order mark are
// written in quotes with inner quotes doubled. Other items are written bare, inner quotes
// included. Loading the file must give every item back in order.
TEST_F(SharedRoutinesTest, SavedListLoadsBackItemForItem) {
    const struct {
        QString item;
        QByteArray line;
    } cases[] = {
        // First, where a byte order mark would be taken for the file's own.
        {QStringLiteral(u"\uFEFFmarked"), "\"\xef\xbb\xbfmarked\""},
        {"plain words", "plain words"},
        {"trail ", "\"trail \""},
        {"  lead", "\"  lead\""},
        {"\ttab", "\"\ttab\""},
        {"   ", "\"   \""},
        {QStringLiteral(u"caf\u00e9 \U0001F600"), "caf\xc3\xa9 \xf0\x9f\x98\x80"},
        {"mid\"dle", "mid\"dle"},  // a quote inside a bare item is read as itself
        {"ends\"", "ends\""},
        {"one, two", "\"one, two\""},
        {"\"quoted\"", "\"\"\"quoted\"\"\""},
        {"a,\"b\"", "\"a,\"\"b\"\"\""},
        {"\"", "\"\"\"\""},
        {" \"lead", "\" \"\"lead\""},  // blanks before a quote would be skipped, then the quote taken
        {",", "\",\""},
    };
    QStringList items;
    QByteArray expected;
    for (const auto& c : cases) {
        items.append(c.item);
        expected += c.line + "\r\n";
    }
    const QString path = programFile("list2.ini");
    SaveListToFile(path, items);
    EXPECT_EQ(readBytes(path), expected);

    QStringList loaded;
    LoadListFromFile(path, loaded);
    EXPECT_EQ(loaded, items);
}

// Line breaks become spaces, with a CR LF pair becoming a single space, and a lone surrogate
// becomes U+FFFD. An item left with a blank at either end is then quoted like any other.
TEST_F(SharedRoutinesTest, ItemsThatCannotStandOnALineAreWrittenAsNearAsTheyCan) {
    const struct {
        QString item;
        QByteArray line;
        QString loaded;
    } cases[] = {
        {"two\r\nlines", "two lines", "two lines"},
        {"a\nb\rc", "a b c", "a b c"},
        {"\r\n", "\" \"", " "},
        {"end\n", "\"end \"", "end "},
        {QStringLiteral(u"x") + QChar(0xD800), "x\xef\xbf\xbd", QStringLiteral(u"x\uFFFD")},
        {QString(QChar(0xDC00)) + "y", "\xef\xbf\xbdy", QStringLiteral(u"\uFFFDy")},
    };
    const QString path = programFile("Quick.ini");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        SaveListToFile(path, {c.item});
        EXPECT_EQ(readBytes(path), c.line + "\r\n");
        QStringList loaded;
        LoadListFromFile(path, loaded);
        EXPECT_EQ(loaded, QStringList{c.loaded});
        // What came back is saved as it is.
        SaveListToFile(path, loaded);
        EXPECT_EQ(readBytes(path), c.line + "\r\n");
    }
}

// Loading appends to the list it is given, so kept stays first. Commas split items; blanks before
// an item are skipped but blanks after it are kept; empty items are dropped; text after a closing
// quote joins the item; and an unclosed quote ends at the line end.
TEST_F(SharedRoutinesTest, LoadListReadsDelimitedItems) {
    const struct {
        const char* name;
        QByteArray file;
        QStringList items;
    } cases[] = {
        {"comma and blank", "one, two\r\n", {"one", "two"}},
        {"quoted item keeps its comma", "\"one, two\"\r\n", {"one, two"}},
        {"empty items skipped", "a\r\n\r\n,b,,c,\r\n\"\"\r\n", {"a", "b", "c"}},
        {"blanks before items skipped", "  a,\tb \r\n", {"a", "b "}},
        {"LF and CR line ends", "a\nb\rc", {"a", "b", "c"}},
        {"text after closing quote kept", "\"ab\"cd ,e\r\n", {"abcd", "e"}},
        {"unclosed quote ends at line end", "\"ab\r\nc\r\n", {"ab", "c"}},
        {"Windows-1252 file", "caf\xe9\r\n", {QStringLiteral(u"café")}},
        {"UTF-8 file", "caf\xc3\xa9\r\n", {QStringLiteral(u"café")}},
    };
    // The same path is rewritten for each case, and the two café cases show that bytes are read
    // both as UTF-8 and as Windows-1252.
    for (const auto& c : cases) {
        const QString path = programFile("Quick.ini");
        writeBytes(path, c.file);
        QStringList items{"kept"};
        LoadListFromFile(path, items);
        EXPECT_EQ(items, QStringList{"kept"} + c.items) << c.name;
    }
}

TEST_F(SharedRoutinesTest, LoadListLeavesListWhenFileIsMissingOrUnreadable) {
    writeBytes(programFile(".hidden"), "x\r\n");
    QStringList paths{programFile("missing.ini"), programFile(".hidden"), programDir.path()};
    if (QFileInfo::exists("/proc/self/mem")) paths.append("/proc/self/mem");  // opens, then reads fail
    // For every path the list comes back exactly as it was given.
    for (const QString& path : paths) {
        QStringList items{"a", "b"};
        LoadListFromFile(path, items);
        EXPECT_EQ(items, (QStringList{"a", "b"})) << path.toStdString();
    }
}

TEST_F(SharedRoutinesTest, FailedSaveListKeepsOldFile) {
    const QString path = programFile("Ils.ini");
    writeBytes(path, "old\r\n");
    {
        // The save made while this limit is in scope must fail and leave the old file as it was.
        FileSizeLimit limit(4);
        SaveListToFile(path, {"first item", "second item"});
    }
    EXPECT_EQ(readBytes(path), QByteArray("old\r\n"));
    // Only Ils.ini remains in the folder, hidden files included, so the failed save leaves no
    // other file behind.
    EXPECT_EQ(QDir(programDir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Ils.ini"});

    // Saving into a folder that does not exist must not create it.
    SaveListToFile(programFile("no/Ils.ini"), {"a"});
    EXPECT_FALSE(QFileInfo::exists(programFile("no")));
}

}  // namespace

// Red and blue swap places, so 0x123456 gives #563412. The system colour -2147483633 is
// 0x8000000F, whose low 24 bits are 0x00000F, giving #0F0000.
TEST(SwatchHexCode, RedAndBlueExchangedAndSystemColoursCutToSixDigits) {
    EXPECT_EQ(SwatchHexCode(0x0000FF), "#FF0000");  // pure red (0x00BBGGRR)
    EXPECT_EQ(SwatchHexCode(0xFF0000), "#0000FF");  // pure blue
    EXPECT_EQ(SwatchHexCode(0x123456), "#563412");
    EXPECT_EQ(SwatchHexCode(-2147483633), "#0F0000");  // the button face: low 24 bits only
}
