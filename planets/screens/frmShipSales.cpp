/*
 * Builds the shipyard window at fixed design positions and mirrors g.ShipSales into it. The
 * constructor lays out the name, the picture, eight caption/value rows, an icon button per model
 * with its caption, the trade-in box and Buy, Cancel and Sell, then calls LoadShipSales and
 * syncFromState. Each handler calls one rule on the game (ShowShipModel, SetTradeIn, BuyShip,
 * SellShip, ShipSalesActivated) and then redraws from state. A successful buy or sale ends the
 * dialog as Accepted instead; Cancel, Esc and the close box end it as Rejected.
 */
#include "planets/screens/frmShipSales.h"

#include "core/Game.h"
#include "core/ShipSprites.h"
#include "core/screens/PictureButton.h"
#include "core/screens/ScreenKit.h"
#include "core/screens/ScreenStyle.h"
#include "planets/ShipSales.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>

namespace kestrov {

namespace {

// The client area (7290 x 6075 twips) and the design places in pixels.
constexpr QSize ClientSize{486, 405};
constexpr QRect LblShipNameAt{12, 8, 320, 30};
// The picture stands beside the short rows; the cost, fuel and weapon rows
// above it run the whole width.
constexpr QRect ImgShipAt{350, 108, 128, 96};
// The first three rows (cost, fuel tank size, standard weapons) use WideValueWidth and end at
// 130+348 = 478. The rest keep ValueColumn's 214 and end at 344, short of the picture at x 350.
constexpr int WideRows = 3;
constexpr int RowTop = 44;
constexpr int RowStep = 20;
constexpr QRect CaptionColumn{8, 0, 116, 18};
constexpr QRect ValueColumn{130, 0, 214, 18};
constexpr int WideValueWidth = 348;
constexpr int ModelButtonTop = 214;
constexpr int ModelButtonLeft = 14;
constexpr int ModelButtonStep = 94;
constexpr QSize ModelButtonSize{44, 44};
constexpr QRect ChkTradeInAt{12, 290, 466, 20};
constexpr QPoint CmdBuyAt{306, 320};
constexpr QPoint CmdCancelAt{396, 320};
constexpr QPoint CmdSellAt{12, 354};
constexpr QRect LblSellPriceAt{100, 354, 380, 28};
constexpr QRect LblCashAt{12, 386, 300, 16};

const QColor LightGrey(192, 192, 192);

// Indexed by row, like lblShipNFO_ and st.lblShipNFO; ShipInfoRows must not exceed the 8 slots of
// lblShipNFO_.
const char* const RowCaptions[ShipInfoRows] = {"Cost:", "Fuel Tank Size:", "Standard Weapons:", "Hull Strength:",
                                               "Cargo Space:", "Mass (kg):", "Engine Type:", "Fuel Capacity:"};
// Caption m sits under the button that calls ShowShipModel(g, m) and shows ShipSpriteList(m), so
// this order must match both. ShipModelsForSale must not exceed the 5 slots of cmdShipType_.
const char* const ModelNames[ShipModelsForSale] = {"Econo Trader 1100", "SK-111 Star Killer", "Elite Trader 2100",
                                                  "Elite Trader 2200", "Carrier"};

// The models' captions under their buttons: each as wide as a button's
// share of the row, less a gap.
constexpr int ModelCaptionWidth = ModelButtonStep - 4;
constexpr int ModelCaptionHeight = 18;

// The screen's font, or a little smaller where the longest model name would
// not fit its caption on one line.
QFont ModelCaptionFont()
{
    // Tries 8.25, 8.0, 7.75 and so on down to 6.75 points, returning the first size at which every
    // model name fits in 90 pixels. 6.5 itself is never tested; if nothing fits, the loop falls
    // through to it.
    constexpr double Largest = 8.25, Smallest = 6.5, Step = 0.25;
    for (double points = Largest; points > Smallest; points -= Step) {
        const QFont font = ScreenFont(points);
        const QFontMetrics metrics(font);
        int widest = 0;
        for (const char* name : ModelNames)
            widest = std::max(widest, metrics.horizontalAdvance(QString::fromLatin1(name)));
        if (widest <= ModelCaptionWidth)
            return font;
    }
    return ScreenFont(Smallest);
}

} // namespace

frmShipSales::frmShipSales(Game& g, QWidget* parent)
    : GameDialog(parent, Placement::Centred),
      g_(g)
{
    setWindowTitle(QStringLiteral("Ship Sales"));
    setModal(true);
    UseBlackScreen(this);
    setFixedSize(ClientSize);

    lblShipName_ = NewScreenLabel(this, QString(), LblShipNameAt);
    lblShipName_->setFont(ScreenFont(16, true, true));

    imgShip_ = new QLabel(this);
    imgShip_->setGeometry(ImgShipAt);

    for (int i = 0; i < ShipInfoRows; ++i) {
        // Row i sits at RowTop + i*RowStep; row 3, hull strength, is at 44+60 = 104.
        const int y = RowTop + i * RowStep;
        QLabel* caption = NewScreenLabel(this, QString::fromLatin1(RowCaptions[i]), CaptionColumn.translated(0, y));
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QRect value = ValueColumn.translated(0, y);
        if (i < WideRows)
            value.setWidth(WideValueWidth);
        lblShipNFO_[i] = NewScreenLabel(this, QString(), value, LightGrey);
    }

    const QFont captionFont = ModelCaptionFont();
    for (int m = 0; m < ShipModelsForSale; ++m) {
        auto* button = new QPushButton(this);
        const int x = ModelButtonLeft + m * ModelButtonStep;
        // Centres the 44-pixel button in its 94-pixel share less 8. For model 0, x is 14 and the
        // button's left is 14 + (94-8-44)/2 = 35.
        const int buttonLeft = x + (ModelButtonStep - 8 - ModelButtonSize.width()) / 2;
        button->setGeometry(buttonLeft, ModelButtonTop, ModelButtonSize.width(), ModelButtonSize.height());
        button->setIcon(PictureIcon(ShipSpriteList(m), 1));
        button->setIconSize(QSize(32, 32));
        // Keeps Enter on Buy, the default button, while a model button has focus.
        button->setAutoDefault(false);
        button->setCursor(Qt::PointingHandCursor);
        button->setStyleSheet(QStringLiteral("QPushButton { background: #101420; border: 1px solid #505868; }"
                                             "QPushButton:pressed { background: #202840; }"));
        // m is captured by value, so each button passes its own index.
        connect(button, &QPushButton::clicked, this, [this, m] { cmdShipType_Click(m); });
        cmdShipType_[m] = button;
        // The caption: one line, centred under its button.
        const int captionLeft = buttonLeft + ModelButtonSize.width() / 2 - ModelCaptionWidth / 2;
        QLabel* name = NewScreenLabel(this, QString::fromLatin1(ModelNames[m]),
                                      QRect(captionLeft, ModelButtonTop + ModelButtonSize.height() + 2,
                                            ModelCaptionWidth, ModelCaptionHeight));
        name->setFont(captionFont);
        name->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        // The captions are kept in no member, so each gets a findable name: lblModel0, lblModel1
        // and so on.
        name->setObjectName(QStringLiteral("lblModel%1").arg(m));
    }

    chkTradeIn_ = NewCheckBox(this);
    chkTradeIn_->setGeometry(ChkTradeInAt);
    // clicked fires only on user action, not on setChecked, so syncFromState setting the box never
    // calls SetTradeIn back.
    connect(chkTradeIn_, &QCheckBox::clicked, this, &frmShipSales::chkTradeIn_Click);

    cmdBuy_ = new PictureButton(PicBuy, this);
    cmdBuy_->move(CmdBuyAt);
    cmdBuy_->setDefault(true);
    connect(cmdBuy_, &QPushButton::clicked, this, &frmShipSales::cmdBuy_Click);

    cmdCancel_ = new PictureButton(PicCancel, this);
    cmdCancel_->move(CmdCancelAt);
    connect(cmdCancel_, &QPushButton::clicked, this, &frmShipSales::cmdCancel_Click);

    cmdSellShip_ = new PictureButton(QStringLiteral("shipSalesSell"), 1, this);
    cmdSellShip_->move(CmdSellAt);
    cmdSellShip_->setAutoDefault(false);
    connect(cmdSellShip_, &QPushButton::clicked, this, &frmShipSales::cmdSellShip_Click);

    lblSellPrice_ = NewScreenLabel(this, QString(), LblSellPriceAt);
    lblSellPrice_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lblSellPrice_->setWordWrap(true);
    lblCash_ = NewScreenLabel(this, QString(), LblCashAt, LightGrey);

    // Form_Load: the flown ship's values and the two offers.
    LoadShipSales(g_);
    syncFromState();
}

void frmShipSales::syncFromState()
{
    const ShipSalesState& st = g_.ShipSales;
    lblShipName_->setText(st.lblShipName);
    for (int i = 0; i < ShipInfoRows; ++i)
        lblShipNFO_[i]->setText(st.lblShipNFO[i]);
    ShowPicture(*imgShip_, st.imgShip);
    {
        // The box's signals are suppressed while the state's value is written into it.
        const QSignalBlocker block(chkTradeIn_);
        chkTradeIn_->setChecked(st.chkTradeIn);
    }
    chkTradeIn_->setText(st.chkTradeInCaption);
    lblSellPrice_->setText(st.lblSellPrice);
    lblCash_->setText(st.lblCash);
}

// ShipSalesActivated updates g.ShipSales when the window becomes active again, before the labels
// are redrawn from it.
void frmShipSales::Form_Activate()
{
    ShipSalesActivated(g_);
    syncFromState();
}

void frmShipSales::cmdShipType_Click(int index)
{
    ShowShipModel(g_, index);
    syncFromState();
}

void frmShipSales::chkTradeIn_Click()
{
    // The box has already toggled when clicked fires, so isChecked is the new value. The redraw
    // then shows what the state holds, which may reset the tick.
    SetTradeIn(g_, chkTradeIn_->isChecked());
    syncFromState();
}

void frmShipSales::cmdBuy_Click()
{
    // BuyShip's result picks the path. True ends the dialog as Accepted; false leaves it open and
    // redraws whatever the rules wrote after the refused purchase.
    if (BuyShip(g_))
        done(QDialog::Accepted);
    else
        syncFromState();
}

void frmShipSales::cmdSellShip_Click()
{
    if (SellShip(g_))
        done(QDialog::Accepted);
    else
        syncFromState();
}

void frmShipSales::cmdCancel_Click()
{
    done(QDialog::Rejected);
}

// Esc and the close box come here, and going through cmdCancel_Click gives them the same Rejected
// result.
void frmShipSales::reject()
{
    cmdCancel_Click();
}

} // namespace kestrov
