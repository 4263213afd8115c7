#pragma once

#include <QHash>
#include <QRgb>
#include <bitset>
#include <functional>
#include <utility>
#include <vector>

namespace platform {

// Scintilla measures the text of a line in pieces of one style, and remembers the widths of short
// pieces only; a long line of one style is measured afresh, piece by piece, at every layout. So
// the uncoloured text of a long line alternates between style 0 and its twin, which looks exactly
// the same, at word and tag boundaries: the pieces become short words and tags whose widths are
// remembered. Only cells of style 0 or the twin change; colours applied by the program win.
// `twinned` is the state the text starts in (a line cut into pieces goes on where the last piece
// ended); the state at its end comes back.
bool alternateTwins(const char* text, char* styles, qsizetype length, int twin, bool twinned = false);

// The lines of text (line ends excluded) longer than `longer` bytes, as [start, end) pairs.
std::vector<std::pair<qsizetype, qsizetype>> longLines(const char* text, qsizetype length, qsizetype longer);

// Which style of the source box shows which text colour. Style 0 is the default text colour; the
// others are handed out per colour and taken back once no character shows them. When every style
// holds a colour that is still shown, a new colour gets the style of the nearest one.
class SourceBoxStyles {
  public:
    static constexpr int kCount = 256;
    static constexpr int kTwin = kCount - 1;  // the twin of style 0
    using Used = std::bitset<kCount>;

    // `configure` gives a style its colour; `markUsed` sets the styles that characters show.
    SourceBoxStyles(std::function<void(int style, QRgb color)> configure,
                    std::function<void(Used&)> markUsed);

    void setDefaultColor(QRgb color) { fore_ = color & 0xffffff; }
    QRgb defaultColor() const { return fore_; }

    // The style for a colour. It stays reserved (pinned) until unpin(), so that runs chosen
    // but not yet written into the text keep their styles.
    int styleFor(QRgb color);
    void unpin() { pinned_.reset(); }
    // Forgets every colour (the text no longer shows any).
    void reset();
    // Every style in use with its colour.
    void forEach(const std::function<void(int style, QRgb color)>& f) const;

  private:
    void recycle();

    std::function<void(int, QRgb)> configure_;
    std::function<void(Used&)> markUsed_;
    QRgb fore_ = 0;
    QHash<QRgb, int> styleOfColor_;
    std::vector<int> free_;  // sorted so that the lowest free style comes last
    Used pinned_;
};

}  // namespace platform
