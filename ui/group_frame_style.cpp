#include "group_frame_style.h"

#include <QPainter>
#include <QPalette>
#include <QRectF>
#include <QRegion>
#include <QStyleOptionGroupBox>

namespace {

// In pixels from the group's outer edge: the frame's top line, the title's left end (its
// padding included), the padding on either side of the title, and the client area's edges.
constexpr int kFrameTop = 8;
constexpr int kTitleLeft = 6;
constexpr int kTitlePadding = 4;
constexpr int kContentsTop = 17;
constexpr int kContentsSide = 2;
constexpr qreal kFrameRadius = 3.0;

// The groups this style places: titled ones without a check box; others keep the base's.
const QStyleOptionGroupBox* PlacedGroup(QStyle::ComplexControl control,
                                        const QStyleOptionComplex* option) {
    if (control != QStyle::CC_GroupBox) return nullptr;
    const auto* group = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (group == nullptr || (group->subControls & QStyle::SC_GroupBoxCheckBox)) return nullptr;
    return group;
}

}  // namespace

QRect GroupFrameStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                      SubControl subControl, const QWidget* widget) const {
    const QStyleOptionGroupBox* group = PlacedGroup(control, option);
    if (group == nullptr) return QProxyStyle::subControlRect(control, option, subControl, widget);
    const QRect& outer = group->rect;
    switch (subControl) {
        case SC_GroupBoxFrame:
            return outer.adjusted(0, kFrameTop, 0, 0);
        case SC_GroupBoxContents:
            return outer.adjusted(kContentsSide, kContentsTop, -kContentsSide, -kContentsSide);
        case SC_GroupBoxLabel: {
            const QSize text = group->fontMetrics.size(Qt::TextShowMnemonic, group->text);
            const QRect title(outer.left() + kTitleLeft, outer.top(),
                              text.width() + 2 * kTitlePadding, text.height());
            return visualRect(group->direction, outer, title);
        }
        default:
            return QProxyStyle::subControlRect(control, option, subControl, widget);
    }
}

void GroupFrameStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                         QPainter* painter, const QWidget* widget) const {
    const QStyleOptionGroupBox* group = PlacedGroup(control, option);
    if (group == nullptr) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // Drawn here, not by the base style, whose frame may keep a title band of its own above
    // the place it is given.
    const QRect title = subControlRect(control, group, SC_GroupBoxLabel, widget);
    if (group->subControls & SC_GroupBoxFrame) {
        painter->save();
        painter->setClipRegion(QRegion(group->rect).subtracted(title), Qt::IntersectClip);
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(group->palette.color(QPalette::Mid));
        painter->setBrush(Qt::NoBrush);
        // The line's middle half a pixel inside the frame's rectangle, so that it fills
        // whole pixels.
        const QRectF line = QRectF(subControlRect(control, group, SC_GroupBoxFrame, widget))
                                .adjusted(0.5, 0.5, -0.5, -0.5);
        painter->drawRoundedRect(line, kFrameRadius, kFrameRadius);
        painter->restore();
    }
    if ((group->subControls & SC_GroupBoxLabel) && !group->text.isEmpty()) {
        int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic;
        if (!proxy()->styleHint(SH_UnderlineShortcut, group, widget)) flags |= Qt::TextHideMnemonic;
        proxy()->drawItemText(painter, title.adjusted(kTitlePadding, 0, -kTitlePadding, 0), flags,
                              group->palette, group->state & State_Enabled, group->text,
                              QPalette::WindowText);
    }
}
