// Draws every picture of the game into the assets folder.
//
//   korvane_drawpictures <assets-dir> [--preview <dir>] [name...]
//
// With names, only those pictures are drawn. --preview also writes an
// enlarged PNG of each picture (over a checkerboard where it is
// transparent) for a person to look at.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "pictures/Pictures.h"
#include "raster/ImageFile.h"

namespace {

using raster::Image;

struct Picture {
    std::string name;  // for the command line and the preview
    std::string file;  // relative to the assets folder
    std::function<Image()> draw;
};

std::vector<Picture> catalogue() {
    using namespace pictures;
    std::vector<Picture> list = {
        {"terrain-map", "pictures/terrain-map.png", drawTerrainMap},
        {"window-background", "pictures/window-background.png", drawWindowBackground},
        {"mortar-label", "pictures/mortar-label.png", drawMortarLabel},
        {"icon-32", "pictures/icon-32.png", [] { return drawIcon(32); }},
        {"icon-64", "pictures/icon-64.png", [] { return drawIcon(64); }},
        {"gun-emblem", "pictures/gun-emblem.png", drawGunEmblem},
        {"fire-button", "pictures/fire-button.png", drawFireButton},
        {"shell", "pictures/shell.png", drawShell},
        {"panel-marker", "pictures/panel-marker.png", drawPanelMarker},
        {"sky", "pictures/sky.png", drawSky},
        {"mountain", "pictures/mountain.png", drawMountain},
        {"ground", "pictures/ground.png", drawGround},
        {"target", "pictures/target.png", drawTarget},
        {"burst", "pictures/burst.png", drawBurst},
    };
    for (int band = 1; band <= 10; ++band)
        list.push_back({"profile" + std::to_string(band), "Graphics/Profile" + std::to_string(band) + ".bmp",
                        [band] { return drawProfile(band); }});
    return list;
}

Image preview(const Image& img) {
    int k = 1;
    while (img.width() * (k + 1) <= 1100 && img.height() * (k + 1) <= 800 && k < 10) ++k;
    Image out(img.width() * k, img.height() * k);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            bool light = ((x / 8) + (y / 8)) % 2 == 0;
            out.at(x, y) = light ? raster::hex(0xE8E8E8) : raster::hex(0xB8B8B8);
            out.blend(x, y, img.at(x / k, y / k));
        }
    return out;
}

bool endsWith(const std::string& s, const char* suffix) {
    std::size_t n = std::strlen(suffix);
    return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <assets-dir> [--preview <dir>] [name...]\n", argv[0]);
        return 2;
    }
    std::string out = argv[1], previewDir;
    std::vector<std::string> only;
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--preview") == 0 && i + 1 < argc) previewDir = argv[++i];
        else only.push_back(argv[i]);
    }
    int failures = 0;
    for (const Picture& p : catalogue()) {
        if (!only.empty() && std::find(only.begin(), only.end(), p.name) == only.end()) continue;
        Image img = p.draw();
        std::string path = out + "/" + p.file;
        bool ok = endsWith(p.file, ".bmp") ? raster::saveBmp(path, img) : raster::savePng(path, img);
        std::printf("%-18s %4d x %-4d %s%s\n", p.name.c_str(), img.width(), img.height(), path.c_str(), ok ? "" : "  FAILED");
        if (!ok) ++failures;
        if (!previewDir.empty()) raster::savePng(previewDir + "/" + p.name + ".png", preview(img));
    }
    return failures == 0 ? 0 : 1;
}
