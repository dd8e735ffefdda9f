// One function per picture of the game. Each returns the finished image; the
// pictures shown large take `scale`, the pixels per logical pixel of the
// window (1, or 2 for the high-density copy). Those marked (2x) are drawn at
// twice their logical size, and the catalogue in drawpictures.cpp averages
// them down for 1x. The catalogue decides the file names.
#pragma once

#include <QImage>

namespace pictures {

// The main window.
QImage drawTerrainMap(double scale);        // map and radar area, 1017 x 641 logical
QImage drawWindowBackground(double scale);  // behind the map and the control strip, 1015 x 713 logical
QImage drawMortarLabel();                   // "Mortar" with an arrow down to the gun, 82 x 26 (2x)
QImage drawIcon(int size);                  // window icon, size x size

// The control strip and the gun panel.
QImage drawGunEmblem();   // 64 x 70 (2x)
QImage drawFireButton();  // 56 x 56 (2x)
QImage drawShell();       // 22 x 110 (2x)
QImage drawPanelMarker(); // 34 x 8 (2x)

// Radar profile thumbnails, band 1..10: 49 x 37.
QImage drawProfile(int band);

// The terrain view.
QImage drawSky(double scale);       // 1000 x 254 logical
QImage drawMountain(double scale);  // 231 x 267 logical (3460 x 4000 twips), transparent above the rock
QImage drawGround();                // 2034 x 82 (2x), transparent above the ground
QImage drawTarget();                // 34 x 18 (2x)
QImage drawBurst();                 // 60 x 72 (2x)

}  // namespace pictures
