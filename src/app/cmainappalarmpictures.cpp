// Alarm pictures and words, the temperature unit, and the type of a logger file.
#include "cmainapp.h"

#include "inputfile.h"

#include <QCoreApplication>
#include <QPainter>

namespace {
enum AlarmBits { AlarmHH = 0x1, AlarmH = 0x2, AlarmL = 0x4, AlarmLL = 0x8, AlarmAny = 0xF };

QPixmap led(const char* name) { return QPixmap(QStringLiteral(":/Pictures/%1.png").arg(QLatin1String(name))); }
QPixmap redOrOff(bool on) { return led(on ? "LedRed" : "LedOff"); }
QPixmap blueOrOff(bool on) { return led(on ? "LedBlue" : "LedOff"); }
QPixmap greenOrOff(bool on) { return led(on ? "LedGreen" : "LedOff"); }

// Left to right: LL, L, OK, H, HH.
QPixmap alarmRow(int bits, const QColor& fill)
{
    const QPixmap images[5] = {blueOrOff(bits & AlarmLL), blueOrOff(bits & AlarmL), greenOrOff(!(bits & AlarmAny)),
                               redOrOff(bits & AlarmH), redOrOff(bits & AlarmHH)};
    const int w = images[0].isNull() ? 150 : images[0].width();
    QPixmap picture(750, 150);
    picture.fill(fill);
    QPainter painter(&picture);
    for (int i = 0; i < 5; ++i)
        painter.drawPixmap(i * w, 0, images[i]);
    return picture;
}
}  // namespace

QString CMainApp::AlarmStatusWord(bool alarm)
{
    if (alarm) {
        //: Status of a recording: at least one alarm level was triggered.
        return QCoreApplication::translate("AlarmStatus", "ALARM");
    }
    //: Status of a recording: no alarm level was triggered (not the word of a button).
    return QCoreApplication::translate("AlarmStatus", "OK");
}

QPixmap CMainApp::CreateAlarmPixmap(int bits) { return alarmRow(bits, Qt::transparent); }

QIcon CMainApp::CreateAlarmIcon(int bits) { return QIcon(alarmRow(bits, Qt::white)); }

QPixmap CMainApp::CreateAlarmPixmapVertical(int bits, bool noGreen)
{
    // Top to bottom: HH, H, OK, L, LL.
    const QPixmap images[5] = {redOrOff(bits & AlarmHH), redOrOff(bits & AlarmH),
                               greenOrOff(!(bits & AlarmAny) && !noGreen), blueOrOff(bits & AlarmL),
                               blueOrOff(bits & AlarmLL)};
    const int h = images[4].isNull() ? 150 : images[4].height();
    QPixmap picture(150, 750);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    for (int i = 0; i < 5; ++i)
        painter.drawPixmap(0, i * h, images[i]);
    return picture;
}

double CMainApp::C2F(double value) const { return setting.modeCelsius ? value : value * 9.0 / 5.0 + 32.0; }

double CMainApp::F2C(double value) const { return setting.modeCelsius ? value : (value - 32.0) * 5.0 / 9.0; }

int CMainApp::GetTypeFromLoggerFile(const QString& path)
{
    QByteArray head;
    if (!InputFile::readHead(path, InputFile::Recording, 2, &head))
        return 0;
    return head.size() < 2 ? 0 : int(uchar(head.at(1)));
}
