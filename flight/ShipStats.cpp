/*
 * Turns the flown ship's record into caption and value text for the ship stats sheet and into the
 * cargo screen's free-space line. MakeShipStatsSheet looks up the ship, its model and its weapon
 * by index in Game. It passes most numeric fields through SheetNumber, so they share one number
 * format.
 */
#include "flight/ShipStats.h"

#include "core/CargoHold.h"
#include "core/Game.h"
#include "core/Numbers.h"

namespace kestrov {

QString SheetNumber(double value)
{
    // When PlainText yields a bare point, a zero is put before it: ".5" becomes "0.5", and "-.5"
    // becomes "-0.5" by inserting after the sign.
    QString text = PlainText(value);
    if (text.startsWith(QLatin1Char('.')))
        text.prepend(QLatin1Char('0'));
    else if (text.startsWith(QStringLiteral("-.")))
        text.insert(1, QLatin1Char('0'));
    return text;
}

ShipStatsSheet MakeShipStatsSheet(const Game& g)
{
    const Ship& ship = g.Ships[g.CurShip];
    const ShipModel& model = g.ShipModels[ship.Model];
    const Weapon& weapon = g.Weapons[ship.Weapon];
    ShipStatsSheet sheet;
    sheet.Title = ship.Name;
    // Every row starts as "?", so rows 10 to 15 and row 0's caption stay "?"; only row 0's value
    // is emptied.
    sheet.Item.fill(QStringLiteral("?"));
    sheet.Value.fill(QStringLiteral("?"));
    sheet.Value[0].clear();
    // Sets a row's caption and value together.
    const auto row = [&sheet](int k, const char* caption, const QString& value) {
        sheet.Item[k] = QString::fromLatin1(caption);
        sheet.Value[k] = value;
    };
    row(1, "Ship Type", model.Name);
    row(2, "Weapon:", weapon.Name + QLatin1Char(' ') + weapon.Type);
    row(3, "Damage:", Trim(Str(ship.Hull)) + QLatin1Char('/') + SheetNumber(model.MaxHull));
    // The cargo space count is CargoUB plus one, e.g. CargoUB 11 shows "12".
    row(4, "Cargo Spaces:", SheetNumber(ship.CargoUB + 1));
    row(5, "Mass:", SheetNumber(ship.Mass));
    row(6, "Engine Type:",
        ship.EngineMaker + QLatin1Char(' ') + ship.EngineName + QStringLiteral(" (") + SheetNumber(ship.EngineThrust)
            + QStringLiteral("kg/") + Format(ship.EngineFuelUse / 1000.0, QStringLiteral("###.00"))
            + QStringLiteral("@WOT)"));
    row(7, "Fuel Tank Size:", SheetNumber(ship.FuelCapacity));
    row(8, "Pilot:",
        ship.Pilot != -1 && g.Pilots.contains(ship.Pilot) ? g.Pilots[ship.Pilot].RealName
                                                            : QStringLiteral("<none>"));
    row(9, "Purchase Date:", SheetNumber(ship.PurchaseDate));
    return sheet;
}

QString RemainingSpacesText(const Game& g)
{
    return QStringLiteral("Remaining Spaces:") + Str(CountEmptyCargoSlots(g, g.CurShip));
}

} // namespace kestrov
