#include "shared/FadeEngine.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

namespace {

using namespace std::string_view_literals;

constexpr std::u16string_view kWave[4] = {u"<sup>"sv, u"</sup>"sv, u"<sub>"sv, u"</sub>"sv};
constexpr std::u16string_view kTwoOpen = u"<Font Color=#"sv;
constexpr std::u16string_view kTwoEnd = u">"sv;
constexpr std::u16string_view kFiveOpen = u"<Font Color=\"#"sv;
constexpr std::u16string_view kFiveEnd = u"\">"sv;
constexpr std::u16string_view kFiveClose = u"</Font>"sv;
constexpr char16_t kHexDigits[] = u"0123456789ABCDEF";

int roundHalfToEven(double value) {
    double whole = std::floor(value);
    const double fraction = value - whole;
    // The runs stay between two colour components (0 to 255), so the whole part fits an int.
    if (fraction > 0.5 || (fraction == 0.5 && static_cast<long long>(whole) % 2 != 0)) whole += 1.0;
    return static_cast<int>(whole);
}

// The width of the character that starts at text[i]: a surrogate pair is one character.
qsizetype characterWidth(QStringView text, qsizetype i) {
    return text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
}

qsizetype characterCount(QStringView text) {
    qsizetype n = 0;
    for (qsizetype i = 0; i < text.size(); i += characterWidth(text, i)) ++n;
    return n;
}

// The length of the wave tags of the first `count` characters.
qsizetype waveLength(qsizetype count) {
    constexpr qsizetype kPartial[4] = {0, 5, 11, 16};
    return count / 4 * 22 + kPartial[count % 4];
}

// A component's digits: upper-case hexadecimal, at least two. Colours give 0 to 255; other numbers
// are written the same way, a minus sign first.
QString componentDigits(int value) { return QStringLiteral("%1").arg(value, 2, 16, QChar(u'0')).toUpper(); }

template <std::size_t N>
qsizetype widestComponent(const std::array<Rgb, N>& colors) {
    qsizetype widest = 2;
    for (const Rgb& c : colors)
        for (const int value : {c.red, c.green, c.blue})
            if (value < 0 || value > 255) widest = std::max(widest, componentDigits(value).size());
    return widest;
}

enum class Format { TwoColors, FiveColors };

// Writes the markup into one buffer sized up front: the fades run once per change of the text
// designer, over texts as long as a whole page.
class FadeWriter {
  public:
    // `digits` is the widest component any run of the call writes (two for colours).
    FadeWriter(QStringView text, qsizetype characters, qsizetype digits, bool wavy, Format format)
        : text_(text), wavy_(wavy), format_(format) {
        const qsizetype perCharacter =
            3 * digits + (format == Format::TwoColors
                              ? kTwoOpen.size() + kTwoEnd.size()
                              : kFiveOpen.size() + kFiveEnd.size() + kFiveClose.size());
        out_.resize(characters * perCharacter + text.size() + (wavy ? waveLength(characters) : 0));
        at_ = begin();
    }

    // The next n characters faded from a to b: component i (1 to n) is computed in this order so
    // that the results match to the last rounding.
    void run(qsizetype n, Rgb a, Rgb b) {
        if (n <= 0) return;
        const double stepRed = static_cast<double>(b.red - a.red) / static_cast<double>(n);
        const double stepGreen = static_cast<double>(b.green - a.green) / static_cast<double>(n);
        const double stepBlue = static_cast<double>(b.blue - a.blue) / static_cast<double>(n);
        for (qsizetype i = 1; i <= n; ++i) {
            const double place = static_cast<double>(i);
            put(format_ == Format::TwoColors ? kTwoOpen : kFiveOpen);
            putComponent(roundHalfToEven(stepRed * place + a.red));
            putComponent(roundHalfToEven(stepGreen * place + a.green));
            putComponent(roundHalfToEven(stepBlue * place + a.blue));
            put(format_ == Format::TwoColors ? kTwoEnd : kFiveEnd);
            if (wavy_) put(kWave[wave_++ % 4]);
            const qsizetype width = characterWidth(text_, next_);
            for (qsizetype k = 0; k < width; ++k) *at_++ = text_[next_++].unicode();
            if (format_ == Format::FiveColors) put(kFiveClose);
        }
    }

    QString take() && {
        out_.truncate(at_ - begin());
        return std::move(out_);
    }

  private:
    char16_t* begin() { return reinterpret_cast<char16_t*>(out_.data()); }
    void put(std::u16string_view part) { at_ = std::copy(part.begin(), part.end(), at_); }
    void putComponent(int value) {
        if (value < 0 || value > 255) {
            const QString digits = componentDigits(value);
            at_ = std::copy(digits.utf16(), digits.utf16() + digits.size(), at_);
            return;
        }
        *at_++ = kHexDigits[value >> 4];
        *at_++ = kHexDigits[value & 15];
    }

    QStringView text_;
    bool wavy_;
    Format format_;
    QString out_;
    char16_t* at_ = nullptr;
    qsizetype next_ = 0;  // the next character of the text
    qsizetype wave_ = 0;  // counts characters over the whole call
};

}  // namespace

Rgb SplitColor(ColorValue value) {
    const QString hex = Hex6(value);
    const auto part = [&](qsizetype from) { return static_cast<int>(HexToNumber(hex.mid(from, 2))); };
    return Rgb{part(hex.size() - 2), part(2), part(0)};
}

QString FadeRGB2(Rgb from, Rgb to, const QString& text, bool wavy) {
    const qsizetype n = characterCount(text);
    FadeWriter writer(text, n, widestComponent(std::array<Rgb, 2>{from, to}), wavy, Format::TwoColors);
    writer.run(n, from, to);
    return std::move(writer).take();
}

QString FadeTwoColors(ColorValue color1, ColorValue color2, const QString& text, bool wavy) {
    return FadeRGB2(SplitColor(color1), SplitColor(color2), text, wavy);
}

QString FadeRGB5(const std::array<Rgb, 5>& colors, const QString& text, bool wavy, FadeEvents events) {
    const qsizetype n = characterCount(text);
    // Dealt one at a time to the four parts in turn: the first n % 4 parts take one more.
    qsizetype lengths[4];
    for (int k = 0; k < 4; ++k) lengths[k] = n / 4 + (k < n % 4 ? 1 : 0);
    // The dealing lets window events run once a pass (once also for an empty text).
    if (events == FadeEvents::Run)
        for (qsizetype pass = 0; pass < std::max<qsizetype>(1, (n + 3) / 4); ++pass) DoEvents();

    FadeWriter writer(text, n, widestComponent(colors), wavy, Format::FiveColors);
    for (int k = 0; k < 4; ++k) writer.run(lengths[k], colors[k], colors[k + 1]);
    return std::move(writer).take();
}

QString FadeFiveColors(ColorValue color1, ColorValue color2, ColorValue color3, ColorValue color4,
                       ColorValue color5, const QString& text, bool wavy, FadeEvents events) {
    return FadeRGB5(
        {SplitColor(color1), SplitColor(color2), SplitColor(color3), SplitColor(color4), SplitColor(color5)},
        text, wavy, events);
}

std::vector<QStringView> TextCharacters(const QString& text) {
    std::vector<QStringView> out;
    out.reserve(text.size());
    const QStringView all(text);
    for (qsizetype i = 0; i < all.size();) {
        const qsizetype width = characterWidth(all, i);
        out.push_back(all.mid(i, width));
        i += width;
    }
    return out;
}
