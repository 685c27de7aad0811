/*
 * Draws the program's own icon with QPainter at run time and recolours one-colour theme icons.
 * appIcon builds its multi-size icon once from drawIcon and keeps it in a function-local static,
 * while tintedIcon builds a fresh recoloured icon on each call.
 */
#include "app/main/app_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace qv {
namespace {

// Every shape is placed in fractions of size, so each pixmap size gets the same picture scaled,
// and the transparent fill keeps the corners outside the rounded tile see-through.
QPixmap drawIcon(int size) {
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    // A blue rounded tile...
    QLinearGradient back(0, 0, 0, s);
    back.setColorAt(0, QColor(0x4a, 0x90, 0xd9));
    back.setColorAt(1, QColor(0x1f, 0x5f, 0xa8));
    p.setPen(Qt::NoPen);
    p.setBrush(back);
    p.drawRoundedRect(QRectF(s * 0.04, s * 0.04, s * 0.92, s * 0.92), s * 0.2, s * 0.2);
    // ...with two stacked file cards, the front one being renamed (an orange label line).
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawRoundedRect(QRectF(s * 0.30, s * 0.16, s * 0.46, s * 0.56), s * 0.06, s * 0.06);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(s * 0.20, s * 0.28, s * 0.46, s * 0.56), s * 0.06, s * 0.06);
    p.setBrush(QColor(0xf0, 0x8a, 0x00));
    p.drawRoundedRect(QRectF(s * 0.27, s * 0.62, s * 0.32, s * 0.09), s * 0.03, s * 0.03);
    p.setBrush(QColor(0x9a, 0xb8, 0xdc));
    p.drawRect(QRectF(s * 0.27, s * 0.38, s * 0.32, s * 0.05));
    p.drawRect(QRectF(s * 0.27, s * 0.48, s * 0.24, s * 0.05));
    return pm;
}

} // namespace

QIcon appIcon() {
    // The lambda runs only on the first call; later calls return the same icon, which holds eight
    // sizes so Qt can pick the nearest one.
    static const QIcon icon = [] {
        QIcon i;
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
            i.addPixmap(drawIcon(size));
        return i;
    }();
    return icon;
}

QIcon tintedIcon(const QString& themeName, const QColor& colour) {
    const QIcon source = QIcon::fromTheme(themeName);
    QIcon out;
    // 16 px and its 2x form for scaled screens.
    for (int size : {16, 24, 32}) {
        QPixmap pm = source.pixmap(size, size);
        if (pm.isNull())
            continue;
        QPainter p(&pm);
        // SourceIn keeps each pixel's alpha and replaces its colour, so the symbol's shape
        // survives in the new colour; a size the theme cannot supply is skipped.
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(pm.rect(), colour);
        p.end();
        out.addPixmap(pm);
    }
    return out;
}

} // namespace qv
