#pragma once
// How the model's colours, fonts and pictures look on this machine: one table for the
// system colours, one for the font faces, and a cache of decoded pictures.

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QString>
#include <cmath>
#include <string>

#include "ui/Picture.h"
#include "ui/Types.h"

namespace qtview {

// A model colour as a Qt colour: &H00BBGGRR directly, &H800000nn through the table of
// system colours (fixed classic values, so the windows look the same on every desktop
// theme; an unknown entry is black).
QColor toQColor(ui::Colour c);

// The family a model font name stands for on this machine (the first installed face of
// the name's candidate list), and the weight it is drawn with.
struct FontFace {
    QString family;
    int minWeight = QFont::Normal;  // a heavy face asks for at least this weight
};
FontFace fontFace(const std::string& name);

// A model font as a Qt font. Sizes are given in points at the windows' 96 dots per inch;
// the font is sized in logical pixels so text keeps its size against the twip-based
// layout whatever font resolution the desktop reports.
QFont toQFont(const ui::Font& f);
QFont toQFont(const std::string& name, float sizePt, bool bold, bool italic, bool underline);
int pointsToPixels(float pt);

// Logical pixels of a twip length; the view draws at 15 twips per logical pixel.
inline double px(float twips) { return double(twips) / ui::TwipsPerPixel; }
inline int pxRound(float twips) { return int(std::lround(double(twips) / ui::TwipsPerPixel)); }

// The decoded pixels of a picture (cached by path); a null pixmap when it cannot be read.
// On a screen of device pixel ratio 2 or more, the picture's copy drawn at twice the
// pixel size ("name@2x.ext" beside it) is used where it exists, with a device pixel
// ratio of 2 so that it takes the same room as the picture itself.
QPixmap pixmapOf(const ui::Picture& p);
QPixmap pixmapOf(const std::string& path);
QPixmap pixmapOf(const std::string& path, qreal devicePixelRatio);
QString highDensityPath(const QString& path);  // "dir/name.png" -> "dir/name@2x.png"

// Text the model holds (UTF-8) as a QString, with CR LF and lone CR turned into line breaks.
QString captionText(const std::string& s);

// The model counts the characters of its text in code points, Qt in UTF-16 units: the
// code points in `s`, and the units that its first `codePoints` characters take.
int codePoints(QStringView s);
int unitsFor(QStringView s, int codePoints);

// A window title shown as given: Qt reads "[*]" as a placeholder, "[*][*]" as the text.
QString plainTitle(const std::string& s);

}  // namespace qtview
