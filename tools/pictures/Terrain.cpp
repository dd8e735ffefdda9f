/*
 * Builds one fixed landscape on a grid of kMapWidth x kMapHeight cells and answers height,
 * water-distance, forest and bridge queries about it. The constructor works in a set order: river
 * and streams, a capped distance-to-water grid, raw heights, banks carved by water, the gun and
 * radar sites levelled, heights normalised to 0..1, then roads and forest. The forest pass reads
 * the normalised heights, the water grid and the roads, so it has to come last. All grids are
 * row-major, with a cell's sample taken at its centre (x + 0.5, y + 0.5).
 */
#include "pictures/Terrain.h"

#include <algorithm>
#include <cmath>

#include "pictures/Noise.h"
#include "pictures/Paint.h"

namespace pictures {

namespace {

double sq(double v) { return v * v; }
double dist(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Distance-field helper: lowers grid cells near every point of the path.
void stampDistance(std::vector<float>& grid, const Path& path, double reach) {
    // Only cells inside each segment's bounding box, grown by reach, are visited; all other cells
    // keep the grid's starting value, which therefore acts as the cap. A path of fewer than two
    // points stamps nothing.
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        Vec2 a = path[i], b = path[i + 1];
        int x0 = std::max(0, static_cast<int>(std::min(a.x, b.x) - reach));
        int x1 = std::min(kMapWidth - 1, static_cast<int>(std::max(a.x, b.x) + reach));
        int y0 = std::max(0, static_cast<int>(std::min(a.y, b.y) - reach));
        int y1 = std::min(kMapHeight - 1, static_cast<int>(std::max(a.y, b.y) + reach));
        Vec2 ab = b - a;
        double len2 = ab.x * ab.x + ab.y * ab.y;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                Vec2 ap = Vec2{x + 0.5, y + 0.5} - a;
                // Projects the cell centre onto the segment and clamps it to the ends; a
                // zero-length segment measures from a. Example: a=(0,0), b=(10,0), centre
                // (12.5,3.5) gives t=1.25, clamped to 1, so d=hypot(2.5,3.5)≈4.30.
                double t = len2 > 0 ? clamp01((ap.x * ab.x + ap.y * ab.y) / len2) : 0.0;
                float d = static_cast<float>(std::hypot(ap.x - ab.x * t, ap.y - ab.y * t));
                float& g = grid[static_cast<std::size_t>(y) * kMapWidth + x];
                // Keeping the minimum over all segments leaves each cell with its distance to the
                // nearest point of the whole path.
                g = std::min(g, d);
            }
    }
}

// A wandering line from a to b: a straight course bent by slow noise.
Path wander(Vec2 a, Vec2 b, double amplitude, std::uint32_t seed, int steps = 40) {
    Path p;
    Vec2 d = b - a;
    double len = std::hypot(d.x, d.y);
    Vec2 n{-d.y / len, d.x / len};
    for (int i = 0; i <= steps; ++i) {
        double t = static_cast<double>(i) / steps;
        // sin(pi t) is zero at both ends, so the line starts exactly at a and ends exactly at b,
        // bending most near the middle.
        double env = std::sin(kPi * t);
        double off = amplitude * env * (2 * fbm(t * 4.0, 0.5, 3, seed) - 1) * 1.6;
        p.push_back({a.x + d.x * t + n.x * off, a.y + d.y * t + n.y * off});
    }
    return p;
}

}  // namespace

const Terrain& terrain() {
    // Built on the first call and shared afterwards; building it makes several full passes over
    // the grid.
    static const Terrain t;
    return t;
}

double Terrain::valleyCentre(double x) const {
    // Equals 148 at x=250, then drifts 0.12 per unit with a sine wobble; at x=370 it is
    // 148+14.4+9·sin(1)≈170.0.
    return 148 + 0.12 * (x - 250) + 9 * std::sin((x - 250) / 120.0);
}

double Terrain::desert(double x, double y) const {
    // s grows towards larger x and larger y, and the noise term makes the edge ragged; the result
    // is 0 for s≤0 and 1 for s≥0.9.
    double s = (x - 640) / 260 + (y - 440) / 130 + 1.2 * (fbm(x / 90, y / 90, 3, 21) - 0.5);
    return smoothstep(0.0, 0.9, s);
}

