#pragma once
// The information center frmWeaponsMenu of a system centre: it sells the
// system's map for 800, which discovers the planets after the centre up to
// the next system centre, so that they appear by name on the navigation map
// and in the price index. The rules fill g.Outfitters.InformationCenter.

namespace kestrov {

class Game;

// Form_Load: the map button shows when the landed planet is a system centre.
void InformationCenterLoaded(Game& g);
// cmdMapofSector: asks, checks the cash ("You don't have enough cash."),
// charges 800 and reveals the planets that follow the landed planet up to
// the next system centre (not that centre itself), then greys the button.
// True when the screen closes: the walk reached a later centre. A map of
// the last system leaves the screen open.
bool BuySystemMap(Game& g);

} // namespace kestrov
