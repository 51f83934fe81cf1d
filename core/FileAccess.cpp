#include "core/FileAccess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kestrov {

namespace {

QByteArray NativePath(const QString& path)
{
    return QFile::encodeName(path);
}

} // namespace

FileKind KindOfFile(const QString& path)
{
    struct stat st {};
    if (path.isEmpty() || ::stat(NativePath(path).constData(), &st) != 0)
        return FileKind::Missing;
    return S_ISREG(st.st_mode) ? FileKind::Regular : FileKind::Other;
}

namespace {

// A regular file's bytes: all of them (and unreadable when there are more
// than limit), or only its first limit bytes.
FileRead ReadRegular(const QString& path, qint64 limit, bool whole)
{
    FileRead read;
    if (path.isEmpty())
        return read;
    // O_NONBLOCK: opening a FIFO would otherwise wait for a writer forever.
    const int fd = ::open(NativePath(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        if (KindOfFile(path) == FileKind::Regular) {
            read.unreadable = true;
            read.error = QString::fromLocal8Bit(std::strerror(error));
        }
        return read;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return read;
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        read.unreadable = true;
        read.error = file.errorString();
        return read;
    }
    const QString tooLarge = QStringLiteral("the file is far too large");
    if (whole && st.st_size > limit) {
        read.unreadable = true;
        read.error = tooLarge;
        return read;
    }
    // One byte more than the file holds shows a file that grew meanwhile.
    const qint64 wanted = whole ? std::min<qint64>(limit, st.st_size) + 1 : limit;
    QByteArray bytes = file.read(wanted);
    if (file.error() != QFileDevice::NoError) {
        read.unreadable = true;
        read.error = file.errorString();
        return read;
    }
    if (whole && bytes.size() > std::min<qint64>(limit, st.st_size)) { // it grew while we read it
        read.unreadable = true;
        read.error = tooLarge;
        return read;
    }
    read.bytes = std::move(bytes);
    return read;
}

} // namespace

FileRead ReadRegularFile(const QString& path, qint64 maxBytes)
{
    return ReadRegular(path, maxBytes, true);
}

FileRead ReadRegularFileHead(const QString& path, qint64 bytes)
{
    return ReadRegular(path, bytes, false);
}

namespace {

const QString TemporaryMarker = QStringLiteral(".kestrov-partial-");
constexpr int TemporaryRandomPart = 6;

bool IsAsciiLetterOrDigit(char16_t c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

QString RandomLettersAndDigits(int count)
{
    static const char16_t Alphabet[] = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString text;
    for (int i = 0; i < count; ++i)
        text += QChar(Alphabet[QRandomGenerator::global()->bounded(62)]);
    return text;
}

QString SystemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Writes all the bytes to the descriptor; empty on success, else why not.
QString WriteAll(int fd, const QByteArray& bytes)
{
    qint64 written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + written, static_cast<size_t>(bytes.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write that takes nothing and names no error is a full disk.
            const QString why = n < 0 ? SystemError(errno) : QStringLiteral("the disk is full");
            return QStringLiteral("%1 (only %2 of %3 bytes could be written)").arg(why).arg(written).arg(bytes.size());
        }
        written += n;
    }
    return {};
}

} // namespace

bool TryLockWrittenFile(int fd)
{
    int result = 0;
    do
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    // A file system without locks writes and cleans up as if there were none.
    return result == 0 || errno != EWOULDBLOCK;
}

QString ReplaceFile(const QString& path, const QByteArray& bytes)
{
    if (KindOfFile(path) == FileKind::Other)
        return QStringLiteral("something other than a file of the game already has that name");

    // A link to a file: the file it leads to is replaced and the link stays.
    QString target = path;
    const QFileInfo info(path);
    if (info.isSymLink() && info.exists())
        target = info.canonicalFilePath();
    const QFileInfo final(target);
    const QString folder = final.absolutePath() + QLatin1Char('/');

    struct stat old {};
    const bool hadFile = ::stat(NativePath(target).constData(), &old) == 0;

    QString temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = folder + QLatin1Char('.') + final.fileName() + TemporaryMarker
            + RandomLettersAndDigits(TemporaryRandomPart);
        fd = ::open(NativePath(temporary).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return SystemError(errno);
        // The lock tells the clean-ups of other copies of the game that the
        // file is being written. One that came between the creation and the
        // lock holds the lock, or has removed the file already: a new name.
        struct stat created {};
        if (fd >= 0 && (!TryLockWrittenFile(fd) || ::fstat(fd, &created) != 0 || created.st_nlink == 0)) {
            ::close(fd);
            fd = -1;
        }
    }
    if (fd < 0)
        return SystemError(EEXIST);

    // The lock stays on until the rename is done: the written descriptor is
    // closed (and its close checked) before the rename, while a second
    // descriptor of the same opening keeps the lock until after it.
    int lockHolder = -1;
    const auto fail = [&](const QString& why) {
        ::unlink(NativePath(temporary).constData());
        if (fd >= 0)
            ::close(fd);
        if (lockHolder >= 0)
            ::close(lockHolder);
        return why;
    };
    // The new file keeps the old one's permissions.
    if (hadFile && ::fchmod(fd, old.st_mode & 07777) != 0)
        return fail(SystemError(errno));
    if (const QString why = WriteAll(fd, bytes); !why.isEmpty())
        return fail(why);
    if (::fsync(fd) != 0)
        return fail(SystemError(errno));
    lockHolder = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (lockHolder < 0)
        return fail(SystemError(errno));
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0)
        return fail(SystemError(errno));
    if (::rename(NativePath(temporary).constData(), NativePath(target).constData()) != 0)
        return fail(SystemError(errno));
    ::close(lockHolder);
    return {};
}

