/*
 * Decides every planet's store fronts. BuildPlanetStores blanks each slot as an empty store, then
 * FillSlot fills it or leaves it empty according to the slot number and the planet's kind. Slots
 * 1, 2, 3 and 5 are filled on every planet, and slot 7 needs a system centre. The remaining slots
 * need an Industrial planet, and slot 6 also needs a lucky draw. Names come from random draws
 * taken planet by planet and slot by slot, so reordering slots or cases changes which names come
 * out.
 */
#include "planets/Stores.h"

#include "core/Game.h"
#include "core/Names.h"
#include "core/Numbers.h"

namespace kestrov {

namespace {

// All four fields are set, so a filled slot keeps nothing from its earlier contents. Stores that
// are not engine stores get MakerFilterNone.
void Fill(Store& store, const QString& name, std::int32_t picture, std::int32_t kind,
          std::int32_t makerFilter = MakerFilterNone)
{
    store.Name = name;
    store.Picture = picture;
    store.Kind = kind;
    store.MakerFilter = makerFilter;
}

// Slot 4 of an Industrial planet: one of four name forms.
QString WeaponsShopName(Game& g, const Planet& planet)
{
    // Case 4, and any value outside 1 to 3, takes the default name form.
    switch (static_cast<int>(Int(g.Rnd() * 4.0 + 1))) {
    case 1:
        return MakeLastName(g) + QStringLiteral(" Weapons Shop");
    case 2:
        return planet.RealName + QStringLiteral(" Weapons Shop");
    case 3:
        return QStringLiteral("Weapons by ") + MakeLastName(g);
    default: {
        // The first name is drawn into a local before the last name is drawn. Within one
        // expression the operands of + are unsequenced, so the draw order would be unspecified.
        const QString first = MakeFirstName(g);
        return first + QStringLiteral(" ") + MakeLastName(g) + QStringLiteral(" Weapons");
    }
    }
}

void FillSlot(Game& g, const Planet& planet, std::int32_t slot, Store& store)
{
    const bool industrial = planet.Kind == ColonyIndustrial;
    switch (slot) {
    case 0:
        if (industrial)
            Fill(store, MakeLastName(g) + QStringLiteral(" Ship Sales"), StorePicShipSales, StoreShipSales);
        break;
    case 1:
        Fill(store, MakeLastName(g) + QStringLiteral(" Ship Repairs"), StorePicServices, StoreRepairs);
        break;
    case 2:
        Fill(store, MakeLastName(g) + QStringLiteral(" Fuel Station"), StorePicFuel, StoreFuel);
        break;
    case 3:
        Fill(store,
             planet.RealName
                 + (planet.Kind == ColonyFarming ? QStringLiteral(" Farmers Market") : QStringLiteral(" Trade Center")),
             StorePicServices, StoreTrade);
        break;
    case 4:
        if (industrial)
            Fill(store, WeaponsShopName(g, planet), StorePicWeapons, StoreWeapons);
        break;
    case 5:
        Fill(store, MakeLastName(g) + QStringLiteral(" Hiring Agency"), StorePicHiring, StoreHiring);
        break;
    case 6:
        // The casino appears only when Int(Rnd x 3 + 1) is 2. Planets that are not Industrial draw
        // nothing here, because && stops before the draw.
        if (industrial && Int(g.Rnd() * 3.0 + 1) == 2)
            Fill(store, QStringLiteral("Lucky ") + MakeLastName(g) + QStringLiteral(" Casino"), StorePicCasino,
                 StoreCasino);
        break;
    case 7:
        if (planet.IsSystemCenter == True16)
            Fill(store, QStringLiteral("Information Center"), StorePicInformation, StoreInformation);
        break;
    case 8:
        // An Industrial planet has three engine stores: slot 8 sells every maker, while slots 11
        // and 12 each sell one maker, set by their filter and picture.
        if (industrial)
            Fill(store, MakeLastName(g) + QStringLiteral(" Engine Sales"), StorePicEngines, StoreEngines,
                 MakerFilterAll);
        break;
    case 9:
        if (industrial)
            Fill(store, MakeLastName(g) + QStringLiteral(" Cargo Upgrades"), StorePicServices, StoreCargoUpgrades);
        break;
    case 10:
        if (industrial)
            Fill(store, MakeLastName(g) + QStringLiteral(" Fuel Tanks"), StorePicServices, StoreFuelTanks);
        break;
    case 11:
        if (industrial)
            Fill(store, MakeLastName(g) + QStringLiteral(" Engine Sales"), StorePicEnginesEtPlasma, StoreEngines,
                 MakerFilterEtPlasma);
        break;
    case 12:
        if (industrial)
            Fill(store, MakeLastName(g) + QStringLiteral(" Engine Sales"), StorePicEnginesNexstar, StoreEngines,
                 MakerFilterNexstar);
        break;
    default:
        break; // 13 and 14 stay empty
    }
}

} // namespace

QString StoreCashCaption(const Game& g)
{
    return QStringLiteral("cash: ") + FormatMoney(g.Cash);
}

void BuildPlanetStores(Game& g)
{
    for (Planet& planet : g.Planets) {
        // Every slot is first made an empty store, so any slot FillSlot skips shows the empty
        // picture with no name.
        planet.Stores.reset();
        for (std::int32_t s = 0; s < StoresPerPlanet; ++s) {
            Store& store = planet.Stores[s];
            Fill(store, QString(), StorePicEmpty, StoreEmpty);
            FillSlot(g, planet, s, store);
        }
    }
}

} // namespace kestrov
