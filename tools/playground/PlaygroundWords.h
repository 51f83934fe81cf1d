#pragma once
// The playground's words: the situation a command line ("--enemy --cash
// 5000") or a command file ("enemy cash 5000") asks for. A word the
// playground does not know is passed over; a number it cannot take is
// refused with the reason, and nothing of that situation is set up.

#include "core/Currency.h"
#include "core/Numbers.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <cmath>
#include <cstdint>
#include <optional>

namespace kestrov::playground {

struct Scenario {
    bool enemy = false;
    bool hunter = false;
    bool weak = false;
    bool here = false;
    int missiles = 0;
    std::optional<Currency> cash; // none: the cash stays as the game set it
    QString refusal;              // why the words were refused; empty when taken
};

// An amount of money as written: digits with an optional sign and decimal
// point ("4000", "-12.5", "899999999999999"), read by Val, anywhere in
// money's range (Currency::Min() to Currency::Max(), -900000000000000 to
// 900000000000000, the ends the refusal names). The whole units are
// kept exactly; the decimals round to money's four. Anything else: none.
inline std::optional<Currency> ReadMoneyWord(const QString& word)
{
    static const QRegularExpression number(QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)$"));
    if (!number.match(word).hasMatch())
        return std::nullopt;
    const double value = Val(word);
    if (!(std::fabs(value) <= static_cast<double>(Currency::MaxUnits)))
        return std::nullopt;
    // The whole units exactly, in money's own scale (a double times the
    // scale would not be exact near the range's ends), then the decimals.
    const double whole = Int(value);
    return Currency::fromRaw(static_cast<std::int64_t>(whole) * Currency::Scale) + Currency::fromDouble(value - whole);
}

// The words of the command line (without their dashes) or of the file.
inline Scenario ReadScenario(const QStringList& words)
{
    Scenario scenario;
    for (qsizetype k = 0; k < words.size(); ++k) {
        const QString& word = words[k];
        if (word == QLatin1String("enemy")) {
            scenario.enemy = true;
        } else if (word == QLatin1String("here")) {
            scenario.here = true;
        } else if (word == QLatin1String("weak")) {
            scenario.weak = true;
        } else if (word == QLatin1String("hunter")) {
            scenario.hunter = true;
        } else if (word == QLatin1String("missiles") && k + 1 < words.size()) {
            scenario.missiles = words[++k].toInt();
        } else if (word == QLatin1String("cash")) {
            const QString amount = k + 1 < words.size() ? words[++k] : QString();
            scenario.cash = ReadMoneyWord(amount);
            if (!scenario.cash) {
                // Money's ends as the cash word takes them, in whole units.
                scenario.refusal = QStringLiteral("cash \"%1\": not an amount from %2 to %3")
                                       .arg(amount, QString::number(-Currency::MaxUnits),
                                            QString::number(Currency::MaxUnits));
                return scenario;
            }
        }
    }
    return scenario;
}

} // namespace kestrov::playground
