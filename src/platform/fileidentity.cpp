/*
 * Tells whether two looks at a file found the same object, by device and inode and, where both
 * have one, the file system's handle. of() gathers the three, and both sameAs() overloads compare
 * them.
 */
#include "fileidentity.h"

#include <fcntl.h>
#include <sys/stat.h>

QByteArray FileIdentity::handleOf(int fd, const QByteArray& name)
{
#ifdef __linux__
    if (fd < 0)
        return QByteArray();
    struct
    {
        struct file_handle head;
        unsigned char bytes[MAX_HANDLE_SZ];
    } h {};
    // Capacity on the way in; the call sets it to the length used, which the append below relies
    // on.
    h.head.handle_bytes = MAX_HANDLE_SZ;
    int mount = 0;
    const int flags = name.isEmpty() ? AT_EMPTY_PATH : 0;
    if (::name_to_handle_at(fd, name.isEmpty() ? "" : name.constData(), &h.head, &mount, flags) != 0)
        return QByteArray();
    // The type leads, so equal bytes of different handle types do not match.
    QByteArray out(reinterpret_cast<const char*>(&h.head.handle_type), int(sizeof h.head.handle_type));
    out.append(reinterpret_cast<const char*>(h.head.f_handle), int(h.head.handle_bytes));
    return out;
#else
    // No handle here: the device and inode alone tell files apart.
    (void)fd;
    (void)name;
    return QByteArray();
#endif
}

FileIdentity FileIdentity::of(const QString& path, const struct stat& st, int fd, const QByteArray& name)
{
    return FileIdentity{path, quint64(st.st_dev), quint64(st.st_ino), handleOf(fd, name)};
}

bool FileIdentity::sameAs(const FileIdentity& other) const
{
    return device == other.device && inode == other.inode
        && (handle.isEmpty() || other.handle.isEmpty() || handle == other.handle);
}

bool FileIdentity::sameAs(const struct stat& st, int fd, const QByteArray& name) const
{
    // The cheap numbers come first; a handle is fetched only when this identity has one to
    // compare.
    if (device != quint64(st.st_dev) || inode != quint64(st.st_ino))
        return false;
    return handle.isEmpty() || sameAs(of(path, st, fd, name));
}
