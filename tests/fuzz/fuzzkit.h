#pragma once
// Shared set-up of the fuzz targets. Each target is a program of its own with the
// libFuzzer entry point LLVMFuzzerTestOneInput; the kit gives it what the program
// has at run time, in a private temporary folder: its own HOME and settings store,
// an offscreen QApplication, a volume folder, and a helper that writes an input
// where the code under test reads its files.
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

namespace fuzzkit {

// The private temporary folder of this run (removed when the program ends).
QString folder();
// Writes the bytes to folder()/name and returns the path.
QString writeInput(const QString& name, const QByteArray& bytes);
inline QByteArray bytes(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), int(size));
}

}  // namespace fuzzkit

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
