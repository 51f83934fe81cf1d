/*
 * Checks the game names typed in the save dialog and maps them to files in the program folder and
 * back: CheckSaveName yields the trimmed name that SaveFilePath turns into a path, SavedGameFiles
 * lists the existing save files, SaveNameOfFile gives the name each is listed under, and
 * SaveFileInFolder refuses any file name with a folder part.
 */
#include "core/SaveNames.h"

#include "core/FileAccess.h"
#include "core/Game.h"
#include "core/Numbers.h"
#include "core/SaveGame.h"

#include <QDir>

namespace kestrov {

bool IsForbiddenSaveNameChar(QChar c)
{
    // The dot is among these, so an accepted name never holds one, and SaveNameOfFile, cutting at
    // the first dot, gives that name back.
    static const QString forbidden = QStringLiteral("\\/:.*?\"<>|");
    return forbidden.contains(c);
}

SaveNameCheck CheckSaveName(const QString& typed)
{
    SaveNameCheck check;
    for (const QChar c : typed) {
        if (IsForbiddenSaveNameChar(c)) {
            check.message = SaveNameCharsMessage;
            return check;
        }
    }
    for (const QChar c : typed) {
        if (c.category() == QChar::Other_Control) {
            check.message = SaveNameControlMessage;
            return check;
        }
    }
    const QString name = Trim(typed);
    if (name.isEmpty()) {
        check.message = SaveNameEmptyMessage;
        return check;
    }
    // The length is counted after trimming, in UTF-16 units: "  abc  " counts 3.
    if (name.size() > MaxSaveNameLength) {
        check.message = SaveNameLengthMessage;
        return check;
    }
    check.ok = true;
    check.name = name;
    return check;
}

QString SaveFilePath(const Game& g, const QString& name)
{
    return g.AppFolder + name + SaveFileExtension;
}

QStringList SavedGameFiles(const Game& g)
{
    QDir dir(g.AppFolder);
    dir.setNameFilters({QStringLiteral("*") + SaveFileExtension});
    dir.setFilter(QDir::Files | QDir::System);
    dir.setSorting(QDir::Name);
    QStringList files;
    // The name filter ignores case on some systems; the extension is exact.
    // Only regular files: a FIFO or a device under the name is no saved game.
    for (const QString& f : dir.entryList()) {
        if (f.endsWith(SaveFileExtension, Qt::CaseSensitive) && KindOfFile(dir.filePath(f)) == FileKind::Regular)
            files << f;
    }
    return files;
}

QString SaveNameOfFile(const QString& fileName)
{
    const auto dot = fileName.indexOf(QLatin1Char('.'));
    return dot < 0 ? fileName : fileName.left(dot);
}

QString SaveFileInFolder(const Game& g, const QString& fileName)
{
    // Both separators are refused on every system, and so are "." and "..", which name folders
    // rather than files.
    if (fileName.isEmpty() || fileName.contains(QLatin1Char('/')) || fileName.contains(QLatin1Char('\\'))
        || fileName == QLatin1String(".") || fileName == QLatin1String(".."))
        return {};
    return g.AppFolder + fileName;
}

} // namespace kestrov
