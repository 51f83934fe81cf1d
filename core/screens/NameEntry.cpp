#include "core/screens/NameEntry.h"

#include "core/PlayerNames.h"

#include <QLineEdit>

namespace kestrov {

QValidator::State NameValidator::validate(QString& input, int& pos) const
{
    // The cursor stays after what it was after: characters dropped before it
    // move it back.
    int dropped = 0;
    for (int i = 0; i < pos && i < input.size(); ++i)
        dropped += IsKeptNameCharacter(input.at(i)) ? 0 : 1;
    const QString kept = KeptName(input);
    if (kept != input) {
        input = kept;
        pos = std::clamp(pos - dropped, 0, static_cast<int>(kept.size()));
    }
    return Acceptable;
}

void NameValidator::fixup(QString& input) const
{
    input = KeptName(input);
}

void MakeNameEntry(QLineEdit* box)
{
    box->setMaxLength(MaxNameLength);
    box->setValidator(new NameValidator(box));
}

} // namespace kestrov
