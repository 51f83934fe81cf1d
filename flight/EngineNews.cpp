#include "flight/EngineNews.h"

#include "core/Game.h"
#include "core/Messages.h"
#include "core/Numbers.h"
#include "core/WorldBounds.h"
#include "flight/Catalogues.h"

#include <algorithm>

namespace kestrov {

namespace {

// Int(r x 113 + 4) x 10: 40 to 1160.
double DrawImprovementStep(Game& g)
{
    return Int(g.Rnd() * 113.0 + 4) * 10;
}

void ImproveEngine(Game& g)
{
    // A catalogue of engine 0 alone has nothing that may be improved.
    if (g.EnginesUB() < 1)
        return;
    Engine& e = g.Engines[static_cast<std::int32_t>(Int(g.Rnd() * static_cast<double>(g.EnginesUB()) + 1))];
    const QString oldName = e.Name;
    if (!EngineFamily(e.Maker, e.Thrust).isEmpty())
        e.Name = MakeEngineName(g, e.Maker, e.Thrust);

    QString prefix;
    switch (static_cast<int>(Int(g.Rnd() * 3.0 + 1))) {
    case 1:
        // Ages of news end at the end of the thrust's record.
        e.Thrust = static_cast<std::int32_t>(
            std::min<double>(e.Thrust + DrawImprovementStep(g), LongLimit));
        prefix = QStringLiteral("Higher output ");
        break;
    case 2: {
        const double n = Int(g.Rnd() * 213.0 + 84);
        e.FuelUse = CLng(e.FuelUse - e.FuelUse / n);
        prefix = QStringLiteral("More efficent ");
        break;
    }
    default:
        // Never cheaper than a price factor of 1: a free engine is no news.
        e.PriceFactor = std::max(1, CLng(e.PriceFactor - DrawImprovementStep(g) / 1000));
        prefix = QStringLiteral("Cheaper ");
        break;
    }
    LogMessage(g, prefix + e.Maker + QStringLiteral(" ") + e.Name + QStringLiteral(" engine replaces ") + oldName
                      + QStringLiteral("."));
}

void AddNewEngine(Game& g)
{
    const Engine& e = AddRandomEngine(g, NewsThrustSpan);
    LogMessage(g, e.Maker + QStringLiteral(" produces new ") + e.Name + QStringLiteral(" engine!"));
}

} // namespace

void MaybeNewEngineEvent(Game& g)
{
    if (Int(g.Rnd() * 32.0 + 1) == 5)
        NewEngineEvent(g);
}

void NewEngineEvent(Game& g)
{
    // A catalogue at its limit (centuries of news) only sees engines improve.
    if (Int(g.Rnd() * 7.0 + 1) == 3 && g.Engines.size() < MaxEngines)
        AddNewEngine(g);
    else
        ImproveEngine(g);
}

} // namespace kestrov
