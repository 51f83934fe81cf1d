#include "core/Purse.h"

#include "core/EngineServices.h"
#include "core/Game.h"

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
    if (!(g.Cash < amount))
        return false;
    g.ui().MessageBox(refusal);
    return true;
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
