/*
 * Draws text as stroked centre lines from a small built-in glyph table. Each glyph is a set of
 * polylines in a unit box, running from the baseline at y=0 up to the cap line at 1, plus an
 * advance. addText scales the polylines to the style, flips y into image coordinates, applies
 * slant and strokes them with addPolyline. textWidth repeats the advance arithmetic without
 * drawing, so callers can measure first. Characters not in the table take space in proportion to
 * the cap height.
 */
#include "raster/StrokeFont.h"

#include <cmath>
#include <map>
#include <vector>

namespace raster {

namespace {

struct Glyph {
    double advance;
    std::vector<Path> strokes;
};

// Takes angles in degrees with y up. n segments give n+1 points with both ends included, and
// degFrom > degTo runs clockwise.
Path arc(double cx, double cy, double rx, double ry, double degFrom, double degTo, int n = 16) {
    Path p;
    for (int i = 0; i <= n; ++i) {
        double t = (degFrom + (degTo - degFrom) * i / n) * kPi / 180.0;
        p.push_back({cx + rx * std::cos(t), cy + ry * std::sin(t)});
    }
    return p;
}

// Joins a line and an arc into one stroke, so they meet with a round join.
Path join(Path a, const Path& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The table is built once, on the first call, through a function-local static.
const std::map<char, Glyph>& glyphs() {
    static const std::map<char, Glyph> table = [] {
        std::map<char, Glyph> g;
        g['F'] = {0.58, {{{0.55, 1}, {0, 1}, {0, 0}}, {{0, 0.53}, {0.45, 0.53}}}};
        // The zero advance leaves only the stroke width, which textWidth and addText add per
        // glyph.
        g['I'] = {0.0, {{{0, 0}, {0, 1}}}};
        g['E'] = {0.58, {{{0.56, 1}, {0, 1}, {0, 0}, {0.56, 0}}, {{0, 0.53}, {0.46, 0.53}}}};
        g['R'] = {0.64, {join(join({{0, 0}, {0, 1}, {0.33, 1}}, arc(0.33, 0.75, 0.25, 0.25, 90, -90)), {{0, 0.5}}),
                         {{0.30, 0.5}, {0.62, 0}}}};
        g['M'] = {0.84, {{{0, 0}, {0, 1}, {0.42, 0.22}, {0.84, 1}, {0.84, 0}}}};
        g['N'] = {0.7, {{{0, 0}, {0, 1}, {0.7, 0}, {0.7, 1}}}};
        g['o'] = {0.64, {arc(0.32, 0.35, 0.32, 0.35, 0, 360, 32)}};
        g['a'] = {0.62, {arc(0.29, 0.35, 0.29, 0.35, 0, 360, 32), {{0.6, 0.7}, {0.6, 0}}}};
        g['r'] = {0.42, {{{0, 0}, {0, 0.7}}, join({{0, 0.36}}, arc(0.3, 0.36, 0.3, 0.32, 180, 90, 8))}};
        g['t'] = {0.4, {join({{0.14, 0.95}, {0.14, 0.16}}, arc(0.34, 0.16, 0.2, 0.16, 180, 270, 8)), {{0, 0.7}, {0.38, 0.7}}}};
        g['k'] = {0.5, {{{0, 0}, {0, 1}}, {{0.48, 0.7}, {0, 0.28}}, {{0.16, 0.42}, {0.5, 0}}}};
        g['m'] = {0.86, {{{0, 0}, {0, 0.7}},
                         join(arc(0.215, 0.45, 0.215, 0.25, 180, 0, 10), {{0.43, 0}}),
                         join(arc(0.645, 0.45, 0.215, 0.25, 180, 0, 10), {{0.86, 0}})}};
        g['0'] = {0.56, {arc(0.28, 0.5, 0.28, 0.5, 0, 360, 32)}};
        g['1'] = {0.36, {{{0.04, 0.78}, {0.3, 1}, {0.3, 0}}}};
        g['2'] = {0.56, {join(arc(0.28, 0.72, 0.28, 0.28, 160, -40, 12), {{0, 0}, {0.58, 0}})}};
        g['3'] = {0.56, {arc(0.27, 0.75, 0.26, 0.25, 150, -90, 12), arc(0.27, 0.26, 0.29, 0.26, 90, -150, 12)}};
        g[' '] = {0.35, {}};
        return g;
    }();
    return table;
}

}  // namespace

// Each glyph's width is advance*inner plus one stroke, with tracking*capHeight between glyphs but
// none after the last. For example, with capHeight 20, stroke 2 and tracking 0.1, "Fo" gives
// F=12.44, a gap of 2 and o=13.52, for a total of 27.96.
double textWidth(const std::string& text, const TextStyle& s) {
    const auto& table = glyphs();
    const double inner = s.capHeight - s.stroke;
    double w = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto it = table.find(text[i]);
        w += (it == table.end() ? 0.5 * s.capHeight : it->second.advance * inner) + s.stroke;
        if (i + 1 < text.size()) w += s.tracking * s.capHeight;
    }
    return w;
}

// origin is the left end of the baseline, with y pointing down. The pen starts half a stroke in,
// so the first stroke's outer edge sits on origin.x.
void addText(Mask& m, const std::string& text, Vec2 origin, const TextStyle& s, float value) {
    const auto& table = glyphs();
    double x = origin.x + s.stroke / 2;
    for (char ch : text) {
        auto it = table.find(ch);
        if (it == table.end()) {
            x += (0.5 + s.tracking) * s.capHeight + s.stroke;
            continue;
        }
        // Shrink the glyph box so the strokes' outer edges land on the cap
        // line and the baseline rather than half a stroke outside them.
        double inner = s.capHeight - s.stroke;
        for (const Path& stroke : it->second.strokes) {
            Path p;
            for (const Vec2& v : stroke) {
                double yy = v.y * inner + s.stroke / 2;
                // Slant shifts x in proportion to height above the baseline; for example, slant
                // 0.2 moves a point 10 px up by 2 px to the right. y is subtracted because image y
                // grows downward.
                p.push_back({x + v.x * inner + s.slant * yy, origin.y - yy});
            }
            addPolyline(m, p, s.stroke, value);
        }
        // This is the same per-glyph advance that textWidth uses, except that tracking is also
        // added after the last glyph here.
        x += it->second.advance * inner + s.tracking * s.capHeight + s.stroke;
    }
}

}  // namespace raster