Terrain::Terrain() {
    buildRiver();
    buildStreams();
    // 60 is the river's stamp reach, so the water grid holds distances capped at 60.
    water_.assign(static_cast<std::size_t>(kMapWidth) * kMapHeight, 60.0f);
    stampDistance(water_, river_, 60);
    for (const Path& s : streams_) stampDistance(water_, s, 30);

    h_.resize(static_cast<std::size_t>(kMapWidth) * kMapHeight);
    for (int y = 0; y < kMapHeight; ++y)
        for (int x = 0; x < kMapWidth; ++x) h_[static_cast<std::size_t>(y) * kMapWidth + x] = static_cast<float>(rawHeight(x + 0.5, y + 0.5));

    // Water cuts its bed: lower the land near the river and the streams.
    for (int y = 0; y < kMapHeight; ++y)
        for (int x = 0; x < kMapWidth; ++x) {
            std::size_t i = static_cast<std::size_t>(y) * kMapWidth + x;
            double d = water_[i];
            // Scales the raw height from 0.72 on the water's line up to 1 at 20 units away or
            // more; normalisation comes later, so the carving happens before the range is fixed.
            h_[i] = static_cast<float>(h_[i] * (0.72 + 0.28 * smoothstep(0, 20, d)));
        }

    // Level the gun's emplacement and the radar's site.
    auto level = [&](Vec2 c, double inner, double outer) {
        // The level is the height of the cell containing c; weights are 1 within inner, fall to 0
        // at outer, and blend every cell in the square towards that level.
        double target = h_[static_cast<std::size_t>(c.y) * kMapWidth + static_cast<int>(c.x)];
        for (int y = std::max(0, int(c.y - outer)); y <= std::min(kMapHeight - 1, int(c.y + outer)); ++y)
            for (int x = std::max(0, int(c.x - outer)); x <= std::min(kMapWidth - 1, int(c.x + outer)); ++x) {
                double w = 1 - smoothstep(inner, outer, dist({x + 0.5, y + 0.5}, c));
                float& v = h_[static_cast<std::size_t>(y) * kMapWidth + x];
                v = static_cast<float>(lerp(v, target, w));
            }
    };
    level(gun(), 5, 13);
    level(radar(), 5, 12);

    // Normalise: valley floor 0, summit 1.
    auto [lo, hi] = std::minmax_element(h_.begin(), h_.end());
    float minV = *lo, span = *hi - *lo;
    // After this the lowest cell is 0 and the highest is 1; the height thresholds in buildForest
    // rely on that range.
    for (float& v : h_) v = (v - minV) / span;

    buildRoads();
    buildForest();
}

