// A tiny stroked sans-serif alphabet, just the letters the pictures need
// (FIRE, Mortar, N, km and the digits). Glyphs are polylines in a box one
// unit high (cap height), y up, drawn with round-capped strokes.
#pragma once

#include <string>

#include "raster/Canvas.h"

namespace raster {

struct TextStyle {
    double capHeight = 10;  // pixels
    double stroke = 2;      // pixels
    double tracking = 0.18; // extra space between letters, in cap heights
    double slant = 0.0;     // x shift per unit of height (italic)
};

// Width in pixels of the text as drawn.
double textWidth(const std::string& text, const TextStyle& style);
// Strokes the text into the mask with its baseline's left end at `origin`.
void addText(Mask& m, const std::string& text, Vec2 origin, const TextStyle& style, float value = 1.0f);

}  // namespace raster
