// Draws every picture of the program into the data folder (run with the offscreen
// platform: QT_QPA_PLATFORM=offscreen).
//
//   korvane_drawpictures <data-dir> [--preview <dir>] [name...]
//
// With names, only those pictures are drawn. --preview also writes an
// enlarged PNG of each picture (over a checkerboard where it is
// transparent) for a person to look at.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "pictures/FreefallPictures.h"
#include "pictures/MastersPictures.h"
#include "pictures/Pictures.h"
#include "pictures/TrajectoryPictures.h"

namespace {

struct Picture {
    std::string name;  // for the command line and the preview
    std::string file;  // relative to the data folder; .bmp is written as a 24-bit BMP
    std::function<QImage()> draw;
};

// A picture of a window, drawn at 1x and as name@2x at twice the pixel size for
// screens of device pixel ratio 2 and more.
void addBothSizes(std::vector<Picture>& list, const std::string& name, const std::function<QImage(double)>& draw,
                  const std::string& extension = ".png") {
    list.push_back({name, "pictures/" + name + extension, [draw] { return draw(1); }});
    list.push_back({name + "@2x", "pictures/" + name + "@2x" + extension, [draw] { return draw(2); }});
}

// A small picture designed in half pixels (7.5 twips), the finest a screen at 200%
// shows: what it draws is the @2x copy, and the 1x one is that averaged down, two by
// two pixels, as a screen at 100% would show it. (Drawn at 1x directly, its shading
// would be sampled once a pixel and speckle.)
void addHalfPixelSizes(std::vector<Picture>& list, const std::string& name, const std::function<QImage()>& draw) {
    auto twice = std::make_shared<QImage>();  // drawn once for both copies
    addBothSizes(list, name, [draw, twice](double scale) {
        if (twice->isNull()) *twice = draw();
        if (scale >= 2) return *twice;
        return twice->scaled(twice->width() / 2, twice->height() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    });
}

std::vector<Picture> catalogue() {
    using namespace pictures;
    std::vector<Picture> list;
    addBothSizes(list, "terrain-map", drawTerrainMap, ".bmp");  // shown at start-up: decodes fast
    const std::vector<std::pair<std::string, std::function<QImage(double)>>> scalable = {
        {"window-background", drawWindowBackground},
        {"sky", drawSky},
        {"mountain", drawMountain},
        // The linear motion and free fall demonstrator.
        {"ball-linear-motion", [](double scale) { return drawBallButton(1, 85, scale); }},
        {"ball-free-fall", [](double scale) { return drawBallButton(2, 85, scale); }},
        {"ball-combined", [](double scale) { return drawBallButton(3, 77, scale); }},
        {"velocity-x", [](double scale) { return drawVelocitySymbol('x', scale); }},
        {"velocity-y", [](double scale) { return drawVelocitySymbol('y', scale); }},
        {"freefall-ground", drawFreefallGround},
        // The Masters list.
        {"masters-shield", drawMastersShield},
    };
    for (const auto& [name, draw] : scalable) addBothSizes(list, name, draw);
    const std::vector<std::pair<std::string, std::function<QImage()>>> inHalfPixels = {
        // The main window, its gun panel and the terrain view.
        {"mortar-label", drawMortarLabel},
        {"gun-emblem", drawGunEmblem},
        {"fire-button", drawFireButton},
        {"shell", drawShell},
        {"panel-marker", drawPanelMarker},
        {"ground", drawGround},
        {"target", drawTarget},
        {"burst", drawBurst},
        // The trajectory simulator.
        {"trajectory-theta", drawThetaGlyph},
        {"trajectory-v0", drawLaunchSpeedGlyph},
        {"vector-plus-vy", drawPlusVySymbol},
        {"vector-minus-vy", drawMinusVySymbol},
        {"vector-vx", drawVxSymbol},
        {"vector-v", drawResultantSymbol},
    };
    for (const auto& [name, draw] : inHalfPixels) addHalfPixelSizes(list, name, draw);
    // The window icons come in the sizes the desktop asks for.
    list.insert(list.end(), {
        {"icon-32", "pictures/icon-32.png", [] { return drawIcon(32); }},
        {"icon-64", "pictures/icon-64.png", [] { return drawIcon(64); }},
        {"freefall-icon", "pictures/freefall-icon.png", [] { return drawFreefallIcon(32); }},
    });
    // The radar's profile thumbnails are terrain data the game reads, at one size.
    for (int band = 1; band <= 10; ++band)
        list.push_back({"profile" + std::to_string(band), "Graphics/Profile" + std::to_string(band) + ".bmp",
                        [band] { return drawProfile(band); }});
    return list;
}

bool endsWith(const std::string& s, const char* suffix) {
    std::size_t n = std::strlen(suffix);
    return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
}

// The picture enlarged over a checkerboard, so transparency shows.
QImage preview(const QImage& img) {
    int k = 1;
    while (img.width() * (k + 1) <= 1100 && img.height() * (k + 1) <= 800 && k < 10) ++k;
    QImage out(img.width() * k, img.height() * k, QImage::Format_RGB32);
    QPainter p(&out);
    for (int y = 0; y < out.height(); y += 8)
        for (int x = 0; x < out.width(); x += 8)
            p.fillRect(x, y, 8, 8, ((x / 8) + (y / 8)) % 2 == 0 ? QColor(0xE8E8E8) : QColor(0xB8B8B8));
    p.drawImage(QRect(0, 0, out.width(), out.height()), img);
    return out;
}

// BMP files are 24-bit (the radar reads them as such); everything else is PNG.
bool save(const QImage& img, const std::string& path) {
    QDir().mkpath(QFileInfo(QString::fromStdString(path)).absolutePath());
    if (endsWith(path, ".bmp"))
        return img.convertToFormat(QImage::Format_RGB888).save(QString::fromStdString(path), "BMP");
    return img.save(QString::fromStdString(path), "PNG");
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication qapp(argc, argv);  // fonts and painting need a GUI application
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
        QImage img = p.draw();
        std::string path = out + "/" + p.file;
        bool ok = save(img, path);
        std::printf("%-18s %4d x %-4d %s%s\n", p.name.c_str(), img.width(), img.height(), path.c_str(), ok ? "" : "  FAILED");
        if (!ok) ++failures;
        if (!previewDir.empty()) save(preview(img), previewDir + "/" + p.name + ".png");
    }
    return failures == 0 ? 0 : 1;
}