double Terrain::rawHeight(double x, double y) const {
    // Rolling country.
    double h = 0.15 + 0.32 * (fbm(x / 170, y / 170, 5, 11) - 0.35);
    // The layers are added in order, and the valley and desert steps near the end blend over
    // whatever was built before them.
    h += 0.16 * (fbm(x / 75, y / 75, 4, 12) - 0.45);

    // The northern highlands, rugged, strongest in the west.
    double ridgeY = 40 + 0.07 * x + 18 * std::sin(x / 130.0);
    double band = std::exp(-sq((y - ridgeY) / 95));
    band *= 0.35 + 0.65 * (1 - smoothstep(480, 950, x));
    h += 0.42 * band * (0.3 + 0.5 * smoothstep(0.3, 0.75, fbm(x / 110, y / 110, 4, 19)) + 0.45 * ridged(x / 85, y / 85, 5, 13));

    // Sugarcone Peak: a steep cone with spurs running down from it.
    Vec2 pk = peak();
    double dp = dist({x, y}, pk);
    h += 0.58 * std::pow(std::max(0.0, 1 - dp / 125), 1.7) + 0.2 * std::exp(-sq(dp / 17));
    h += 0.10 * ridged(x / 32, y / 32, 3, 16) * std::exp(-sq((dp - 55) / 35));

    // The radar's hill.
    h += 0.12 * std::exp(-sq(dist({x, y}, radar()) / 28));

    // The southern hills: a chain of rounded summits, broken by a pass
    // where the road climbs over it.
    double sy = 385 + 30 * std::sin(x / 140.0 + 0.5) + 25 * (fbm(x / 120, 2.5, 3, 17) - 0.5);
    // At x=575 the factor is 0.2, so the southern chain is one fifth as tall there, which forms
    // the pass.
    double pass = 1 - 0.8 * std::exp(-sq((x - 575) / 45));
    double chain = 0.5 + 0.5 * std::sin(x / 47.0 + 3 * fbm(x / 90, y / 90, 2, 18));
    h += 0.26 * std::exp(-sq((y - sy) / 48)) * pass * (0.35 + 0.45 * chain + 0.35 * fbm(x / 30, y / 30, 3, 15));

    // The Valley of the Winding River.
    double vy = valleyCentre(x);
    // m is 1 within 22 units of the valley's centre line and 0 beyond 130; it is also 0 west of
    // x=215.
    double m = 1 - smoothstep(22, 130, std::fabs(y - vy));
    m *= smoothstep(215, 300, x);
    double floorH = 0.05 + 0.04 * fbm(x / 60, y / 60, 3, 14);
    // Blending by at most 0.9 leaves a tenth of the land's relief on the valley floor.
    h = lerp(h, floorH, m * 0.9);

    // The dry south-east: lower, flatter, with dune ripples.
    double dz = desert(x, y);
    double dunes = 0.5 + 0.5 * std::sin((x * 0.8 + y * 0.6) / 6.5 + 6 * fbm(x / 70, y / 70, 3, 22));
    // Desert cells are pulled halfway towards a low, gently noisy plain, and then dune ripples of
    // at most 0.012 are added.
    h = lerp(h, 0.14 + 0.06 * fbm(x / 80, y / 80, 3, 23), dz * 0.5) + dz * 0.012 * dunes;
    return h;
}

void Terrain::buildRiver() {
    // A sine-generated meander with a wandering wavelength, steered along
    // the valley's axis.
    Vec2 p{262, 128};
    // Walks in steps of ds=0.5 along heading theta; the loop ends past the right edge (+4) or
    // after 5000 units of length, that is 10000 steps.
    double phase = 0.9, s = 0;
    const double ds = 0.5;
    int n = 0;
    river_.push_back(p);
    while (p.x < kMapWidth + 4 && s < 5000) {
        double slope = std::atan2(valleyCentre(p.x + 1) - valleyCentre(p.x - 1), 2.0);
        bool young = p.x < 300;
        // West of x=300 the heading is fixed at atan2(1, 0.9), about 48 degrees towards increasing
        // x and y, and steering is off.
        if (young) slope = std::atan2(1.0, 0.9);  // the young river runs down from the peak
        double omega = (0.25 + 1.35 * smoothstep(0.3, 0.7, fbm(s / 110, 7.7, 3, 42))) * (young ? 0.3 : 1.0) *
                       (0.5 + 0.5 * smoothstep(300, 600, p.x));
        double lambda = 26 + 95 * smoothstep(0.3, 0.7, fbm(s / 120, 3.3, 3, 41));
        double skew = 0.35 * (2 * fbm(s / 300, 1.1, 2, 43) - 1);
        // Turns towards the valley's centre line, 0.03 rad per unit of offset up to ±0.8 rad; 10
        // units on the small-y side gives +0.3.
        double steer = young ? 0.0 : std::clamp(0.03 * (valleyCentre(p.x) - p.y), -0.8, 0.8);
        double theta = slope + omega * (std::sin(phase) + skew * std::cos(3 * phase)) + steer;
        p = p + Vec2{std::cos(theta), std::sin(theta)} * ds;
        // The meander's phase advances one full turn every lambda units travelled, with lambda
        // between 26 and 121.
        phase += 2 * kPi * ds / lambda;
        s += ds;
        // Keeps every fourth step, one point each 2 units; the final position is appended after
        // the loop.
        if (++n % 4 == 0) river_.push_back(p);
    }
    river_.push_back(p);
}

