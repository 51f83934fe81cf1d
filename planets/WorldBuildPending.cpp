// Placeholders for the world builders until they are written; each is
// replaced by its real definition (and this file removed).
#include "flight/Catalogues.h"
#include "flight/EngineNews.h"
#include "planets/Commodities.h"
#include "planets/World.h"

namespace kestrov {

void InitCommodities(Game&) {}
void SeedPlanetStock(Game&) {}
void RestockPlanets(Game&) {}
void CreateWorld(Game&) {}
void SetPlanetNames(Game&) {}
void InitEngineCatalogue(Game&) {}
void InitWeaponCatalogue(Game&) {}
void InitShipModels(Game&) {}
void MaybeNewEngineEvent(Game&) {}

} // namespace kestrov
