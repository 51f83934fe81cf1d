#include "core/Purse.h"

#include "core/Game.h"
#include "core/Numbers.h"
#include "support/RecordingUi.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

using namespace kestrov;

namespace {

struct PurseWorld {
    std::unique_ptr<Game> g = test::MakeGame();
    test::RecordingUi ui;
    explicit PurseWorld(Currency cash)
    {
        g->setUi(&ui);
        g->Cash = cash;
    }
    ~PurseWorld() { g->setUi(nullptr); }
    PurseWorld(const PurseWorld&) = delete;
    PurseWorld& operator=(const PurseWorld&) = delete;
};

const Currency Price(300);
const Currency OneUnder = Price - Currency::fromRaw(1);
const Currency OneOver = Price + Currency::fromRaw(1);

} // namespace

// Cash one unit under, at and over the price: pay-or-refuse pays when the
// cash equals the price, the strict test keeps it; a refusal shows its text
// once and leaves the cash and the cockpit's label as they were.
TEST(Purse, PaysOrRefusesAtTheEdgeOfTheCash)
{
    struct Case {
        Currency cash;
        bool paysOrRefuses;
        bool paysFromSurplus;
    };
    for (const Case& c : {Case{OneUnder, false, false}, Case{Price, true, false}, Case{OneOver, true, true}}) {
        {
            PurseWorld w(c.cash);
            EXPECT_EQ(PayOrRefuse(*w.g, Price, QStringLiteral("Too dear.")), c.paysOrRefuses) << c.cash.raw();
            EXPECT_EQ(w.g->Cash, c.paysOrRefuses ? c.cash - Price : c.cash);
            EXPECT_EQ(w.ui.messages, c.paysOrRefuses ? QStringList() : QStringList{QStringLiteral("Too dear.")});
            const QString shown = c.paysOrRefuses ? FormatMoney(c.cash - Price) : QStringLiteral("$0");
            EXPECT_EQ(w.g->Cockpit.lblCash, shown);
        }
        {
            PurseWorld w(c.cash);
            EXPECT_EQ(PayFromSurplus(*w.g, Price), c.paysFromSurplus) << c.cash.raw();
            EXPECT_EQ(w.g->Cash, c.paysFromSurplus ? c.cash - Price : c.cash);
            EXPECT_TRUE(w.ui.messages.isEmpty());
        }
    }
}

// The casino shows only its own cash line: a trade center already open this
// landing keeps the amount it showed.
TEST(Purse, TheCasinosChangesLeaveTheCashLabels)
{
    PurseWorld w(Currency(100));
    Pay(*w.g, Currency(10));
    ChangeCashUnshown(*w.g, -Currency(5));
    ChangeCashUnshown(*w.g, Currency(2000));
    EXPECT_EQ(w.g->Cash, Currency(2085));
    EXPECT_EQ(w.g->Cockpit.lblCash, "$90.00");
    EXPECT_EQ(w.g->TradeCenter.lblCash, "$90.00");
}
