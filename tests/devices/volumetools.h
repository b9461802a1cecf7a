#pragma once
// The firmware player and the command file of a logger volume laid out by the tools.
#include "brelvanatest.h"

#include <QFileInfo>
#include <QProcess>
#include <QStringList>

// The firmware player answers the command once; extra as the loggervolume tool takes them.
inline bool answer(const QString& dataFile, const QStringList& extra = {})
{
    QProcess tool;
    tool.start(testkit::builtProgram("loggervolume"), QStringList{"answer", QFileInfo(dataFile).path()} + extra);
    return tool.waitForFinished(30000) && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

// The command file "CMD.TXT" beside the data file.
inline QString cmdPath(const QString& dataFile)
{
    return QFileInfo(dataFile).path() + "/CMD.TXT";
}
