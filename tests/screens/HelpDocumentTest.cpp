// The help document against the game: its cockpit key table lists exactly
// the keys the cockpit's key tables answer to, its screen list names
// exactly the screens of the screen table, the screens it says answer only
// Esc and a click are exactly those of the table, and the limits it states
// are the game's. The document marks what these tests read: each row of the
// key table carries its keys, blank-separated, in a data-keys attribute;
// each screen of the screen list stands in a cell of class "screen" under
// the row's helpName; each screen named as answering only Esc and a click
// carries its helpName in a data-esc-and-click attribute; each limit stands
// in an element whose data-limit attribute names it.
#include "core/PlayerNames.h"
#include "core/SaveNames.h"
#include "core/WorldRecords.h"
#include "core/screens/ScreenTable.h"
#include "flight/CockpitKeys.h"
#include "platform/KeyCodes.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <map>
#include <set>
#include <string>

namespace kestrov {
namespace {

QString ReadHelpDocument()
{
    QFile file(QStringLiteral(KESTROV_HELP_DOCUMENT));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// Every capture of the pattern's first group in the document.
std::set<QString> Captures(const QString& document, const QString& pattern)
{
    std::set<QString> found;
    QRegularExpressionMatchIterator it = QRegularExpression(pattern).globalMatch(document);
    while (it.hasNext())
        found.insert(it.next().captured(1));
    return found;
}

// A key as the help's data-keys name it: the modifiers a row requires, then
// the key ("Ctrl+X", "Alt++", "PageUp", "7").
QString KeyName(int code, int required)
{
    QString name;
    if (required & ShiftBit)
        name += QStringLiteral("Shift+");
    if (required & CtrlBit)
        name += QStringLiteral("Ctrl+");
    if (required & AltBit)
        name += QStringLiteral("Alt+");
    if ((code >= vk::Key0 && code <= vk::Key0 + 9) || (code >= vk::KeyA && code <= vk::KeyA + 25))
        return name + QChar(code);
    switch (code) {
    case vk::Escape: return name + QStringLiteral("Esc");
    case vk::Return: return name + QStringLiteral("Enter");
    case vk::Space: return name + QStringLiteral("Space");
    case vk::Prior: return name + QStringLiteral("PageUp");
    case vk::Next: return name + QStringLiteral("PageDown");
    case vk::Left: return name + QStringLiteral("Left");
    case vk::Up: return name + QStringLiteral("Up");
    case vk::Right: return name + QStringLiteral("Right");
    case vk::Down: return name + QStringLiteral("Down");
    case vk::OemPlus:
    case vk::Add: return name + QStringLiteral("+");
    case vk::OemMinus:
    case vk::Subtract: return name + QStringLiteral("-");
    default: return name + QStringLiteral("<key code %1: give it a name here>").arg(code);
    }
}

std::set<QString> CockpitKeys()
{
    std::set<QString> keys;
    for (const auto table : {KeyDownTable(), KeyUpTable()}) {
        for (const KeyRow& row : table)
            for (int code : row.keys)
                if (code != 0)
                    keys.insert(KeyName(code, row.required));
    }
    return keys;
}

// What one set has and the other lacks, as text for the failure message.
std::string Missing(const std::set<QString>& from, const std::set<QString>& in)
{
    QStringList missing;
    for (const QString& s : from)
        if (!in.contains(s))
            missing << s;
    return missing.join(QStringLiteral(", ")).toStdString();
}

TEST(HelpDocument, ListsEveryCockpitKeyAndNoOther)
{
    const QString document = ReadHelpDocument();
    ASSERT_FALSE(document.isEmpty()) << "cannot read " << KESTROV_HELP_DOCUMENT;
    std::set<QString> listed;
    for (const QString& row : Captures(document, QStringLiteral("data-keys=\"([^\"]*)\"")))
        for (const QString& key : row.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            listed.insert(key);
    const std::set<QString> table = CockpitKeys();
    EXPECT_EQ(Missing(table, listed), "") << "cockpit keys the help does not list";
    EXPECT_EQ(Missing(listed, table), "") << "keys the help lists that the cockpit does not answer to";
}

TEST(HelpDocument, NamesEveryScreenAndNoOther)
{
    const QString document = ReadHelpDocument();
    ASSERT_FALSE(document.isEmpty()) << "cannot read " << KESTROV_HELP_DOCUMENT;
    const std::set<QString> named = Captures(document, QStringLiteral("<td class=\"screen\">([^<]*)</td>"));
    const ScreenTable table = MakeScreenTable();
    std::set<QString> screens;
    for (const auto& [id, row] : table.rows()) {
        ASSERT_NE(row.helpName, nullptr) << "screen " << static_cast<int>(id) << " has no help name";
        EXPECT_TRUE(screens.insert(QString::fromUtf8(row.helpName)).second) << "two screens named " << row.helpName;
    }
    EXPECT_EQ(Missing(screens, named), "") << "screens the help does not name";
    EXPECT_EQ(Missing(named, screens), "") << "screens the help names that the game does not have";
}

TEST(HelpDocument, NamesExactlyTheScreensOnWhichTheFireKeysPressNothing)
{
    const QString document = ReadHelpDocument();
    ASSERT_FALSE(document.isEmpty()) << "cannot read " << KESTROV_HELP_DOCUMENT;
    const std::set<QString> named = Captures(document, QStringLiteral("data-esc-and-click=\"([^\"]*)\""));
    const ScreenTable table = MakeScreenTable();
    std::set<QString> screens;
    for (const auto& [id, row] : table.rows())
        if (row.keys == ScreenKeys::EscAndClickOnly)
            screens.insert(QString::fromUtf8(row.helpName));
    EXPECT_FALSE(screens.empty());
    EXPECT_EQ(Missing(screens, named), "") << "screens answering only Esc and a click that the help does not name";
    EXPECT_EQ(Missing(named, screens), "") << "screens the help names that answer more keys";
}

// The text of every element marked data-limit="name", by name, with the
// document's character entities read.
std::map<QString, QString> Limits(const QString& document)
{
    std::map<QString, QString> limits;
    QRegularExpressionMatchIterator it =
        QRegularExpression(QStringLiteral("data-limit=\"([^\"]*)\"[^>]*>([^<]*)<")).globalMatch(document);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        QString text = m.captured(2);
        text.replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        limits[m.captured(1)] = text;
    }
    return limits;
}

TEST(HelpDocument, StatesTheGamesOwnLimits)
{
    const QString document = ReadHelpDocument();
    ASSERT_FALSE(document.isEmpty()) << "cannot read " << KESTROV_HELP_DOCUMENT;
    const std::map<QString, QString> limits = Limits(document);
    const std::map<QString, int> numbers = {
        {QStringLiteral("save-name-length"), MaxSaveNameLength},
        {QStringLiteral("name-length"), MaxNameLength},
        {QStringLiteral("fleet-ships"), MaxFleetSlots - 1}, // one slot is always kept free
        {QStringLiteral("roster-pilots"), MaxPilotSlots - 1},
        {QStringLiteral("route-waypoints"), MaxRouteWaypoints},
        {QStringLiteral("cargo-spaces"), MaxCargoSlots},
        {QStringLiteral("news-lines"), MaxNewsLogLines - 1}, // line 0 stays empty
    };
    for (const auto& [name, number] : numbers) {
        ASSERT_TRUE(limits.contains(name)) << "the help states no " << name.toStdString();
        EXPECT_EQ(QString(limits.at(name)).remove(QLatin1Char(',')).toInt(), number) << name.toStdString();
    }
}

TEST(HelpDocument, NamesExactlyTheCharactersNoGameNameMayHold)
{
    const std::map<QString, QString> limits = Limits(ReadHelpDocument());
    ASSERT_TRUE(limits.contains(QStringLiteral("save-name-forbidden")));
    std::set<QChar> listed;
    for (const QChar c : limits.at(QStringLiteral("save-name-forbidden")))
        if (c != QLatin1Char(' '))
            listed.insert(c);
    std::set<QChar> forbidden;
    for (char16_t u = 0x21; u < 0x100; ++u)
        if (IsForbiddenSaveNameChar(QChar(u)))
            forbidden.insert(QChar(u));
    EXPECT_EQ(listed, forbidden);
}

} // namespace
} // namespace kestrov
