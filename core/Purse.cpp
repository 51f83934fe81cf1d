/*
 * Keeps the player's cash in g.Cash: Pay and Receive change it and refresh the cash labels, the
 * Refuse tests only look and show a message box, and PayOrRefuse and PayFromSurplus put a test in
 * front of Pay.
 */
#include "core/Purse.h"

#include "core/EngineServices.h"
#include "core/Game.h"
#include "core/Numbers.h"

namespace kestrov {

void Pay(Game& g, Currency amount)
{
    g.Cash -= amount;
    UpdateCashDisplay(g);
}

void Receive(Game& g, Currency amount)
{
    g.Cash += amount;
    UpdateCashDisplay(g);
}

bool RefuseShortCash(Game& g, Currency amount, const QString& refusal)
{
    // Written as not-less-than, so cash equal to the amount passes and PayOrRefuse pays it.
    if (!(g.Cash < amount))
        return false;
    g.ui().MessageBox(refusal);
    return true;
}

bool RefuseAmountPastRange(Game& g, Currency charge)
{
    const Currency after = g.Cash - charge;
    // A zero charge passes even when the cash already sits at an end; otherwise a charge at an
    // end, or a result that reaches one, is refused.
    if (!charge.atLimit() && (charge == Currency() || !after.atLimit()))
        return false;
    if (charge > Currency() && charge.atLimit()) {
        g.ui().MessageBox(QStringLiteral("That costs more than any cash can hold!"));
    } else {
        // A positive charge lowers the cash, so the end it would reach is Min; a charge that pays
        // the player pushes toward Max.
        const Currency end = charge > Currency() ? Currency::Min() : Currency::Max();
        g.ui().MessageBox(QStringLiteral("Your cash can't go past ")
                          + FormatMoney(end) + QStringLiteral("!"));
    }
    return true;
}

bool RefuseCharge(Game& g, Currency charge, const QString& refusal)
{
    // Short-circuits: when the cash falls short, only that refusal is shown.
    return RefuseShortCash(g, charge, refusal) || RefuseAmountPastRange(g, charge);
}

bool PayOrRefuse(Game& g, Currency amount, const QString& refusal)
{
    if (RefuseShortCash(g, amount, refusal))
        return false;
    Pay(g, amount);
    return true;
}

bool PayFromSurplus(Game& g, Currency amount)
{
    if (!(g.Cash > amount))
        return false;
    Pay(g, amount);
    return true;
}

void ChangeCashUnshown(Game& g, Currency amount)
{
    g.Cash += amount;
}

} // namespace kestrov
