#pragma once
// The builders of every picture list, one function per list (or family of
// lists), each in the art file of its subject. Only the registry and the
// contact sheet call them; screens ask the registry.

#include <QImage>
#include <QList>

namespace kestrov::art {

// ShellArt.cpp: menu and dialogs
QList<QImage> MenuTitle();
QList<QImage> MenuButtons();
QList<QImage> TipPicture();
QList<QImage> ClientShip();
QList<QImage> DialogButtons();

// ShipArt.cpp: ship sprites (model 0..5), missiles, large ship pictures
QList<QImage> ShipSprites(int model);
QList<QImage> MissileSprites();
QList<QImage> LargeShips();

// EffectsArt.cpp: explosion, energy shots, jump gate and its screen's buttons, cargo pod
QList<QImage> Explosion();
QList<QImage> EnergyShots();
QList<QImage> JumpGate();
QList<QImage> JumpGateButtons();
QList<QImage> CargoPod();

// PlanetArt.cpp: planets, the sun, star backdrops
QList<QImage> PlanetGlobes();
QList<QImage> Sun();
QList<QImage> StarBackdrops();

// CockpitArt.cpp: lidar, scanner frame and switches, dashboard pieces
QList<QImage> LidarScreen();
QList<QImage> LidarFrame();
QList<QImage> PowerSwitch();
QList<QImage> RangeSelector();
QList<QImage> TitleBarLogo();
QList<QImage> MinimiseButton();
QList<QImage> MenuButton();
QList<QImage> GaugeBox();
QList<QImage> TargetViewer();
QList<QImage> ShieldChargeIcon();
QList<QImage> WeaponChargeIcon();
QList<QImage> NavTreeIcon();

// CommodityArt.cpp: the 16 commodity icons
QList<QImage> CommodityIcons();

// PortraitArt.cpp: the pilot portraits, 15 men and 10 women
QList<QImage> MalePortraits();
QList<QImage> FemalePortraits();

// PlanetSideArt.cpp: planet screen and trade screen
QList<QImage> StoreFronts();
QList<QImage> PlanetBackdrop();
QList<QImage> PlanetLaunchButton();
QList<QImage> TradeCloseButton();

// MarketArt.cpp: price index title and captions, the shipyard's Sell button
QList<QImage> PriceIndexTitle();
QList<QImage> PriceIndexCaptions();
QList<QImage> ShipyardSellButton();

// OutfitterArt.cpp: maker logos, engine pictures, the outfitters' buttons
QList<QImage> MakerLogos();
QList<QImage> EnginePictures();
QList<QImage> OutfitterButtons();
// CasinoArt.cpp: the slot machines
QList<QImage> SlotSymbols();
QList<QImage> SlotCabinets();
QList<QImage> SlotCoinSlot();
QList<QImage> SlotLever();
QList<QImage> CasinoCursors();

// FleetArt.cpp: hiring agency, fleet list and route editor
QList<QImage> HireButtons();
QList<QImage> RouteButtons();
QList<QImage> ShipModelIcons();
QList<QImage> PresetLamps();
QList<QImage> QuickRoutesHeading();
QList<QImage> ClearPresetsKnob();
QList<QImage> ClearPresetsPointer();

} // namespace kestrov::art
