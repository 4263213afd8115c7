#pragma once

#include <QtGlobal>
#include <functional>
#include <vector>

namespace platform {

// UTF-16 code units held by n bytes of UTF-8: every byte that starts a character counts one, and
// a four-byte character counts two.
qsizetype countUtf16Units(const char* p, qsizetype n);

// Walks at most `units` code units forward through n bytes of UTF-8 and returns the bytes passed;
// `walked` gets the units passed. It stops before a character that would overshoot, so a position
// inside a surrogate pair lands on the start of its character.
qsizetype walkUtf16Units(const char* p, qsizetype n, qsizetype units, qsizetype& walked);

// Maps byte positions in a UTF-8 text to UTF-16 positions and back in O(log n), kept up to date
// as the text is edited. The text is cut into blocks of a few KB whose byte and unit counts sit in
// two Fenwick trees; a position is found by a descent over the trees and a walk inside one block.
// The index does not hold the text: it reads it through `read` (the bytes [from, from + length)
// of the text as it is at the time of the call).
class Utf16Index {
  public:
    using Reader = std::function<const char*(qsizetype from, qsizetype length)>;

    // A place where a byte position and a UTF-16 position meet.
    struct Mark {
        qsizetype byte = 0;
        qsizetype unit = 0;
    };

    explicit Utf16Index(Reader read);

    // The whole text was replaced by `bytes` bytes.
    void reset(qsizetype bytes);
    // `length` bytes now stand at `at` (call after the insertion).
    void inserted(qsizetype at, qsizetype length);
    // [at, at + length) is about to go (call before the deletion, while the bytes can be read).
    void removing(qsizetype at, qsizetype length);

    qsizetype byteLength() const { return bytes_; }
    qsizetype unitLength() const { return units_; }

    // Positions outside the text are clamped to it. A byte position inside a character counts the
    // character as passed only when the position is past its lead byte; a unit position inside a
    // surrogate pair stands for the start of its character.
    qsizetype toUnit(qsizetype byte) const;
    qsizetype toByte(qsizetype unit) const;
    // The start of the block that holds the unit position: a nearby place to walk on from.
    Mark blockAtUnit(qsizetype unit) const;

  private:
    struct Block {
        qsizetype bytes = 0;
        qsizetype units = 0;
        bool narrow() const { return bytes == units; }
    };

    // Blocks are cut into pieces of about kBlock bytes, and split again past twice that.
    static constexpr qsizetype kBlock = 4096;

    void cut(qsizetype from, qsizetype length, std::vector<Block>& out) const;
    void rebuild();
    void add(std::size_t block, qsizetype bytes, qsizetype units);
    // The block holding a position and where it starts; `atEndToo` gives the last block for the
    // end of the text (where an insertion at the end goes).
    std::size_t findByte(qsizetype byte, Mark& start, bool atEndToo) const;
    std::size_t findUnit(qsizetype unit, Mark& start) const;

    Reader read_;
    std::vector<Block> blocks_;
    std::vector<qsizetype> byteTree_, unitTree_;  // Fenwick trees, 1-based
    qsizetype bytes_ = 0;
    qsizetype units_ = 0;
};

}  // namespace platform
