#pragma once
// The player's purse. Every change to the cash goes through here (only
// loading and starting a game set it outright), and each change but the
// casino's shows the new amount at once on the cockpit's and the trade
// center's cash labels (UpdateCashDisplay). A sum past money's range stops
// at its end (Currency); the stores refuse such a deal before paying
// (RefuseAmountPastRange).

#include "core/Currency.h"

#include <QString>

namespace kestrov {

class Game;

// Takes amount from the cash as it is, whether or not the cash covers it.
void Pay(Game& g, Currency amount);
// Adds amount to the cash.
void Receive(Game& g, Currency amount);

// When the cash is less than amount, shows refusal in a message box and
// answers true; the caller then changes nothing.
bool RefuseShortCash(Game& g, Currency amount, const QString& refusal);
// Money's range at the stores and the trade center. charge is what a deal
// takes from the cash (negative when it pays the player). A charge at the
// range's end is more than any cash pays ("That costs more than any cash
// can hold!"), and a deal that would take the cash to an end is refused
// ("Your cash can't go past $900,000,000,000,000.00!"). Shows the message
// box and answers true when it refuses; the caller then changes nothing.
bool RefuseAmountPastRange(Game& g, Currency charge);
// A store's charge: RefuseShortCash with its refusal, then
// RefuseAmountPastRange. True when either refused.
bool RefuseCharge(Game& g, Currency charge, const QString& refusal);
// Pays amount when the cash covers it (cash >= amount) and answers true;
// otherwise shows refusal in a message box, changes nothing and answers
// false.
bool PayOrRefuse(Game& g, Currency amount, const QString& refusal);
// The strict test: pays amount only when the cash is more than it, so a
// purse holding exactly the amount keeps it (the payroll, topping off a
// tank, the repair bay's points). Answers whether it paid; shows nothing.
bool PayFromSurplus(Game& g, Currency amount);

// The casino's coins and prizes: adds amount (a coin is negative) and leaves
// the cash labels as they are. The casino shows its own cash line; the
// cockpit's and that of a trade center already open this landing keep their
// amount until the next change elsewhere or the launch refreshes them.
void ChangeCashUnshown(Game& g, Currency amount);

} // namespace kestrov
