#pragma once
#include "appinfo.h"
#include "settingstruct.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

// The native settings store the application uses, opened for one check.
inline QSettings* nativeStore()
{
    return new QSettings(QSettings::NativeFormat, QSettings::UserScope, appinfo::kOrganisation,
                         appinfo::kStoreApplication);
}

inline QString nativeStorePath()
{
    QScopedPointer<QSettings> s(nativeStore());
    return s->fileName();
}

// A store whose legend position is a string list claiming 2^31-1 entries, as a
// damaged disk or a bad hand edit leaves it: parsing it makes Qt throw bad_alloc.
inline QByteArray damagedStoreText(const QByteArray& extraLines = QByteArray())
{
    return "[Settings]\nappVersion=1.26.01\nlanguage=2\nHomePath=/damaged/home\n" + extraLines +
           "plotLegendPosition=@Variant(\\0\\0\\0\\v\\x7f\\xff\\xff\\xff)\n";
}

inline bool writeStoreFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

inline QByteArray readStoreFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A record as the application object prepares it before loading.
inline settingStruct freshRecord()
{
    settingStruct s;
    for (int i = 0; i < 30; ++i)
        s.templateButtons.append(templateButtonStruct());
    return s;
}
