/*
 * Paints the program's icon and its start-up picture with QPainter instead of loading image files.
 * DrawIcon does the joystick at one size; ProgramIcon collects several sizes of it, and
 * StartUpPicture sets one into a larger scene. Pixmaps are used throughout, so the application
 * object must exist first.
 */
#include "artwork.h"

#include <QCoreApplication>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace zarvel {

namespace {

// A small arcade joystick on a dark tile.
QPixmap DrawIcon(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Shapes are laid out on a square of 32 units: at size 64, s is 2 and the stick, 3 units wide,
    // takes 6 pixels.
    const double s = size / 32.0;
    p.setPen(Qt::NoPen);
    QLinearGradient tile(0, 0, 0, size);
    tile.setColorAt(0, QColor(40, 44, 92));
    tile.setColorAt(1, QColor(16, 18, 40));
    p.setBrush(tile);
    p.drawRoundedRect(QRectF(1 * s, 1 * s, 30 * s, 30 * s), 6 * s, 6 * s);
    p.setBrush(QColor(200, 200, 210));
    p.drawRoundedRect(QRectF(6 * s, 22 * s, 20 * s, 6 * s), 2 * s, 2 * s);
    p.setBrush(QColor(90, 90, 100));
    p.drawRect(QRectF(14.5 * s, 11 * s, 3 * s, 12 * s));
    p.setBrush(QColor(230, 40, 50));
    p.drawEllipse(QPointF(16 * s, 10 * s), 5.5 * s, 5.5 * s);
    p.setBrush(QColor(255, 200, 200));
    p.drawEllipse(QPointF(14.2 * s, 8.2 * s), 1.6 * s, 1.6 * s);
    return pixmap;
}

} // namespace

QIcon ProgramIcon() {
    // Drawn on the first call and shared by later ones.
    static const QIcon icon = [] {
        QIcon i;
        for (int size : {16, 24, 32, 48, 64, 128, 256})
            i.addPixmap(DrawIcon(size));
        return i;
    }();
    return icon;
}

QImage StartUpPicture() {
    QImage image(256, 256, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 256);
    sky.setColorAt(0, QColor(20, 22, 60));
    sky.setColorAt(1, QColor(70, 20, 90));
    p.fillRect(image.rect(), sky);
    p.setPen(QColor(255, 255, 255, 60));
    for (int y = 150; y < 256; y += 12)
        p.drawLine(0, y, 256, y);
    // The lines start and end beyond both sides so that the fan fills the lower corners; the
    // painter clips the rest.
    for (int x = -256; x < 512; x += 32)
        p.drawLine(128, 150, x, 256);
    // 96 centres the 64 pixels in 256.
    p.drawPixmap(96, 40, DrawIcon(64));
    QFont font;
    font.setPixelSize(40);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(255, 210, 60));
    p.drawText(QRect(0, 112, 256, 50), Qt::AlignCenter, QStringLiteral("Zarvel"));
    font.setPixelSize(13);
    font.setBold(false);
    p.setFont(font);
    p.setPen(QColor(220, 220, 240));
    p.drawText(QRect(0, 160, 256, 24), Qt::AlignCenter,
               QCoreApplication::translate("Artwork", "a front end for MAME"));
    return image;
}

} // namespace zarvel
