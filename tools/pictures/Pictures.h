// One function per picture of the game. Each returns the finished image; `scale`
// is the pixels per logical pixel of the window (1, or 2 for the high-density
// copy), and the sizes below are logical. The catalogue in drawpictures.cpp
// decides the file names.
#pragma once

#include <QImage>

namespace pictures {

// The main window.
QImage drawTerrainMap(double scale);        // map and radar area, 1017 x 641 logical
QImage drawWindowBackground(double scale);  // behind the map and the control strip, 1015 x 713 logical
QImage drawMortarLabel(double scale);       // "Mortar" with an arrow down to the gun, 41 x 13
QImage drawIcon(int size);                  // window icon, size x size

// The control strip and the gun panel.
QImage drawGunEmblem(double scale);    // 32 x 35
QImage drawFireButton(double scale);   // 28 x 28
QImage drawShell(double scale);        // 11 x 55
QImage drawPanelMarker(double scale);  // 17 x 4

// Radar profile thumbnails, band 1..10: 49 x 37.
QImage drawProfile(int band);

// The terrain view.
QImage drawSky(double scale);       // 1000 x 254 logical
QImage drawMountain(double scale);  // 231 x 267 logical (3460 x 4000 twips), transparent above the rock
QImage drawGround(double scale);    // 1017 x 41, transparent above the ground
QImage drawTarget(double scale);    // 17 x 9
QImage drawBurst(double scale);     // 30 x 36

}  // namespace pictures
