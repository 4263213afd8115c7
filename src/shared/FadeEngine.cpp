#include "shared/FadeEngine.h"

#include <cmath>
#include <vector>

namespace {

const QString kWave[4] = {QStringLiteral("<sup>"), QStringLiteral("</sup>"), QStringLiteral("<sub>"),
                          QStringLiteral("</sub>")};

int roundHalfToEven(double value) {
    double whole = std::floor(value);
    const double fraction = value - whole;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
    return static_cast<int>(whole);
}

// Component i (1 to n) of a run from a to b: computed in this order so that the results match
// to the last rounding.
int component(int a, int b, qsizetype n, qsizetype i) {
    const double step = static_cast<double>(b - a) / static_cast<double>(n);
    return roundHalfToEven(step * static_cast<double>(i) + a);
}

QString sixDigits(const Rgb& c) {
    return QStringLiteral("%1%2%3")
        .arg(c.red, 2, 16, QChar(u'0'))
        .arg(c.green, 2, 16, QChar(u'0'))
        .arg(c.blue, 2, 16, QChar(u'0'))
        .toUpper();
}

enum class Format { TwoColors, FiveColors };

// Appends the markup of chars[first, first + n) faded from a to b; `wave` counts characters over
// the whole call.
void appendRun(QString& out, const std::vector<QStringView>& chars, qsizetype first, qsizetype n, Rgb a,
               Rgb b, bool wavy, qsizetype& wave, Format format) {
    for (qsizetype i = 1; i <= n; ++i) {
        const Rgb c{component(a.red, b.red, n, i), component(a.green, b.green, n, i),
                    component(a.blue, b.blue, n, i)};
        if (format == Format::TwoColors) {
            out += QStringLiteral("<Font Color=#") + sixDigits(c) + u'>';
        } else {
            out += QStringLiteral("<Font Color=\"#") + sixDigits(c) + QStringLiteral("\">");
        }
        if (wavy) out += kWave[wave++ % 4];
        out += chars[first + i - 1];
        if (format == Format::FiveColors) out += QStringLiteral("</Font>");
    }
}

}  // namespace

Rgb SplitColor(ColorValue value) {
    const QString hex = Hex6(value);
    const auto part = [&](qsizetype from) { return static_cast<int>(HexToNumber(hex.mid(from, 2))); };
    return Rgb{part(hex.size() - 2), part(2), part(0)};
}

QString FadeRGB2(Rgb from, Rgb to, const QString& text, bool wavy) {
    const std::vector<QStringView> chars = TextCharacters(text);
    QString out;
    out.reserve(text.size() * 22);
    qsizetype wave = 0;
    appendRun(out, chars, 0, static_cast<qsizetype>(chars.size()), from, to, wavy, wave, Format::TwoColors);
    return out;
}

QString FadeTwoColors(ColorValue color1, ColorValue color2, const QString& text, bool wavy) {
    return FadeRGB2(SplitColor(color1), SplitColor(color2), text, wavy);
}

QString FadeRGB5(const std::array<Rgb, 5>& colors, const QString& text, bool wavy) {
    const std::vector<QStringView> chars = TextCharacters(text);
    const auto n = static_cast<qsizetype>(chars.size());
    // Dealt one at a time to the four parts in turn: the first n % 4 parts take one more.
    qsizetype lengths[4];
    for (int k = 0; k < 4; ++k) lengths[k] = n / 4 + (k < n % 4 ? 1 : 0);
    // The dealing lets window events run once a pass (once also for an empty text).
    for (qsizetype pass = 0; pass < std::max<qsizetype>(1, (n + 3) / 4); ++pass) DoEvents();

    QString out;
    out.reserve(text.size() * 30);
    qsizetype wave = 0;
    qsizetype first = 0;
    for (int k = 0; k < 4; ++k) {
        appendRun(out, chars, first, lengths[k], colors[k], colors[k + 1], wavy, wave, Format::FiveColors);
        first += lengths[k];
    }
    return out;
}

QString FadeFiveColors(ColorValue color1, ColorValue color2, ColorValue color3, ColorValue color4,
                       ColorValue color5, const QString& text, bool wavy) {
    return FadeRGB5(
        {SplitColor(color1), SplitColor(color2), SplitColor(color3), SplitColor(color4), SplitColor(color5)},
        text, wavy);
}

std::vector<QStringView> TextCharacters(const QString& text) {
    std::vector<QStringView> out;
    out.reserve(text.size());
    const QStringView all(text);
    for (qsizetype i = 0; i < all.size();) {
        const qsizetype width =
            all[i].isHighSurrogate() && i + 1 < all.size() && all[i + 1].isLowSurrogate() ? 2 : 1;
        out.push_back(all.mid(i, width));
        i += width;
    }
    return out;
}
