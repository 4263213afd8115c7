/*
 * Tests reading and rewriting INI-style profile files through files::ProfileFile, each case
 * against the scratch file web.ini. Reads match section and key names without regard to case or
 * surrounding blanks, trim values, drop one pair of matching quotes and cut the result to 254
 * characters. Writes change a file in place, keeping its spelling of names, its line ends and its
 * comments, and save the result as UTF-8. A failed write, whether for lack of room or because the
 * path cannot hold a file, leaves the old file as it was with nothing beside it. A list of entries
 * written at once gives the same bytes as writing them one by one, or changes nothing when it
 * fails.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "files/ProfileFile.h"
#include "support/FileSizeLimit.h"
#include "support/Fixture.h"

namespace {

using testing_support::FileSizeLimit;

class ProfileFileTest : public testing_support::GavelryTest {
  protected:
    QString path() const { return scratchFile("web.ini"); }
    // Each read builds a new ProfileFile, so it sees exactly the bytes the last write left on
    // disk.
    QString read(const QString& section, const QString& key) const {
        return files::ProfileFile(path()).read(section, key);
    }
};

struct ReadCase {
    const char* name;
    QByteArray file;
    QString section;
    QString key;
    QString value;
};

TEST_F(ProfileFileTest, ReadsValues) {
    // 300 characters, longer than the 254 a read returns, both with and without surrounding
    // quotes.
    const QByteArray longValue(300, 'v');
    const ReadCase cases[] = {
        {"plain", "[Font]\r\nname=Arial\r\n", "Font", "name", "Arial"},
        {"names ignore case", "[FONT]\r\nName=Arial\r\n", "Font", "name", "Arial"},
        {"blanks around value", "[Font]\r\nname=  x  \r\n", "Font", "name", "x"},
        {"blanks around everything", "  [ Font ]  \r\n\tname\t=\tx\r\n", "Font", "name", "x"},
        {"LF line ends, blanks at =", "[Font]\nname = Arial\n", "Font", "name", "Arial"},
        {"double quotes dropped", "[Font]\r\nname= \"a b\" \r\n", "Font", "name", "a b"},
        {"single quotes dropped", "[Font]\r\nname='a b'\r\n", "Font", "name", "a b"},
        {"only one pair dropped", "[Font]\r\nname=\"\"x\"\"\r\n", "Font", "name", "\"x\""},
        {"unmatched quotes kept", "[Font]\r\nname=\"a b'\r\n", "Font", "name", "\"a b'"},
        {"lone quote kept", "[Font]\r\nname=\"\r\n", "Font", "name", "\""},
        {"equals sign in value", "[a]\r\nk=x=y\r\n", "a", "k", "x=y"},
        {"empty value", "[a]\r\nk=\r\n", "a", "k", ""},
        {"first of two keys", "[a]\r\nk=1\r\nk=2\r\n", "a", "k", "1"},
        {"comments skipped", ";[Font]\r\n;name=Bad\r\n[Font]\r\n;name=Bad\r\nname=Good", "Font", "name",
         "Good"},
        {"key of another section", "[Font]\r\n[Other]\r\nname=x\r\n", "Font", "name", ""},
        {"key before any section", "name=x\r\n[Font]\r\n", "Font", "name", ""},
        {"missing section", "[Other]\r\nname=Arial\r\n", "Font", "name", ""},
        {"missing key", "[Font]\r\nsize=10\r\n", "Font", "name", ""},
        {"Windows-1252 file", "[a]\r\nk=caf\xe9\r\n", "a", "k", QStringLiteral(u"café")},
        {"cut to 254", "[a]\r\nk=" + longValue + "\r\n", "a", "k", QString(254, u'v')},
        {"cut after quotes dropped", "[a]\r\nk=\"" + longValue + "\"\r\n", "a", "k", QString(254, u'v')},
    };
    // Each case overwrites the same file, so no case depends on what an earlier one wrote.
    for (const ReadCase& c : cases) {
        writeBytes(path(), c.file);
        EXPECT_EQ(read(c.section, c.key), c.value) << c.name;
    }
}

// Reading a file that does not exist gives an empty string and does not create the file.
TEST_F(ProfileFileTest, MissingFileReadsEmpty) {
    EXPECT_EQ(read("Font", "name"), QString());
    EXPECT_FALSE(QFileInfo::exists(path()));
}

struct WriteCase {
    const char* name;
    std::optional<QByteArray> before;  // nullopt: no file yet
    QString section;
    QString key;
    QString value;
    QByteArray after;
};

TEST_F(ProfileFileTest, WritesValues) {
    // Points in the cases: "replaced in place" keeps the file's "[Font]" and "Name" spellings
    // although "font" and "NAME" are given, and drops the blanks around "="; a new key goes after
    // the section's last entry but before blank lines and comments that lead into the next
    // section; a line end is added only when something is appended after a last line lacking one;
    // "\r\n" inside a value becomes two blanks and "\n" one, so "1\r\n[b]\r\nj=2" is written as "1
    // [b]  j=2".
    const WriteCase cases[] = {
        {"missing file created", std::nullopt, "Font", "name", "Arial", "[Font]\r\nname=Arial\r\n"},
        {"empty file", QByteArray(), "Font", "name", "Arial", "[Font]\r\nname=Arial\r\n"},
        {"replaced in place", "; top\r\n[Font]\r\nName = Old\r\nsize=10\r\n\r\n[Other]\r\nname=Keep\r\n",
         "font", "NAME", "New", "; top\r\n[Font]\r\nName=New\r\nsize=10\r\n\r\n[Other]\r\nname=Keep\r\n"},
        {"other line ends kept", "[a]\nk=1\nj=\xc3\xa9\n", "a", "k", "3", "[a]\nk=3\nj=\xc3\xa9\n"},
        {"last line without line end", "[a]\r\nk=1", "a", "k", "2", "[a]\r\nk=2"},
        {"appended as last entry of section", "[Font]\r\nname=Arial\r\n\r\n[Other]\r\nx=1\r\n", "Font",
         "size", "10", "[Font]\r\nname=Arial\r\nsize=10\r\n\r\n[Other]\r\nx=1\r\n"},
        {"appended after entries, not comments", "[a]\r\n;k=old\r\nj=1\r\n; about b\r\n[b]\r\n", "a", "k",
         "new", "[a]\r\n;k=old\r\nj=1\r\nk=new\r\n; about b\r\n[b]\r\n"},
        {"empty section", "[Font]\r\n[Other]\r\n", "Font", "size", "10", "[Font]\r\nsize=10\r\n[Other]\r\n"},
        {"section at end without line end", "[Font]\r\nname=Arial", "Font", "size", "10",
         "[Font]\r\nname=Arial\r\nsize=10\r\n"},
        {"new section at end", "[Font]\r\nname=Arial\r\n", "internet", "home", "x",
         "[Font]\r\nname=Arial\r\n[internet]\r\nhome=x\r\n"},
        {"new section after missing line end", "[Font]\r\nname=Arial", "internet", "home", "x",
         "[Font]\r\nname=Arial\r\n[internet]\r\nhome=x\r\n"},
        {"empty value", "[a]\r\nk=1\r\n", "a", "k", "", "[a]\r\nk=\r\n"},
        {"first of two sections", "[a]\r\nj=1\r\n[A]\r\nk=1\r\n", "a", "k", "2",
         "[a]\r\nj=1\r\nk=2\r\n[A]\r\nk=1\r\n"},
        {"line breaks become blanks", "[a]\r\nk=1\r\n[b]\r\nj=1\r\n", "a", "k", "1\r\n[b]\r\nj=2",
         "[a]\r\nk=1  [b]  j=2\r\n[b]\r\nj=1\r\n"},
        {"line breaks in names", QByteArray(), "a\nb", "k\rj", "v", "[a b]\r\nk j=v\r\n"},
        {"written as UTF-8", "[a]\r\nk=caf\xe9\r\n", "a", "j", QStringLiteral(u"€"),
         "[a]\r\nk=caf\xc3\xa9\r\nj=\xe2\x82\xac\r\n"},
    };
    for (const WriteCase& c : cases) {
        // Removing first lets the nullopt case start with no file at all.
        QFile::remove(path());
        if (c.before) writeBytes(path(), *c.before);
        // write reports success, and then the whole file is compared byte for byte.
        EXPECT_TRUE(files::ProfileFile(path()).write(c.section, c.key, c.value)) << c.name;
        EXPECT_EQ(readBytes(path()), c.after) << c.name;
    }
}

TEST_F(ProfileFileTest, LineBreaksInValueCannotAddKeys) {
    const files::ProfileFile file(path());
    // Each "\r\n" in the value becomes two blanks and the lone "\n" one blank, so no line starting
    // "[b]" or "k=evil" ever appears in the file.
    ASSERT_TRUE(file.write("a", "k", "x\r\n[b]\r\nj=evil"));
    ASSERT_TRUE(file.write("a", "k2", "y\nk=evil"));
    // Section b therefore does not exist and reads empty, and k keeps its first value, not "evil".
    EXPECT_EQ(file.read("b", "j"), QString());
    EXPECT_EQ(file.read("a", "k"), QStringLiteral("x  [b]  j=evil"));
    EXPECT_EQ(file.read("a", "k2"), QStringLiteral("y k=evil"));
}

TEST_F(ProfileFileTest, WrittenValuesReadBack) {
    const files::ProfileFile file(path());
    ASSERT_TRUE(file.write("Font", "name", "Courier New"));
    ASSERT_TRUE(file.write("Font", "size", "10"));
    ASSERT_TRUE(file.write("Colors", "BG", "-2147483633"));
    // The same section and key in other cases replace the earlier value and keep the spelling
    // first written, [Font] and name.
    ASSERT_TRUE(file.write("font", "NAME", "Arial"));
    EXPECT_EQ(file.read("FONT", "Name"), QStringLiteral("Arial"));
    EXPECT_EQ(file.read("Font", "size"), QStringLiteral("10"));
    EXPECT_EQ(file.read("Colors", "bg"), QStringLiteral("-2147483633"));
    // Sections appear in the order first written, each new one appended at the end.
    EXPECT_EQ(readBytes(path()),
              QByteArray("[Font]\r\nname=Arial\r\nsize=10\r\n[Colors]\r\nBG=-2147483633\r\n"));
}

TEST_F(ProfileFileTest, FailedWriteKeepsOldFile) {
    const QByteArray old = "[Font]\r\nname=Arial\r\n";
    writeBytes(path(), old);
    bool written = true;
    {
        // While the limit is in place the rewrite cannot be completed, so write must report
        // failure.
        FileSizeLimit limit(8);
        written = files::ProfileFile(path()).write("Font", "size", "10");
    }
    EXPECT_FALSE(written);
    // Hidden files are listed too, so a partial copy left beside web.ini would show up here.
    EXPECT_EQ(readBytes(path()), old);
    EXPECT_EQ(QDir(scratchDir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"web.ini"})
        << "the partial file must not be kept";
}

TEST_F(ProfileFileTest, WriteWhereNoFileCanBeFails) {
    // A missing folder is not created for the file.
    EXPECT_FALSE(files::ProfileFile(scratchFile("no/web.ini")).write("a", "k", "v"));
    EXPECT_FALSE(QFileInfo::exists(scratchFile("no")));

    writeBytes(scratchFile("file"), "plain");
    // A plain file standing where the folder should be is left as it was.
    EXPECT_FALSE(files::ProfileFile(scratchFile("file/web.ini")).write("a", "k", "v"));
    EXPECT_EQ(readBytes(scratchFile("file")), QByteArray("plain"));

    // With a folder named web.ini the write fails, the folder stays, and reading it gives an empty
    // string.
    ASSERT_TRUE(QDir(scratchDir.path()).mkdir("web.ini"));
    EXPECT_FALSE(files::ProfileFile(path()).write("a", "k", "v"));
    EXPECT_TRUE(QFileInfo(path()).isDir());
    EXPECT_EQ(read("a", "k"), QString());
}

TEST_F(ProfileFileTest, ManyKeysGoInOneRewriteAsSingleWritesWould) {
    const QByteArray before = "; top\r\n[Style]\r\nBorder=1\r\n\r\n[Other]\r\nBorder=keep\r\n";
    const QList<files::ProfileEntry> entries = {
        {"style", "border", "3"},     // in place, the file's spelling of the key kept
        {"Style", "Cell_S", "2"},     // appended to its section
        {" Style ", "Cell_P", "0"},   // the same section: blanks around the name do not count
        {"New", "k", "v\r\nj=evil"},  // a new section; a line break cannot add a key
        {"style", "Cell_S", "4"},     // a later entry wins
    };
    writeBytes(path(), before);
    // The same entries written one call at a time, each through a new ProfileFile, give the bytes
    // the single call must match.
    for (const files::ProfileEntry& e : entries)
        ASSERT_TRUE(files::ProfileFile(path()).write(e.section, e.key, e.value));
    const QByteArray oneAtATime = readBytes(path());

    writeBytes(path(), before);
    // The list form rewrites the file once; the later "style"/"Cell_S" entry overrides the earlier
    // one in place, so Cell_S ends as 4 where 2 was appended.
    ASSERT_TRUE(files::ProfileFile(path()).write(entries));
    EXPECT_EQ(readBytes(path()), oneAtATime);
    EXPECT_EQ(readBytes(path()),
              "; top\r\n[Style]\r\nBorder=3\r\nCell_S=4\r\nCell_P=0\r\n\r\n[Other]\r\nBorder=keep\r\n"
              "[New]\r\nk=v  j=evil\r\n");

    QFile::remove(path());
    // writeSection puts all its keys under one section, creating the missing file; an empty value
    // is written as "2=".
    ASSERT_TRUE(files::ProfileFile(path()).writeSection("a", {{"1", "#FF0000"}, {"2", ""}}));
    EXPECT_EQ(readBytes(path()), "[a]\r\n1=#FF0000\r\n2=\r\n");
}

TEST_F(ProfileFileTest, FailedManyKeyWriteChangesNothing) {
    // The first keys alone would fit under the limit; all of them do not. A write key by key
    // would leave the first ones changed.
    const QByteArray old = "[a]\r\n1=0\r\n2=0\r\n3=0\r\n[b]\r\nk=keep\r\n";
    writeBytes(path(), old);
    bool written = true;
    {
        // Worked numbers: each value grows by two bytes ("0" to "111"), so one key makes the file
        // old.size()+2, two make it +4, still within the limit, and all three make it +6, over it.
        FileSizeLimit limit(old.size() + 4);
        written = files::ProfileFile(path()).writeSection("a", {{"1", "111"}, {"2", "222"}, {"3", "333"}});
    }
    EXPECT_FALSE(written);
    // Since the whole list fails, not even key 1 may show its new value.
    EXPECT_EQ(readBytes(path()), old);
    EXPECT_EQ(QDir(scratchDir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"web.ini"});
}

TEST_F(ProfileFileTest, NamesMatchAsSectionsAreRead) {
    const QStringList names = {"Summer", "Winter"};
    struct Case {
        const char* name;
        int index;
    };
    // Names match when equal after trimming blanks and tabs and ignoring case; a blank inside, an
    // extra character or an empty name gives -1.
    for (const Case& c : {Case{"Summer", 0}, Case{"summer", 0}, Case{"Summer ", 0}, Case{"\tWINTER", 1},
                          Case{"Sum mer", -1}, Case{"Summer.", -1}, Case{"", -1}})
        EXPECT_EQ(files::indexOfProfileName(names, QString::fromUtf8(c.name)), c.index) << c.name;
    // What the name test calls the same section is what the file reads as the same section.
    const files::ProfileFile file(path());
    ASSERT_TRUE(file.write("Summer", "1", "old"));
    // " summer\t" finds the existing [Summer] section, so the value is replaced there instead of a
    // second section being added.
    ASSERT_TRUE(file.write(" summer\t", "1", "new"));
    EXPECT_EQ(readBytes(path()), "[Summer]\r\n1=new\r\n");
}

}  // namespace
