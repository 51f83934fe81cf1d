/*
 * The registry turns each named list into its pictures by calling that list's builder on first use
 * and caching the result. The constructor copies the kLists table into lists_ in table order and
 * maps each name to its position. find resolves a name, and ready draws the list and checks its
 * size. picture, element and draw all go through both. Unknown names and indices outside 1..count
 * throw TableIndexError, while count and has answer 0 or false instead. RenderPictureList skips
 * the cache and draws a fresh copy.
 */
#include "resources/Pictures.h"

#include "core/Table.h"
#include "resources/ArtLists.h"

#include <QPainter>

namespace kestrov {

namespace {

// One table row: the list's name, how many pictures its builder must return, and the builder
// itself.
struct ListEntry {
    const char* name;
    int count;
    QList<QImage> (*build)();
};

// The men's portraits followed by the women's: the registry's own pictures,
// shared, not drawn again.
QList<QImage> CombinedPortraits()
{
    // Each portrait is read through the registry, which builds imlMale and imlFemale on demand.
    // With their counts of 15 and 10, this gives the 25 pictures the imlCombined row declares.
    QList<QImage> all;
    for (const char* list : {"imlMale", "imlFemale"})
        for (int k = 1; k <= Pictures().count(list); ++k)
            all << Pictures().picture(list, k);
    return all;
}

// Every list of the game, in the order the contact sheet shows them.
const ListEntry kLists[] = {
    {"menuTitle", 1, art::MenuTitle},
    {"menuButtons", 6, art::MenuButtons},
    {"tipPicture", 1, art::TipPicture},
    {"clientShip", 1, art::ClientShip},
    {"picButtons", 10, art::DialogButtons},
    {"ship1", 49, [] { return art::ShipSprites(0); }},
    {"ship2", 49, [] { return art::ShipSprites(1); }},
    {"ship3", 49, [] { return art::ShipSprites(2); }},
    {"ship4", 49, [] { return art::ShipSprites(3); }},
    {"ship5", 49, [] { return art::ShipSprites(4); }},
    {"ship6", 49, [] { return art::ShipSprites(5); }},
    {"imlLargeShips", 5, art::LargeShips},
    {"enemy1", 47, art::Explosion},
    {"weapon1", EnemyShotPicture, art::EnergyShots},
    {"imlMissle1", 49, art::MissileSprites},
    {"imlSt1", 29, art::PlanetGlobes},
    {"imlHt1", 11, art::JumpGate},
    {"imlSun", 2, art::Sun},
    {"jumpGateButtons", 4, art::JumpGateButtons},
    {"imlCargo", 11, art::CargoPod},
    {"starmap", 2, art::StarBackdrops},
    {"imlLidarScreen", 1, art::LidarScreen},
    {"lidar", 1, art::LidarFrame},
    {"imgPower", 2, art::PowerSwitch},
    {"imgLidarRange", 3, art::RangeSelector},
    {"imgTitleBarLogo", 1, art::TitleBarLogo},
    {"imgMin", 1, art::MinimiseButton},
    {"imgExit", 1, art::MenuButton},
    {"picDash", 1, art::GaugeBox},
    {"picTargetViewer", 1, art::TargetViewer},
    {"imgCIs", 1, art::ShieldChargeIcon},
    {"imgCIw", 1, art::WeaponChargeIcon},
    {"frmNav.ImageList1", 1, art::NavTreeIcon},
    {"frmCargo.ImageList1", 16, art::CommodityIcons},
    {"frmPlanet.ImageList1", 11, art::StoreFronts},
    {"planetBackdrop", 1, art::PlanetBackdrop},
    {"planetLaunch", 1, art::PlanetLaunchButton},
    {"tradeClose", 1, art::TradeCloseButton},
    {"imlLogos", 4, art::MakerLogos},
    {"imgEngM", 3, art::EnginePictures},
    {"outfitterButtons", 3, art::OutfitterButtons},
    {"imlSlot1", 9, art::SlotSymbols},
    {"slotCabinet", 2, art::SlotCabinets},
    {"slotCoinSlot", 1, art::SlotCoinSlot},
    {"slotLever", 1, art::SlotLever},
    {"casinoCursors", 2, art::CasinoCursors},
    {"imlMale", 15, art::MalePortraits},
    {"imlFemale", 10, art::FemalePortraits},
    {"imlCombined", 25, CombinedPortraits},
    {"worldTitle", 1, art::PriceIndexTitle},
    {"worldCaptions", 2, art::PriceIndexCaptions},
    {"shipSalesSell", 1, art::ShipyardSellButton},
    {"hireButtons", 2, art::HireButtons},
    {"wayButtons", 6, art::RouteButtons},
    {"frmListShips.ImageList1", 5, art::ShipModelIcons},
    {"frmWayP.imgIndSrc", 2, art::PresetLamps},
    {"frmWayP.Image1", 1, art::QuickRoutesHeading},
    {"frmWayP.imgClearAllPresets", 1, art::ClearPresetsKnob},
    {"frmWayP.cursor", 1, art::ClearPresetsPointer},
};

} // namespace

PictureRegistry& PictureRegistry::instance()
{
    // A function-local static, so the single registry is built on the first call, and C++ makes
    // that initialisation happen once even across threads.
    static PictureRegistry registry;
    return registry;
}

PictureRegistry::PictureRegistry()
{
    for (const ListEntry& entry : kLists) {
        List list;
        list.name = QString::fromLatin1(entry.name);
        list.count = entry.count;
        list.build = entry.build;
        // Only the first row with a given name enters the index. A repeated name would still be
        // stored in lists_ and drawn by prepareAll, but lookups would never reach it.
        if (!index_.contains(list.name))
            index_.insert(list.name, lists_.size());
        lists_.append(std::move(list));
    }
}

const PictureRegistry::List* PictureRegistry::find(const QString& list) const
{
    const auto at = index_.constFind(list);
    return at == index_.cend() ? nullptr : &lists_[*at];
}

const PictureRegistry::List& PictureRegistry::ready(const QString& list) const
{
    const List* l = find(list);
    if (!l)
        throw TableIndexError("unknown picture list " + list.toStdString());
    return ready(*l);
}

const PictureRegistry::List& PictureRegistry::ready(const List& l) const
{
    // The builder runs only while built is false. Once it has returned, the cached pictures are
    // reused by every later call through the const reference.
    if (!l.built) {
        l.pictures = l.build();
        l.built = true;
        if (l.pictures.size() != l.count)
            throw TableIndexError("picture list " + l.name.toStdString() + " drew "
                                  + std::to_string(l.pictures.size()) + " pictures, not "
                                  + std::to_string(l.count));
    }
    return l;
}

const QImage& PictureRegistry::picture(const QString& list, int k) const
{
    const List* l = find(list);
    if (!l)
        throw TableIndexError("unknown picture list " + list.toStdString());
    // k counts from 1. For imlMale with count 15, k = 1..15 pass and k = 15 reads pictures[14].
    // The check uses the declared count, so it happens before the list is drawn.
    if (k < 1 || k > l->count)
        throw TableIndexError("picture " + std::to_string(k) + " outside 1.." + std::to_string(l->count) + " of "
                              + list.toStdString());
    return ready(*l).pictures[k - 1];
}

const QImage& PictureRegistry::element(const QString& list, int i) const
{
    // element takes a 0-based index: element("ship1", 0) returns the same picture as
    // picture("ship1", 1).
    return picture(list, i + 1);
}

int PictureRegistry::count(const QString& list) const
{
    const List* l = find(list);
    // Reports the declared count without drawing the list, and 0 for a name that isn't registered.
    return l ? l->count : 0;
}

bool PictureRegistry::has(const QString& list) const
{
    return find(list) != nullptr;
}

QStringList PictureRegistry::lists() const
{
    QStringList names;
    for (const List& l : lists_)
        names << l.name;
    return names;
}

void PictureRegistry::draw(QPainter& painter, const QString& list, int k, int x, int y) const
{
    painter.drawImage(x, y, picture(list, k));
}

void PictureRegistry::prepareAll() const
{
    // Draws every list up front so later lookups don't pay for drawing. A list whose builder
    // returns the wrong number of pictures throws here.
    for (const List& l : lists_)
        ready(l);
}

QList<QImage> RenderPictureList(const QString& list)
{
    // A linear search over kLists that calls the builder directly on every call. Nothing is cached
    // and the count isn't checked. An unknown name gives an empty list, and a repeated name uses
    // its first row.
    for (const ListEntry& entry : kLists)
        if (list == QLatin1String(entry.name))
            return entry.build();
    return {};
}

} // namespace kestrov
