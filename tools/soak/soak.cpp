// The soak: plays a game headless with scripted random input for a number
// of ticks and checks the world's invariants (core/WorldInvariants.h) after
// every tick, and that a ship bought in the tick starts at rest. Usage:
//   kestrov_soak TICKS [SEED]
// The input comes from its own seeded generator, so a run is repeated
// exactly by its seed: cockpit keys pressed and released, clicks on the lidar
// and in the viewport, landings with buying and selling on the planet, ships
// bought (with and without a trade-in) and sold, pilots hired, renamed,
// assigned and fired, routes and presets edited with typed amounts, ships
// renamed and chosen in the fleet list, jumps through the gates, names typed
// (odd ones too: control characters, marks, characters a saved game cannot
// hold), answers to every question, saves and loads (a save that is refused
// or a file that does not load fails the soak), and a new game whenever one
// ends. Exit status 0 when every tick left a sound world; otherwise the
// first broken tick is reported with what broke and the status is 1.
#include "core/CockpitLayout.h"
#include "core/Game.h"
#include "core/GameStart.h"
#include "core/GameTick.h"
#include "core/PlayerNames.h"
#include "core/Random.h"
#include "core/SaveGame.h"
#include "core/WorldInvariants.h"
#include "fleet/FleetLists.h"
#include "fleet/Pilots.h"
#include "fleet/RouteEditor.h"
#include "flight/CockpitKeys.h"
#include "flight/Dashboard.h"
#include "flight/JumpScreen.h"
#include "flight/MousePicking.h"
#include "planets/Landing.h"
#include "planets/PlanetScreen.h"
#include "planets/ShipSales.h"
#include "planets/StoreScreens.h"
#include "planets/Trading.h"
#include "platform/KeyCodes.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <random>
#include <vector>

using namespace kestrov;

namespace {

// Keys a player uses in flight: thrust, turning, fire, targets, switches,
// zoom, the fleet and the screens (which a headless UI closes at once).
constexpr int SoakKeys[] = {
    vk::Prior, vk::Next, vk::Left, vk::Right, vk::Up, vk::Down, vk::Space, vk::Home, vk::End,
    vk::Insert, vk::Delete, vk::Tab, vk::Return, vk::Add, vk::Subtract, vk::Multiply, vk::Divide,
    vk::Key0 + 1, vk::Key0 + 2, vk::Key0 + 3, vk::Key0 + 5, vk::KeyA + 0, vk::KeyA + 2, vk::KeyA + 3,
    vk::KeyA + 4, vk::KeyA + 8, vk::KeyA + 11, vk::KeyA + 13, vk::KeyA + 15, vk::KeyA + 18,
    vk::KeyA + 19, vk::KeyA + 22, vk::OemComma, vk::OemPeriod, vk::F1 + 1, vk::F1 + 4,
};
constexpr int SoakShifts[] = {0, 0, 0, 0, ShiftBit, CtrlBit, AltBit};

// Amounts a player may type into the buy/sell waypoint dialog.
const char* const SoakAmounts[] = {"10", "1", "0", "-1", "-25", "12.5", "3.5", "abc", "7 crates", " 40 ",
                                   "2000000000", "2147483647", "-2147483648", "99999999999", "-99999999999",
                                   "1e9", "MAX", "max"};
// Names a player may type or paste: plain ones and odd ones.
const char* const SoakNames[] = {"Kite", "  Heron  ", "", "   ", "Zo\u00eb \u2713 \u661f", "Ann\nBo", "\tTab",
                                 "\u200fRamos\u202e", "\U0001F680 Lark", "Caf\u00e9 \u20ac", "\x7f\x01",
                                 "Ship 1"};

class Soak;

// The UI of the soak: answers every question at random and, on the planet
// screen, buys and sells a little before launching again.
class SoakUi final : public GameUi {
public:
    explicit SoakUi(Soak& soak) : soak_(soak) {}
    MsgResult MessageBox(const QString&, MsgButtons buttons) override;
    void OpenScreen(ScreenId screen) override;
    void DoEvents() override {}
    double Now() override { return 45000.0; }

private:
    void OnPlanet(Game& g);
    void InShipyard(Game& g);
    void InRouteEditor(Game& g);
    void InPilotRoster(Game& g);
    void InFleetList(Game& g);

    Soak& soak_;
};

class Soak {
public:
    explicit Soak(std::uint32_t seed) : input_(seed), ui_(*this)
    {
        game_ = std::make_unique<Game>(std::make_unique<SeededRandom>(seed));
        game_->AppFolder = folder_.path() + QLatin1Char('/');
        game_->setUi(&ui_);
        LayoutCockpit(*game_);
        NewGame();
    }
    ~Soak() { game_->setUi(nullptr); }

