// The country of the game: one height field and its features (river,
// streams, roads, villages, forest), shared by the terrain map and the radar
// profile thumbnails so that the two always agree.
//
// Coordinates are pixels of the map picture (1 px = 15 twips), origin at the
// top left, y down. Heights run from 0 (the river's valley floor) to 1 (the
// summit of Sugarcone Peak).
#pragma once

#include <vector>

#include "pictures/Geometry.h"

namespace pictures {

constexpr double kTwipsPerPixel = 15.0;
constexpr int kMapWidth = 1017;   // 15255 twips
constexpr int kMapHeight = 641;   // 9615 twips

struct Village {
    Vec2 centre;
    int houses;
    double radius;
};

class Terrain {
public:
    Terrain();

    double height(double x, double y) const;      // bilinear, clamped to the map
    double riverDistance(int x, int y) const;     // px to the nearest water, capped at 60
    double forest(int x, int y) const;            // 0..1 forest density
    double desert(double x, double y) const;      // 0..1 how dry and sandy
    double valleyCentre(double x) const;          // y of the valley's axis

    const Path& river() const { return river_; }
    const std::vector<Path>& streams() const { return streams_; }
    const std::vector<Path>& roads() const { return roads_; }    // metalled roads
    const std::vector<Path>& tracks() const { return tracks_; }  // dirt tracks
    const std::vector<Village>& villages() const { return villages_; }
    std::vector<Vec2> bridges() const;  // where a road crosses the river

    Vec2 radar() const { return {2760 / kTwipsPerPixel, 165 / kTwipsPerPixel}; }
    Vec2 gun() const { return {1810 / kTwipsPerPixel, 1320 / kTwipsPerPixel}; }
    Vec2 peak() const { return {204, 84}; }

private:
    double rawHeight(double x, double y) const;
    void buildRiver();
    void buildStreams();
    void buildRoads();
    void buildDistance();
    void buildForest();

    std::vector<float> h_;       // kMapWidth x kMapHeight
    std::vector<float> water_;   // distance to water
    std::vector<float> forest_;
    Path river_;
    std::vector<Path> streams_, roads_, tracks_;
    std::vector<Village> villages_;
};

const Terrain& terrain();

}  // namespace pictures
