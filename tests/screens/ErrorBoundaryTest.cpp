// The error boundary: an exception thrown by a tick or by a screen's handler
// ends the running game with one message, and the program runs on.
#include "core/ErrorBoundary.h"
#include "core/Game.h"
#include "core/SoundFakeMixer.h"
#include "core/Table.h"
#include "core/screens/App.h"
#include "core/screens/GameApplication.h"
#include "core/screens/GameDriver.h"
#include "core/screens/ScreenHost.h"
#include "support/RecordingUi.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace kestrov {
namespace {

class ErrorBoundary : public ::testing::Test {
protected:
    void SetUp() override
    {
        app = std::make_unique<App>(std::make_unique<test::FakeMixer>());
        g().AppFolder = dir.path() + QLatin1Char('/');
        g().FirstShipName = QStringLiteral("Pelican");
        ASSERT_TRUE(app->driver().startGame());
        g().setUi(&ui); // the player's answers, recorded
    }
    void TearDown() override
    {
        app.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    Game& g() { return app->game(); }

    void ExpectTheGameEndedWithOneMessage()
    {
        EXPECT_EQ(g().GameStopped, 1);
        EXPECT_EQ(ui.screenOps.count(QStringLiteral("menu")), 1);
        ASSERT_EQ(ui.messages.size(), 1);
        EXPECT_TRUE(ui.messages[0].startsWith(QString::fromLatin1(InternalErrorText))) << ui.messages[0].toStdString();
        EXPECT_TRUE(ui.messages[0].contains(QStringLiteral("broken index")));
    }

    QTemporaryDir dir;
    std::unique_ptr<App> app;
    test::RecordingUi ui;
};

TEST_F(ErrorBoundary, AnErrorInATickEndsTheGameToTheMenu)
{
    g().CurShip = 999; // no slot of the ship table: the tick's first look at it throws
    app->driver().onTimer(); // returns: the driver caught it
    EXPECT_EQ(g().GameStopped, 1);
    EXPECT_EQ(ui.screenOps.count(QStringLiteral("menu")), 1);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].startsWith(QString::fromLatin1(InternalErrorText)));
    EXPECT_FALSE(app->driver().running());
    EXPECT_FALSE(g().Clock.TickInProgress);
}

TEST_F(ErrorBoundary, AnErrorInAScreenHandlerEndsTheGameAndTheProgramRunsOn)
{
    ASSERT_NE(dynamic_cast<GameApplication*>(QCoreApplication::instance()), nullptr);
    bool ran = false;
    QTimer::singleShot(0, [&ran] {
        ran = true;
        throw TableIndexError("broken index");
    });
    QCoreApplication::processEvents();
    ASSERT_TRUE(ran);
    ExpectTheGameEndedWithOneMessage();

    // The program goes on: events are still served.
    bool later = false;
    QTimer::singleShot(0, [&later] { later = true; });
    QCoreApplication::processEvents();
    EXPECT_TRUE(later);
}

TEST(ErrorReports, AnErrorWithNoGameRunningIsReportedOnce)
{
    auto game = std::make_unique<Game>();
    test::RecordingUi ui;
    game->setUi(&ui);
    game->GameStopped = 1; // at the menu
    const TableIndexError error("broken index");
    EndGameAfterError(*game, "a test", &error);
    EXPECT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.screenOps.isEmpty()); // no game to end
    game->setUi(nullptr);
}

} // namespace
} // namespace kestrov
