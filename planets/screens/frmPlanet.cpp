#include "planets/screens/frmPlanet.h"

#include "core/Game.h"
#include "core/screens/PictureButton.h"
#include "core/screens/ScreenKit.h"
#include "core/screens/ScreenStyle.h"
#include "planets/PlanetScreen.h"

#include <QMouseEvent>

namespace kestrov {

namespace {

// Design places in pixels (the design's twips / 15).
constexpr QSize PanelSize{527, 363};
constexpr int PanelBottomGap = 18;
constexpr int BackdropOverlap = 250;
constexpr QRect PlanetPicture{15, 10, 50, 49};
constexpr QRect PlanetCaption{75, 14, 340, 30};
constexpr QPoint LaunchAt{422, 16};
constexpr QSize FrontSize{171, 50};
constexpr int FrontColumns[3] = {7, 178, 349};
constexpr int FrontRows[5] = {68, 124, 179, 235, 291};
constexpr QRect StoreNameInFront{3, 2, 164, 15};

void SetColours(QWidget* w, const QColor& background, const QColor& text)
{
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, background);
    pal.setColor(QPalette::WindowText, text);
    w->setPalette(pal);
}

} // namespace

StoreFrontBox::StoreFrontBox(QWidget* parent) : ClickLabel(parent)
{
    setFixedSize(FrontSize);
    lblStoreName_ = new QLabel(this);
    lblStoreName_->setGeometry(StoreNameInFront);
    lblStoreName_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblStoreName_->setFont(ScreenFont(8.25, true));
    QPalette pal = lblStoreName_->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    lblStoreName_->setPalette(pal);
    // A click on the name is a click on the front.
    lblStoreName_->setAttribute(Qt::WA_TransparentForMouseEvents);
}

frmPlanet::frmPlanet(Game& g)
    : GameDialog(nullptr), g_(g)
{
    setWindowTitle(QStringLiteral("Kestrovan"));
    SetColours(this, QColor(0, 64, 0), Qt::white);

    Image1_ = new QLabel(this);
    Image1_->setScaledContents(true);
    Image1_->setPixmap(PicturePixmap(QStringLiteral("planetBackdrop"), 1));

    Picture1_ = new QWidget(this);
    Picture1_->resize(PanelSize);
    SetColours(Picture1_, Qt::black, Qt::white);

    imgplanet_ = new QLabel(Picture1_);
    imgplanet_->setGeometry(PlanetPicture);
    imgplanet_->setScaledContents(true);

    lblPlanet_ = new QLabel(Picture1_);
    lblPlanet_->setGeometry(PlanetCaption);
    lblPlanet_->setFont(ScreenFont(18, true));
    lblPlanet_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    cmdLaunch_ = new PictureButton(QStringLiteral("planetLaunch"), 1, Picture1_);
    cmdLaunch_->move(LaunchAt);
    // Only a click and Esc launch: the screen's row keeps the button off the
    // keyboard, so Space (the fire key) and Enter do not press it.
    connect(cmdLaunch_, &QPushButton::clicked, this, &frmPlanet::cmdLaunch_Click);

    for (int i = 0; i < StoresPerPlanet; ++i) {
        auto* front = new StoreFrontBox(Picture1_);
        front->move(FrontColumns[i % 3], FrontRows[i / 3]);
        connect(front, &StoreFrontBox::clicked, this, [this, i] { picStoreFront_Click(i); });
        picStoreFront_[i] = front;
    }

    Form_Load();
}

void frmPlanet::layOut(QSize display)
{
    Picture1_->move(display.width() / 2 - PanelSize.width() / 2,
                    display.height() - PanelSize.height() - PanelBottomGap);
    Image1_->setGeometry(0, 0, display.width(), display.height() - PanelSize.height() + BackdropOverlap);
    Picture1_->raise();
}

void frmPlanet::Form_Load()
{
    const QRect display = FillScreen(this);
    layOut(display.size());

    // What the landing left for this screen.
    LoadPlanetScreen(g_);
    const PlanetScreenState& s = g_.PlanetScreen;
    lblPlanet_->setText(s.lblPlanet);
    ShowPicture(*imgplanet_, s.imgplanet);
    for (int i = 0; i < StoresPerPlanet; ++i) {
        const StoreFrontView& view = s.Fronts[i];
        StoreFrontBox* front = picStoreFront_[i];
        front->setPixmap(PicturePixmap(QStringLiteral("frmPlanet.ImageList1"), view.Picture));
        front->lblStoreName()->setText(view.Name);
        front->setToolTip(view.ToolTip);
        front->lblStoreName()->setToolTip(view.ToolTip);
    }
}

void frmPlanet::Form_Activate()
{
    PlanetScreenActivated(g_);
}

void frmPlanet::picStoreFront_Click(int index)
{
    VisitStore(g_, index);
    if (g_.PlanetScreen.Leaving) {
        // The store ended the landing (the flown ship was sold) and did
        // what the launch does.
        accept();
        return;
    }
    // Back from a store screen: the planet screen is the active window again.
    Form_Activate();
}

void frmPlanet::cmdLaunch_Click()
{
    LaunchFromPlanet(g_);
    accept();
}

void frmPlanet::reject()
{
    cmdLaunch_Click();
}

} // namespace kestrov
