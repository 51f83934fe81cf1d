// Planet art: 29 shaded globes of many kinds, the sun and the star
// backdrops. Globes are computed per pixel: a point of the sphere gives a
// surface colour from fixed-seed 3D noise (so no seams), the globe light of
// ArtStyle.h shades it, and a thin atmosphere glows on the rim.

#include "resources/ArtLists.h"
#include "resources/ArtStyle.h"

#include <QRadialGradient>

#include <cmath>
#include <utility>
#include <vector>

namespace kestrov::art {

namespace {

// The kind picks the branch of SurfaceAt that colours a point. Terran, Ocean and Jungle share one
// branch and differ only in sea level, cloud cover and whether craters matter (they don't). Gas
// and Toxic share the banded branch. Desert and Rocky are the only kinds that read the craters.
enum class World { Terran, Ocean, Jungle, Desert, Rocky, Ice, Lava, Gas, Toxic, Crystal };

// One entry of kLooks per globe. The seed is used three ways: as the noise seed, as seed + 999 for
// crater placement, and as seed % 360 for the spin angle in Globe. For example, seed 101 turns the
// globe 101 degrees.
struct PlanetLook {
    World world;
    std::uint32_t seed;
    // By kind: Terran/Ocean/Jungle use a for deep water, b for shallow water and c for lowland.
    // Desert, Rocky and Gas/Toxic ramp a to b to c from low to high. Ice mixes a and b and draws
    // cracks in c. Lava mixes a and b for the crust and glows c in the cracks. Crystal ramps from
    // a to b and glows c in the veins.
    QColor a, b, c;      // the world's own colours (meaning depends on the kind)
    QColor air;          // atmosphere; alpha 0 for none
    // Applied by Rotate about the view axis after the spin, so it sets the slant of bands and
    // poles on screen.
    double tilt;         // degrees the globe is turned (band angle, poles)
    // Read only in the Terran/Ocean/Jungle branch of SurfaceAt and in Globe's night weighting of
    // glow.
    bool cities = false; // lights on the night side
};

// The result of SurfaceAt for one point. Globe multiplies albedo by the light, adds shine as a
// specular highlight only where the point faces the light, and then adds glow times glowAmount
// after shading, so emitted colour is not darkened by the terminator.
struct Surface {
    QColor albedo;
    double shine = 0;      // specular strength (water, ice)
    QColor glow;           // emitted light, not shaded
    double glowAmount = 0;
};

// Piecewise linear through three colours: t = 0 gives a, 0.5 gives b, 1 gives c, and t = 0.75 lies
// midway between b and c. Because t is clamped, callers can pass unbounded inputs such as 0.5 + h
// * 1.3 and simply saturate at a or c.
inline QColor Ramp3(const QColor& a, const QColor& b, const QColor& c, double t)
{
    t = Clamp01(t);
    return t < 0.5 ? Mix(a, b, t * 2) : Mix(b, c, (t - 0.5) * 2);
}

// Craters: fixed points on the sphere with radii (angular, as chord length).
struct Crater {
    // A point on the unit sphere.
    Vec3 at;
    // Radius in the same units as the straight-line distance between unit vectors, which is what
    // CraterRelief measures.
    double r;
};

// Deterministic for a given seed. Each centre is uniform on the unit sphere: z is uniform in [-1,
// 1], the angle is uniform, and s = sqrt(1 - z²) scales x and y onto the sphere. Radii lie in
// 0.05..0.22; the first three craters are 1.6 times larger, up to about 0.35, so every set has a
// few big ones.
std::vector<Crater> MakeCraters(std::uint32_t seed, int count)
{
    ArtRandom rnd(seed);
    std::vector<Crater> out;
    for (int i = 0; i < count; ++i) {
        const double z = rnd.range(-1, 1), a = rnd.range(0, 2 * M_PI), s = std::sqrt(1 - z * z);
        out.push_back({{s * std::cos(a), s * std::sin(a), z}, rnd.range(0.05, 0.22) * (i < 3 ? 1.6 : 1.0)});
    }
    return out;
}

// How a point sits in the craters: < 0 in a bowl (darker), > 0 on a rim.
double CraterRelief(const std::vector<Crater>& craters, const Vec3& p)
{
    double relief = 0;
    for (const Crater& c : craters) {
        // d is the distance to the crater centre in crater radii, so d < 1 is inside the bowl.
        const double d = std::sqrt((p.x - c.at.x) * (p.x - c.at.x) + (p.y - c.at.y) * (p.y - c.at.y)
                                   + (p.z - c.at.z) * (p.z - c.at.z))
                         / c.r;
        // Bowl depth is 0.55 * (1 - d²): -0.55 at the centre, 0 at the edge. Between d = 1 and 1.3
        // a raised rim peaks at 0.4 at d = 1.12 and falls to 0 at 1.3; at d = 1 it is about 0.13,
        // so the rim starts with a small step. Overlapping craters add their reliefs.
        if (d < 1.0)
            relief -= 0.55 * (1.0 - d * d);
        else if (d < 1.3)
            relief += 0.4 * (1.0 - std::abs(d - 1.12) / 0.18);
    }
    return relief;
}

// p is a point on the unit sphere already turned into the planet's own frame by Rotate, so y is
// the polar axis. craters is read only by Desert and Rocky.
Surface SurfaceAt(const PlanetLook& look, const Vec3& p, const std::vector<Crater>& craters)
{
    const std::uint32_t s = look.seed;
    Surface out;
    switch (look.world) {
    case World::Terran:
    case World::Ocean:
    case World::Jungle: {
        // Noise height below this value is water. Ocean's 0.22 floods more of the globe, Jungle's
        // -0.12 less, and Terran sits at 0.04.
        const double sea = look.world == World::Ocean ? 0.22 : (look.world == World::Jungle ? -0.12 : 0.04);
        // Warped continents.
        const double wx = Fbm3(p.x * 1.5, p.y * 1.5, p.z * 1.5, s + 11, 3);
        // Domain warp: wx shifts the x and z inputs in opposite directions, bending the coastlines
        // of the continent noise.
        const double h = Fbm3(p.x * 2.0 + wx, p.y * 2.0, p.z * 2.0 - wx, s, 5);
        const double polar = std::abs(p.y) > 0.7 ? std::abs(p.y) + 0.08 * Fbm3(p.x * 5, p.y * 5, p.z * 5, s + 5, 3) : 0;
        if (h < sea) {
            // Water reaches its deepest colour about 0.29 below sea level (0.286 * 3.5 = 1).
            const double depth = Clamp01((sea - h) * 3.5);
            out.albedo = Mix(look.b, look.a, depth); // shallow b to deep a
            out.shine = 0.55;
        } else {
            // Land height from 0 at the shore to 1. Above 0.85 it whitens toward snow; for
            // example, up 0.96 blends (0.96 - 0.85) / 0.15 ≈ 73% of the way.
            const double up = Clamp01((h - sea) * 3.2);
            out.albedo = Ramp3(look.c, Mix(look.c, QColor(120, 96, 60), 0.6), QColor(150, 140, 130), up);
            if (up > 0.85)
                out.albedo = Mix(out.albedo, QColor(236, 240, 244), (up - 0.85) / 0.15);
            // City lights appear only on lower land (up < 0.6), never on peaks or water.
            if (look.cities && up < 0.6) {
                const double lights = Fbm3(p.x * 14, p.y * 14, p.z * 14, s + 77, 2);
                if (lights > 0.18) {
                    out.glow = QColor(255, 214, 120);
                    // The glow ramps from 0 at lights = 0.18 to full at 0.43.
                    out.glowAmount = Clamp01((lights - 0.18) * 4.0);
                }
            }
        }
        if (polar > 0.82)
            out.albedo = Mix(out.albedo, QColor(238, 244, 250), SmoothStep(0.82, 0.9, polar));
        // Clouds.
        const double cw = Fbm3(p.x * 2.5, p.y * 5.0, p.z * 2.5, s + 31, 2);
        const double cloud = Fbm3(p.x * 3.0 + cw, p.y * 4.0, p.z * 3.0, s + 33, 4);
        // Jungle's lower threshold of 0 gives it more cloud than the other two kinds. Cover is
        // capped at 0.9, and clouds also cut the water's shine and dim city lights by up to 80%
        // under full cover.
        const double cover = look.world == World::Jungle ? 0.0 : 0.08;
        const double amount = SmoothStep(cover, cover + 0.35, cloud) * 0.9;
        out.albedo = Mix(out.albedo, QColor(246, 248, 252), amount);
        out.shine *= 1.0 - amount;
        out.glowAmount *= 1.0 - amount * 0.8;
        break;
    }
    case World::Desert: {
        const double h = Fbm3(p.x * 2.4, p.y * 2.4, p.z * 2.4, s, 5);
        // Sine stripes slanted across latitude and longitude, with their phase bent by the height
        // noise so the dunes waver.
        const double dunes = 0.5 + 0.5 * std::sin((p.y * 9 + p.x * 3) * 3.0 + h * 9.0);
        double t = 0.5 + h * 1.2 + 0.12 * (dunes - 0.5);
        const double canyon = Ridged3(p.x * 3, p.y * 3, p.z * 3, s + 9, 4);
        out.albedo = Ramp3(look.a, look.b, look.c, t);
        // Canyons run where the ridged noise is high; they darken toward a shaded a.
        if (canyon > 0.72)
            out.albedo = Mix(out.albedo, Shade(look.a, -0.55), SmoothStep(0.72, 0.9, canyon));
        const double relief = CraterRelief(craters, p);
        // Relief is clamped to -0.4..0.3 so deep or overlapping bowls never shade to black.
        out.albedo = Shade(out.albedo, std::clamp(relief * 0.5, -0.4, 0.3));
        break;
    }
    case World::Rocky: {
        const double h = Fbm3(p.x * 3, p.y * 3, p.z * 3, s, 5);
        const double relief = CraterRelief(craters, p);
        out.albedo = Ramp3(look.a, look.b, look.c, 0.5 + h * 1.3);
        // The same crater shading as Desert, with height noise mixed in and a wider clamp of
        // -0.5..0.35.
        out.albedo = Shade(out.albedo, std::clamp(relief * 0.6 + h * 0.2, -0.5, 0.35));
        break;
    }
    case World::Ice: {
        const double h = Fbm3(p.x * 2.5, p.y * 2.5, p.z * 2.5, s, 5);
        const double cracks = Ridged3(p.x * 3.5, p.y * 3.5, p.z * 3.5, s + 3, 4);
        out.albedo = Mix(look.a, look.b, Clamp01(0.5 + h * 1.4));
        if (cracks > 0.7)
            out.albedo = Mix(out.albedo, look.c, SmoothStep(0.7, 0.92, cracks));
        out.shine = 0.35;
        break;
    }
    case World::Lava: {
        const double h = Fbm3(p.x * 2.6, p.y * 2.6, p.z * 2.6, s, 5);
        const double cracks = Ridged3(p.x * 3.2, p.y * 3.2, p.z * 3.2, s + 4, 5);
        out.albedo = Mix(look.a, look.b, Clamp01(0.5 + h));
        // Cracks glow above 0.62. Where the ridge is highest (0.8 to 0.98) the glow turns from c
        // toward pale yellow.
        if (cracks > 0.62) {
            out.glow = Mix(look.c, QColor(255, 236, 150), SmoothStep(0.8, 0.98, cracks));
            out.glowAmount = SmoothStep(0.62, 0.85, cracks);
        }
        break;
    }
    case World::Gas:
    case World::Toxic: {
        const double warp = Fbm3(p.x * 2.2, p.y * 6.0, p.z * 2.2, s, 4);
        const double lat = p.y + 0.09 * warp;
        // Bands follow latitude (y), with edges bent by warp. At 16 per unit of y, Gas has a
        // period of about 0.39, roughly five bands pole to pole; Toxic's 10 gives fewer, wider
        // bands.
        const double bands = 0.5 + 0.5 * std::sin(lat * (look.world == World::Gas ? 16.0 : 10.0) + 1.7 * warp);
        const double fine = 0.5 + 0.5 * std::sin(lat * 43.0 + 4.0 * warp);
        out.albedo = Ramp3(look.a, look.b, look.c, 0.75 * bands + 0.25 * fine);
        // A great storm in the southern belt.
        const double sx = p.x - 0.35, sy = (p.y - 0.32) * 2.2;
        const double storm = std::sqrt(sx * sx + sy * sy);
        if (p.z > 0 && storm < 0.22) {
            const double swirl = 0.5 + 0.5 * std::sin(storm * 40 + std::atan2(sy, sx) * 2);
            out.albedo = Mix(out.albedo, Mix(Shade(look.c, -0.2), look.a, swirl), SmoothStep(0.22, 0.12, storm));
        }
        if (look.world == World::Toxic)
            out.albedo = Mix(out.albedo, QColor(200, 230, 90), 0.15 + 0.15 * fine);
        break;
    }
    case World::Crystal: {
        const double h = Fbm3(p.x * 2.8, p.y * 2.8, p.z * 2.8, s, 5);
        const double veins = Ridged3(p.x * 4, p.y * 4, p.z * 4, s + 2, 4);
        // The third ramp colour is b lightened, so c serves only as the vein glow.
        out.albedo = Ramp3(look.a, look.b, Shade(look.b, 0.3), 0.5 + h * 1.3);
        if (veins > 0.74) {
            out.glow = look.c;
            out.glowAmount = SmoothStep(0.74, 0.95, veins) * 0.9;
        }
        out.shine = 0.25;
        break;
    }
    }
    return out;
}

// Spins about the polar y axis, then tilts about the view z axis. Globe passes the view-space
// normal and gets back the point in the planet's frame, so surface features turn while the light
// stays fixed to the view.
Vec3 Rotate(const Vec3& v, double tiltDeg, double spinDeg)
{
    const double t = tiltDeg * M_PI / 180, s = spinDeg * M_PI / 180;
    // Spin about the polar (y) axis, then tilt about the view (z) axis.
    const Vec3 a{v.x * std::cos(s) + v.z * std::sin(s), v.y, -v.x * std::sin(s) + v.z * std::cos(s)};
    return {a.x * std::cos(t) - a.y * std::sin(t), a.x * std::sin(t) + a.y * std::cos(t), a.z};
}

// Drawn per pixel into a square picture. R leaves a 3-pixel margin for the atmosphere halo; at
// size 100, R is 47.
QImage Globe(const PlanetLook& look, int size)
{
    QImage image = NewPicture(size, size);
    const double c = size / 2.0;
    const double R = size / 2.0 - 3.0;
    const Vec3 L = GlobeLight();
    const double ln = std::sqrt(L.x * L.x + L.y * L.y + L.z * L.z);
    // l is the unit light direction. h is the unit half vector between l and the viewer (0, 0, 1),
    // which the specular term uses.
    const Vec3 l{L.x / ln, L.y / ln, L.z / ln};
    Vec3 h{l.x, l.y, l.z + 1};
    const double hn = std::sqrt(h.x * h.x + h.y * h.y + h.z * h.z);
    h = {h.x / hn, h.y / hn, h.z / hn};
    // Craters are built for every kind but read only by Desert and Rocky. Rocky gets 26, the rest
    // 10.
    const std::vector<Crater> craters = MakeCraters(look.seed + 999, look.world == World::Rocky ? 26 : 10);
    const bool hasAir = look.air.alpha() > 0;

    for (int y = 0; y < size; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size; ++x) {
            // dx and dy are measured in disc radii at pixel centres, so dx² + dy² = 1 on the rim.
            const double dx = (x + 0.5 - c) / R, dy = (y + 0.5 - c) / R;
            const double d = std::sqrt(dx * dx + dy * dy) * R; // pixels from the centre
            // Pixels more than 3 pixels outside the disc are left as NewPicture made them.
            if (d > R + 3.0)
                continue;
            // The halo band runs from R - 0.5 to R + 3, with out going from 0 to 1 across it. Its
            // alpha is air alpha × (1 - out)² × a 0..1 factor from how the rim direction lines up
            // with the light; for example, out = 0.5 keeps a quarter. Worlds with air alpha 0 get
            // no halo.
            if (d > R - 0.5) {
                // The atmosphere's halo just outside the disc.
                const double out = (d - R + 0.5) / 3.5;
                if (hasAir && out < 1.0) {
                    const double facing = -(dx * l.x + dy * l.y) / std::max(1e-6, std::sqrt(dx * dx + dy * dy));
                    const double a = look.air.alphaF() * (1 - out) * (1 - out) * Clamp01(0.25 + 0.75 * facing);
                    row[x] = qPremultiply(qRgba(look.air.red(), look.air.green(), look.air.blue(),
                                                static_cast<int>(255 * Clamp01(a))));
                }
                // Beyond R + 0.5 only the halo shows. The one-pixel ring inside that is blended
                // over the halo below.
                if (d > R + 0.5)
                    continue;
            }
            // Antialiasing coverage: 1 inside R - 0.5, falling linearly to 0 at R + 0.5.
            const double cover = Clamp01(R + 0.5 - d);
            // Clamped so the square root stays real for edge pixels just outside the unit disc.
            const double r2 = std::min(1.0, dx * dx + dy * dy);
            const Vec3 n{dx, dy, std::sqrt(1.0 - r2)};
            const Vec3 p = Rotate(n, look.tilt, look.seed % 360);
            const Surface s = SurfaceAt(look, p, craters);
            const double lambert = n.x * l.x + n.y * l.y + n.z * l.z;
            // A 0.035 ambient floor plus smoothed Lambert light. It starts at -0.12 so light wraps
            // slightly past the terminator, and it peaks at 1.085; channels are clamped when
            // written.
            const double light = 0.035 + 1.05 * SmoothStep(-0.12, 0.9, lambert);
            double red = s.albedo.redF() * light, green = s.albedo.greenF() * light, blue = s.albedo.blueF() * light;
            if (s.shine > 0 && lambert > 0) {
                // The exponent 36 gives a tight highlight. Blue gets 95% of it, which warms the
                // glint slightly.
                const double spec = std::pow(std::max(0.0, n.x * h.x + n.y * h.y + n.z * h.z), 36) * s.shine;
                red += spec;
                green += spec;
                blue += spec * 0.95;
            }
            if (s.glowAmount > 0) {
                // Emitted light shows best where the sun does not shine.
                const double night = look.cities ? Clamp01(0.2 - lambert * 2.5) : 1.0 - 0.5 * Clamp01(lambert);
                const double g = s.glowAmount * night;
                red += s.glow.redF() * g;
                green += s.glow.greenF() * g;
                blue += s.glow.blueF() * g;
            }
            if (hasAir) {
                // The rim term grows from 0 at the disc centre toward 1 at the edge, scaled by air
                // alpha. The rim is tinted with the air colour, lit by lambert + 0.35, so the
                // night-side rim stays dark.
                const double rim = std::pow(1.0 - n.z, 2.2) * look.air.alphaF();
                const double lit = Clamp01(lambert + 0.35);
                red = red * (1 - rim) + look.air.redF() * rim * lit;
                green = green * (1 - rim) + look.air.greenF() * rim * lit;
                blue = blue * (1 - rim) + look.air.blueF() * rim * lit;
            }
            const int a = static_cast<int>(std::lround(255 * cover));
            // Output is premultiplied, so each channel is capped at the pixel's alpha a.
            auto ch = [a](double v) { return std::min(a, static_cast<int>(std::lround(Clamp01(v) * a))); };
            // Blend over a halo pixel already written at the very edge.
            const QRgb under = row[x];
            const int ua = qAlpha(under);
            const double keep = 1.0 - cover;
            row[x] = qRgba(ch(red) + static_cast<int>(qRed(under) * keep),
                           ch(green) + static_cast<int>(qGreen(under) * keep),
                           ch(blue) + static_cast<int>(qBlue(under) * keep),
                           std::min(255, a + static_cast<int>(ua * keep)));
        }
    }
    return image;
}

// The 29 globes: picture 1 is the home world (planet 0) and also stands in
// for every planet beyond 28.
const PlanetLook kLooks[] = {
    {World::Terran, 101, QColor(14, 40, 110), QColor(40, 110, 170), QColor(70, 120, 56), QColor(120, 180, 255, 200), -18, true},
    {World::Rocky, 202, QColor(70, 64, 60), QColor(130, 120, 110), QColor(190, 184, 172), QColor(0, 0, 0, 0), 10},
    {World::Gas, 303, QColor(200, 160, 110), QColor(150, 96, 60), QColor(236, 220, 190), QColor(240, 200, 150, 110), -12},
    {World::Ocean, 404, QColor(8, 30, 90), QColor(30, 120, 170), QColor(90, 140, 70), QColor(130, 190, 255, 200), 20},
    {World::Desert, 505, QColor(150, 80, 36), QColor(210, 150, 80), QColor(240, 206, 150), QColor(240, 170, 110, 120), 6},
    {World::Ice, 606, QColor(200, 220, 236), QColor(244, 248, 252), QColor(70, 150, 210), QColor(180, 220, 255, 150), -25},
    {World::Lava, 707, QColor(34, 22, 22), QColor(80, 52, 44), QColor(255, 110, 20), QColor(255, 120, 60, 90), 14},
    {World::Jungle, 808, QColor(10, 50, 70), QColor(30, 110, 110), QColor(50, 120, 50), QColor(140, 230, 180, 170), -8},
    {World::Gas, 909, QColor(60, 90, 170), QColor(30, 50, 120), QColor(170, 200, 240), QColor(130, 170, 255, 120), 22},
    {World::Rocky, 1010, QColor(90, 50, 40), QColor(150, 90, 60), QColor(200, 150, 110), QColor(0, 0, 0, 0), -30},
    {World::Toxic, 1111, QColor(150, 160, 40), QColor(90, 110, 30), QColor(210, 220, 120), QColor(200, 240, 90, 140), 8},
    {World::Crystal, 1212, QColor(60, 30, 90), QColor(130, 70, 160), QColor(90, 240, 255), QColor(200, 140, 255, 130), -15},
    {World::Terran, 1313, QColor(20, 44, 90), QColor(50, 110, 140), QColor(130, 110, 60), QColor(150, 190, 240, 190), 28},
    {World::Desert, 1414, QColor(110, 40, 30), QColor(190, 90, 60), QColor(230, 170, 130), QColor(230, 140, 110, 110), -20},
    {World::Ice, 1515, QColor(170, 200, 220), QColor(230, 240, 250), QColor(40, 110, 170), QColor(0, 0, 0, 0), 4},
    {World::Gas, 1616, QColor(180, 110, 150), QColor(110, 60, 110), QColor(240, 200, 220), QColor(255, 170, 220, 110), -6},
    {World::Rocky, 1717, QColor(60, 62, 70), QColor(110, 112, 120), QColor(170, 172, 180), QColor(0, 0, 0, 0), 35},
    {World::Ocean, 1818, QColor(4, 60, 80), QColor(20, 150, 160), QColor(200, 190, 140), QColor(140, 240, 240, 180), -10},
    {World::Lava, 1919, QColor(50, 30, 34), QColor(100, 60, 60), QColor(255, 60, 30), QColor(0, 0, 0, 0), -22},
    {World::Jungle, 2020, QColor(20, 40, 30), QColor(40, 90, 60), QColor(90, 130, 40), QColor(180, 240, 160, 160), 16},
    {World::Gas, 2121, QColor(210, 190, 140), QColor(170, 140, 90), QColor(250, 244, 220), QColor(250, 230, 180, 100), 3},
    {World::Desert, 2222, QColor(120, 110, 90), QColor(180, 170, 140), QColor(226, 220, 196), QColor(0, 0, 0, 0), 24},
    {World::Crystal, 2323, QColor(20, 50, 70), QColor(50, 110, 130), QColor(160, 255, 200), QColor(120, 255, 220, 110), 12},
    {World::Terran, 2424, QColor(30, 30, 90), QColor(60, 80, 160), QColor(100, 80, 120), QColor(170, 150, 255, 190), -4},
    {World::Toxic, 2525, QColor(120, 150, 90), QColor(70, 90, 60), QColor(190, 210, 150), QColor(170, 220, 120, 150), -18},
    {World::Rocky, 2626, QColor(80, 70, 50), QColor(140, 126, 96), QColor(200, 190, 160), QColor(210, 200, 170, 60), -12},
    {World::Ice, 2727, QColor(150, 170, 200), QColor(210, 220, 240), QColor(120, 80, 200), QColor(190, 200, 255, 140), 18},
    {World::Gas, 2828, QColor(90, 150, 130), QColor(40, 90, 90), QColor(200, 240, 220), QColor(140, 240, 220, 120), -26},
    {World::Lava, 2929, QColor(30, 26, 30), QColor(70, 60, 66), QColor(255, 160, 40), QColor(255, 150, 80, 80), 30},
};

} // namespace

