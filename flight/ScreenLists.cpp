/*
 * Builds the contents of two flight-deck screens from Game state: the cargo rows from the flown
 * ship's hold and the navigation tree from the planet table. FillCargoList writes
 * g.CargoList.Rows. FillNavPlanetTree writes g.NavScreen's tree, selection and TreeVersion. Both
 * start from scratch on each call. The tree pass depends on planet order, because a planet
 * attaches to the system centre met most recently before it.
 */
#include "flight/ScreenLists.h"

#include "core/CargoHold.h"
#include "core/Game.h"
#include "core/Numbers.h"

#include <algorithm>

namespace kestrov {

namespace {

// Case-insensitive order by node text; used with stable_sort, so children whose texts compare
// equal keep their planet order.
bool ByText(const NavTreeNode& a, const NavTreeNode& b)
{
    return QString::compare(a.Text, b.Text, Qt::CaseInsensitive) < 0;
}

} // namespace

void FillCargoList(Game& g)
{
    QList<CargoRow>& rows = g.CargoList.Rows;
    // Cleared first so that repeated calls never duplicate rows.
    rows.clear();
    for (std::int32_t i = 0; i < CommodityCount; ++i) {
        const std::int32_t n = CountCargoItem(g, i, g.CurShip);
        // A commodity with a count of zero or less gets no row.
        if (n <= 0)
            continue;
        const Commodity& c = g.Commodities[i];
        // The two money columns differ only in the last argument passed to GetCargoPurchasePrice,
        // false and then true.
        rows.append({c.Icon, c.Name, PlainText(n), FormatMoney(GetCargoPurchasePrice(g, i, g.CurShip, false)),
                     FormatMoney(GetCargoPurchasePrice(g, i, g.CurShip, true))});
    }
}

void FillNavPlanetTree(Game& g)
{
    if (g.NavScreenOpen == False16)
        return;
    NavScreenState& nav = g.NavScreen;
    nav.Tree.clear();
    // Both selections return to none before the rebuild, and TreeVersion rises on every rebuild,
    // even when the tree comes out the same.
    nav.SelectedSystem = -1;
    nav.SelectedChild = -1;
    ++nav.TreeVersion;
    const std::int32_t target = g.flown().Target;
    std::int32_t system = -1; // the system node opened last
    for (std::int32_t i = 0; i < PlanetCount; ++i) {
        Planet& planet = g.Planets[i];
        if (planet.Name.isEmpty())
            planet.Name = QStringLiteral("Planet") + Str(i);
        if (planet.Name.startsWith(QStringLiteral("Unknown")))
            continue;
        const NavTreeNode node{planet.Name, i, planet.NavImage, false, {}};
        if (planet.IsSystemCenter == True16) {
            nav.Tree.append({planet.Name + QStringLiteral(" System"), i, planet.NavImage, false, {}});
            // Index of the new system node, which later planets join until the next centre. The
            // centre itself falls through below and is also added as its own child.
            system = static_cast<std::int32_t>(nav.Tree.size()) - 1;
        }
        if (system < 0) {
            // No system yet (the home planet is always known, so only a
            // world without one): the planet stands at the top level.
            nav.Tree.append(node);
            if (IsPlanetTarget(target) && target == i)
                nav.SelectedSystem = static_cast<std::int32_t>(nav.Tree.size()) - 1;
            continue;
        }
        QList<NavTreeNode>& children = nav.Tree[system].Children;
        children.append(node);
        // Re-sorting after each append keeps the children ordered, but it can move earlier
        // children, so the selected child's index is found only after the loop.
        std::stable_sort(children.begin(), children.end(), ByText);
        if (IsPlanetTarget(target) && target == i) {
            nav.Tree[system].Expanded = true;
            nav.SelectedSystem = system;
        }
    }
    // The selected planet's place among its sorted siblings.
    if (nav.SelectedSystem >= 0) {
        // If the target stands at the top level, SelectedSystem points at a plain node with no
        // children, and SelectedChild stays -1.
        const QList<NavTreeNode>& children = nav.Tree[nav.SelectedSystem].Children;
        for (qsizetype k = 0; k < children.size(); ++k)
            if (children[k].Tag == target)
                nav.SelectedChild = static_cast<std::int32_t>(k);
    }
}

} // namespace kestrov
