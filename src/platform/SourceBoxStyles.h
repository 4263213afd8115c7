#pragma once

#include <QHash>
#include <QRgb>
#include <bitset>
#include <functional>
#include <vector>

namespace platform {

// Which style of the source box shows which text colour. Style 0 is the default text colour; the
// others are handed out per colour and taken back once no character shows them. When every style
// holds a colour that is still shown, a new colour gets the style of the nearest one.
class SourceBoxStyles {
  public:
    static constexpr int kCount = 256;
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
