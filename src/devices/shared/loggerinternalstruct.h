#pragma once
// Configuration record of the second logger series (784 bytes, little-endian); the
// second-series driver reads a file's first 784 bytes straight into it.
#include <QtGlobal>

struct loggerInternalStruct
{
    quint8 bytes[784];
};
static_assert(sizeof(loggerInternalStruct) == 784, "second-series record is 784 bytes");
