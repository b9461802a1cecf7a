/*
 * Compares two images channel by channel with a tolerance of one step, and draws a resource
 * through QPixmap or QIcon to serve as the reference.
 */
#include "shownpicture.h"

#include <QIcon>
#include <QPixmap>
#include <QtGlobal>

bool samePicture(const QImage& shown, const QImage& reference)
{
    if (shown.isNull() || reference.isNull() || shown.size() != reference.size())
        return false;
    // One common 32-bit format lets the scan lines be read as QRgb, whatever format each image
    // came in.
    const QImage a = shown.convertToFormat(QImage::Format_ARGB32);
    const QImage b = reference.convertToFormat(QImage::Format_ARGB32);
    // Values 200 and 201 pass as equal, 200 and 202 do not.
    const auto close = [](int p, int q) { return qAbs(p - q) <= 1; };
    for (int y = 0; y < a.height(); ++y) {
        const auto* pa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* pb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (!close(qRed(pa[x]), qRed(pb[x])) || !close(qGreen(pa[x]), qGreen(pb[x]))
                || !close(qBlue(pa[x]), qBlue(pb[x])) || !close(qAlpha(pa[x]), qAlpha(pb[x])))
                return false;
        }
    }
    return true;
}

QImage pixmapPicture(const QString& resource)
{
    return QPixmap(resource).toImage();
}

QImage iconPicture(const QString& resource, const QSize& size)
{
    return QIcon(resource).pixmap(size).toImage();
}
