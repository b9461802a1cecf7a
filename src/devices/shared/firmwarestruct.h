#pragma once
// Version record of a firmware image, filled for the firmware dialog and production.
#include <QString>
#include <QtGlobal>

struct firmwareStruct
{
    quint32 hardware = 0;  // first version byte (hardware type)
    quint32 major = 0;
    quint32 minor = 0;
    qint32 checksum = 0;   // stored checksum word, big-endian value 0..65535
    char letter = 0;       // revision letter
    QString filePath;      // kept by the firmware dialog; the drivers never touch it
};