void Terrain::buildStreams() {
    // Compares x only, scanning the whole river; the first point found wins ties. Each stream
    // therefore ends on the river.
    auto riverPointNear = [&](double x) {
        Vec2 best = river_.front();
        for (const Vec2& v : river_)
            if (std::fabs(v.x - x) < std::fabs(best.x - x)) best = v;
        return best;
    };
    streams_.push_back(smoothCurve(wander({655, 38}, riverPointNear(668), 10, 51), 3));
    streams_.push_back(smoothCurve(wander({318, 352}, riverPointNear(372), 9, 52), 3));
    streams_.push_back(smoothCurve(wander({28, 318}, riverPointNear(300), 14, 53), 3));
    streams_.push_back(smoothCurve(wander({905, 352}, riverPointNear(880), 9, 54), 3));
}

void Terrain::buildRoads() {
    // The main road: from the gun down into the valley along its north side,
    // over the bridge where the river runs straight, across the southern
    // pass and out to the south-east.
    Vec2 ford = river_.front();
    for (const Vec2& v : river_)
        if (std::fabs(v.x - 626) < std::fabs(ford.x - 626)) ford = v;
    Vec2 south{ford.x + 3, ford.y + 17};
    roads_.push_back(smoothCurve({{gun().x + 6, gun().y + 5}, {140, 118}, {182, 146}, {238, 150}, {300, 146},
                                  {360, 150}, {430, 158}, {500, 162}, {580, 166}, {ford.x - 6, ford.y - 17}, ford,
                                  south, {ford.x - 10, ford.y + 50}, {610, 290}, {582, 330}, {572, 380}, {556, 430},
                                  {548, 460}, {560, 505}, {640, 520}, {730, 518}, {800, 522}, {880, 540}, {960, 548},
                                  {1022, 552}},
                                 10));
    // The valley road along the south bank to the east.
    roads_.push_back(smoothCurve({south, {706, 262}, {780, 270}, {860, 278}, {940, 286}, {1022, 298}}, 10));
    // The southern plain road, west to east.
    roads_.push_back(smoothCurve({{-4, 486}, {80, 478}, {160, 462}, {232, 456}, {320, 468}, {420, 472}, {500, 470}, {548, 462}}, 10));

    tracks_.push_back(smoothCurve({radar(), {170, 32}, {150, 52}, {132, 72}, {gun().x + 2, gun().y - 4}}, 8));
    tracks_.push_back(smoothCurve({{232, 452}, {210, 400}, {170, 340}, {120, 290}, {60, 250}, {-4, 236}}, 8));
    tracks_.push_back(smoothCurve({{800, 520}, {840, 470}, {890, 430}, {950, 405}, {1022, 398}}, 8));
    tracks_.push_back(smoothCurve({{712, 266}, {730, 310}, {700, 355}, {665, 400}, {640, 440}}, 8));
    tracks_.push_back(smoothCurve({{430, 160}, {440, 120}, {470, 80}, {520, 50}, {600, 30}, {700, 20}, {820, 24}, {1022, 40}}, 8));

    villages_ = {{{232, 458}, 11, 15}, {{548, 474}, 14, 17}, {{804, 526}, 10, 14}, {{716, 254}, 9, 13},
                 {{362, 148}, 6, 10}, {{904, 284}, 6, 10}, {{110, 470}, 5, 9}, {{470, 78}, 4, 8}};
}

std::vector<Vec2> Terrain::bridges() const {
    std::vector<Vec2> out;
    const std::vector<Path>& rs = roads_;
    for (const Path& road : rs)
        for (std::size_t i = 0; i + 1 < road.size(); ++i)
            for (std::size_t j = 0; j + 1 < river_.size(); ++j) {
                Vec2 a = road[i], b = road[i + 1], c = river_[j], d = river_[j + 1];
                // Segment intersection by cross products: t runs along the road segment and u
                // along the river segment, and both must lie in 0..1.
                double den = (b.x - a.x) * (d.y - c.y) - (b.y - a.y) * (d.x - c.x);
                // Parallel and collinear pairs are skipped; a crossing exactly at a shared vertex
                // can be reported twice. Only roads_ are tested, not tracks_.
                if (std::fabs(den) < 1e-9) continue;
                double t = ((c.x - a.x) * (d.y - c.y) - (c.y - a.y) * (d.x - c.x)) / den;
                double u = ((c.x - a.x) * (b.y - a.y) - (c.y - a.y) * (b.x - a.x)) / den;
                if (t >= 0 && t <= 1 && u >= 0 && u <= 1) out.push_back(a + (b - a) * t);
            }
    return out;
}

