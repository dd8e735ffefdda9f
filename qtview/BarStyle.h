#pragma once
// The look and hit areas of the scroll bars: classic arrow buttons at both ends, a
// shaded track and a raised thumb of fixed length (whatever the page step), placed to
// the sub-pixel so that even one step of a long range on a short bar shows.

#include <QProxyStyle>

namespace qtview {

class BarStyle : public QProxyStyle {
public:
    BarStyle();
    // The style all bars share.
    static BarStyle* shared();

    void drawComplexControl(ComplexControl cc, const QStyleOptionComplex* opt, QPainter* p,
                            const QWidget* w = nullptr) const override;
    QRect subControlRect(ComplexControl cc, const QStyleOptionComplex* opt, SubControl sc,
                         const QWidget* w = nullptr) const override;
    SubControl hitTestComplexControl(ComplexControl cc, const QStyleOptionComplex* opt, const QPoint& pos,
                                     const QWidget* w = nullptr) const override;
    int pixelMetric(PixelMetric m, const QStyleOption* opt = nullptr, const QWidget* w = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* opt = nullptr, const QWidget* w = nullptr,
                  QStyleHintReturn* ret = nullptr) const override;
};

}  // namespace qtview
