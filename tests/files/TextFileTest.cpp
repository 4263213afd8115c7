/*
 * Tests files::decodeText and the text-file functions built on it. Decoding takes bytes as UTF-8
 * wherever they form valid UTF-8 and reads each remaining byte alone as Windows-1252, dropping one
 * leading byte order mark. decodeTextAndFormat also reports which encoding the file counts as and
 * whether it had the mark, and writing with that format gives back the same bytes. Reads return
 * nullopt for missing, unreadable and non-regular files, and writes replace a file's whole
 * contents, leaving only the old file when they fail.
 */
#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>

#include "files/ProfileFile.h"
#include "files/TextFile.h"
#include "support/FileSizeLimit.h"
#include "support/Fixture.h"
#include "support/NotRegularFiles.h"

namespace {

using testing_support::FileSizeLimit;

class TextFileTest : public testing_support::GavelryTest {};

struct DecodeCase {
    const char* name;
    QByteArray bytes;
    QString text;
};

TEST_F(TextFileTest, DecodesUtf8WhenValidElseWindows1252) {
    // In the cases: in "mixed, truncated sequence" the valid "é" stays UTF-8 while the truncated
    // rest is read byte by byte; overlong and surrogate encodings count as invalid UTF-8, so each
    // of their bytes becomes one character; only the first byte order mark is dropped, and a
    // second one stays as U+FEFF.
    const DecodeCase cases[] = {
        {"ascii", "<p>a\r\nb</p>", QStringLiteral("<p>a\r\nb</p>")},
        {"utf8", "caf\xc3\xa9 \xe2\x82\xac", QStringLiteral(u"café €")},
        {"utf8 four bytes", "\xf0\x9f\x98\x80", QStringLiteral(u"\U0001F600")},
        {"cp1252 quote, euro, e-acute", "\x93\x80\xe9", QStringLiteral(u"\u201C€é")},
        {"cp1252 undefined byte", "a\x81z", QStringLiteral(u"a\u0081z")},
        {"cp1252 high row", "\x8a\x99\x9f", QStringLiteral(u"Š™Ÿ")},
        // One stray byte: only that byte is Windows-1252, the UTF-8 around it stays UTF-8.
        {"mixed", "Caf\xc3\xa9 \x93x\x94 \xe9\xe2\x82\xac", QStringLiteral(u"Café “x” é€")},
        {"mixed, truncated sequence", "\xc3\xa9\xe2\x82", QStringLiteral(u"éâ‚")},
        {"truncated at end", "ab\xc3", QStringLiteral(u"abÃ")},
        {"overlong slash", "\xc0\xaf", QStringLiteral(u"À¯")},
        {"encoded surrogate", "\xed\xa0\x80", QStringLiteral(u"í\u00A0€")},
        {"byte order mark dropped", "\xef\xbb\xbfhi", QStringLiteral("hi")},
        {"second byte order mark is text", "\xef\xbb\xbf\xef\xbb\xbfhi", QStringLiteral(u"\uFEFFhi")},
        {"mark before a Windows-1252 byte", "\xef\xbb\xbf\xe9", QStringLiteral(u"é")},
        {"empty", "", QString()},
    };
    for (const DecodeCase& c : cases) {
        EXPECT_EQ(files::decodeText(c.bytes), c.text) << c.name;
    }
}

TEST_F(TextFileTest, TellsHowTheFileWasStored) {
    using files::TextEncoding;
    // A file of stray bytes with no valid multi-byte UTF-8 counts as Windows-1252, while plain
    // ASCII, or one valid UTF-8 sequence among stray bytes, counts as UTF-8; the mark is reported
    // apart from the encoding.
    const struct {
        const char* name;
        QByteArray bytes;
        TextEncoding encoding;
        bool mark;
    } cases[] = {
        {"ascii", "<p>", TextEncoding::Utf8, false},
        {"utf8", "caf\xc3\xa9", TextEncoding::Utf8, false},
        {"windows-1252 throughout", "caf\xe9 \x93", TextEncoding::Windows1252, false},
        {"mixed is a UTF-8 page with a stray byte", "\xc3\xa9\xe9", TextEncoding::Utf8, false},
        {"byte order mark", "\xef\xbb\xbfhi", TextEncoding::Utf8, true},
        {"byte order mark then a stray byte", "\xef\xbb\xbf\xe9", TextEncoding::Utf8, true},
    };
    for (const auto& c : cases) {
        const files::TextFormat format = files::decodeTextAndFormat(c.bytes).format;
        EXPECT_EQ(format.encoding, c.encoding) << c.name;
        EXPECT_EQ(format.byteOrderMark, c.mark) << c.name;
    }
}

TEST_F(TextFileTest, ReadThenWrittenInItsFormatKeepsEveryByte) {
    // A UTF-8 page, a Windows-1252 page, a page with a mark, the mark alone and an empty file must
    // each come back byte for byte.
    const QByteArray files[] = {
        "caf\xc3\xa9 \xe2\x82\xac\r\n",
        "<META charset=windows-1252>caf\xe9 \x80 \x93\x81\x8d\x8f\x90\x9d\xff",
        "\xef\xbb\xbf<P>caf\xc3\xa9</P>",
        "\xef\xbb\xbf",
        "",
    };
    const QString path = scratchFile("page.htm");
    for (const QByteArray& bytes : files) {
        writeBytes(path, bytes);
        const auto read = files::readTextFileAndFormat(path);
        ASSERT_TRUE(read);
        // The format read is passed back, so the text is encoded in the file's own encoding, with
        // its mark only if it had one.
        ASSERT_TRUE(files::writeTextFile(path, read->text, read->format));
        EXPECT_EQ(readBytes(path), bytes);
    }
}

TEST_F(TextFileTest, Windows1252WritesMissingCharactersAsReferences) {
    const files::TextFormat cp1252{files::TextEncoding::Windows1252, false};
    // Characters with no Windows-1252 byte become decimal references to their code point, one
    // reference for a character outside the BMP (U+1F600 as &#128512;), while U+0081 goes back to
    // the single byte it was decoded from.
    EXPECT_EQ(files::encodeText(QStringLiteral(u"é€“ Ω \U0001F600 \u0081"), cp1252),
              QByteArray("\xe9\x80\x93 &#937; &#128512; \x81"));
    // With the UTF-8 format and the mark flag set, the byte order mark is put before the text.
    EXPECT_EQ(files::encodeText(QStringLiteral(u"é"), {files::TextEncoding::Utf8, true}),
              QByteArray("\xef\xbb\xbf\xc3\xa9"));
}

TEST_F(TextFileTest, Windows1252RowMatchesSystemCodec) {
    QStringDecoder system("windows-1252");
    if (!system.isValid()) GTEST_SKIP() << "no Windows-1252 codec on this system";
    for (int b = 0x80; b <= 0xFF; ++b) {
        // A lead byte alone is never valid UTF-8, so each byte is decoded as Windows-1252.
        const QByteArray bytes(1, static_cast<char>(b));
        const QString expected = system.decode(bytes);
        // The system codec gives the replacement character for bytes it leaves undefined; those
        // are skipped and only defined bytes are compared.
        if (expected == QChar(QChar::ReplacementCharacter)) continue;  // undefined there
        EXPECT_EQ(files::decodeText(bytes), expected) << "byte " << b;
    }
}

TEST_F(TextFileTest, ReadsFilesAndReportsUnreadableOnes) {
    const QString path = scratchFile("page.htm");
    // The read keeps "\r\n", "\n" and "\r" as they are and decodes the last byte as Windows-1252.
    writeBytes(path, "a\r\nb\nc\r\x93");
    EXPECT_EQ(files::readTextFile(path), QStringLiteral(u"a\r\nb\nc\r\u201C"));

    // A missing file gives nullopt, not an empty string.
    EXPECT_EQ(files::readTextFile(scratchFile("missing.htm")), std::nullopt);
    // Through a link a regular file is still read.
    ASSERT_TRUE(QFile::link(path, scratchFile("link.htm")));
    EXPECT_EQ(files::readTextFile(scratchFile("link.htm")), QStringLiteral(u"a\r\nb\nc\r\u201C"));
    if (QFileInfo::exists("/proc/self/mem")) {
        // Opens, but every read fails.
        EXPECT_EQ(files::readTextFile("/proc/self/mem"), std::nullopt);
    }
}

// Only a regular file is read; anything else is refused at once, and is never replaced by a file
// written under its name.
TEST_F(TextFileTest, OnlyRegularFilesAreReadOrReplaced) {
    using namespace testing_support;
    const Watchdog watchdog(kBlockedReadDeadline, "reading a file");
    for (const NotRegularCase& c : kNotRegularFiles) {
        SCOPED_TRACE(c.name);
        const QString path = scratchFile(c.name);
        ASSERT_TRUE(makeNotRegular(c.kind, path));
        EXPECT_EQ(files::readTextFile(path), std::nullopt);
        // ProfileFile's read gives an empty string here, while readTextFile reports nullopt.
        EXPECT_EQ(files::ProfileFile(path).read("Section", "key"), "");
        EXPECT_FALSE(files::ProfileFile(path).write("Section", "key", "value"));
        EXPECT_FALSE(files::writeTextFile(path, QStringLiteral("page")));
        // After the refused writes the path is still not a regular file, so nothing was written
        // over it.
        EXPECT_FALSE(QFileInfo(path).isFile());
    }
}

TEST_F(TextFileTest, WritesUtf8BytesExactly) {
    const QString path = scratchFile("page.htm");
    writeBytes(path, QByteArray(200, 'x'));  // longer than the new text: nothing of it may remain
    const QString text = QStringLiteral(u"a\r\nb\nc\r“€é\U0001F600");
    ASSERT_TRUE(files::writeTextFile(path, text));
    // Without a format the text is written as UTF-8 with no byte order mark and line ends
    // untouched.
    EXPECT_EQ(readBytes(path), QByteArray("a\r\nb\nc\r\xe2\x80\x9c\xe2\x82\xac\xc3\xa9\xf0\x9f\x98\x80"));
    EXPECT_EQ(files::readTextFile(path), text);

    // An empty text still leaves the file in place, cut to zero bytes.
    ASSERT_TRUE(files::writeTextFile(path, QString()));
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(readBytes(path), QByteArray());
}

TEST_F(TextFileTest, FailedWriteKeepsOldFile) {
    const QString path = scratchFile("page.htm");
    // A short text fails as it is flushed, a long one while it is written.
    for (const QString& text : {QStringLiteral("new contents, too long to fit"), QString(100000, u'n')}) {
        writeBytes(path, "old contents");
        bool written = true;
        {
            FileSizeLimit limit(4);
            written = files::writeTextFile(path, text);
        }
        EXPECT_FALSE(written) << text.size();
        EXPECT_EQ(readBytes(path), QByteArray("old contents")) << text.size();
        // Hidden files are listed too, so a partial copy under another name would be seen.
        EXPECT_EQ(QDir(scratchDir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"page.htm"})
            << "the partial file must not be kept";
    }
}

TEST_F(TextFileTest, WriteIntoMissingFolderOrOverFolderFails) {
    // The missing folders are not created for the file.
    EXPECT_FALSE(files::writeTextFile(scratchFile("no/such/folder/page.htm"), QStringLiteral("x")));
    EXPECT_FALSE(QFileInfo::exists(scratchFile("no")));

    writeBytes(scratchFile("file"), "plain");
    EXPECT_FALSE(files::writeTextFile(scratchFile("file/page.htm"), QStringLiteral("x")));
    EXPECT_EQ(readBytes(scratchFile("file")), QByteArray("plain"));

    ASSERT_TRUE(QDir(scratchDir.path()).mkdir("folder"));
    // A folder at the path is not replaced by the file.
    EXPECT_FALSE(files::writeTextFile(scratchFile("folder"), QStringLiteral("x")));
    EXPECT_TRUE(QFileInfo(scratchFile("folder")).isDir());
}

}  // namespace
