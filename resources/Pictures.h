#pragma once
// The picture registry: every picture list of the game by its name, with its
// pictures counted from 1 as the screens count them ("picture k of list L").
// It replaces the picture-holder screens: made once, on first use, and kept
// to the end of the program. No widgets: pictures are QImages with alpha, and
// drawing one is a transparent blit into a buffer.
//
// Every picture is drawn by our own code (resources/*Art.cpp). A list is
// drawn the first time one of its pictures is asked for, so the first game
// start pays only for what it shows; prepareAll() draws everything at once.
//
// The lists (name: count x size; what the screens use them for):
//  Menu and dialogs
//   menuTitle: 1 x 640x240       the main menu's and splash's title picture
//   menuButtons: 6 x 96x40       New Game, Load, Options, Help, About, Exit
//   tipPicture: 1 x 24x24        the menu's "next tip" picture
//   clientShip: 1 x 95x105       the new-game screen's ship
//   picButtons: 10 x 80x28       1 OK, 2 HELP, 3 CANCEL, 4 START, 5 BUY,
//                                6 CLOSE, 7 LAUNCH, 8 SAVE, 9 LOAD, 10 DELETE
//  Flight (picture holders frmShips1, frmShips2, frmGFX1, frmGFX4, frmGFX5)
//   ship1 .. ship6: 49 x 32x32   ship models 0..5, picture k = heading k
//                                (1 up, each next 7.5 degrees counter-
//                                clockwise); ship5 (the Carrier) 98x98;
//                                picture 49 repeats heading 1
//   enemy1: 47 x 72x72           explosion, frames 1..46 used; the blast is
//                                centred on (40, 40), the ship sprite's centre
//                                when drawn 24 pixels up and left of it
//   weapon1: 8 x 16x16           energy shots: picture k = the shot of weapon
//                                kind k (1..7); 8 the enemies' plasma, which
//                                no gun fires (see WeaponShotPicture below)
//   imlMissle1: 49 x 24x24       missiles, picture k = heading k
//   imlSt1: 29                   planets: 1 and 29 are 98x98, 2..28 100x100,
//                                picture p + 1 for planet p
//   imlHt1: 11 x 98x98           jump gate, frames 1..10 animate, 11 at rest
//   imlSun: 2 x 98x98            the sun, two frames
//   jumpGateButtons: 4 x 270x120 frmJump.cmdJumpGate, picture k + 1 for element k
//   imlCargo: 11 x 32x32         cargo pod, frames 1..9 animate; 10 dark, 11
//                                opened
//   starmap: 2                   star backdrops, element 0 (picture 1)
//                                600x600, element 1 (picture 2) 400x400
//   imlLidarScreen: 1 x 100x100  the lidar backdrop
//   imlLargeShips: 5 x 128x96    large picture of ship model m at m + 1
//   imgPower: 2 x 34x18          lidar power switch: element 0 on, 1 off
//   imgLidarRange: 3 x 90x18     range selector: element 0, 1, 2 mark the
//                                cells of 120, 280 and 800
//  Cockpit (frmMain; places in resources/ScannerLayout.h)
//   lidar: 1 x 202x224           the scanner frame around lscr
//   imgTitleBarLogo: 1 x 160x22  the title logo
//   imgMin: 1 x 18x18            minimise-and-pause button
//   imgExit: 1 x 18x18           in-game menu button
//   picDash: 1 x 132x37          the gauge box behind the four gauges
//   picTargetViewer: 1 x 200x60  the target viewer's background
//   imgCIs, imgCIw: 1 x 12x12    shield and weapon charge icons
//   frmNav.ImageList1: 1 x 16x16 the navigation tree's node picture
//                                (Planet.NavImage)
//   frmCargo.ImageList1: 16 x 32x32
//                                the commodity icons: picture c + 1 is the
//                                icon of commodity c (13 "Refined Plasma",
//                                also the fuel-stop icon); 16 a plain crate
//  Planet side (frmPlanet, frmPlanetTrade)
//   frmPlanet.ImageList1: 11 x 171x50
//                                the store-front pictures: 1 empty, 2 ship sales, 3 repairs /
//                                trade / cargo / fuel tanks, 4 hiring agency,
//                                5 casino, 6 engines, 7 information center,
//                                8 fuel station, 9 weapons, 10 ET Plasma
//                                engines, 11 Nexstar engines
//   planetBackdrop: 1 x 475x207  frmPlanet.Image1, the sky above the stores
//   planetLaunch: 1 x 93x35      frmPlanet.cmdLaunch
//   tradeClose: 1 x 116x32       frmPlanetTrade.cmdClose
//  Outfitters (frmWeaponShop, frmEngines, frmWeaponsMenu)
//   imlLogos: 4 x 73x48          maker logos: 1 Zenel, 2 YHO Research,
//                                3 ET Plasma Inc., 4 Nexstar Aerospace
//   imgEngM: 3 x 266x200         engine pictures, a control array counted
//                                from 0: 0 YHO Research, 1 ET Plasma Inc.,
//                                2 Nexstar Aerospace
//   outfitterButtons: 3          1 back arrow and 2 next arrow (40x28),
//                                3 the map button "Purchase Map of System"
//                                (230x40)
//  Casino (frmCasino)
//   imlSlot1: 9 x 32x32          reel symbols: 1 face, 2 lemon, 3 pen, 4 green
//                                fruit, 5 grapes, 6 orange, 7 floppy disk,
//                                8 candle, 9 BAR (1 and 9 pay)
//   slotCabinet: 2 x 126x278     1 the red machine (coin 5), 2 the blue (25),
//                                each with its pay table
//   slotCoinSlot: 1 x 29x20      the coin slot
//   slotLever: 1 x 23x111        the lever
//   casinoCursors: 2 x 32x32     1 the coin, 2 the open hand
//  Pilots (frmGFX1offload): imlMale 15, imlFemale 10 and imlCombined 25 (men, then women) x 42x42 portraits
//  Price index and shipyard (frmWorld, frmShipSales)
//   worldTitle: 1 x 320x44       frmWorld.Image2, the title
//   worldCaptions: 2 x 96x18     1 "DATE:" (Image3), 2 "LENDING RATE:" (Image5)
//   shipSalesSell: 1 x 80x28     frmShipSales.cmdSellShip
//  Fleet and crew (frmHirePilots, frmListShips, frmWayP)
//   hireButtons: 2 x 48x28       1 back, 2 next
//   wayButtons: 6 x 98x30        1 TRADE, 2 FUEL, 3 DELETE, 4 CLEAR, 5 UP, 6 DOWN
//   frmListShips.ImageList1: 5 x 32x32
//                                ship model k's icon at k + 1 (models 0..4)
//   frmWayP.imgIndSrc: 2 x 32x24 preset lamps: 1 empty (dim), 2 saved (lit)
//   frmWayP.Image1: 1 x 14x126   the vertical "QUICK ROUTES" heading
//   frmWayP.imgClearAllPresets: 1 x 8x8
//                                the clear-all-presets knob
//   frmWayP.cursor: 1 x 32x32    its mouse pointer, hot spot at (1, 1)

