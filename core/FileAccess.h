#pragma once
// Reading and replacing the game's own files (the settings file and the
// saved games) safely.
//
// Only regular files are ever read: a name that leads to a FIFO, a device or
// a folder counts as no file at all, so a stray link can neither freeze the
// game (a FIFO blocks whoever opens it) nor feed it endless bytes
// (/dev/zero). Such a name is never written over either.
//
// A file is replaced in one step: the new bytes go to a temporary file
// beside it (named after it with "." and six letters or digits added), every
// write is checked as it happens, and only a complete temporary file is
// renamed over the old one. A failed write (a full disk, a file-size limit)
// leaves the old file byte for byte and says what happened.

#include <QByteArray>
#include <QString>
#include <optional>

namespace kestrov {

enum class FileKind {
    Missing, // nothing under the name (or a link to nothing)
    Regular, // a regular file, directly or through links
    Other,   // a folder, FIFO, socket or device
};
FileKind KindOfFile(const QString& path);

struct FileRead {
    std::optional<QByteArray> bytes; // the file's bytes; none when it is absent or unreadable
    bool unreadable = false;         // a regular file is there but could not be read
    QString error;                   // why, when unreadable
};
// The whole file when it is a regular file of at most maxBytes bytes. Never
// blocks: the file is opened without waiting and checked before reading. A
// larger file is unreadable.
FileRead ReadRegularFile(const QString& path, qint64 maxBytes);
// The first bytes of a regular file (all of a shorter one).
FileRead ReadRegularFileHead(const QString& path, qint64 bytes);

// Replaces the file (or creates it) with the bytes. Empty on success; else
// why not, in words for a message box (the system's reason and, for a write
// cut short, how many bytes could be written). The old file is untouched
// on failure, and a name that holds something other than a regular file is
// refused.
QString ReplaceFile(const QString& path, const QByteArray& bytes);

// True for the name of a temporary file that ReplaceFile leaves behind when
// the program is killed in the middle of replacing finalName's file:
// finalName followed by "." and six letters or digits.
bool IsTemporaryFileOf(const QString& fileName, const QString& finalSuffix);

} // namespace kestrov
