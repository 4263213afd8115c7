/*
 * Checks Utf16Index, which maps byte offsets in a UTF-8 text to UTF-16 unit offsets and back,
 * against a character-by-character count. IndexedText keeps the bytes and the index side by side.
 * The index reads bytes through a callback into the string, and each edit reports its change to
 * the index in a fixed order. The tests cover fixed texts, positions beyond either end, and sixty
 * random inserts and removals per case, with a full comparison every thirty rounds and again after
 * emptying and refilling the text.
 */
#include <gtest/gtest.h>

#include <QString>
#include <random>
#include <string>

#include "platform/Utf16Index.h"

namespace {

using platform::Utf16Index;

const std::string kE = "\xC3\xA9";              // two bytes, one unit
const std::string kEuro = "\xE2\x82\xAC";       // three bytes, one unit
const std::string kEmoji = "\xF0\x9F\x98\x80";  // four bytes, two units

// A text held as bytes, with the index kept beside it as a text box would keep it.
struct IndexedText {
    // The index reads the text through this callback, which returns a pointer to the byte at the
    // given offset; the second argument is not used here.
    IndexedText() : index([this](qsizetype from, qsizetype) { return text.data() + from; }) {}

    void reset(const std::string& bytes) {
        text = bytes;
        index.reset(qsizetype(text.size()));
    }
    void insert(qsizetype at, const std::string& bytes) {
        text.insert(std::size_t(at), bytes);
        index.inserted(at, qsizetype(bytes.size()));
    }
    void remove(qsizetype at, qsizetype length) {
        // The index hears of a removal before the bytes are erased, while they can still be read
        // through the callback, whereas inserted is called only after the insert.
        index.removing(at, length);
        text.erase(std::size_t(at), std::size_t(length));
    }

    std::string text;
    Utf16Index index;
};

// Every character boundary, mapped both ways, against a plain count of the text.
void expectAgreesWithACount(const IndexedText& t) {
    ASSERT_EQ(t.index.byteLength(), qsizetype(t.text.size()));
    ASSERT_EQ(t.index.unitLength(), QString::fromStdString(t.text).size());
    qsizetype unit = 0;
    for (std::size_t byte = 0; byte <= t.text.size();) {
        ASSERT_EQ(t.index.toUnit(qsizetype(byte)), unit) << "byte " << byte;
        ASSERT_EQ(t.index.toByte(unit), qsizetype(byte)) << "unit " << unit;
        if (byte == t.text.size()) break;
        const auto lead = static_cast<unsigned char>(t.text[byte]);
        // The length of a UTF-8 sequence is read from its lead byte, and only four-byte sequences
        // take two units; for example kEuro starts with 0xE2, which is below 0xF0, so it is three
        // bytes and one unit.
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        if (length == 4) {
            // A unit index that points at the second half of a surrogate pair maps back to the
            // pair's first byte.
            ASSERT_EQ(t.index.toByte(unit + 1), qsizetype(byte)) << "inside a pair";
        }
        byte += std::size_t(length);
        unit += length == 4 ? 2 : 1;
    }
}

std::string repeated(const std::string& piece, int times) {
    std::string s;
    for (int i = 0; i < times; ++i) s += piece;
    return s;
}

TEST(Utf16IndexTest, MapsPositionsOfTexts) {
    struct Case {
        const char* name;
        std::string text;
    };
    const Case cases[] = {
        {"empty", ""},
        {"ASCII", "<p>\r\nab\rc\n</p>"},
        {"accents", "caf" + kE + " " + kEuro + "x"},
        {"outside the BMP", kEmoji + "a" + kEmoji + kEmoji},
        {"many blocks of ASCII", repeated("<td>x</td>\r\n", 3000)},
        {"many blocks, wide", repeated("a" + kE + kEmoji + kEuro + "bc", 2500)},
        {"a wide character on every block edge", repeated(std::string(4095, 'a') + kEmoji, 4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IndexedText t;
        t.reset(c.text);
        expectAgreesWithACount(t);
    }
}

TEST(Utf16IndexTest, ClampsPositionsOutsideTheText) {
    IndexedText t;
    // The bytes are a at 0, the emoji at 1 to 4 and b at 5; the units are a at 0, the emoji at 1
    // and 2 and b at 3, so byte 2, inside the emoji, maps to unit 3, where b starts.
    t.reset("a" + kEmoji + "b");  // 6 bytes, 4 units
    EXPECT_EQ(t.index.toUnit(-3), 0);
    EXPECT_EQ(t.index.toUnit(100), 4);
    EXPECT_EQ(t.index.toByte(-3), 0);
    EXPECT_EQ(t.index.toByte(100), 6);
    EXPECT_EQ(t.index.toUnit(2), 3);  // inside the emoji, past its lead byte
}

TEST(Utf16IndexTest, FollowsEdits) {
    struct Case {
        const char* name;
        std::string start;
        std::string piece;  // inserted and removed at random places
    };
    const Case cases[] = {
        {"typing into an empty text", "", "a"},
        {"ASCII into a long text", repeated("<b>x</b>\r\n", 2000), "<i>"},
        {"wide into ASCII", repeated("abcdefgh", 3000), kEmoji + kE},
        {"pastes bigger than a block", repeated("ab" + kEuro, 1000), repeated(kEmoji + "x", 3000)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IndexedText t;
        t.reset(c.start);
        // A fixed seed makes every run perform the same edits.
        std::mt19937 random(11);
        for (int round = 0; round < 60; ++round) {
            // Only character boundaries, as a text box edits.
            const QString units = QString::fromStdString(t.text);
            qsizetype at = qsizetype(random() % std::size_t(units.size() + 1));
            // Step back off a low surrogate so an edit never falls between the halves of a pair;
            // byteAt is the UTF-8 length of the units before that point.
            if (at > 0 && at < units.size() && units[at].isLowSurrogate()) --at;
            const qsizetype byteAt = units.left(at).toUtf8().size();
            // Every third round removes from one to 9000 units, one more if the end would split a
            // pair; the other rounds insert the piece.
            if (round % 3 == 2 && at < units.size()) {
                qsizetype end = std::min<qsizetype>(units.size(), at + 1 + qsizetype(random() % 9000));
                if (end < units.size() && units[end].isLowSurrogate()) ++end;
                t.remove(byteAt, units.mid(at, end - at).toUtf8().size());
            } else {
                t.insert(byteAt, c.piece);
            }
            if (round % 30 == 29) expectAgreesWithACount(t);
        }
        expectAgreesWithACount(t);
        t.remove(0, qsizetype(t.text.size()));
        expectAgreesWithACount(t);
        t.insert(0, c.piece);
        expectAgreesWithACount(t);
    }
}

}  // namespace
