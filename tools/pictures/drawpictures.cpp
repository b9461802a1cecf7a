// Draws the main window's start/stop arrows, dock layout, status and battery pictures,
// and the logger pictures of the firmware dialog, into resources/Pictures. Not part of the build; run once after changing a picture:
//   g++ -std=c++17 -fPIC tools/pictures/drawpictures.cpp $(pkg-config --cflags --libs Qt5Gui) -o /tmp/drawpictures
//   QT_QPA_PLATFORM=offscreen /tmp/drawpictures resources/Pictures
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>
#include <functional>

namespace {

const QColor kBlue(60, 120, 216);
const QColor kRed(220, 50, 47);
const QColor kGreen(46, 160, 67);
const QColor kAmber(230, 160, 30);
const QColor kDark(70, 70, 90);

bool save(const QString& folder, const QString& name, QSize size, const std::function<void(QPainter&)>& draw)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    draw(p);
    p.end();
    const bool ok = image.save(folder + QLatin1Char('/') + name, "PNG");
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(name));
    return ok;
}

void text(QPainter& p, const QRect& box, const QString& t, const QColor& colour, int pixels)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(pixels);
    p.setFont(f);
    p.setPen(colour);
    p.drawText(box, Qt::AlignCenter, t);
}

// Start conditions above a right arrow, the stop condition below it.
void arrow(QPainter& p, const QString& start, const QString& stop)
{
    text(p, QRect(0, 2, 64, 26), start, kDark, start.size() > 2 ? 16 : 20);
    QPainterPath a;
    a.moveTo(6, 43);
    a.lineTo(36, 43);
    a.lineTo(36, 31);
    a.lineTo(60, 53);
    a.lineTo(36, 75);
    a.lineTo(36, 63);
    a.lineTo(6, 63);
    a.closeSubpath();
    p.fillPath(a, kBlue);
    text(p, QRect(0, 78, 64, 26), stop, kRed, 20);
}

// A window with the dock at its left; the status box below the list when asked.
void sidebar(QPainter& p, bool status)
{
    p.setPen(QPen(kDark, 2));
    p.setBrush(QColor(240, 240, 245));
    p.drawRoundedRect(QRectF(3, 3, 58, 58), 8, 8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 130, 160));
    p.drawRect(QRectF(9, 9, 18, status ? 28 : 46));
    p.setBrush(QColor(200, 205, 220));
    for (int y = 13; y < (status ? 35 : 53); y += 8)
        p.drawRect(QRectF(12, y, 12, 4));
    if (status) {
        p.setBrush(kGreen);
        p.drawRect(QRectF(9, 41, 18, 14));
    }
}

void play(QPainter& p, const QRectF& r, const QColor& c)
{
    QPainterPath t;
    t.moveTo(r.left(), r.top());
    t.lineTo(r.right(), r.center().y());
    t.lineTo(r.left(), r.bottom());
    t.closeSubpath();
    p.fillPath(t, c);
}

void pause(QPainter& p, const QRectF& r, const QColor& c)
{
    const qreal w = r.width() / 3;
    p.fillRect(QRectF(r.left(), r.top(), w, r.height()), c);
    p.fillRect(QRectF(r.right() - w, r.top(), w, r.height()), c);
}

// A battery outline with `bars` of four level bars.
void battery(QPainter& p, int bars)
{
    p.setPen(QPen(kDark, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(3, 14, 38, 20));
    p.fillRect(QRectF(41, 20, 4, 8), kDark);
    const QColor c = bars <= 1 ? kRed : bars == 2 ? kAmber : kGreen;
    for (int i = 0; i < bars; ++i)
        p.fillRect(QRectF(6 + i * 9, 17, 7, 14), c);
}

const QColor kSteel(176, 184, 194);
const QColor kSteelDark(120, 128, 140);
const QColor kCase(40, 96, 170);
const QColor kLcd(196, 214, 170);

// A USB plug pointing left, its right end at (x, cy).
void usbPlug(QPainter& p, qreal x, qreal cy)
{
    p.setPen(QPen(kSteelDark, 2));
    p.setBrush(kSteel);
    p.drawRect(QRectF(x - 34, cy - 12, 34, 24));
    p.setBrush(kDark);
    p.drawRect(QRectF(x - 28, cy - 5, 8, 4));
    p.drawRect(QRectF(x - 14, cy - 5, 8, 4));
}

// A logger case with a status light and a label text.
void loggerCase(QPainter& p, const QRectF& r, const QColor& colour, const QString& label)
{
    p.setPen(QPen(colour.darker(140), 3));
    p.setBrush(colour);
    p.drawRoundedRect(r, 14, 14);
    p.setPen(Qt::NoPen);
    p.setBrush(kGreen);
    p.drawEllipse(QRectF(r.right() - 24, r.top() + 12, 10, 10));
    text(p, r.adjusted(0, r.height() / 2, 0, 0).toRect(), label, Qt::white, 16);
}

// Multi-use logger: a small case with its plug.
void multiUse(QPainter& p)
{
    usbPlug(p, 62, 65);
    loggerCase(p, QRectF(62, 30, 170, 70), kCase, QStringLiteral("v7Mu"));
}

// High-temperature multi-use logger: a steel cylinder with a long probe.
void highTemperature(QPainter& p)
{
    usbPlug(p, 46, 65);
    QLinearGradient g(0, 35, 0, 95);
    g.setColorAt(0, kSteel.lighter(120));
    g.setColorAt(0.5, kSteel);
    g.setColorAt(1, kSteelDark);
    p.setPen(QPen(kSteelDark, 2));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(46, 35, 120, 60), 26, 26);
    p.drawRect(QRectF(166, 61, 96, 8));
    text(p, QRect(46, 35, 120, 60), QStringLiteral("HT"), kDark, 22);
}

