#include "brelvanatest.h"
#include "cmainapp.h"

#include <QFile>
#include <QImage>

namespace {
// Colour of the LED drawn at one of the five places, read at its centre.
QString ledAt(const QImage& img, int index, bool vertical)
{
    const int x = vertical ? 75 : index * 150 + 75;
    const int y = vertical ? index * 150 + 75 : 75;
    const QColor c = img.pixelColor(x, y);
    if (c.alpha() < 128)
        return "none";
    if (c.red() > 150 && c.green() < 120 && c.blue() < 120)
        return "red";
    if (c.blue() > 150 && c.red() < 120 && c.green() < 150)
        return "blue";
    if (c.green() > 150 && c.red() < 120 && c.blue() < 120)
        return "green";
    if (qAbs(c.red() - c.green()) < 20 && qAbs(c.green() - c.blue()) < 20)
        return "off";
    return "other";
}

QStringList row(const QImage& img, bool vertical)
{
    QStringList r;
    for (int i = 0; i < 5; ++i)
        r << ledAt(img, i, vertical);
    return r;
}
}  // namespace

class TestAlarmPictures : public QObject
{
    Q_OBJECT
private slots:
    void ledResources()
    {
        for (const char* name : {"LedRed", "LedBlue", "LedGreen", "LedOff"}) {
            const QImage img(QString(":/Pictures/%1.png").arg(name));
            QVERIFY2(!img.isNull(), name);
            QCOMPARE(img.size(), QSize(150, 150));
            // Transparent around the LED.
            QCOMPARE(img.pixelColor(0, 0).alpha(), 0);
        }
    }

    void pictures_data()
    {
        QTest::addColumn<int>("bits");
        QTest::addColumn<bool>("noGreen");
        QTest::addColumn<QStringList>("horizontal");  // LL, L, OK, H, HH
        QTest::addColumn<QStringList>("vertical");    // HH, H, OK, L, LL
        const QString off = "off", red = "red", blue = "blue", green = "green";
        QTest::newRow("nothing") << 0 << false << QStringList{off, off, green, off, off}
                                 << QStringList{off, off, green, off, off};
        QTest::newRow("nothing, no green") << 0 << true << QStringList{off, off, green, off, off}
                                           << QStringList{off, off, off, off, off};
        QTest::newRow("HH and L") << 0x05 << false << QStringList{off, blue, off, off, red}
                                  << QStringList{red, off, off, blue, off};
        QTest::newRow("H and LL") << 0x0A << false << QStringList{blue, off, off, red, off}
                                  << QStringList{off, red, off, off, blue};
        QTest::newRow("all") << 0x0F << false << QStringList{blue, blue, off, red, red}
                             << QStringList{red, red, off, blue, blue};
        QTest::newRow("higher bits only") << 0x30 << false << QStringList{off, off, green, off, off}
                                          << QStringList{off, off, green, off, off};
        QTest::newRow("higher bits and HH") << 0xF01 << false << QStringList{off, off, off, off, red}
                                            << QStringList{red, off, off, off, off};
    }
    void pictures()
    {
        QFETCH(int, bits);
        QFETCH(bool, noGreen);
        QFETCH(QStringList, horizontal);
        QFETCH(QStringList, vertical);
        CMainApp app;
        const QImage h = app.CreateAlarmPixmap(bits).toImage();
        QCOMPARE(h.size(), QSize(750, 150));
        QCOMPARE(row(h, false), horizontal);
        QCOMPARE(h.pixelColor(0, 0).alpha(), 0);
        const QImage v = app.CreateAlarmPixmapVertical(bits, noGreen).toImage();
        QCOMPARE(v.size(), QSize(150, 750));
        QCOMPARE(row(v, true), vertical);
        const QImage icon = app.CreateAlarmIcon(bits).pixmap(750, 150).toImage();
        QCOMPARE(row(icon, false), horizontal);
        QCOMPARE(icon.pixelColor(0, 0), QColor(Qt::white));
    }

    void conversions_data()
    {
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("c2f");
        QTest::addColumn<double>("f2c");
        QTest::newRow("F 100") << false << 100.0 << 212.0 << 37.77777777777778;
        QTest::newRow("F 212") << false << 212.0 << 413.6 << 100.0;
        QTest::newRow("F -40") << false << -40.0 << -40.0 << -40.0;
        QTest::newRow("F 0") << false << 0.0 << 32.0 << -17.77777777777778;
        QTest::newRow("C 100") << true << 100.0 << 100.0 << 100.0;
        QTest::newRow("C -12.5") << true << -12.5 << -12.5 << -12.5;
    }
    void conversions()
    {
        QFETCH(bool, celsius);
        QFETCH(double, value);
        QFETCH(double, c2f);
        QFETCH(double, f2c);
        CMainApp app;
        app.setting.modeCelsius = celsius;
        QCOMPARE(app.C2F(value), c2f);
        QCOMPARE(app.F2C(value), f2c);
    }

    void typeFromLoggerFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<int>("expected");
        QTest::newRow("missing") << QByteArray() << false << 0;
        QTest::newRow("empty") << QByteArray() << true << 0;
        QTest::newRow("one byte") << QByteArray("\xAA", 1) << true << 0;
        QTest::newRow("v7LcdMu") << QByteArray("\xAA\x12\x00\x00", 4) << true << 18;
        QTest::newRow("kPod") << QByteArray("\xAA\x21", 2) << true << 33;
        QTest::newRow("high byte") << QByteArray("\x00\xFE\x00", 3) << true << 254;
    }
    void typeFromLoggerFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, exists);
        QFETCH(int, expected);
        const QString path = testkit::root() + "/type.vtd";
        QFile::remove(path);
        if (exists) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        CMainApp app;
        QCOMPARE(app.GetTypeFromLoggerFile(path), expected);
    }
};
BRELVANA_TEST(TestAlarmPictures)
#include "tst_alarmpictures.moc"
