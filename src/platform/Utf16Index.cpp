/*
 * Maps between UTF-8 byte positions and UTF-16 unit positions through per-block counts. reset and
 * large insertions cut the text into blocks that end on character starts, and rebuild lays their
 * byte and unit counts into the two trees. add keeps both trees and the totals in step for edits
 * that fit within a block. Lookups descend the trees to a block, then read only that block's bytes
 * to finish.
 */
#include "platform/Utf16Index.h"

#include <algorithm>
#include <bit>

namespace platform {

namespace {

int sequenceLength(unsigned char lead) { return lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4; }

bool continues(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

// A byte counts one unless it is a continuation (10xxxxxx), and a lead of 0xF0 or above adds a
// second unit for the surrogate pair. Example: a four-byte character gives 1 + 1 + 0 + 0 + 0 = 2.
qsizetype countUtf16Units(const char* p, qsizetype n) {
    qsizetype units = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const auto b = static_cast<unsigned char>(p[i]);
        units += ((b & 0xC0) != 0x80) + (b >= 0xF0);
    }
    return units;
}

qsizetype walkUtf16Units(const char* p, qsizetype n, qsizetype units, qsizetype& walked) {
    qsizetype i = 0;
    qsizetype u = 0;
    while (i < n && u < units) {
        const auto b = static_cast<unsigned char>(p[i]);
        if (b < 0x80) {
            ++i;
            ++u;
            continue;
        }
        const int length = sequenceLength(b);
        const int width = length == 4 ? 2 : 1;
        if (u + width > units) break;
        i += length;
        u += width;
    }
    walked = u;
    return std::min(i, n);
}

Utf16Index::Utf16Index(Reader read) : read_(std::move(read)) {}

void Utf16Index::reset(qsizetype bytes) {
    blocks_.clear();
    cut(0, bytes, blocks_);
    rebuild();
}

// Cuts [from, from + length) into blocks of about kBlock bytes, each ending on a character.
void Utf16Index::cut(qsizetype from, qsizetype length, std::vector<Block>& out) const {
    if (length <= 0) return;
    const char* p = read_(from, length);
    for (qsizetype at = 0; at < length;) {
        qsizetype n = std::min(kBlock, length - at);
        while (at + n < length && continues(p[at + n])) ++n;
        out.push_back(Block{n, countUtf16Units(p + at, n)});
        at += n;
    }
}

void Utf16Index::rebuild() {
    const std::size_t n = blocks_.size();
    byteTree_.assign(n + 1, 0);
    unitTree_.assign(n + 1, 0);
    bytes_ = units_ = 0;
    for (std::size_t i = 1; i <= n; ++i) {
        byteTree_[i] += blocks_[i - 1].bytes;
        unitTree_[i] += blocks_[i - 1].units;
        bytes_ += blocks_[i - 1].bytes;
        units_ += blocks_[i - 1].units;
        // Each node also feeds its parent, which is i plus its lowest set bit: 1 feeds 2, 3 feeds
        // 4, and 6 feeds 8. This builds both trees in one linear pass.
        const std::size_t parent = i + (i & (~i + 1));
        if (parent <= n) {
            byteTree_[parent] += byteTree_[i];
            unitTree_[parent] += unitTree_[i];
        }
    }
}

void Utf16Index::add(std::size_t block, qsizetype bytes, qsizetype units) {
    blocks_[block].bytes += bytes;
    blocks_[block].units += units;
    bytes_ += bytes;
    units_ += units;
    // Walks up the same parent chain from the block's node, so every prefix sum covering the block
    // changes by the same amounts.
    for (std::size_t i = block + 1; i < byteTree_.size(); i += i & (~i + 1)) {
        byteTree_[i] += bytes;
        unitTree_[i] += units;
    }
}

std::size_t Utf16Index::findByte(qsizetype byte, Mark& start, bool atEndToo) const {
    const std::size_t n = blocks_.size();
    std::size_t at = 0;
    start = Mark{};
    // Steps halve from the largest power of two not above n, and a step is taken while the blocks
    // it passes end at or before `byte`. At the end, `at` blocks lie wholly before `byte`, so `at`
    // is the index of the block holding it.
    for (std::size_t step = std::bit_floor(n); step > 0; step >>= 1) {
        if (at + step <= n && start.byte + byteTree_[at + step] <= byte) {
            at += step;
            start.byte += byteTree_[at];
            start.unit += unitTree_[at];
        }
    }
    // Only a byte equal to the total reaches here with at == n; stepping back makes the last block
    // the one an append grows.
    if (at == n && atEndToo && n > 0) {
        --at;
        start.byte -= blocks_[at].bytes;
        start.unit -= blocks_[at].units;
    }
    return at;
}

std::size_t Utf16Index::findUnit(qsizetype unit, Mark& start) const {
    const std::size_t n = blocks_.size();
    std::size_t at = 0;
    start = Mark{};
    for (std::size_t step = std::bit_floor(n); step > 0; step >>= 1) {
        if (at + step <= n && start.unit + unitTree_[at + step] <= unit) {
            at += step;
            start.byte += byteTree_[at];
            start.unit += unitTree_[at];
        }
    }
    return at;
}

void Utf16Index::inserted(qsizetype at, qsizetype length) {
    if (length <= 0) return;
    if (blocks_.empty()) {
        reset(length);
        return;
    }
    Mark start;
    const std::size_t i = findByte(std::clamp<qsizetype>(at, 0, bytes_), start, true);
    const Block block = blocks_[i];
    // The block grows in place while it stays within 8192 bytes. Past that, the grown block is cut
    // again: 6000 + 3000 bytes become pieces of about 4096, 4096 and 808, and the trees are
    // rebuilt because the indices shift.
    if (block.bytes + length <= 2 * kBlock) {
        add(i, length, countUtf16Units(read_(at, length), length));
        return;
    }
    std::vector<Block> pieces;
    cut(start.byte, block.bytes + length, pieces);
    blocks_.erase(blocks_.begin() + std::ptrdiff_t(i));
    blocks_.insert(blocks_.begin() + std::ptrdiff_t(i), pieces.begin(), pieces.end());
    rebuild();
}

void Utf16Index::removing(qsizetype at, qsizetype length) {
    at = std::clamp<qsizetype>(at, 0, bytes_);
    length = std::min(length, bytes_ - at);
    if (length <= 0) return;
    if (at == 0 && length == bytes_) {
        blocks_.clear();
        rebuild();
        return;
    }
    Mark start;
    std::size_t i = findByte(at, start, false);
    qsizetype offset = at - start.byte;
    bool emptied = false;
    // A removal may span blocks: the first block loses bytes from `offset`, later ones from their
    // start, each by the units its own bytes hold.
    for (qsizetype left = length; left > 0; ++i, offset = 0) {
        const Block block = blocks_[i];
        const qsizetype n = std::min(left, block.bytes - offset);
        // In valid UTF-8, equal byte and unit counts mean every byte is one character, so n bytes
        // are n units without reading.
        const qsizetype units = block.narrow() ? n : countUtf16Units(read_(at, n), n);
        add(i, -n, -units);
        emptied = emptied || blocks_[i].bytes == 0;
        at += n;
        left -= n;
    }
    // Blocks left with no bytes are dropped, and the trees are rebuilt since erasing shifts every
    // later index.
    if (emptied) {
        std::erase_if(blocks_, [](const Block& b) { return b.bytes == 0; });
        rebuild();
    }
}

qsizetype Utf16Index::toUnit(qsizetype byte) const {
    if (byte <= 0) return 0;
    if (byte >= bytes_) return units_;
    Mark start;
    const Block& block = blocks_[findByte(byte, start, false)];
    const qsizetype n = byte - start.byte;
    if (block.narrow() || n == 0) return start.unit + n;
    return start.unit + countUtf16Units(read_(start.byte, n), n);
}

qsizetype Utf16Index::toByte(qsizetype unit) const {
    if (unit <= 0) return 0;
    if (unit >= units_) return bytes_;
    Mark start;
    const Block& block = blocks_[findUnit(unit, start)];
    const qsizetype n = unit - start.unit;
    if (block.narrow() || n == 0) return start.byte + n;
    qsizetype walked = 0;
    return start.byte + walkUtf16Units(read_(start.byte, block.bytes), block.bytes, n, walked);
}

Utf16Index::Mark Utf16Index::blockAtUnit(qsizetype unit) const {
    // A position at or past the end gives the end of the text, not a block start.
    if (unit >= units_ || blocks_.empty()) return Mark{bytes_, units_};
    Mark start;
    findUnit(std::max<qsizetype>(unit, 0), start);
    return start;
}

}  // namespace platform
