#pragma once
// Random names made of letters and syllables: pilots' first and last names,
// the people in store names, and the capital letter in new engine names.
// Every call draws afresh from the game's generator, in a fixed order.

#include <QString>

namespace kestrov {

class Game;

// One capital letter; A, F, I and Q never occur, J, R, S and T twice as often.
QString RandomCapitalLetter(Game& g);
// One of a, e, i, o, u, y.
QString RandomVowel(Game& g);
// Capital, first syllable, vowel, ending: e.g. "Harilee".
QString MakeFirstName(Game& g);
// Capital, vowel, syllable, then one time in eight "son", else one time in
// four a vowel and a lower-case letter: e.g. "Tobar", "Jelson", "Kamareb".
QString MakeLastName(Game& g);

} // namespace kestrov
