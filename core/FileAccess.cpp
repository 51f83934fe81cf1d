#include "core/FileAccess.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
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

QString ReplaceFile(const QString& path, const QByteArray& bytes)
{
    if (KindOfFile(path) == FileKind::Other)
        return QStringLiteral("something other than a file of the game already has that name");

    // Unbuffered: every write reaches the system at once and its result is
    // checked here. (A buffered last write would only happen inside
    // commit(), which does not report its failure.)
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + written, bytes.size() - written);
        if (n <= 0)
            break;
        written += n;
    }
    if (written < bytes.size()) {
        // A write cut short sets no error of its own; the next one names the
        // reason (no space left, file too large).
        QString why = file.error() != QFileDevice::NoError ? file.errorString() : QString();
        if (why.isEmpty() || why == QLatin1String("Unknown error"))
            why = QStringLiteral("the disk is full");
        file.cancelWriting();
        return QStringLiteral("%1 (only %2 of %3 bytes could be written)").arg(why).arg(written).arg(bytes.size());
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

bool IsTemporaryFileOf(const QString& fileName, const QString& finalSuffix)
{
    constexpr int RandomPart = 6;
    const qsizetype stem = fileName.size() - RandomPart - 1 - finalSuffix.size();
    if (stem <= 0 || fileName.at(fileName.size() - RandomPart - 1) != QLatin1Char('.'))
        return false;
    if (QStringView(fileName).mid(stem, finalSuffix.size()) != finalSuffix)
        return false;
    for (qsizetype i = fileName.size() - RandomPart; i < fileName.size(); ++i) {
        const char16_t c = fileName.at(i).unicode();
        const bool alnum = (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
        if (!alnum)
            return false;
    }
    return true;
}

} // namespace kestrov