QString TemporaryFileTarget(const QString& fileName)
{
    const qsizetype markerAt = fileName.size() - TemporaryRandomPart - TemporaryMarker.size();
    if (markerAt < 2 || !fileName.startsWith(QLatin1Char('.')))
        return {};
    if (QStringView(fileName).mid(markerAt, TemporaryMarker.size()) != TemporaryMarker)
        return {};
    for (qsizetype i = markerAt + TemporaryMarker.size(); i < fileName.size(); ++i) {
        if (!IsAsciiLetterOrDigit(fileName.at(i).unicode()))
            return {};
    }
    return fileName.mid(1, markerAt - 1);
}

namespace {

// Removes the regular file unless a write holds its lock (TryLockWrittenFile),
// holding the lock itself while it removes it. A file it cannot open stays:
// it cannot tell whether it is being written.
bool RemoveUnlessWritten(const QString& path)
{
    if (KindOfFile(path) != FileKind::Regular)
        return false;
    const QByteArray native = NativePath(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    // Still the file under the name: not renamed to its final name meanwhile.
    struct stat opened {};
    struct stat named {};
    const bool removed = ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && TryLockWrittenFile(fd)
        && ::stat(native.constData(), &named) == 0 && named.st_dev == opened.st_dev && named.st_ino == opened.st_ino
        && ::unlink(native.constData()) == 0;
    ::close(fd);
    return removed;
}

} // namespace

int RemoveTemporaryFiles(const QString& folder, const std::function<bool(const QString& finalName)>& isTarget)
{
    if (folder.isEmpty())
        return 0;
    QDir dir(folder);
    dir.setNameFilters({QStringLiteral(".*") + TemporaryMarker + QStringLiteral("*")});
    dir.setFilter(QDir::Files | QDir::System | QDir::Hidden);
    int removed = 0;
    for (const QString& f : dir.entryList()) {
        const QString finalName = TemporaryFileTarget(f);
        if (!finalName.isEmpty() && isTarget(finalName) && RemoveUnlessWritten(dir.filePath(f)))
            ++removed;
    }
    return removed;
}

} // namespace kestrov