// Single- and multi-sensor LCD loggers: a case with its display.
void lcd(QPainter& p)
{
    usbPlug(p, 52, 65);
    p.setPen(QPen(kCase.darker(140), 3));
    p.setBrush(kCase);
    p.drawRoundedRect(QRectF(52, 14, 190, 102), 14, 14);
    p.setPen(QPen(kDark, 2));
    p.setBrush(kLcd);
    p.drawRect(QRectF(72, 30, 130, 56));
    QFont f(QStringLiteral("DejaVu Sans Mono"));
    f.setPixelSize(28);
    p.setFont(f);
    p.setPen(kDark);
    p.drawText(QRectF(72, 30, 130, 56), Qt::AlignCenter, QStringLiteral("23.5\u00B0C"));
    for (int i = 0; i < 2; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(i ? kRed : kGreen);
        p.drawEllipse(QRectF(216, 36 + i * 22, 12, 12));
    }
}

// Box logger: a box with an external probe on its cable.
void box(QPainter& p)
{
    p.setPen(QPen(kDark, 3));
    p.setBrush(QColor(235, 235, 240));
    p.drawRoundedRect(QRectF(20, 18, 150, 94), 10, 10);
    p.setBrush(kLcd);
    p.drawRect(QRectF(36, 32, 86, 36));
    text(p, QRect(20, 74, 150, 34), QStringLiteral("uKeg"), kDark, 18);
    QPainterPath cable;
    cable.moveTo(170, 65);
    cable.cubicTo(200, 65, 200, 100, 226, 100);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kDark, 4));
    p.drawPath(cable);
    p.setPen(QPen(kSteelDark, 2));
    p.setBrush(kSteel);
    p.drawRoundedRect(QRectF(224, 94, 40, 12), 5, 5);
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("resources/Pictures");
    if (!QDir(folder).exists()) {
        std::fprintf(stderr, "no folder %s\n", qPrintable(folder));
        return 1;
    }
    bool ok = true;
    // H: at a time, M: after a delay, T: on temperature.
    for (const char* start : {"H", "M", "T", "HM", "HT", "MT", "HMT"})
        for (const char* stop : {"H", "M"})
            ok &= save(folder, QStringLiteral("confArrow_%1_%2.png").arg(start, stop), QSize(64, 106),
                       [&](QPainter& p) { arrow(p, QLatin1String(start), QLatin1String(stop)); });
    ok &= save(folder, "sidebar0.png", QSize(64, 64), [](QPainter& p) { sidebar(p, false); });
    ok &= save(folder, "sidebar2.png", QSize(64, 64), [](QPainter& p) { sidebar(p, true); });
    ok &= save(folder, "statusPlay.png", QSize(64, 64), [](QPainter& p) { play(p, QRectF(14, 8, 40, 48), kGreen); });
    ok &= save(folder, "statusPause.png", QSize(64, 64),
               [](QPainter& p) { pause(p, QRectF(12, 8, 40, 48), kAmber); });
    ok &= save(folder, "statusRecPlay.png", QSize(64, 64), [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(kRed);
        p.drawEllipse(QRectF(4, 18, 28, 28));
        play(p, QRectF(36, 14, 24, 36), kGreen);
    });
    ok &= save(folder, "statusStopPause.png", QSize(64, 64), [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(kRed);
        p.drawRoundedRect(QRectF(4, 18, 28, 28), 4, 4);
        pause(p, QRectF(38, 14, 22, 36), kAmber);
    });
    for (int bars = 0; bars < 4; ++bars)
        ok &= save(folder, QStringLiteral("batt%1.png").arg(bars), QSize(48, 48),
                   [bars](QPainter& p) { battery(p, bars); });
    // The firmware dialog's logger pictures (its label is 270 x 130).
    const QSize logger(270, 130);
    ok &= save(folder, "v7MubanSmall.png", logger, multiUse);
    ok &= save(folder, "v7HT.png", logger, highTemperature);
    ok &= save(folder, "v7Lcd.png", logger, lcd);
    ok &= save(folder, "kPod.png", logger, box);
    return ok ? 0 : 1;
}
