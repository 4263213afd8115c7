/*
 * Keeps each cell as its text plus an opening and a closing apart from it. Format calls only swap
 * openings, and build() writes the table in two passes: it sums every piece's size, then appends
 * into one reserved buffer. readBack() re-parses one cell's opening and text.
 */
#include "elements/TableRows.h"

namespace elements {

namespace {

const QString kRowStart = QStringLiteral("<TR>\r\n");
const QString kCellEnd = QStringLiteral("</FONT>\r\n");
// Closes the left cell before a right cell opens; kRowEnd closes whichever cell comes last,
// together with its row.
const QString kRightStart = QStringLiteral("</TD>\r\n");
const QString kRowEnd = QStringLiteral("</TD></TR>\r\n");

// The two openings of one format: a left cell alone in its row spans both columns.
struct Openings {
    explicit Openings(const CellFormat& format)
        : shared(CellMarkup(format, QString(), false)), alone(CellMarkup(format, QString(), true)) {}
    QString shared, alone;
};

// Must count exactly what appendCell writes, so build() can reserve the whole table at once.
qsizetype cellSize(const QString& opening, const QString& text, const QString& closing) {
    return opening.size() + text.size() + closing.size() + kCellEnd.size();
}

void appendCell(QString& html, const QString& opening, const QString& text, const QString& closing) {
    html += opening;
    html += text;
    html += closing;
    html += kCellEnd;
}

}  // namespace

QString TableRows::cellMarkup(int row, Side side) const {
    const Cell& c = cell(row, side);
    // An empty opening marks a missing right cell; add() and formatAll() always give a left cell
    // an opening.
    if (c.opening.isEmpty()) return QString();
    return c.opening + c.text + c.closing;
}

void TableRows::add(const CellFormat& format, const QString& left, const QString& right) {
    Row row;
    // With no right text the left cell spans both columns, and the right cell gets no opening,
    // which build() and cellMarkup() take as no cell.
    row.left = {left, CellMarkup(format, QString(), right.isEmpty()), QString()};
    row.right = {right, right.isEmpty() ? QString() : CellMarkup(format, QString(), false), QString()};
    rows_.push_back(std::move(row));
}

void TableRows::clear() {
    rows_.clear();
    table_.clear();
    spare_.clear();
}

void TableRows::formatAll(const CellFormat& format, const CellFormat* otherFormat) {
    const Openings first(format);
    const std::optional<Openings> other = otherFormat ? std::optional<Openings>(*otherFormat) : std::nullopt;
    for (size_t i = 0; i < rows_.size(); ++i) {
        // With a second format, rows 1, 3, 5 ... take its openings and rows 0, 2, 4 ... the first.
        const Openings& openings = other && i % 2 == 1 ? *other : first;
        Row& row = rows_[i];
        const bool alone = row.right.text.isEmpty();
        row.left.opening = alone ? openings.alone : openings.shared;
        // Clearing the closing undoes an earlier reformatCell on this cell.
        row.left.closing.clear();
        row.right.opening = alone ? QString() : openings.shared;
        row.right.closing.clear();
    }
}

void TableRows::reformatAll(const CellFormat& format) { formatAll(format, nullptr); }

void TableRows::reformatCell(int row, Side side, const CellFormat& format) {
    // row must lie in 0 to count() - 1; it is not checked here.
    Row& r = rows_[static_cast<size_t>(row)];
    const bool alone = r.right.text.isEmpty();
    if (side == Side::Right && alone) return;
    Cell& c = side == Side::Left ? r.left : r.right;
    // Unlike formatAll, this gives the cell an opening of its own and appends the closing style
    // tags.
    c.opening = CellMarkup(format, QString(), side == Side::Left && alone);
    c.closing = CellClosing(format);
}

void TableRows::alternate(const CellFormat& format) {
    CellFormat first = format, second = format;
    first.color = rowColors_.first;
    second.color = rowColors_.second;
    formatAll(first, &second);
}

const QString& TableRows::build(const TableSettings& settings) {
    const QString head = TableHead(settings);
    qsizetype size = head.size() + TableTail().size();
    for (const Row& r : rows_) {
        size += kRowStart.size() + cellSize(r.left.opening, r.left.text, r.left.closing) + kRowEnd.size();
        if (!r.right.opening.isEmpty())
            size += kRightStart.size() + cellSize(r.right.opening, r.right.text, r.right.closing);
    }
    // The table before last is written over once nothing else holds it: a large table then costs
    // no fresh memory at each build.
    QString html = std::move(spare_);
    // A spare that a caller's copy still shares, or one too small, is dropped rather than written
    // over; resize(0) keeps the capacity.
    if (!html.isDetached() || html.capacity() < size) html = QString();
    html.resize(0);
    html.reserve(size);
    html += head;
    for (const Row& r : rows_) {
        html += kRowStart;
        appendCell(html, r.left.opening, r.left.text, r.left.closing);
        if (!r.right.opening.isEmpty()) {
            html += kRightStart;
            appendCell(html, r.right.opening, r.right.text, r.right.closing);
        }
        html += kRowEnd;
    }
    html += TableTail();
    // The table being replaced becomes the spare for the next build, and the spare held until now
    // is released.
    spare_ = std::move(table_);
    table_ = std::move(html);
    return table_;
}

std::optional<CellFormatRead> TableRows::readBack(int row, Side side) const {
    const QString markup = cellMarkup(row, side);
    if (markup.isEmpty()) return std::nullopt;
    return ReadCellMarkup(markup);
}

}  // namespace elements
