#pragma once

#include <QProxyStyle>
#include <QString>

// The application's style: the platform's, with a titled group's frame drawn through its title
// as the window's layout expects. The frame's top line runs through the title, which is cut
// out of it, and the group's client area lies inside the frame with a band below the title.
// A base style's own group frame may sit below a title band of its choosing, and so cross the
// first button of the group.
class GroupFrameStyle : public QProxyStyle {
    Q_OBJECT

public:
    // Over the style named `baseKey` (QStyleFactory's keys).
    explicit GroupFrameStyle(const QString& baseKey) : QProxyStyle(baseKey) {}

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                         SubControl subControl, const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override;
};
