/*
 * Filters a typed name one character at a time, keeping those that are neither control nor format
 * characters and that have a Windows-1252 byte, and stops once MaxNameLength are kept.
 */
#include "core/PlayerNames.h"

#include "core/RecordFile.h"

#include <algorithm>

namespace kestrov {

bool IsKeptNameCharacter(QChar ch)
{
    const QChar::Category category = ch.category();
    // The code-page test alone would accept every character below 0x80 (tab and line feed among
    // them) and the control characters that unassigned bytes decode to.
    if (category == QChar::Other_Control || category == QChar::Other_Format)
        return false;
    return IsAnsiCharacter(ch);
}

QString KeptName(const QString& typed)
{
    QString kept;
    kept.reserve(std::min<qsizetype>(typed.size(), MaxNameLength));
    for (const QChar ch : typed) {
        // Only kept characters count toward the limit, so dropped ones never shorten the name.
        if (kept.size() == MaxNameLength)
            break;
        if (IsKeptNameCharacter(ch))
            kept.append(ch);
    }
    return kept;
}

} // namespace kestrov
