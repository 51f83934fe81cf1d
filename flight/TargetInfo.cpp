/*
 * Fills the target name and picture shown on the cockpit and, while it is open, on the navigation
 * screen for the flown ship's target. UpdateTargetInfo branches on the target code: no target, an
 * enemy slot, a cargo pod, or a planet. It writes through ShowTargetName and ShowTargetPictureRef,
 * which update both screens together. Enemy captions are built in a caller-supplied CaptionText,
 * and EnemyTargetCaption wraps this in a QString for callers that need one.
 */
#include "flight/TargetInfo.h"

#include "core/EngineServices.h"
#include "core/Game.h"
#include "core/Numbers.h"
#include "planets/Landing.h"

#include <cstdio>

namespace kestrov {

namespace {

const QString PlanetPictures = QStringLiteral("imlSt1");
const QString PodPictures = QStringLiteral("imlCargo");
const QString CoordinatePattern = QStringLiteral("###,###.00");

} // namespace

void WriteEnemyTargetCaption(const Game& g, std::int32_t slot, CaptionText& text)
{
    // Copies a string view's characters onto the end of the caption.
    const auto append = [&text](QStringView part) { text.append(part.data(), part.size()); };
    text.clear();
    text.append(QLatin1Char('s'));
    // The slot's digits, as Trim(Str(slot)) writes them.
    char digits[16];
    // With %d, snprintf writes the slot's decimal digits and any minus sign; 16 bytes hold any
    // 32-bit value.
    const int n = std::snprintf(digits, sizeof digits, "%d", static_cast<int>(slot));
    for (int i = 0; i < n; ++i)
        text.append(QLatin1Char(digits[i]));
    // A slot missing from Enemies shows only "s" and its number.
    if (!g.Enemies.contains(slot))
        return;
    const std::int32_t dest = g.Enemies[slot].DestPlanet;
    // E.g. a hunting enemy in slot 3 reads "s3[INTERCEPT]", and one bound for a planet reads
    // "s3[<planet name>]".
    if (dest == EnemyHunting) {
        append(u"[INTERCEPT]");
        return;
    }
    // An idle ship heads nowhere: only its slot is shown.
    if (!g.Planets.contains(dest))
        return;
    append(u"[");
    append(g.Planets[dest].Name);
    append(u"]");
}

QString EnemyTargetCaption(const Game& g, std::int32_t slot)
{
    CaptionText text;
    WriteEnemyTargetCaption(g, slot, text);
    return QString(text.constData(), text.size());
}

QString FreePointCaption(const Game& g)
{
    const Ship& ship = g.Ships[g.CurShip];
    // Y and X are separated by three blanks, each in the "###,###.00" pattern.
    return Format(ship.DestY, CoordinatePattern) + QStringLiteral("   ") + Format(ship.DestX, CoordinatePattern);
}

void ShowTargetPicture(Game& g)
{
    const std::int32_t t = g.flown().Target;
    // Only a planet target present in Planets shows a picture and a name here.
    if (!IsPlanetTarget(t) || !g.Planets.contains(t))
        return;
    ShowTargetPictureRef(g, PictureRef{PlanetPictures, PlanetPictureInSpace(t)});
    const QString& name = g.Planets[t].Name;
    g.Cockpit.lblNAV = name;
    // The navigation label is written only when it differs.
    if (g.NavScreenOpen == True16 && g.NavScreen.lblNAV != name)
        g.NavScreen.lblNAV = name;
}

void UpdateTargetInfo(Game& g)
{
    Ship& ship = g.flown();
    const std::int32_t t = ship.Target;
    if (t == TargetNone) {
        ShowTargetName(g, FreePointCaption(g));
        ShowTargetPictureRef(g, PictureRef{});
        ship.Target = TargetNone;
        ClearTarget(g);
        return;
    }
    g.Cockpit.lblRange = UnknownRangeText;
    if (IsEnemyTarget(t)) {
        ShowTargetName(g, EnemyTargetCaption(g, t - EnemyTargetBase));
    } else if (IsPodTarget(t)) {
        ShowTargetName(g, QStringLiteral("Cargo"));
        // A pod target always shows picture 1 of imlCargo.
        ShowTargetPictureRef(g, PictureRef{PodPictures, 1});
    } else {
        // A planet code missing from Planets leaves the previous caption. ShowTargetPicture then
        // applies its own checks.
        if (t >= 0 && g.Planets.contains(t))
            ShowTargetName(g, g.Planets[t].Name);
        ShowTargetPicture(g);
    }
}

void ShowTargetName(Game& g, const QString& caption)
{
    g.Cockpit.lblNAV = caption;
    if (g.NavScreenOpen == True16)
        g.NavScreen.lblNAV = caption;
}

void ShowTargetPictureRef(Game& g, const PictureRef& picture)
{
    g.Cockpit.imgTarget = picture;
    if (g.NavScreenOpen == True16)
        g.NavScreen.imgTarget = picture;
}

} // namespace kestrov
