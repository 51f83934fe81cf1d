/*
 * Builds a fixed-size, modal ship-stats dialog in the constructor and fills it each time the form
 * activates. The constructor lays out a title, ShipStatsRows pairs of caption and value labels,
 * and a close button from a few layout constants. Form_Activate takes a fresh sheet from the game
 * and copies its texts into those labels.
 */
#include "flight/screens/frmShipStats.h"

#include "core/screens/PictureButton.h"
#include "core/screens/ScreenStyle.h"
#include "flight/ShipStats.h"

#include <QLabel>

namespace kestrov {

namespace {

constexpr int RowTop = 44;
constexpr int RowStep = 16;
constexpr int ItemWidth = 110;
constexpr int ValueLeft = 124;
constexpr int ValueWidth = 300;
constexpr QRgb Silver = 0xFFC0C0C0; // RGB(192, 192, 192)

} // namespace

frmShipStats::frmShipStats(Game& g, QWidget* parent)
    : GameDialog(parent, Placement::Centred),
      g_(g)
{
    setWindowTitle(QStringLiteral("Ship Stats"));
    setModal(true);
    UseBlackScreen(this);
    setFont(ScreenFont(8.25));

    // The width is 124 + 300 + 12 = 436, and the title spans 420 pixels of it starting at x 8.
    const int width = ValueLeft + ValueWidth + 12;
    title_ = NewScreenLabel(this, QStringLiteral("Econo Trader 1100"), QRect(8, 8, width - 16, 30));
    title_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    title_->setFont(ScreenFont(15.75, true, true));
    // items_ and values_ hold 16 entries each, so ShipStatsRows must not exceed 16.
    for (int k = 0; k < ShipStatsRows; ++k) {
        // Each row is as tall as the step, so rows touch without overlapping: row 0 sits at 44 and
        // row 2 at 76.
        const int y = RowTop + k * RowStep;
        items_[k] = NewScreenLabel(this, QStringLiteral("info:"), QRect(8, y, ItemWidth, RowStep));
        items_[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        values_[k] = NewScreenLabel(this, QStringLiteral("<working>"), QRect(ValueLeft, y, ValueWidth, RowStep),
                                    QColor::fromRgb(Silver));
        values_[k]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        values_[k]->setFont(ScreenFont(8.25, true));
    }

    close_ = new PictureButton(PicClose, this);
    close_->setDefault(true);
    close_->setAutoDefault(true);
    connect(close_, &QPushButton::clicked, this, &QDialog::accept); // Esc rejects: closes too
    // The button sits 10 pixels below the bottom of the last row.
    const int buttonTop = RowTop + ShipStatsRows * RowStep + 10;
    // The button is right-aligned with a 12 pixel margin, measured from its sizeHint because no
    // layout manager sizes it.
    close_->move(width - close_->sizeHint().width() - 12, buttonTop);

    // The height leaves the same 12 pixel margin under the button.
    setFixedSize(width, buttonTop + close_->sizeHint().height() + 12);
}

void frmShipStats::Form_Activate()
{
    // The sheet is rebuilt on every activation, so the "<working>" placeholders show only until
    // the first activation.
    const ShipStatsSheet sheet = MakeShipStatsSheet(g_);
    title_->setText(sheet.Title);
    for (int k = 0; k < ShipStatsRows; ++k) {
        items_[k]->setText(sheet.Item[k]);
        values_[k]->setText(sheet.Value[k]);
    }
}

} // namespace kestrov
