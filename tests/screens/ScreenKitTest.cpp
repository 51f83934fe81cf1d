// The screen kit: a registry picture on a label, a button or a list row, and
// the dialog activated once when it is first shown.
#include "core/screens/ScreenKit.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QShowEvent>

#include <gtest/gtest.h>

using namespace kestrov;

namespace {

// Index 1 is taken to be the only picture in the list: the cases below treat index 0 as before the
// first picture and index 2 as past the last.
const PictureRef Shown{QStringLiteral("imgMin"), 1}; // 18 x 18

} // namespace

TEST(ScreenKitPictures, AReferenceShowsItsPictureAndNoPictureClearsTheLabel)
{
    QLabel label;
    // Showing the picture on a label, making its pixmap and making its icon must all find the same
    // registry picture.
    ShowPicture(label, Shown);
    EXPECT_EQ(label.pixmap().size(), QSize(18, 18));
    EXPECT_EQ(PicturePixmap(Shown).size(), QSize(18, 18));
    EXPECT_FALSE(PictureIcon(Shown).isNull());

    const PictureRef none[] = {
        PictureRef{},                                 // the empty reference
        PictureRef{QStringLiteral("imgMin"), 0},      // before the first picture
        PictureRef{QStringLiteral("imgMin"), 2},      // past the last
        PictureRef{QStringLiteral("noSuchList"), 1},  // a list the registry lacks
    };
    for (const PictureRef& ref : none) {
        SCOPED_TRACE(ref.list.toStdString() + " " + std::to_string(ref.index));
        // The valid picture is shown first in each round, so an empty label afterwards proves the
        // bad reference cleared it rather than leaving it untouched.
        ShowPicture(label, Shown);
        ShowPicture(label, ref);
        EXPECT_TRUE(label.pixmap().isNull());
        EXPECT_TRUE(PicturePixmap(ref).isNull());
        EXPECT_TRUE(PictureIcon(ref).isNull());
        // The overload taking the list and index separately must not bring a picture back for the
        // same bad reference.
        ShowPicture(label, ref.list, ref.index);
        EXPECT_TRUE(label.pixmap().isNull());
    }
}

TEST(ScreenKitPictures, APictureWiderThanItsPlaceIsShrunkKeepingItsProportions)
{
    QLabel label;
    // Only the width decides: 9 / 18 halves both sides, 18 x 18 becomes 9 x 9, and the 40 of
    // height plays no part.
    ShowPicture(label, Shown, QSize(9, 40));
    EXPECT_EQ(label.pixmap().size(), QSize(9, 9));
    // A place lower than the picture, 10 against 18, still leaves it unscaled, since the width
    // fits.
    ShowPicture(label, Shown, QSize(18, 10)); // as wide as its place: as drawn
    EXPECT_EQ(label.pixmap().size(), QSize(18, 18));
}

namespace {

// Counts Form_Activate runs and records where the dialog stood at that moment, so the test sees
// both when activation happens and the placement made before it.
class CountingDialog : public GameDialog {
public:
    explicit CountingDialog(Placement placement) : GameDialog(nullptr, placement) {}
    int activations = 0;
    QRect frameAtActivation;
    QPoint placeAtActivation;

protected:
    // The frame and position are read inside the activation, so any centring the base dialog does
    // must already be applied by then.
    void Form_Activate() override
    {
        ++activations;
        frameAtActivation = frameGeometry();
        placeAtActivation = pos();
    }
};

} // namespace

TEST(ScreenKitDialog, TheFirstShowingActivatesTheDialogOnceCentredWhenAsked)
{
    for (const auto placement : {GameDialog::Placement::AsMade, GameDialog::Placement::Centred}) {
        CountingDialog dialog(placement);
        dialog.setFixedSize(200, 100);
        // A place away from the screen's centre, so the AsMade case can show the place was kept
        // and the Centred case that it was replaced.
        dialog.move(3, 4);
        EXPECT_EQ(dialog.activations, 0);
        dialog.show();
        EXPECT_EQ(dialog.activations, 1);
        const QRect frame = dialog.frameAtActivation;
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // Example: a 1024 x 768 screen at (0, 0) with a 200 x 100 frame gives ((1024 - 200) / 2,
        // (768 - 100) / 2) = (412, 334), the divisions rounding down.
        const QPoint centred(screen.x() + (screen.width() - frame.width()) / 2,
                             screen.y() + (screen.height() - frame.height()) / 2);
        if (placement == GameDialog::Placement::Centred)
            EXPECT_EQ(frame.topLeft(), centred);
        else
            EXPECT_EQ(dialog.placeAtActivation, QPoint(3, 4));
        // Hiding and showing again must not activate the dialog a second time, so the count stays
        // at one.
        dialog.hide();
        dialog.show();
        EXPECT_EQ(dialog.activations, 1);
        dialog.hide();
    }
}