QList<QImage> PlanetGlobes()
{
    // kLooks[i] becomes picture i + 1. Pictures 1 and 29 are drawn at 98 pixels and the rest at
    // 100, matching the registry's sizes for imlSt1.
    return ParallelPictures(29, [](int i) { return Globe(kLooks[i], (i == 0 || i == 28) ? 98 : 100); });
}

// ------------------------------------------------------------ sun

QList<QImage> Sun()
{
    // The two frames differ only through f: the third noise coordinate of the corona and
    // granulation, and the angle of the prominence.
    QList<QImage> frames;
    for (int f = 0; f < 2; ++f) {
        const int size = 98;
        // The disc radius is 26 in a 98-pixel picture, leaving about 23 pixels for the corona,
        // which is cut off by d = 48.5, just inside the picture's half-width of 49.
        const double c = size / 2.0, R = 26.0;
        QImage image = NewPicture(size, size);
        for (int y = 0; y < size; ++y) {
            auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < size; ++x) {
                const double dx = x + 0.5 - c, dy = y + 0.5 - c;
                const double d = std::hypot(dx, dy);
                const double a = std::atan2(dy, dx);
                // Corona: streamers from noise around the rim, fading out
                // before the picture's edge.
                const double rays = 0.5 + 0.5 * Fbm3(std::cos(a) * 2.5, std::sin(a) * 2.5, f * 0.45 + d * 0.02, 3030, 4);
                // Exponential falloff from the rim with a length of 7 to 16 pixels set by rays.
                // For example, with rays 0.5 the length is 11.5, so 11.5 pixels out the corona
                // keeps exp(-1) ≈ 0.37.
                const double fall = std::exp(-(d - R) / (7.0 + 9.0 * rays)) * SmoothStep(48.5, 38.0, d);
                double red = 0, green = 0, blue = 0, alpha = 0;
                // The corona starts at R - 1, so the disc edge below blends over it rather than
                // over nothing.
                if (d > R - 1) {
                    alpha = Clamp01(fall * (0.55 + 0.6 * rays));
                    const QColor cc = Mix(QColor(255, 100, 20), QColor(255, 210, 110), Clamp01(fall));
                    red = cc.redF();
                    green = cc.greenF();
                    blue = cc.blueF();
                }
                if (d < R + 0.5) {
                    // The disc: granulated, darker toward the limb.
                    const double cover = Clamp01(R + 0.5 - d);
                    // mu is the cosine of the angle from disc centre to edge. It darkens the limb
                    // to 80% and moves the colour ramp from near-white at the centre to orange at
                    // the edge.
                    const double mu = std::sqrt(std::max(0.0, 1.0 - (d / R) * (d / R)));
                    const double gran = Fbm3(dx * 0.28, dy * 0.28, f * 1.7, 3131, 4);
                    const double limb = 0.8 + 0.2 * mu;
                    const QColor hot = Ramp3(QColor(255, 90, 20), QColor(255, 190, 60), QColor(255, 252, 226),
                                             Clamp01(mu * 0.95 + 0.22 * gran));
                    const double k = limb * (0.9 + 0.16 * gran);
                    red = red * (1 - cover) + hot.redF() * k * cover;
                    green = green * (1 - cover) + hot.greenF() * k * cover;
                    blue = blue * (1 - cover) + hot.blueF() * k * cover;
                    alpha = alpha * (1 - cover) + cover;
                }
                // Stored premultiplied, with each channel capped at alpha, as in Globe.
                const int ai = static_cast<int>(std::lround(255 * Clamp01(alpha)));
                auto ch = [ai](double v) { return std::min(ai, static_cast<int>(std::lround(Clamp01(v) * ai))); };
                row[x] = qRgba(ch(red), ch(green), ch(blue), ai);
            }
        }
        // The painter is opened only after the pixel loop, so the soft glow and the prominence lie
        // over the computed disc.
        QPainter p(&image);
        Prepare(p);
        Glow(p, QPointF(c, c), 36, QColor(255, 190, 90), 0.3);
        // A prominence looping off the rim, in a different place each frame.
        const double pa = f == 0 ? -2.3 : 0.6;
        const QPointF foot(c + std::cos(pa) * R, c + std::sin(pa) * R);
        const QPointF tip(c + std::cos(pa + 0.12) * (R + 9), c + std::sin(pa + 0.12) * (R + 9));
        GlowStreak(p, foot, tip, 5, QColor(255, 110, 40), 0.8);
        frames << image;
    }
    return frames;
}

