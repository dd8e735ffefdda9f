// Pictures of the linear motion and free fall demonstrator: the three ball buttons, the
// two speed symbols, the ground strip and the window icon.
#include "pictures/FreefallPictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "pictures/Paint.h"

namespace pictures {

namespace {

// The balls' colours, as the window's discs have them.
QColor ballColour(int ball) {
    switch (ball) {
    case 1: return QColor(255, 255, 0);
    case 2: return QColor(0, 0, 255);
    default: return QColor(255, 0, 0);
    }
}

const char* runName(int ball) {
    switch (ball) {
    case 1: return "Linear Motion";
    case 2: return "Free Fall";
    default: return "Combined";
    }
}

// Sizes in pixels; the images are 96 dots per inch, so a point is 96/72 pixels.
QFont sans(double pixels, bool bold = false) {
    QFont f("Liberation Sans");
    f.setPointSizeF(pixels * 72.0 / 96.0);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// A transparent image of w x h logical pixels at `scale` pixels each.
QImage blank(int w, int h, double scale) {
    QImage img = canvas(w, h, scale);
    img.setDotsPerMeterX(3780);  // 96 dots per inch, so point sizes mean what they say
    img.setDotsPerMeterY(3780);
    return img;
}

// A painter on the picture in its logical pixels, with smooth text.
void beginText(QPainter& p, QImage& img, double scale) {
    begin(p, img, scale);
    p.setRenderHint(QPainter::TextAntialiasing);
}

// A shaded ball with its number, as on the window but with a little light on it.
void paintBall(QPainter& p, const QRectF& r, int ball, bool numbered) {
    const QColor base = ballColour(ball);
    QRadialGradient shade(r.left() + r.width() * 0.35, r.top() + r.height() * 0.3, r.width() * 0.75);
    shade.setColorAt(0, base.lighter(ball == 1 ? 115 : 160));
    shade.setColorAt(1, base.darker(ball == 1 ? 125 : 140));
    p.setPen(QPen(QColor(0, 0, 0), std::max(0.8, r.width() / 14)));
    p.setBrush(shade);
    p.drawEllipse(r);
    if (!numbered) return;
    p.setPen(ball == 1 ? QColor(0, 0, 0) : QColor(255, 255, 255));
    p.setFont(sans(r.height() * 0.72, true));
    p.drawText(r.translated(0, 0.3), Qt::AlignCenter, QString::number(ball));
}

}  // namespace

QImage drawBallButton(int ball, int width, double scale) {
    const int h = 17;
    QImage img = blank(width, h, scale);
    QPainter p;
    beginText(p, img, scale);
    // The button's frame covers a pixel or two at each end: keep clear of it.
    const double left = 3;
    paintBall(p, QRectF(left, 2, 13, 13), ball, true);
    p.setPen(QColor(0, 0, 0));
    QFont name = sans(10.5);
    name.setStretch(94);
    p.setFont(name);
    p.drawText(QRectF(left + 15, 0, width - left - 16, h), Qt::AlignVCenter | Qt::AlignLeft, runName(ball));
    return img;
}

QImage drawVelocitySymbol(char axis, double scale) {
    QImage img = blank(17, 17, scale);
    QPainter p;
    beginText(p, img, scale);
    p.setPen(QColor(0, 0, 0));
    QFont v("Liberation Serif");
    v.setPointSizeF(15 * 72.0 / 96.0);
    v.setItalic(true);
    v.setHintingPreference(QFont::PreferNoHinting);
    p.setFont(v);
    p.drawText(QPointF(1, 11), "v");
    QFont sub = sans(9);
    p.setFont(sub);
    p.drawText(QPointF(9, 15), QString(QChar(axis)));
    return img;
}

// Designed on 1018 x 46 units and drawn squeezed to the 700 x 17 pixels the window
// shows it at, so that no screen has to scale it.
QImage drawFreefallGround(double scale) {
    const int w = 1018, h = 46;
    const int shownW = 700, shownH = 17;
    QImage img = blank(shownW, shownH, scale);
    QPainter p;
    begin(p, img, scale);
    p.scale(double(shownW) / w, double(shownH) / h);
    // Soil under a strip of turf.
    QLinearGradient soil(0, 0, 0, h);
    soil.setColorAt(0, QColor(112, 84, 52));
    soil.setColorAt(1, QColor(76, 54, 32));
    p.fillRect(QRectF(0, 10, w, h - 10), soil);
    QLinearGradient turf(0, 0, 0, 14);
    turf.setColorAt(0, QColor(104, 170, 70));
    turf.setColorAt(1, QColor(58, 118, 40));
    p.fillRect(QRectF(0, 0, w, 13), turf);
    // Blades along the top and stones in the soil, placed by a fixed pattern.
    p.setPen(QPen(QColor(40, 96, 30), 1.2));
    for (int x = 2; x < w; x += 5) {
        const double lean = ((x * 7) % 5 - 2) * 0.6;
        const double tall = 4 + (x * 13) % 5;
        p.drawLine(QPointF(x, 13), QPointF(x + lean, 13 - tall));
    }
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 140; ++i) {
        const double x = std::fmod(i * 97.31, w);
        const double y = 17 + std::fmod(i * 37.7, h - 21);
        const double r = 1.2 + (i * 5) % 4 * 0.5;
        p.setBrush(QColor(150 + (i * 11) % 40, 128 + (i * 7) % 30, 96 + (i * 3) % 20));
        p.drawEllipse(QPointF(x, y), r * 1.3, r);
    }
    return img;
}

QImage drawFreefallIcon(int size) {
    QImage img = blank(size, size, 1);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 32.0, size / 32.0);
    // A pale sky and the ground.
    QPainterPath frame;
    frame.addRoundedRect(QRectF(0.5, 0.5, 31, 31), 4, 4);
    p.fillPath(frame, QColor(192, 192, 255));
    p.fillRect(QRectF(1, 27, 30, 4), QColor(96, 72, 44));
    // The projectile's path from the top left down to the ground.
    p.setPen(QPen(QColor(128, 128, 0), 1.6, Qt::DotLine, Qt::RoundCap));
    QPainterPath arc(QPointF(5, 5));
    arc.quadTo(QPointF(20, 5), QPointF(26, 26));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arc);
    // Ball 1 on its track, ball 2 falling, ball 3 on the path.
    p.fillRect(QRectF(3, 9, 27, 1.5), QColor(128, 128, 128));
    paintBall(p, QRectF(19, 2, 7, 7), 1, false);
    paintBall(p, QRectF(2, 18, 7, 7), 2, false);
    paintBall(p, QRectF(17.5, 15, 8, 8), 3, false);
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(frame);
    return img;
}

}  // namespace pictures
