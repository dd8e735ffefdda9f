#include "qtview/Look.h"

#include "qtview/ImageFile.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QString>
#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

namespace qtview {

namespace {

// The system colours by index (&H800000nn), in the classic grey desktop scheme.
constexpr std::array<QRgb, 25> SystemColours = {
    qRgb(212, 208, 200),  // 0  scroll bars
    qRgb(58, 110, 165),   // 1  desktop
    qRgb(0, 0, 128),      // 2  active title bar
    qRgb(128, 128, 128),  // 3  inactive title bar
    qRgb(212, 208, 200),  // 4  menu bar
    qRgb(255, 255, 255),  // 5  window background
    qRgb(0, 0, 0),        // 6  window frame
    qRgb(0, 0, 0),        // 7  menu text
    qRgb(0, 0, 0),        // 8  window text
    qRgb(255, 255, 255),  // 9  active title text
    qRgb(212, 208, 200),  // 10 active border
    qRgb(212, 208, 200),  // 11 inactive border
    qRgb(128, 128, 128),  // 12 application workspace
    qRgb(10, 36, 106),    // 13 highlight
    qRgb(255, 255, 255),  // 14 highlight text
    qRgb(212, 208, 200),  // 15 button face
    qRgb(128, 128, 128),  // 16 button shadow
    qRgb(128, 128, 128),  // 17 grey text
    qRgb(0, 0, 0),        // 18 button text
    qRgb(212, 208, 200),  // 19 inactive title text
    qRgb(255, 255, 255),  // 20 button highlight
    qRgb(64, 64, 64),     // 21 3-D dark shadow
    qRgb(212, 208, 200),  // 22 3-D light
    qRgb(0, 0, 0),        // 23 tooltip text
    qRgb(255, 255, 225),  // 24 tooltip background
};

struct FaceChoice {
    const char* name;                          // as the windows name it
    std::array<const char*, 4> candidates;     // installed families, best first
    int minWeight;
};

// The one table of font faces. Sans, serif and mono names go to metric-compatible
// faces, the black face to the heaviest sans at Black weight, the script face to a
// calligraphic one.
const FaceChoice FaceTable[] = {
    {"MS Sans Serif", {"Liberation Sans", "Arimo", "DejaVu Sans", "Nimbus Sans"}, QFont::Normal},
    {"Arial", {"Liberation Sans", "Arimo", "Nimbus Sans", "DejaVu Sans"}, QFont::Normal},
    {"Arial Black", {"Arial Black", "DejaVu Sans", "Nimbus Sans", "Liberation Sans"}, QFont::Black},
    {"Mural Script", {"Z003", "URW Chancery L", "TeX Gyre Chorus", "DejaVu Serif"}, QFont::Normal},
    // The documents' faces. Symbol-font text arrives as Unicode Greek and signs, so it
    // needs a serif face that has them.
    {"Times New Roman", {"Liberation Serif", "Tinos", "DejaVu Serif", "Nimbus Roman"}, QFont::Normal},
    {"Courier New", {"Liberation Mono", "Cousine", "DejaVu Sans Mono", "Nimbus Mono PS"}, QFont::Normal},
    {"Symbol", {"Liberation Serif", "DejaVu Serif", "Tinos", "Nimbus Roman"}, QFont::Normal},
};
const FaceChoice DefaultFace = {"", {"Liberation Sans", "Arimo", "DejaVu Sans", "Nimbus Sans"}, QFont::Normal};

QString firstInstalled(const FaceChoice& c) {
    // A family installed by more than one foundry is listed with it: "Z003 [urw]".
    const QStringList families = QFontDatabase::families();
    for (const char* f : c.candidates)
        for (const QString& family : families)
            if (f != nullptr && family.section(QLatin1String(" ["), 0, 0).compare(QLatin1String(f), Qt::CaseInsensitive) == 0)
                return family;
    return QString::fromLatin1(c.candidates[0]);
}

}  // namespace

QColor toQColor(ui::Colour c) {
    if (ui::isSystemColour(c)) {
        const unsigned i = c & 0xFFu;
        return i < SystemColours.size() ? QColor(SystemColours[i]) : QColor(Qt::black);
    }
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

FontFace fontFace(const std::string& name) {
    static std::unordered_map<std::string, FontFace> cache;
    auto it = cache.find(name);
    if (it != cache.end()) return it->second;
    const FaceChoice* choice = &DefaultFace;
    for (const auto& c : FaceTable)
        if (QString::fromStdString(name).compare(QLatin1String(c.name), Qt::CaseInsensitive) == 0) choice = &c;
    FontFace face{firstInstalled(*choice), choice->minWeight};
    cache.emplace(name, face);
    return face;
}

int pointsToPixels(float pt) { return std::max(1, int(std::lround(double(pt) * 96.0 / 72.0))); }

QFont toQFont(const std::string& name, float sizePt, bool bold, bool italic, bool underline) {
    const FontFace face = fontFace(name);
    QFont f(face.family);
    f.setPixelSize(pointsToPixels(sizePt));
    int weight = bold ? QFont::Bold : QFont::Normal;
    if (face.minWeight > weight) weight = face.minWeight;
    f.setWeight(QFont::Weight(weight));
    f.setItalic(italic);
    f.setUnderline(underline);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QFont toQFont(const ui::Font& f) {
    // Painting asks for the same few fonts over and over.
    static std::unordered_map<std::string, QFont> cache;
    std::string key = f.name;
    key += '\0';
    key += std::to_string(f.size);
    key += char('0' + (f.bold ? 1 : 0) + (f.italic ? 2 : 0) + (f.underline ? 4 : 0));
    auto it = cache.find(key);
    if (it == cache.end()) it = cache.emplace(key, toQFont(f.name, f.size, f.bold, f.italic, f.underline)).first;
    return it->second;
}

QString highDensityPath(const QString& path) {
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    const qsizetype at = dot > slash ? dot : path.size();
    return path.left(at) + QLatin1String("@2x") + path.mid(at);
}

QPixmap pixmapOf(const std::string& path, qreal devicePixelRatio) {
    static QHash<QString, QPixmap> cache;
    if (path.empty()) return {};
    const bool dense = devicePixelRatio >= 2;
    const QString file = QString::fromStdString(path);
    const QString key = dense ? QLatin1String("2x:") + file : file;
    auto it = cache.find(key);
    if (it != cache.end()) return *it;
    // A picture drawn at twice the pixel size, where there is one, keeps a dense
    // screen crisp; its device pixel ratio keeps its size in the layout. Only a file
    // that is there is read: a reader given a missing one warns on stderr.
    QPixmap pm;
    if (dense) {
        const QString sharpFile = highDensityPath(file);
        const QImage sharp = QFileInfo(sharpFile).isFile() ? readImage(sharpFile) : QImage();
        if (!sharp.isNull()) {
            pm = QPixmap::fromImage(sharp);
            pm.setDevicePixelRatio(2);
        }
    }
    if (pm.isNull()) pm = QPixmap::fromImage(readImage(file));
    cache.insert(key, pm);
    return pm;
}

QPixmap pixmapOf(const std::string& path) {
    return pixmapOf(path, qApp != nullptr ? qApp->devicePixelRatio() : 1.0);
}

QPixmap pixmapOf(const ui::Picture& p) { return pixmapOf(p.path); }

QString captionText(const std::string& s) {
    QString t = QString::fromStdString(s);
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

int codePoints(QStringView s) {
    int n = 0;
    for (const QChar c : s)
        if (!c.isLowSurrogate()) ++n;
    return n;
}

int unitsFor(QStringView s, int codePoints) {
    qsizetype i = 0;
    for (int n = 0; i < s.size() && n < codePoints; ++n)
        i += s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate() ? 2 : 1;
    return int(i);
}

QString plainTitle(const std::string& s) {
    QString t = QString::fromStdString(s);
    t.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
    return t;
}

}  // namespace qtview
