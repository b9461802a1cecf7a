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

// The input taken a piece at a time: a byte, or up to n bytes; past its end, zeros and
// nothing.
class Input
{
public:
    Input(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    bool atEnd() const { return m_at >= m_size; }
    uint8_t byte() { return m_at < m_size ? m_data[m_at++] : 0; }
    QByteArray take(size_t n)
    {
        const size_t left = m_at < m_size ? m_size - m_at : 0;
        n = n < left ? n : left;
        QByteArray out(reinterpret_cast<const char*>(m_data + m_at), int(n));
        m_at += n;
        return out;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_at = 0;
};

}  // namespace fuzzkit

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