// ------------------------------------------------------------ star backdrops

namespace {

QImage Backdrop(int size, std::uint32_t seed)
{
    // Faint nebula: two colours of thin cloud, kept very dark so nothing of
    // the game's own is lost against it. Clouds are soft, so they are
    // computed on a grid four times coarser and smoothed up.
    const int cells = size / 4;
    // The cloud grid has a quarter of the picture's width: 150 cells for the 600 backdrop and 100
    // for the 400.
    QImage clouds(cells, cells, QImage::Format_RGB32);
    for (int y = 0; y < cells; ++y) {
        auto* row = reinterpret_cast<QRgb*>(clouds.scanLine(y));
        for (int x = 0; x < cells; ++x) {
            // Scaled by a fixed 600 rather than size, so cloud features have the same pixel scale
            // on both backdrops. u reaches 3 on the 600 picture and 2 on the 400.
            const double u = x * 4 / 600.0 * 3.0, v = y * 4 / 600.0 * 3.0;
            const double warp = Fbm3(u * 0.8, v * 0.8, 0.5, seed + 1, 3);
            const double cloud = Fbm3(u + warp, v - warp, 1.5, seed, 4);
            const double band = SmoothStep(0.0, 0.5, cloud);
            const double dust = SmoothStep(0.1, 0.6, Fbm3(u * 1.7, v * 1.7, 2.5, seed + 2, 3));
            const QColor base = pal::Void;
            // Cloud and dust raise the pal::Void base by at most about 36 red, 16 green and 56
            // blue.
            const double r = base.red() + 26 * band * (1 - dust * 0.5) + 10 * dust;
            const double g = base.green() + 10 * band + 6 * dust;
            const double b = base.blue() + 34 * band + 22 * dust;
            row[x] = qRgb(static_cast<int>(r), static_cast<int>(g), static_cast<int>(b));
        }
    }
    // A smooth upscale blurs the coarse grid. The conversion gives the painter below a
    // premultiplied target.
    QImage image = clouds.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                       .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Single-pixel stars first, then the few that glow.
    ArtRandom rnd(seed + 7);
    // 600 × 600 / 380 gives 947 stars; the 400 backdrop gets 421.
    const int stars = size * size / 380;
    std::vector<std::pair<QPointF, QColor>> glowing;
    for (int i = 0; i < stars; ++i) {
        const QPointF at(rnd.range(0, size), rnd.range(0, size));
        const double m = rnd.next();
        // Brightness runs 40..150, and cubing m leaves most stars near the dim end.
        const double bright = 40 + 110 * m * m * m;
        // Stars take a tint: most white, some blue, some amber.
        const double tint = rnd.next();
        QColor c(255, 255, 255);
        if (tint < 0.2)
            c = QColor(170, 200, 255);
        else if (tint < 0.32)
            c = QColor(255, 214, 170);
        c = Mix(QColor(0, 0, 0), c, bright / 255.0);
        // The brightest 7% (m > 0.93) are held back and drawn as soft glows after the painter
        // opens.
        if (m > 0.93) {
            glowing.push_back({at, c});
            continue;
        }
        const int x = static_cast<int>(at.x()), y = static_cast<int>(at.y());
        const QRgb under = image.pixel(x, y);
        // The maximum per channel means a star only brightens the cloud under it, never darkens
        // it.
        image.setPixel(x, y, qRgb(std::max(c.red(), qRed(under)), std::max(c.green(), qGreen(under)),
                                  std::max(c.blue(), qBlue(under))));
    }
    QPainter p(&image);
    Prepare(p);
    for (const auto& [at, c] : glowing) {
        Glow(p, at, 3.5, c, 0.8);
        p.setPen(Qt::NoPen);
        p.setBrush(Shade(c, 0.4));
        p.drawEllipse(at, 0.7, 0.7);
    }
    // A handful of bright stars with fine diffraction spikes.
    for (int i = 0; i < size / 100; ++i) {
        const QPointF at(rnd.range(20, size - 20), rnd.range(20, size - 20));
        const QColor c = i % 2 ? QColor(200, 220, 255) : QColor(255, 236, 210);
        Glow(p, at, 6, c, 0.55);
        GlowStreak(p, at - QPointF(9, 0), at + QPointF(9, 0), 1.2, c, 0.5);
        GlowStreak(p, at - QPointF(0, 9), at + QPointF(0, 9), 1.2, c, 0.5);
    }
    return image;
}

} // namespace

QList<QImage> StarBackdrops()
{
    // Element 0 (picture 1) is the 600 backdrop and element 1 the 400, each with its own fixed
    // seed, so they redraw identically.
    return {Backdrop(600, 6100), Backdrop(400, 4100)};
}

} // namespace kestrov::art
