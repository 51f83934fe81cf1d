// Every box in which a name is typed shows only what a saved game keeps of
// it: the new-game screen's callsign and first ship, the ship-name prompt,
// and the names edited in the fleet list and the pilot roster.
#include "core/Game.h"
#include "core/PlayerNames.h"
#include "core/screens/NameEntry.h"
#include "core/screens/ScreenHost.h"
#include "flight/screens/frmGetName.h"
#include "support/TestWorld.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace kestrov {
namespace {

// Types the text one character at a time, as keys that carry it.
void Type(QLineEdit& box, const QString& text)
{
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(&box, &press);
    }
}

TEST(NameEntry, KeptNamesHoldOnlyWhatASaveCanStore)
{
    struct Case { QString typed; QString kept; };
    const Case cases[] = {
        {QString::fromUtf8("Zoë ✓ 星"), QString::fromUtf8("Zoë  ")},
        {QStringLiteral("Ann\nBo\r\tCy"), QStringLiteral("AnnBoCy")},
        {QString::fromUtf8("\u200FRamos\u202E\u00AD"), QStringLiteral("Ramos")}, // direction and soft-hyphen marks
        {QString::fromUtf8("€ Café – “Ølstue”"), QString::fromUtf8("€ Café – “Ølstue”")},
        {QString::fromUtf8("🚀 Lark"), QStringLiteral(" Lark")},
        {QStringLiteral("  blanks stay  "), QStringLiteral("  blanks stay  ")},
        {QString(200, QLatin1Char('x')), QString(MaxNameLength, QLatin1Char('x'))},
        {QString(3, QChar(0x7F)) + QString(130, QLatin1Char('y')), QString(MaxNameLength, QLatin1Char('y'))},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeptName(c.typed), c.kept) << c.typed.toStdString();
}

TEST(NameEntry, ABoxShowsWhatIsKeptAsThePlayerTypesOrPastes)
{
    QLineEdit box;
    MakeNameEntry(&box);
    Type(box, QString::fromUtf8("Zoë ✓ 星"));
    EXPECT_EQ(box.text(), QString::fromUtf8("Zoë  "));
    box.insert(QString::fromUtf8("Kite\n\u200FTwo"));
    EXPECT_EQ(box.text(), QString::fromUtf8("Zoë  KiteTwo"));
    EXPECT_EQ(box.cursorPosition(), box.text().size());
    box.setCursorPosition(3);
    box.insert(QStringLiteral("\t!"));
    EXPECT_EQ(box.text(), QString::fromUtf8("Zoë!  KiteTwo"));
    EXPECT_EQ(box.cursorPosition(), 4);
    EXPECT_EQ(box.maxLength(), MaxNameLength);
}

// The ship-name prompt (the new-game screen and the lists' in-place editors
// are checked with their screens).
TEST(NameEntry, TheShipNamePromptKeepsWhatASaveHolds)
{
    auto g = test::MakeGame();
    g->GetName.txtName = QStringLiteral("Ship 2");
    frmGetName prompt(*g);
    ApplyScreenFrame(prompt, ScreenId::GetName);
    prompt.txtName()->clear();
    Type(*prompt.txtName(), QString::fromUtf8("Zoë ✓ 星"));
    EXPECT_EQ(prompt.txtName()->text(), QString::fromUtf8("Zoë  "));
    prompt.cmdOK_Click();
    EXPECT_EQ(g->GetName.txtName, QString::fromUtf8("Zoë  "));
}

} // namespace
} // namespace kestrov