#include <QHash>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

#include <cstdint>

class QPainter;

namespace kestrov {

// The energy shots of weapon1: the guns' shots first, one per weapon kind,
// then the enemies' plasma, a picture of its own that no gun draws, so the
// player's fire never looks like incoming fire.
constexpr int WeaponShotPictures = 7;
constexpr int EnemyShotPicture = WeaponShotPictures + 1;
// The picture of an energy shot of weapon kind `kind` (Shot.Kind): the kind
// itself for 1..WeaponShotPictures, else 0, no picture.
constexpr int WeaponShotPicture(std::int32_t kind)
{
    return kind >= 1 && kind <= WeaponShotPictures ? kind : 0;
}

class PictureRegistry {
public:
    // The registry of the program, made on first use.
    static PictureRegistry& instance();

    // Picture k (1-based) of the named list. An unknown list or a k outside
    // 1..count(list) throws TableIndexError.
    const QImage& picture(const QString& list, int k) const;
    // Element i of a list that a screen keeps as a control array counted from
    // 0 (starmap, imgPower, imgLidarRange): picture i + 1.
    const QImage& element(const QString& list, int i) const;
    // Number of pictures in the list (0 for an unknown list). Does not draw.
    int count(const QString& list) const;
    bool has(const QString& list) const;
    QStringList lists() const;

    // Draws picture k of the list with its top-left corner at (x, y),
    // transparently (alpha-blended).
    void draw(QPainter& painter, const QString& list, int k, int x, int y) const;

    // Draws every list now (the contact sheet and the benchmarks; the game
    // draws each list when it first shows one of its pictures).
    void prepareAll() const;

private:
    struct List {
        QString name;
        int count = 0;
        std::function<QList<QImage>()> build;
        mutable bool built = false;
        mutable QList<QImage> pictures;
    };

    PictureRegistry();
    QList<List> lists_;
    QHash<QString, qsizetype> index_; // each list's place in lists_
    const List* find(const QString& list) const;
    const List& ready(const QString& list) const;
    const List& ready(const List& list) const;
};

// Shorthand for PictureRegistry::instance().
inline PictureRegistry& Pictures() { return PictureRegistry::instance(); }

// Draws the named list afresh, outside the registry (contact sheet, tests,
// benchmarks). An unknown name gives an empty list.
QList<QImage> RenderPictureList(const QString& list);

} // namespace kestrov
