/*
 * Builds names by picking entries from fixed 1-based letter and syllable lists with the game's
 * random generator. Each pick uses one draw. The pieces are picked in separate statements, so a
 * given generator state always yields the same name.
 */
#include "core/Names.h"

#include "core/Game.h"
#include "core/Numbers.h"

#include <array>

namespace kestrov {

namespace {

// Picks entry Int(r x N + 1) of a 1-based list of N entries.
template <std::size_t N>
QString Pick(Game& g, const std::array<const char*, N>& list)
{
    // For a draw r with 0 <= r < 1, Int(r x N + 1) lies in 1..N. With the six vowels, r = 0.5
    // gives Int(4) = 4, which is entry "o".
    const int k = static_cast<int>(Int(g.Rnd() * static_cast<float>(N) + 1));
    return QString::fromLatin1(list[static_cast<std::size_t>(k - 1)]);
}

constexpr std::array<const char*, 26> kCapitals = {
    "S", "B", "C", "D", "E", "J", "G", "H", "R", "J", "K", "L", "M",
    "N", "O", "P", "T", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};
constexpr std::array<const char*, 6> kVowels = {"a", "e", "i", "o", "u", "y"};
constexpr std::array<const char*, 10> kFirstSyllables = {
    "all", "ynth", "ayl", "har", "iz", "uli", "ati", "herr", "igg", "ar"};
constexpr std::array<const char*, 10> kFirstEndings = {
    "yn", "hia", "lee", "ron", "z", "lie", "tie", "rri", "gy", "n"};
constexpr std::array<const char*, 15> kLastSyllables = {
    "le", "tra", "mar", "s", "noes", "bar", "io", "th", "ris", "rk", "nor", "kor", "k", "lor", "l"};

} // namespace

QString RandomCapitalLetter(Game& g)
{
    return Pick(g, kCapitals);
}

QString RandomVowel(Game& g)
{
    return Pick(g, kVowels);
}

QString MakeFirstName(Game& g)
{
    // The draws come in the order syllable, ending, capital, vowel, which differs from the order
    // the pieces are joined in. Reordering these statements changes which name a given generator
    // state produces.
    const QString syllable = Pick(g, kFirstSyllables);
    const QString ending = Pick(g, kFirstEndings);
    const QString capital = RandomCapitalLetter(g);
    return capital + syllable + RandomVowel(g) + ending;
}

QString MakeLastName(Game& g)
{
    const QString syllable = Pick(g, kLastSyllables);
    const QString capital = RandomCapitalLetter(g);
    QString name = capital + RandomVowel(g) + syllable;
    // Int(r x 8 + 1) is 2 only for r in [1/8, 2/8), one draw in eight. The second test draws only
    // when this one fails, so a last name takes four, five or seven draws.
    if (Int(g.Rnd() * 8 + 1) == 2)
        return name + QStringLiteral("son");
    if (Int(g.Rnd() * 4 + 1) == 2) {
        name += RandomVowel(g);
        // The final letter comes from the capital list and is lower-cased.
        name += RandomCapitalLetter(g).toLower();
    }
    return name;
}

} // namespace kestrov
