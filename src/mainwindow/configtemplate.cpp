#include "configtemplate.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

namespace {
QString& keptPath()
{
    static QString path;
    return path;
}
}  // namespace

bool ConfigTemplate::reserve(QTemporaryFile* file)
{
    file->setFileTemplate(QDir::homePath() + QStringLiteral("/temp.XXXXXX.pdf"));
    if (!file->open())
        return false;
    file->close();
    return true;
}

QString ConfigTemplate::kept()
{
    return keptPath();
}

void ConfigTemplate::keep(const QString& path)
{
    drop();
    keptPath() = path;
}

void ConfigTemplate::drop()
{
    if (!keptPath().isEmpty())
        QFile::remove(keptPath());
    keptPath().clear();
}
