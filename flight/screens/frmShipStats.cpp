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

QLabel* MakeLabel(QWidget* parent, const QString& text, QRgb colour, Qt::Alignment align)
{
    QLabel* label = NewScreenLabel(parent, text, QColor::fromRgb(colour));
    label->setAlignment(align | Qt::AlignVCenter);
    return label;
}

QFont Arial(double points, bool bold = false, bool italic = false)
{
    return ScreenFont(points, bold, italic);
}

} // namespace

frmShipStats::frmShipStats(Game& g, QWidget* parent)
    : QDialog(parent, FixedDialogFlags | Qt::Tool),
      g_(g)
{
    setWindowTitle(QStringLiteral("Ship Stats"));
    setModal(true);
    UseBlackScreen(this);
    setFont(Arial(8.25));

    const int width = ValueLeft + ValueWidth + 12;
    title_ = MakeLabel(this, QStringLiteral("Econo Trader 1100"), 0xFFFFFFFF, Qt::AlignRight);
    title_->setFont(Arial(15.75, true, true));
    title_->setGeometry(8, 8, width - 16, 30);
    for (int k = 0; k < ShipStatsRows; ++k) {
        const int y = RowTop + k * RowStep;
        items_[k] = MakeLabel(this, QStringLiteral("info:"), 0xFFFFFFFF, Qt::AlignRight);
        items_[k]->setGeometry(8, y, ItemWidth, RowStep);
        values_[k] = MakeLabel(this, QStringLiteral("<working>"), Silver, Qt::AlignLeft);
        values_[k]->setFont(Arial(8.25, true));
        values_[k]->setGeometry(ValueLeft, y, ValueWidth, RowStep);
    }

    close_ = new PictureButton(PicClose, this);
    close_->setDefault(true);
    close_->setAutoDefault(true);
    connect(close_, &QPushButton::clicked, this, &QDialog::accept); // Esc rejects: closes too
    const int buttonTop = RowTop + ShipStatsRows * RowStep + 10;
    close_->move(width - close_->sizeHint().width() - 12, buttonTop);

    setFixedSize(width, buttonTop + close_->sizeHint().height() + 12);
}

void frmShipStats::Form_Activate()
{
    const ShipStatsSheet sheet = MakeShipStatsSheet(g_);
    title_->setText(sheet.Title);
    for (int k = 0; k < ShipStatsRows; ++k) {
        items_[k]->setText(sheet.Item[k]);
        values_[k]->setText(sheet.Value[k]);
    }
}

void frmShipStats::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!activated_) {
        activated_ = true;
        CentreOnScreen(this);
        Form_Activate();
    }
}

} // namespace kestrov
