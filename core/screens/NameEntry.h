#pragma once
// The boxes in which the player types a name (the callsign, a ship's name, a
// pilot's nickname) keep only what a saved game can hold, as the player
// types or pastes (core/PlayerNames.h): a character that cannot be kept
// never shows, so the name on screen is the name a save keeps.

#include <QValidator>

class QLineEdit;

namespace kestrov {

class NameValidator final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
};

// Makes the box a name entry: the validator and the length limit.
void MakeNameEntry(QLineEdit* box);

} // namespace kestrov
