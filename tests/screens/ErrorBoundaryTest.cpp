// The error boundary: an exception thrown by a tick or by a screen's handler
// ends the running game with one message, and the program runs on; an error
// while a game is being ended, or the same error again within a second,
// quits the program with one message.
#include "core/ErrorBoundary.h"
#include "core/Game.h"
#include "core/GameEnd.h"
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

    void ExpectTheProgramQuitWithOneMessage()
    {
        EXPECT_EQ(ui.quits, 1);
        ASSERT_EQ(ui.messages.size(), 1) << ui.messages.join(QStringLiteral(" | ")).toStdString();
        EXPECT_TRUE(ui.messages[0].startsWith(QString::fromLatin1(FatalErrorText))) << ui.messages[0].toStdString();
        EXPECT_TRUE(ui.messages[0].contains(QStringLiteral("broken index")));
        // The rest of the end still ran.
        EXPECT_EQ(g().GameStopped, 1);
        EXPECT_EQ(ui.screenOps.count(QStringLiteral("unload Cockpit")), 1);
        EXPECT_FALSE(g().Clock.GameEnding);
    }

    QTemporaryDir dir;
    std::unique_ptr<App> app;
    test::RecordingUi ui;
};

// An object whose every event handler throws.
class BrokenHandler : public QObject {
protected:
    bool event(QEvent*) override { throw TableIndexError("broken index"); }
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

// How an error meets the end of a game.
enum class EndingFault {
    AStepOfTheEndFails,             // the end was asked for by the pause dialog's exit
    AStepFailsAfterAnErrorInATick,  // the end was started by the boundary
    AHandlerFailsDuringTheEnd,      // an event served while a screen unloads throws
};

class ErrorsWhileTheGameEnds : public ErrorBoundary, public ::testing::WithParamInterface<EndingFault> {};

TEST_P(ErrorsWhileTheGameEnds, QuitTheProgramWithOneMessage)
{
    BrokenHandler broken;
    ui.onScreenOp = [&broken](const QString& op) {
        if (op != QStringLiteral("unload Nav"))
            return;
        if (GetParam() == EndingFault::AHandlerFailsDuringTheEnd) {
            QEvent event(QEvent::User);
            QCoreApplication::sendEvent(&broken, &event); // the application's dispatch catches it
        } else {
            throw TableIndexError("broken index");
        }
    };
    if (GetParam() == EndingFault::AStepFailsAfterAnErrorInATick) {
        g().CurShip = 999;
        app->driver().onTimer();
    } else {
        QTimer::singleShot(0, [this] { ReturnToMenu(g()); });
        QCoreApplication::processEvents();
    }
    ExpectTheProgramQuitWithOneMessage();
}

INSTANTIATE_TEST_SUITE_P(Faults, ErrorsWhileTheGameEnds,
                         ::testing::Values(EndingFault::AStepOfTheEndFails, EndingFault::AStepFailsAfterAnErrorInATick,
                                           EndingFault::AHandlerFailsDuringTheEnd),
                         [](const ::testing::TestParamInfo<EndingFault>& info) {
                             switch (info.param) {
                             case EndingFault::AStepOfTheEndFails: return "AStepOfTheEndFails";
                             case EndingFault::AStepFailsAfterAnErrorInATick: return "AStepFailsAfterAnErrorInATick";
                             case EndingFault::AHandlerFailsDuringTheEnd: return "AHandlerFailsDuringTheEnd";
                             }
                             return "";
                         });

// Two errors, one after the other, each with a game to end: the second
// quits the program only when it is the first again within a second.
struct SecondError {
    const char* name;
    const char* second;
    double secondsLater;
    bool quits;
};

class TwoErrors : public ::testing::TestWithParam<SecondError> {};

TEST_P(TwoErrors, QuitOnlyWhenTheSameOneRepeatsWithinASecond)
{
    const SecondError c = GetParam();
    auto game = std::make_unique<Game>();
    test::RecordingUi ui;
    game->setUi(&ui);
    const TableIndexError first("broken index");
    const TableIndexError second(c.second);
    game->GameStopped = 0;
    EndGameAfterError(*game, "a test", &first);
    EXPECT_EQ(game->GameStopped, 1);
    game->GameStopped = 0; // the next game
    ui.now += c.secondsLater / 86400.0;
    EndGameAfterError(*game, "a test", &second);
    EXPECT_EQ(game->GameStopped, c.quits ? 0 : 1); // quitting leaves the game as it was
    EXPECT_EQ(ui.quits, c.quits ? 1 : 0);
    ASSERT_EQ(ui.messages.size(), 2);
    EXPECT_TRUE(ui.messages[0].startsWith(QString::fromLatin1(InternalErrorText)));
    EXPECT_TRUE(ui.messages[1].startsWith(QString::fromLatin1(c.quits ? FatalErrorText : InternalErrorText)));
    EXPECT_TRUE(ui.messages[1].contains(QString::fromLatin1(c.second)));
    game->setUi(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, TwoErrors,
                         ::testing::Values(SecondError{"TheSameHalfASecondLater", "broken index", 0.5, true},
                                           SecondError{"TheSameASecondAndAHalfLater", "broken index", 1.5, false},
                                           SecondError{"AnotherHalfASecondLater", "another broken index", 0.5, false}),
                         [](const ::testing::TestParamInfo<SecondError>& info) { return info.param.name; });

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
