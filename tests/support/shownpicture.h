#pragma once
#include <QImage>
#include <QSize>
#include <QString>

// Whether what a widget shows is the picture it should show, on every processor. The
// reference is made by the same pipeline as the shown one (a QPixmap, or a QIcon's
// pixmap, of the resource), never the file's raw pixels: a pixmap goes through
// premultiplied alpha, which each processor's vector code (plain, SSE4.1, AVX2) rounds
// its own way on soft edges. One step per channel is still allowed, so no path Qt picks
// by the processor can decide the answer, while another picture differs by far more.
bool samePicture(const QImage& shown, const QImage& reference);

// The resource as a label shows it (through a QPixmap) and as an icon shows it at size.
QImage pixmapPicture(const QString& resource);
QImage iconPicture(const QString& resource, const QSize& size);
