// kestrov_playground: the game itself, with a situation set up on demand so
// that a developer can try combat and trade by hand under a real window
// system without flying about to find it.
//
//   kestrov_playground [--enemy] [--weak] [--here] [--hunter] [--missiles N] [--cash N]
//
//   --enemy       a peaceful trader (enemy slot 0) 120 pixels above the flown ship
//   --weak        that trader goes down with the first hit
//   --here        that trader sits on the flown ship instead (so does its pod)
//   --hunter      a hostile ship (enemy slot 1) 400 pixels above the flown ship
//   --missiles N  N missiles in the hold
//   --cash N      N in cash, anywhere in money's range (a word that is not
//                 such an amount is refused: a message and exit status 2)
//
// The situation of the command line is set up once, in the first game
// started from the menu; everything else is the ordinary game. While a game
// runs, the same words without dashes ("enemy weak", "missiles 20") written
// into the file kestrov_playground.cmd beside the program set that situation
// up at once; the file is removed once read (a refused file sets up nothing
// and says why on the standard error).
#include "core/CargoHold.h"
#include "core/EngineServices.h"
#include "core/Game.h"
#include "core/screens/App.h"
#include "core/screens/GameApplication.h"
#include "core/screens/GameDriver.h"
#include "tools/playground/PlaygroundWords.h"

#include <QFile>
#include <QTimer>
#include <QRegularExpression>

#include <cstdio>

namespace {

using kestrov::playground::Scenario;

constexpr std::int32_t MissileItem = 9;   // commodity 9, the guided missile
constexpr std::int16_t TraderModel = 2;   // a sturdy trader
constexpr std::int16_t HunterModel = 0;   // a light hunter
constexpr std::int16_t TraderDestination = 0; // the home planet

void PlaceShip(kestrov::Game& g, std::int32_t j, double dy, double dx, std::int16_t model, std::int16_t dest)
{
    const kestrov::Ship& ship = g.flown();
    kestrov::Enemy& e = g.Enemies[j];
    e.PosY = ship.PosY + dy;
    e.PosX = ship.PosX + dx;
    e.VelY = 0;
    e.VelX = 0;
    e.Friction = 4;
    e.Heading = 24;
    e.WantedHeading = 24;
    e.DestPlanet = dest;
    e.ShotLife = 0;
    e.SpawnFlag = 1;
    e.Model = model;
    e.Strength = g.ShipModels[model].MaxHull;
    e.StrengthMax = static_cast<std::int32_t>(e.Strength);
    e.ShotDamage = g.Weapons[g.ShipModels[model].StdWeapon].Force;
}

void SetUp(kestrov::Game& g, const Scenario& s)
{
    if (s.enemy)
        PlaceShip(g, 0, s.here ? 0 : -120, 0, TraderModel, TraderDestination);
    if (s.enemy && s.weak)
        g.Enemies[0].Strength = 1;
    if (s.hunter)
        PlaceShip(g, 1, -400, 0, HunterModel, kestrov::EnemyHunting);
    if (s.missiles > 0)
        kestrov::AddCargo(g, MissileItem, s.missiles, false, g.CurShip, kestrov::Currency(0));
    if (s.cash) {
        g.Cash = *s.cash;
        kestrov::UpdateCashDisplay(g);
    }
}

} // namespace

int main(int argc, char** argv)
{
    QStringList words;
    for (int k = 1; k < argc; ++k)
        words << QString::fromLocal8Bit(argv[k]).remove(QRegularExpression(QStringLiteral("^--")));
    const Scenario scenario = kestrov::playground::ReadScenario(words);
    if (!scenario.refusal.isEmpty()) {
        std::fprintf(stderr, "kestrov_playground: %s\n", qPrintable(scenario.refusal));
        return 2;
    }
    kestrov::GameApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("Kestrovan"));
    application.setQuitOnLastWindowClosed(false);
    kestrov::App app;
    app.Main();

    // The first game started gets the situation of the command line once.
    bool started = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const bool running = app.driver().running();
        if (running && !started && app.game().Ships.contains(app.game().CurShip)) {
            SetUp(app.game(), scenario);
            started = true;
        }
        QFile command(QStringLiteral("kestrov_playground.cmd"));
        if (running && command.exists() && command.open(QIODevice::ReadOnly)) {
            const QString text = QString::fromUtf8(command.readAll());
            command.close();
            command.remove();
            const Scenario asked = kestrov::playground::ReadScenario(
                text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts));
            if (asked.refusal.isEmpty())
                SetUp(app.game(), asked);
            else
                std::fprintf(stderr, "kestrov_playground: %s\n", qPrintable(asked.refusal));
        }
    });
    watch.start(50);
    return application.exec();
}
