#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "elements/TableMarkup.h"

namespace elements {

// The table designer's rows: each row's left and right cell text and the format each cell was
// given, and the table built from them. No widgets: the window's lists only show the texts.
//
// A cell keeps its opening markup apart from its text. Every cell given one format shares one
// opening, so re-formatting a hundred thousand rows copies no text, and the table is written once
// into one buffer.
class TableRows {
  public:
    enum class Side { Left, Right };

    // The two colour codes the rows take in turn while alternating colours are on.
    struct RowColors {
        QString first = QStringLiteral("#000000");
        QString second = QStringLiteral("#000000");
    };

    int count() const { return static_cast<int>(rows_.size()); }
    const QString& text(int row, Side side) const { return cell(row, side).text; }
    // The cell's markup (CellMarkup); the empty text for a row's missing right cell.
    QString cellMarkup(int row, Side side) const;

    // A row of one or two cells in the format; an empty right text means no right cell.
    void add(const CellFormat& format, const QString& left, const QString& right);
    // No rows, and no table built.
    void clear();

    // Every cell takes the format.
    void reformatAll(const CellFormat& format);
    // One cell takes the format, followed by the closing style tags. A row's missing right cell
    // stays missing.
    void reformatCell(int row, Side side, const CellFormat& format);
    // Every cell takes the format, with the cell colour of row 0, 2, 4 ... the first row colour,
    // of row 1, 3, 5 ... the second.
    void alternate(const CellFormat& format);
    const RowColors& rowColors() const { return rowColors_; }
    void setRowColors(const RowColors& colors) { rowColors_ = colors; }

    // Builds the table HTML from the rows and keeps it.
    const QString& build(const TableSettings& table);
    // The table HTML as last built (empty before the first build and after clear).
    const QString& table() const { return table_; }

    // What a cell's markup says about its format (Return Value); nothing for a missing right cell.
    std::optional<CellFormatRead> readBack(int row, Side side) const;

  private:
    struct Cell {
        QString text;
        QString opening;  // shared by the cells of one format; empty for a missing right cell
        QString closing;  // the closing style tags of a cell re-formatted alone
    };
    struct Row {
        Cell left, right;
    };
    const Cell& cell(int row, Side side) const {
        const Row& r = rows_[static_cast<size_t>(row)];
        return side == Side::Left ? r.left : r.right;
    }
    void formatAll(const CellFormat& leftFormat, const CellFormat* otherFormat);

    std::vector<Row> rows_;
    RowColors rowColors_;
    QString table_;
    QString spare_;  // the table built before, kept for its memory
};

}  // namespace elements
