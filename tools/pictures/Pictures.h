// One function per picture of the game. Each returns the finished image at
// the pixel size it is shipped in; main() decides the file names.
#pragma once

#include "raster/Canvas.h"

namespace pictures {

// The main window.
raster::Image drawTerrainMap();        // map and radar area, 1017 x 641
raster::Image drawWindowBackground();  // behind the map and the control strip, 1015 x 713
raster::Image drawMortarLabel();       // "Mortar" with an arrow down to the gun, 82 x 26 (2x)
raster::Image drawIcon(int size);      // window icon, size x size

// The control strip and the gun panel.
raster::Image drawGunEmblem();   // 64 x 70 (2x)
raster::Image drawFireButton();  // 56 x 56 (2x)
raster::Image drawShell();       // 22 x 110 (2x)
raster::Image drawPanelMarker(); // 34 x 8 (2x)

// Radar profile thumbnails, band 1..10: 49 x 37.
raster::Image drawProfile(int band);

// The terrain view.
raster::Image drawSky();       // 1000 x 254
raster::Image drawMountain();  // 462 x 534 (2x), transparent above the rock
raster::Image drawGround();    // 2034 x 82 (2x), transparent above the ground
raster::Image drawTarget();    // 34 x 18 (2x)
raster::Image drawBurst();     // 60 x 72 (2x)

}  // namespace pictures
