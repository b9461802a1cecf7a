#pragma once
// What the firmware tests share: Intel HEX lines written by hand, and a fresh work
// folder for each test function and data row.
#include "brelvanatest.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QString>

const QString EndRecord = QStringLiteral(":00000001FF");

// One Intel HEX line; checksumError is added to the correct checksum.
inline QString hexLine(int type, int address, const QByteArray& data, int checksumError = 0)
{
    int sum = data.size() + (address >> 8) + (address & 0xFF) + type;
    QString line = QString::asprintf(":%02X%04X%02X", int(data.size()), address, type);
    for (char c : data) {
        sum += quint8(c);
        line += QString::asprintf("%02X", quint8(c));
    }
    return line + QString::asprintf("%02X", (-sum + checksumError) & 0xFF);
}

inline QString upperAddress(int word, int checksumError = 0)
{
    return hexLine(4, 0, QByteArray::fromHex(QByteArray::number(word, 16).rightJustified(4, '0')), checksumError);
}

inline QByteArray hexBytes(const char* hex)
{
    return QByteArray::fromHex(hex);
}

// An empty folder under area for the running test function and data row.
inline QString freshWorkFolder(const QString& area)
{
    const QString work = testkit::root() + QLatin1Char('/') + area + QLatin1Char('/') +
                         QString::fromLatin1(QTest::currentTestFunction()) + QLatin1Char('/') +
                         QString::fromLatin1(QTest::currentDataTag());
    QDir(work).removeRecursively();
    QDir().mkpath(work);
    return work;
}

// While it lives, "dd" is first found in work/bin, where it replaces target by a link
// to outside and then runs the real "dd" with the same arguments: a volume whose file
// becomes a link between the program's check and the copy's own open.
class LinkingDd
{
public:
    LinkingDd(const QString& work, const QString& target, const QString& outside) : path(qgetenv("PATH"))
    {
        const QString dd = QStandardPaths::findExecutable(QStringLiteral("dd"));
        const QString bin = work + QStringLiteral("/bin");
        QDir().mkpath(bin);
        QFile script(bin + QStringLiteral("/dd"));
        ready = !dd.isEmpty() && script.open(QIODevice::WriteOnly) &&
                script.write("#!/bin/sh\nrm -f \"$LINK_TARGET\" && ln -s \"$LINK_OUTSIDE\" \"$LINK_TARGET\" || exit 9\nexec \"" +
                             QFile::encodeName(dd) + "\" \"$@\"\n") > 0 &&
                script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        script.close();
        qputenv("PATH", QFile::encodeName(bin) + ':' + path);
        qputenv("LINK_TARGET", QFile::encodeName(target));
        qputenv("LINK_OUTSIDE", QFile::encodeName(outside));
    }
    ~LinkingDd()
    {
        qputenv("PATH", path);
        qunsetenv("LINK_TARGET");
        qunsetenv("LINK_OUTSIDE");
    }
    LinkingDd(const LinkingDd&) = delete;
    LinkingDd& operator=(const LinkingDd&) = delete;
    bool ready = false;

private:
    QByteArray path;
};
