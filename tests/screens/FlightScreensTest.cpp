// The flight deck's screens: the space viewport and picture mirrors, and the
// ship-name prompt frmGetName.
#include "core/Game.h"
#include "core/screens/PictureButton.h"
#include "core/screens/ScreenHost.h"
#include "flight/screens/SpaceViewport.h"
#include "flight/screens/frmGetName.h"
#include "support/TestWorld.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace kestrov {
namespace {

// ---- Viewport ------------------------------------------------------------------

QImage Filled(int side, QRgb colour)
{
    // A side by side picture in 32-bit RGB, filled with one colour, used as the frame the viewport
    // draws.
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

TEST(SpaceViewport, SolidShowsTheFrameOneToOneAtTheCorner)
{
    auto g = test::MakeGame();
    g->Cockpit.scr = Filled(600, qRgb(200, 0, 0));
    g->Cockpit.ScrStretched = false;
    SpaceViewport view(*g);
    view.resize(700, 700);
    const QImage shown = view.grab().toImage();
    // Unstretched, the 600 by 600 frame is drawn one pixel to one from the top-left corner. Its
    // last pixel, 599,599, is red, and the rest of the 700 by 700 view, such as 650,650, is black.
    EXPECT_EQ(shown.pixel(599, 599), qRgb(200, 0, 0));
    EXPECT_EQ(shown.pixel(650, 650), qRgb(0, 0, 0));
}

TEST(SpaceViewport, StretchScalesTheZoomSquareOntoTheWholeViewport)
{
    auto g = test::MakeGame();
    // A 100-pixel frame is stretched onto 700 pixels, so each source pixel covers 7 by 7. The
    // green corner pixel, 99,99, covers 693 to 699 on both axes, and 692 still falls in blue
    // source pixel 98.
    QImage frame = Filled(100, qRgb(0, 0, 200));
    frame.setPixel(99, 99, qRgb(0, 200, 0));
    g->Cockpit.scr = frame;
    g->Cockpit.ScrStretched = true;
    SpaceViewport view(*g);
    view.resize(700, 700);
    const QImage shown = view.grab().toImage();
    EXPECT_EQ(shown.pixel(0, 0), qRgb(0, 0, 200));
    EXPECT_EQ(shown.pixel(699, 699), qRgb(0, 200, 0)); // the last source pixel fills the last 7 x 7
    EXPECT_EQ(shown.pixel(693, 693), qRgb(0, 200, 0));
    EXPECT_EQ(shown.pixel(692, 692), qRgb(0, 0, 200));
}

TEST(SpaceViewport, TargetRectFollowsTheMode)
{
    const QImage frame = Filled(500, 0);
    // Unstretched, the target is the frame's own size at the origin; stretched, it is the whole
    // widget.
    EXPECT_EQ(SpaceViewport::TargetRect(frame, false, QSize(768, 768)), QRect(0, 0, 500, 500));
    EXPECT_EQ(SpaceViewport::TargetRect(frame, true, QSize(768, 768)), QRect(0, 0, 768, 768));
}

TEST(PictureMirror, ShowsThePictureWhereItLives)
{
    QImage lscr = Filled(200, qRgb(0, 255, 0));
    std::uint64_t blits = 1;
    // The mirror gets the picture and a blit count through callbacks. Filling lscr after the first
    // grab shows in the next grab even though the count stays 1, so the picture is read at paint
    // time.
    PictureMirror mirror([&]() -> const QImage& { return lscr; }, [&] { return blits; });
    mirror.resize(200, 200);
    EXPECT_EQ(mirror.grab().toImage().pixel(10, 10), qRgb(0, 255, 0));
    lscr.fill(qRgb(0, 0, 9));
    EXPECT_EQ(mirror.grab().toImage().pixel(10, 10), qRgb(0, 0, 9));
}

// ---- frmGetName --------------------------------------------------------------------

struct Prompt {
    // The prompt's text, the default name and the ship picture are put in the game state before
    // the dialog is made, since the dialog reads them from there.
    std::unique_ptr<Game> g = test::MakeGame();
    Prompt()
    {
        g->GetName.lblPrompt = QStringLiteral("Enter a name for this Econo Trader 1100");
        g->GetName.txtName = QStringLiteral("Rocinante");
        g->GetName.imgShip = {QStringLiteral("ship1"), 1};
    }
};

TEST(frmGetName, ShowsThePromptWithTheNameSelected)
{
    Prompt p;
    frmGetName dialog(*p.g);
    ApplyScreenFrame(dialog, ScreenId::GetName);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("New Ship"));
    EXPECT_EQ(dialog.lblPrompt()->text(), QStringLiteral("Enter a name for this Econo Trader 1100"));
    EXPECT_EQ(dialog.txtName()->text(), QStringLiteral("Rocinante"));
    // The whole default name is selected on showing, so typing replaces it.
    EXPECT_EQ(dialog.txtName()->selectedText(), QStringLiteral("Rocinante"));
    EXPECT_FALSE(dialog.imgShip()->pixmap().isNull());
    // OK is the default button, so Enter in the dialog presses it.
    EXPECT_TRUE(dialog.cmdOK()->isDefault());
    dialog.close();
}

TEST(frmGetName, EveryWayOutKeepsWhatWasTyped)
{
    // Four ways out, including Escape and closing the window. Each hides the dialog and stores the
    // typed name in GetName.txtName, so no way out discards the edit.
    enum class Way { Ok, Enter, Esc, Close };
    for (Way way : {Way::Ok, Way::Enter, Way::Esc, Way::Close}) {
        Prompt p;
        frmGetName dialog(*p.g);
        ApplyScreenFrame(dialog, ScreenId::GetName);
        dialog.show();
        dialog.txtName()->setText(QStringLiteral("Nebula Queen"));
        switch (way) {
        case Way::Ok:
            dialog.cmdOK()->click();
            break;
        case Way::Enter:
        case Way::Esc: {
            QKeyEvent press(QEvent::KeyPress, way == Way::Enter ? Qt::Key_Return : Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&dialog, &press);
            break;
        }
        case Way::Close:
            dialog.close();
            break;
        }
        EXPECT_FALSE(dialog.isVisible()) << static_cast<int>(way);
        EXPECT_EQ(p.g->GetName.txtName, QStringLiteral("Nebula Queen")) << static_cast<int>(way);
    }
}

TEST(frmGetName, NamesHoldAtMost126Characters)
{
    Prompt p;
    frmGetName dialog(*p.g);
    ApplyScreenFrame(dialog, ScreenId::GetName);
    // 200 characters are typed and OK is taken by calling its handler directly; only the first 126
    // are stored.
    dialog.txtName()->setText(QString(200, QLatin1Char('z')));
    dialog.cmdOK_Click();
    EXPECT_EQ(p.g->GetName.txtName, QString(126, QLatin1Char('z')));
}

} // namespace
} // namespace kestrov
