#pragma once
// Games as the game start makes them, each over a laid-out cockpit with the
// recording UI and one folder for their saved games, and a crafted world
// written there as a saved game and started as the load dialog starts it.
// The recording UI is detached from every game at the end of the test.
#include "core/CockpitLayout.h"
#include "core/Game.h"
#include "core/GameStart.h"
#include "core/SaveGame.h"
#include "support/RecordingUi.h"
#include "support/TestWorld.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace kestrov::test {

class StartedGames : public testing::Test {
protected:
    void TearDown() override
    {
        for (auto& g : games)
            g->setUi(nullptr);
    }

    // A new game, as the new-game screen starts it.
    Game& StartNewGame(std::uint32_t seed)
    {
        games.push_back(MakeGame(seed));
        Game& g = *games.back();
        g.setUi(&ui);
        g.AppFolder = dir.path() + '/';
        LayoutCockpit(g);
        EXPECT_TRUE(StartGame(g));
        return g;
    }

    // Writes the world, as it is, into the folder as the saved game file.
    void WriteSavedGame(const Game& world, const QString& file)
    {
        QFile out(dir.path() + '/' + file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(out.write(EncodeSavedGame(world)), EncodeSavedGame(world).size());
    }

    // The game started again from the saved game file of the folder, as
    // the load dialog starts it; whether the game start took the file (else
    // its message is the last of ui.messages).
    bool StartSavedGame(Game& g, const QString& file)
    {
        g.LoadFileName = file;
        g.LoadRequested = True16;
        return StartGame(g);
    }

    QTemporaryDir dir;
    RecordingUi ui;
    std::vector<std::unique_ptr<Game>> games;
};

} // namespace kestrov::test
