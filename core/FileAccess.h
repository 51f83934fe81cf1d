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
// beside it, every write is checked as it happens, and only a complete
// temporary file is renamed over the old one. A failed write (a full disk, a
// file-size limit) leaves the old file byte for byte and says what happened.
//
// The temporary file is hidden and carries a marker no player would type:
// ".trip.kessave.kestrov-partial-Ab12Cd" stands in for "trip.kessave" while
// it is written. A program killed in the middle leaves it behind; the clean-
// up removes exactly the files of that form and nothing a player made (a
// copy "trip.kessave.backup" stays). While it is written the temporary file
// is locked, from before its first byte until it has its final name, and the
// clean-up passes over a locked one: a second copy of the game started in the
// same folder leaves the first one's save alone. A killed program's lock goes
// with it, so its leftover is removed.

#include <QByteArray>
#include <QString>
#include <functional>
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

// The name of the file a temporary file of ReplaceFile stands in for: for
// ".trip.kessave.kestrov-partial-Ab12Cd" that is "trip.kessave"; empty for
// any name not of exactly that form (a dot, the final name, the marker and
// six letters or digits).
QString TemporaryFileTarget(const QString& fileName);

// The lock ReplaceFile holds on its temporary file while it writes it: an
// exclusive lock of the open file (flock), which conflicts with a lock
// through any other opening of the file, in this process or another, and
// goes when the descriptor is closed or the process dies. Never waits. False
// when another opening holds it; true when it is taken (or the file system
// has no locks).
bool TryLockWrittenFile(int fd);

// Removes from the folder the temporary files that ReplaceFile left behind
// for files whose names the predicate accepts (regular files only), passing
// over those still being written (locked; see TryLockWrittenFile) and those
// it cannot open, which it cannot tell from them. Each is removed while the
// clean-up holds its lock. Returns how many were removed.
int RemoveTemporaryFiles(const QString& folder, const std::function<bool(const QString& finalName)>& isTarget);

} // namespace kestrov
