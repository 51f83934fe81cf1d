// The soak: plays a game headless with scripted random input for a number
// of ticks and checks the world's invariants (core/WorldInvariants.h) after
// every tick. Usage:
//   kestrov_soak TICKS [SEED]
// The input comes from its own seeded generator, so a run is repeated
// exactly by its seed: cockpit keys pressed and released, clicks on the lidar
// and in the viewport, landings with buying and selling on the planet,
// answers to every question, saves and loads, and a new game whenever one
// ends. Exit status 0 when every tick left a sound world; otherwise the
// first broken tick is reported with what broke and the status is 1.
#include "core/CockpitLayout.h"
#include "core/Game.h"
#include "core/GameStart.h"
#include "core/GameTick.h"
#include "core/Random.h"
#include "core/SaveGame.h"
#include "core/WorldInvariants.h"
#include "flight/CockpitKeys.h"
#include "flight/Fleet.h"
#include "flight/MousePicking.h"
#include "planets/Landing.h"
#include "planets/Trading.h"
#include "platform/KeyCodes.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <random>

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
        if (g.GameStopped != 0)
            NewGame();
        Input(tick);
        if (g.GameStopped == 0)
            GameTick(g);
        // A game that has just ended (the last ship lost) is left behind
        // for a new one: only a running world is held to the invariants.
        if (g.GameStopped != 0)
            return {};
        return CheckWorldInvariants(g);
    }

    long long landings = 0, trades = 0, saves = 0, loads = 0, newGames = 0, keys = 0, clicks = 0;

private:
    void NewGame()
    {
        SetUpNewGameWorld(*game_);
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
        SwitchToShip(g, g.CurShip);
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
    if (screen != ScreenId::Planet)
        return;
    // On the planet: a few purchases and sales, then the launch.
    Game& g = soak_.game();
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
                "%lld saves and loads, %lld games)\n",
                seed, ticks, soak.keys, soak.clicks, soak.landings, soak.trades, soak.saves, soak.newGames);
    return 0;
}
