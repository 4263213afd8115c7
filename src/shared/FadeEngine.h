#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <vector>

#include "shared/SharedRoutines.h"

// Per-character colour markup whose colours run smoothly across a text, optionally with a wave of
// superscript and subscript tags. No length limit.

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    bool operator==(const Rgb&) const = default;
};

// The characters of a text as the fades count them: a surrogate pair is one character, so that no
// markup ever splits it.
std::vector<QStringView> TextCharacters(const QString& text);

// The components of a stored colour as the fades read them: from its Hex6 text, the last two
// digits are red, the third and fourth green, the first two blue.
Rgb SplitColor(ColorValue value);

// Each character becomes "<Font Color=#RRGGBB>", the wave tag and the character (no closing tag);
// the colours run from color1 (one step away from it) to color2 (the last character).
QString FadeTwoColors(ColorValue color1, ColorValue color2, const QString& text, bool wavy);
QString FadeRGB2(Rgb from, Rgb to, const QString& text, bool wavy);

// Whether the five-colour fade lets pending window events run while it deals the text into its
// parts. A caller in the middle of an output (a clipboard or page write) holds them.
enum class FadeEvents { Run, Held };

// The text is cut into four consecutive parts whose lengths differ by at most one (the earlier parts
// take the extra characters); part k fades from colour k to colour k + 1. Each character becomes
// "<Font Color=\"#RRGGBB\">", the wave tag, the character and "</Font>".
QString FadeFiveColors(ColorValue color1, ColorValue color2, ColorValue color3, ColorValue color4,
                       ColorValue color5, const QString& text, bool wavy,
                       FadeEvents events = FadeEvents::Run);
QString FadeRGB5(const std::array<Rgb, 5>& colors, const QString& text, bool wavy,
                 FadeEvents events = FadeEvents::Run);