void Terrain::buildForest() {
    // Capped at 40; only distances under 6 change the forest, through smoothstep(3, 6).
    std::vector<float> roadDist(static_cast<std::size_t>(kMapWidth) * kMapHeight, 40.0f);
    for (const Path& r : roads_) stampDistance(roadDist, r, 12);
    for (const Path& r : tracks_) stampDistance(roadDist, r, 12);
    forest_.assign(static_cast<std::size_t>(kMapWidth) * kMapHeight, 0.0f);
    for (int y = 0; y < kMapHeight; ++y)
        for (int x = 0; x < kMapWidth; ++x) {
            std::size_t i = static_cast<std::size_t>(y) * kMapWidth + x;
            double h = h_[i], wd = water_[i];
            double f = fbm(x / 55.0, y / 55.0, 4, 31);
            // Dense woods form only where the noise exceeds 0.53, and they are confined to heights
            // between 0.06 and 0.62.
            double dens = smoothstep(0.53, 0.64, f);
            dens *= smoothstep(0.06, 0.12, h) * (1 - smoothstep(0.5, 0.62, h));
            // Trees along the river banks, in patches.
            double bank = (1 - smoothstep(4, 8, wd)) * smoothstep(3.2, 4.2, wd) * smoothstep(0.42, 0.5, f);
            dens = std::max(dens, 0.8 * bank);
            dens *= smoothstep(4.5, 7, wd) * 0.6 + 0.4 * (wd > 3.2 ? 1 : 0);
            // No trees within 3.2 units of any water, whatever the other terms give.
            if (wd < 3.2) dens = 0;
            dens *= 1 - desert(x, y);
            dens *= smoothstep(3, 6, roadDist[i]);
            // Each village clears trees within radius+2 and leaves them untouched beyond radius+8.
            for (const Village& v : villages_) dens *= smoothstep(v.radius + 2, v.radius + 8, dist({x + 0.5, y + 0.5}, v.centre));
            dens *= smoothstep(14, 22, dist({x + 0.5, y + 0.5}, gun()));
            dens *= smoothstep(12, 18, dist({x + 0.5, y + 0.5}, radar()));
            forest_[i] = static_cast<float>(dens);
        }
}

double Terrain::height(double x, double y) const {
    // Samples sit at cell centres, hence the 0.5 shift; clamping to size-1.001 keeps ix+1 and iy+1
    // inside the grid, and points outside the map take the edge values. Example: x=10.75 becomes
    // 10.25, so ix=10 and tx=0.25.
    x = std::clamp(x - 0.5, 0.0, kMapWidth - 1.001);
    y = std::clamp(y - 0.5, 0.0, kMapHeight - 1.001);
    int ix = static_cast<int>(x), iy = static_cast<int>(y);
    double tx = x - ix, ty = y - iy;
    auto at = [&](int cx, int cy) { return h_[static_cast<std::size_t>(cy) * kMapWidth + cx]; };
    double a = at(ix, iy), b = at(ix + 1, iy), c = at(ix, iy + 1), d = at(ix + 1, iy + 1);
    return lerp(lerp(a, b, tx), lerp(c, d, tx), ty);
}

double Terrain::riverDistance(int x, int y) const {
    x = std::clamp(x, 0, kMapWidth - 1);
    y = std::clamp(y, 0, kMapHeight - 1);
    // The distance to the nearest river or stream, capped at 60; coordinates outside the map read
    // the nearest edge cell.
    return water_[static_cast<std::size_t>(y) * kMapWidth + x];
}

double Terrain::forest(int x, int y) const {
    x = std::clamp(x, 0, kMapWidth - 1);
    y = std::clamp(y, 0, kMapHeight - 1);
    return forest_[static_cast<std::size_t>(y) * kMapWidth + x];
}

}  // namespace pictures
