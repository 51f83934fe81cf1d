// A file the loader accepts is a world that plays on and saves again: one
// crafted with numbers at or past the largest the game keeps is either
// refused at the load, with its reason, or flown for a while, with the map
// closed and open and after taking the helm of a far ship, and then saved.
#include "core/CockpitLayout.h"
#include "core/GameStart.h"
#include "core/GameTick.h"
#include "core/Numbers.h"
#include "core/SaveGame.h"
#include "core/WorldInvariants.h"
#include "flight/NavScreen.h"
#include "flight/OwnShips.h"
#include "support/RecordingUi.h"
#include "support/TestWorld.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace kestrov;

namespace {

constexpr double Max = std::numeric_limits<double>::max();

// What the file holds far or fast, at v; ship 1 is a second own ship.
struct CraftedCase {
    std::string name;
    void (*craft)(Game&, double v);
    bool switchToShip1; // the '2' key after the load
};

void PrintTo(const CraftedCase& c, std::ostream* os) { *os << c.name; }

const CraftedCase kCrafted[] = {
    {"flown_ship_velocity", [](Game& g, double v) { g.Ships[0].VelY = v; g.Ships[0].VelX = -v; }, false},
    {"other_ship_velocity", [](Game& g, double v) { g.Ships[1].VelY = -v; g.Ships[1].VelX = v; }, false},
    {"flown_ship_position_and_velocity",
     [](Game& g, double v) {
         Ship& s = g.Ships[0];
         s.PosY = s.PosX = v;
         s.VelY = s.VelX = v;
         s.DestY = s.DestX = -v;
     },
     false},
    {"far_apart_then_switch",
     [](Game& g, double v) {
         g.Ships[1].PosY = g.Ships[1].PosX = v;
         g.Planets[3].PosY = g.Planets[3].PosX = -v;
         g.SystemMarkers[1].PosY = -v;
     },
     true},
};

class CraftedFile : public ::testing::TestWithParam<CraftedCase> {
protected:
    // A new game as the game start makes it, with a second ship beside the
    // flown one, in a program folder of its own.
    std::unique_ptr<Game> NewGame(std::uint32_t seed)
    {
        auto g = test::MakeGame(seed);
        g->setUi(&ui);
        g->AppFolder = dir.path() + '/';
        LayoutCockpit(*g);
        EXPECT_TRUE(StartGame(*g));
        LayoutNavMap(*g, 700, 500);
        Ship& second = g->Ships[1];
        second = g->Ships[0];
        second.Name = QStringLiteral("Kite");
        second.Heading = 13;
        second.Pilot = -1;
        return g;
    }

    QTemporaryDir dir;
    test::RecordingUi ui;
};

TEST_P(CraftedFile, IsRefusedAtTheLoadOrPlaysOnAndSavesAgain)
{
    const CraftedCase& c = GetParam();
    // Past the limit: refused. At it: played and saved.
    for (const double v : {1e300, 1e308, Max, -Max, WorldLimit, -WorldLimit}) {
        SCOPED_TRACE(v);
        auto made = NewGame(3);
        c.craft(*made, v);
        {
            QFile file(dir.path() + QStringLiteral("/crafted.kessave"));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(EncodeSavedGame(*made));
        }
        made->setUi(nullptr);

        auto g = NewGame(4);
        g->LoadFileName = QStringLiteral("crafted.kessave");
        g->LoadRequested = True16;
        ui.messages.clear();
        const bool loaded = StartGame(*g);
        EXPECT_EQ(loaded, std::fabs(v) <= WorldLimit);
        if (!loaded) {
            // Refused, with the reason.
            ASSERT_EQ(ui.messages.size(), 1);
            EXPECT_TRUE(ui.messages.front().contains(QStringLiteral("is not a usable number")))
                << ui.messages.front().toStdString();
            g->setUi(nullptr);
            continue;
        }
        if (c.switchToShip1)
            SwitchToShip(*g, 1);
        // The soak's check after every tick; the first problem is kept and
        // play goes on, as it would in the game.
        QString broken;
        for (const bool mapOpen : {false, true}) {
            g->NavScreenOpen = mapOpen ? True16 : False16;
            for (int tick = 0; tick < 50; ++tick) {
                ASSERT_NO_THROW(GameTick(*g)) << mapOpen << " tick " << tick;
                const QStringList problems = CheckWorldInvariants(*g);
                if (broken.isEmpty() && !problems.isEmpty())
                    broken = QStringLiteral("map %1, tick %2: ").arg(mapOpen).arg(tick) + problems.front();
            }
        }
        EXPECT_TRUE(broken.isEmpty()) << broken.toStdString();
        const SaveResult r = SaveGame(*g, QStringLiteral("again"), false);
        EXPECT_TRUE(r.saved()) << r.message.toStdString();
        g->setUi(nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Worlds, CraftedFile, ::testing::ValuesIn(kCrafted),
                         [](const auto& info) { return info.param.name; });

} // namespace
