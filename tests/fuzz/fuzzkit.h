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

class CMainApp;

namespace fuzzkit {

// The application object, made at the first call and kept for the run, with no update
// check of its own at start.
CMainApp* application();

// The private temporary folder of this run (removed when the program ends).
QString folder();
// Writes the bytes to folder()/name and returns the path.
QString writeInput(const QString& name, const QByteArray& bytes);
inline QByteArray bytes(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), int(size));
}

// An input taken a piece at a time; past its end every piece is zero or empty.
class Input
{
public:
    Input(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    bool atEnd() const { return m_at >= m_size; }
    uint8_t byte() { return m_at < m_size ? m_data[m_at++] : 0; }
    int number() { return byte() << 8 | byte(); }
    QByteArray bytes(int count)
    {
        const int n = int(qMin(size_t(count), m_size - qMin(m_at, m_size)));
        const QByteArray out(reinterpret_cast<const char*>(m_data + m_at), n);
        m_at += size_t(n);
        return out;
    }
    QByteArray rest() { return bytes(int(m_size)); }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_at = 0;
};

}  // namespace fuzzkit

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
