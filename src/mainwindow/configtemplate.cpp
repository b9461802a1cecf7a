/*
 * Holds the path of at most one template file while the program runs; keeping another first
 * removes the earlier file, and dropping clears the path as well.
 */
#include "configtemplate.h"

#include "scratchfile.h"

namespace {
QString& keptPath()
{
    static QString path;
    return path;
}
}  // namespace

QString ConfigTemplate::pattern()
{
    return QStringLiteral("temp.XXXXXX.pdf");
}

bool ConfigTemplate::reserve(ScratchFile* file)
{
    return file->create();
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
        ScratchFile::remove(keptPath());
    keptPath().clear();
}