    double Draw() { return std::uniform_real_distribution<double>(0, 1)(input_); }
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(input_); }
    Game& game() { return *game_; }

    // One tick with its input. Returns the broken invariants.
    QStringList Step(long long tick)
    {
        Game& g = *game_;
        boughtShip = -1;
        if (g.GameStopped != 0)
            NewGame();
        Input(tick);
        if (g.GameStopped == 0)
            GameTick(g);
        // A game that has just ended (the last ship lost) is left behind
        // for a new one: only a running world is held to the invariants.
        if (g.GameStopped != 0)
            return {};
        QStringList broken = CheckWorldInvariants(g);
        if (boughtShip >= 0)
            broken += CheckBoughtShip(g, boughtShip);
        return broken;
    }

    // The slot of the ship bought in this tick's shipyard visit; -1 for none.
    std::int32_t boughtShip = -1;

    long long landings = 0, trades = 0, saves = 0, loads = 0, newGames = 0, keys = 0, clicks = 0;
    long long shipsBought = 0, shipsSold = 0, hires = 0, fires = 0, routeEdits = 0, names = 0, jumps = 0;

    // A name as a player might type it: one of the pool, or random
    // characters (any of the first 0x3000 code points), sometimes long.
    QString TypedName()
    {
        ++names;
        if (Draw() < 0.7)
            return QString::fromUtf8(SoakNames[Pick(std::size(SoakNames))]);
        QString name;
        for (int n = Pick(Draw() < 0.1 ? 300 : 20); n > 0; --n)
            name += QChar(static_cast<char16_t>(1 + Pick(0x3000)));
        return name;
    }
    QString TypedAmount()
    {
        if (Draw() < 0.7)
            return QString::fromLatin1(SoakAmounts[Pick(std::size(SoakAmounts))]);
        return QString::number(static_cast<long long>(Draw() * 4e10) - 2'000'000'000LL);
    }

private:
    void NewGame()
    {
        SetUpNewGameWorld(*game_);
        // Half the games start as if traded rich for years, so that the
        // shipyard, the gates and the outfitters see business.
        if (Draw() < 0.5)
            game_->Cash = Currency::fromDouble(std::floor(Draw() * 50'000'000));
        game_->GameStopped = 0;
        ++newGames;
    }

    void Input(long long tick)
    {
        Game& g = *game_;
        const double r = Draw();
        if (r < 0.10) {
            const int key = SoakKeys[Pick(std::size(SoakKeys))];
            const int shift = SoakShifts[Pick(std::size(SoakShifts))];
            Form_KeyDown(g, key, shift);
            if (Draw() < 0.7)
                Form_KeyUp(g, key, shift);
            ++keys;
        } else if (r < 0.12) {
            lscr_MouseMove(g, Pick(200), Pick(200));
            lscr_MouseDown(g, Pick(200), Pick(200));
            ++clicks;
        } else if (r < 0.14) {
            scr_MouseDown(g, Pick(800), Pick(800), 800);
            ++clicks;
        } else if (r < 0.142) {
            LandOnPlanet(g, Pick(PlanetCount));
            ++landings;
        } else if (r < 0.1425) {
            OpenRouteEditor(g); // refused with a cockpit message when no pilot flies the ship
        } else if (r < 0.143) {
            OpenPilotList(g);
        } else if (r < 0.1435) {
            OpenShipList(g);
        } else if (r < 0.1438) {
            RenameFlownShip(g);
        } else if (r < 0.1440) {
            // A gate picked as the jump screen picks it: flying onto a gate
            // by chance is too rare to see the other systems.
            if (JumpThroughGate(g, Pick(JumpGateCount)))
                ++jumps;
        }
        if (tick % 2500 == 1249)
            SaveAndLoad();
    }

    // Saves the game, and loads it again over a new game as the game start
    // does.
    void SaveAndLoad()
    {
        Game& g = *game_;
        const SaveResult saved = SaveGame(g, QStringLiteral("soak"), false);
        if (!saved.saved()) {
            std::fprintf(stderr, "soak: the game could not be saved: %s\n", qPrintable(saved.message));
            std::exit(1);
        }
        ++saves;
        SetUpNewGameWorld(g);
        g.LoadFileName = QStringLiteral("soak.kessave");
        const LoadResult loaded = LoadGame(g);
        if (!loaded.loaded()) {
            std::fprintf(stderr, "soak: the saved game does not load: %s\n", qPrintable(loaded.message));
            std::exit(1);
        }
        TakeHelmOfLoadedGame(g);
        g.GameStopped = 0;
        ++loads;
    }

    QTemporaryDir folder_;
    std::mt19937 input_;
    SoakUi ui_;
    std::unique_ptr<Game> game_;
};

MsgResult SoakUi::MessageBox(const QString&, MsgButtons buttons)
{
    if (buttons == MsgButtons::Ok)
        return MsgResult::Ok;
    return soak_.Draw() < 0.5 ? MsgResult::Yes : MsgResult::No;
}

void SoakUi::OpenScreen(ScreenId screen)
{
    // The modal screens a player works in, played through their rules.
    Game& g = soak_.game();
    switch (screen) {
    case ScreenId::Planet:
        OnPlanet(g);
        break;
    case ScreenId::ShipSales:
        InShipyard(g);
        break;
    case ScreenId::HirePilots:
        LoadHiringAgency(g);
        for (int n = soak_.Pick(4); n > 0; --n)
            ShowNextCandidate(g);
        if (soak_.Draw() < 0.7 && HireCandidateOnView(g))
            ++soak_.hires;
        break;
    case ScreenId::JumpGate:
        // The ship is on a gate: a gate picked, or the screen cancelled.
        if (soak_.Draw() < 0.8 && JumpThroughGate(g, soak_.Pick(JumpGateCount)))
            ++soak_.jumps;
        break;
    case ScreenId::GetName:
        g.GetName.txtName = KeptName(soak_.TypedName()); // the box keeps what a save can hold
        break;
    case ScreenId::RouteEditor:
        InRouteEditor(g);
        break;
    case ScreenId::WayPadd:
    case ScreenId::WayPaddFuelStop: {
        const bool trade = screen == ScreenId::WayPadd;
        LoadAddWaypoint(g, trade);
        AddWaypointActivated(g, trade);
        SelectWaypointPlanet(g, soak_.Pick(PlanetCount));
        if (trade) {
            SelectWaypointItem(g, soak_.Pick(static_cast<int>(g.AddWaypoint.cboItem.size())));
            g.AddWaypoint.Buy = soak_.Draw() < 0.5;
            g.AddWaypoint.Maximum = soak_.Draw() < 0.3;
            g.AddWaypoint.Text1 = soak_.TypedAmount();
        }
        if (soak_.Draw() < 0.9) {
            if (trade)
                AddTradeWaypointOk(g);
            else
                AddFuelStopOk(g);
        }
        break;
    }
    case ScreenId::ListPilots:
        InPilotRoster(g);
        break;
    case ScreenId::ListShips:
        InFleetList(g);
        break;
    default:
        break;
    }
}

void SoakUi::InShipyard(Game& g)
{
    LoadShipSales(g);
    ShipSalesActivated(g);
    ShowShipModel(g, soak_.Pick(ShipModelsForSale));
    SetTradeIn(g, soak_.Draw() < 0.3);
    if (soak_.Draw() < 0.75) {
        // The ship bought: after a trade-in the flown one, else the slot
        // that was free before.
        const bool tradeIn = g.ShipSales.chkTradeIn;
        std::vector<bool> usedBefore;
        for (const Ship& ship : g.Ships)
            usedBefore.push_back(ship.inUse());
        if (BuyShip(g)) {
            ++soak_.shipsBought;
            soak_.boughtShip = g.CurShip;
            for (std::int32_t i = 0; !tradeIn && i <= g.ShipsUB(); ++i) {
                if (g.Ships[i].inUse() && (i >= static_cast<std::int32_t>(usedBefore.size()) || !usedBefore[i])) {
                    soak_.boughtShip = i;
                    break;
                }
            }
        }
    } else if (SellShip(g)) {
        ++soak_.shipsSold;
    }
}

void SoakUi::InRouteEditor(Game& g)
{
    LoadRouteEditor(g);
    RouteEditorActivated(g);
    RouteEditorState& s = g.RouteEditor;
    for (int n = soak_.Pick(12); n > 0; --n) {
        const double r = soak_.Draw();
        if (r < 0.35)
            AddTradeWaypoint(g);
        else if (r < 0.5)
            AddFuelStop(g);
        else if (r < 0.6)
            DeleteWaypoint(g);
        else if (r < 0.65)
            MoveWaypointUp(g);
        else if (r < 0.7)
            MoveWaypointDown(g);
        else if (r < 0.72)
            ClearWaypoints(g);
        else if (r < 0.8)
            LoadPreset(g, soak_.Pick(PresetCount));
        else if (r < 0.88)
            SavePreset(g, soak_.Pick(PresetCount));
        else if (r < 0.89)
            ClearAllPresets(g);
        else
            s.Selected = s.Rows.isEmpty() ? -1 : soak_.Pick(static_cast<int>(s.Rows.size()));
    }
    s.chkSetCurrent = soak_.Draw() < 0.7;
    s.chkRunNow = soak_.Draw() < 0.7;
    if (soak_.Draw() < 0.8) {
        RouteEditorOk(g);
        ++soak_.routeEdits;
    }
}

void SoakUi::InPilotRoster(Game& g)
{
    LoadPilotRoster(g);
    PilotRosterState& s = g.PilotRoster;
    if (s.Rows.isEmpty())
        return;
    for (int n = soak_.Pick(3); n > 0; --n) {
        const double r = soak_.Draw();
        s.Selected = soak_.Pick(static_cast<int>(s.Rows.size()));
        if (r < 0.5) {
            s.Rows[s.Selected].Text = soak_.TypedName();
        } else if (r < 0.7) {
            PilotRosterAssign(g);
        } else if (r < 0.8 && PilotRosterFire(g)) {
            ++soak_.fires;
            if (s.Rows.isEmpty())
                return;
        }
    }
    if (soak_.Draw() < 0.8)
        PilotRosterOk(g);
}

void SoakUi::InFleetList(Game& g)
{
    LoadShipList(g);
    ShipListState& s = g.ShipList;
    for (int n = soak_.Pick(3); n > 0 && !s.Rows.isEmpty(); --n)
        s.Rows[soak_.Pick(static_cast<int>(s.Rows.size()))].Text = soak_.TypedName();
    s.Selected = soak_.Draw() < 0.3 || s.Rows.isEmpty() ? -1 : soak_.Pick(static_cast<int>(s.Rows.size()));
    if (soak_.Draw() < 0.8)
        ShipListOk(g);
}

void SoakUi::OnPlanet(Game& g)
{
    // The stores of fleet and crew now and then; then a few purchases and
    // sales, and the launch.
    const double store = soak_.Draw();
    if (store < 0.15)
        OpenShipSales(g);
    else if (store < 0.25)
        OpenHiringAgency(g);
    if (g.PlanetScreen.Leaving)
        return; // the flown ship was sold
    for (int n = soak_.Pick(4); n > 0; --n) {
        TradeCenterState& t = g.TradeCenter;
        if (soak_.Draw() < 0.5) {
            FillStationInventory(g);
            t.StationSelected = soak_.Pick(CommodityCount);
            BuyCommodity(g);
        } else {
            FillShipInventory(g);
            if (!t.Ship.isEmpty()) {
                t.ShipSelected = soak_.Pick(static_cast<int>(t.Ship.size()));
                SellCommodity(g);
            }
        }
        ++soak_.trades;
    }
}

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: kestrov_soak TICKS [SEED]\n");
        return 2;
    }
    const long long ticks = std::atoll(argv[1]);
    const auto seed = static_cast<std::uint32_t>(argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 1);

    Soak soak(seed);
    for (long long tick = 0; tick < ticks; ++tick) {
        QStringList broken;
        try {
            broken = soak.Step(tick);
        } catch (const std::exception& e) {
            broken << QStringLiteral("the tick threw: %1").arg(QString::fromLocal8Bit(e.what()));
        }
        if (!broken.isEmpty()) {
            std::fprintf(stderr, "soak: seed %u, tick %lld broke the world:\n", seed, tick);
            for (const QString& line : broken.mid(0, 20))
                std::fprintf(stderr, "  %s\n", qPrintable(line));
            return 1;
        }
        if (tick > 0 && tick % 100000 == 0)
            std::printf("soak: %lld ticks\n", tick);
    }
    std::printf("soak: seed %u, %lld ticks clean (%lld keys, %lld clicks, %lld landings, %lld trades, "
                "%lld ships bought, %lld sold, %lld pilots hired, %lld fired, %lld routes edited, %lld names, "
                "%lld jumps, %lld saves and loads, %lld games)\n",
                seed, ticks, soak.keys, soak.clicks, soak.landings, soak.trades, soak.shipsBought, soak.shipsSold,
                soak.hires, soak.fires, soak.routeEdits, soak.names, soak.jumps, soak.saves, soak.newGames);
    return 0;
}
