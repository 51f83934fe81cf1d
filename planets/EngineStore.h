#pragma once
// The engine store frmEngines: one engine of the catalogue at a time, with
// its maker's logo and picture, thrust, fuel use, price at the landed planet
// and the flown ship's trade-in line. Back and Next step to the next cheaper
// and the next dearer engine by price factor among the engines the store
// offers (every maker, or only "ET Plasma Inc." or "Nexstar Aerospace", by
// the clicked front's MakerFilter); Buy fits the shown engine to the flown
// ship at the catalogue price. The rules fill g.Outfitters.Engines.

#include <cstdint>

namespace kestrov {

class Game;

// The index of the engine with the largest price factor below `value`;
// ties go to the lowest index, and a factor of 0 or less is never found.
// -1 when there is none.
std::int32_t FindCheaperEngine(const Game& g, std::int32_t value);
// The index of the engine with the smallest price factor above `value`;
// ties go to the lowest index, and a factor of 100000000 or more is never
// found. EnginesUB + 1 when there is none.
std::int32_t FindDearerEngine(const Game& g, std::int32_t value);

// Form_Activate: the cash line, then the first engine: from engine 0 one
// step dearer, then one step cheaper.
void EngineStoreActivated(Game& g);
// Shows engine ShownEngine (clamped to the catalogue).
void ShowEngine(Game& g);
// cmdBack and cmdNext: one step cheaper or dearer within the store's maker;
// at either end the shown engine stays. Either way the display is refreshed.
void ShowCheaperEngine(Game& g);
void ShowDearerEngine(Game& g);
// cmdBuy: fits the shown engine to the flown ship when the cash covers its
// price ("You don't have enough cash for this engine!" otherwise). Nothing
// is credited for the old engine. True when bought: the screen closes.
bool BuyEngine(Game& g);

} // namespace kestrov
