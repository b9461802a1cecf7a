#pragma once
#include <QByteArray>
#include <QtGlobal>
#include <sys/types.h>

// Open file descriptors: the one holder every door and store keeps them in, and writes
// on them.
namespace Descriptor {

// A descriptor held: closed when its holder goes (or takes another). -1 holds none.
class Held
{
public:
    Held() = default;
    explicit Held(int fd) : m_fd(fd) {}
    ~Held() { reset(); }
    Held(Held&& other) noexcept : m_fd(other.release()) {}
    Held& operator=(Held&& other) noexcept
    {
        if (this != &other)
            reset(other.release());
        return *this;
    }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;

    int get() const { return m_fd; }
    bool isOpen() const { return m_fd >= 0; }
    // Hands the descriptor over: the holder keeps none.
    int release()
    {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }
    // Closes what is held (its close's result unasked: a folder or a file only read) and
    // holds fd instead. errno is kept as it was.
    void reset(int fd = -1);
    // Closes what is held, its close's result asked (a late write error shows there):
    // false with errno set where it failed. Holds none after; none held is no failure.
    bool close();

private:
    int m_fd = -1;
};

// All of data, taking up after interrupted and partial writes; false with errno set
// when the file takes no more (a write of nothing counts as a full disk). *start, when
// asked for, is where the first byte went (an append lands at the end as it is then),
// -1 while none did.
bool writeAll(int fd, const char* data, qint64 size, qint64* start = nullptr);
// The same for bytes, *start as the file's offset.
bool writeAll(int fd, const QByteArray& bytes, off_t* start = nullptr);

// size bytes from offset. False with errno set.
bool readAt(int fd, qint64 offset, qint64 size, QByteArray* out);
// At most size bytes from offset, the end of the file ending it sooner. False with errno
// set.
bool readUpTo(int fd, qint64 offset, qint64 size, QByteArray* out);

}  // namespace Descriptor
