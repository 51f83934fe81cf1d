// The gauge captions of the cockpit: each stands in its own row beside its
// gauge, its letters and access-key underline clear of the captions above
// and below.
#include "flight/screens/frmMain.h"

#include "core/CockpitDesign.h"
#include "core/CockpitLayout.h"
#include "core/Game.h"
#include "core/screens/ScreenHost.h"
#include "support/GameFontsInstalled.h"
#include "support/RecordingUi.h"
#include "support/TestWorld.h"

#include <QImage>
#include <QLabel>
#include <gtest/gtest.h>

#include <memory>

namespace kestrov {
namespace {

// The first and last rows of the picture holding a lit pixel (-1 when none).
std::pair<int, int> InkedRows(const QImage& pic)
{
    int first = -1, last = -1;
    for (int y = 0; y < pic.height(); ++y)
        for (int x = 0; x < pic.width(); ++x)
            if (qGray(pic.pixel(x, y)) > 60) {
                if (first < 0)
                    first = y;
                last = y;
            }
    return {first, last};
}

TEST(CockpitCaptions, EachGaugeCaptionKeepsToItsOwnRow)
{
    KESTROV_REQUIRE_GAME_FONTS();
    test::RecordingUi ui;
    ui.display = DisplayInfo{24, 1024, 768};
    auto g = test::MakeGame();
    g->setUi(&ui);
    g->Ships.redim(1);
    g->CurShip = 0;
    LayoutCockpit(*g);
    {
        frmMain cockpit(*g);
        ApplyScreenFrame(cockpit, ScreenId::Cockpit);
        cockpit.resize(1024, 768);
        auto* panel = cockpit.findChild<QWidget*>(QStringLiteral("picGTS"));
        ASSERT_NE(panel, nullptr);
        using D = CockpitDesign;
        struct Row {
            const char* name;
            QRect place;
        };
        for (const Row& row : {Row{"Label1", D::Label1}, Row{"Label3", D::Label3}, Row{"Label2", D::Label2},
                               Row{"Label7", D::Label7}}) {
            auto* label = cockpit.findChild<QLabel*>(QString::fromLatin1(row.name));
            ASSERT_NE(label, nullptr) << row.name;
            ASSERT_EQ(label->geometry(), row.place) << row.name;
            // The caption alone on the black panel, its whole label box.
            for (QLabel* other : panel->findChildren<QLabel*>())
                other->setVisible(other == label);
            const QImage shot = panel->grab(row.place).toImage();
            const auto [first, last] = InkedRows(shot);
            // Row 0 stays free (it parts the caption from the one above); the
            // letters, descenders and underline end within the pitch, where
            // the next caption's free row begins.
            EXPECT_GE(first, 1) << row.name;
            EXPECT_LE(last, D::GaugeCaptionPitch - 1) << row.name;
        }
        // The captions stand the pitch apart, as the gauges do.
        EXPECT_EQ(D::Label3.top() - D::Label1.top(), D::GaugeCaptionPitch);
        EXPECT_EQ(D::Label2.top() - D::Label3.top(), D::GaugeCaptionPitch);
        EXPECT_EQ(D::Label7.top() - D::Label2.top(), D::GaugeCaptionPitch);
    }
    g->setUi(nullptr);
}

} // namespace
} // namespace kestrov
