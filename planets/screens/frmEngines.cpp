/*
 * Shows one engine of the store at a time and mirrors g_.Outfitters.Engines: the constructor
 * builds a picture beside a grid of four facts and the arrows, then a Buy row. syncFromState
 * copies the state's texts and picture into the window. The arrows and Buy only call the store
 * rules; the base dialog is left to resync the window after them. Form_Activate lets the rules
 * refresh the state before anything is read.
 */
#include "planets/screens/frmEngines.h"

#include "core/Game.h"
#include "planets/EngineStore.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace kestrov {

frmEngines::frmEngines(Game& g, QWidget* parent) : CatalogueDialog(QStringLiteral("Engine Sales"), 330, parent), g_(g)
{
    imgEng_ = new QLabel(this);
    imgEng_->setFixedSize(266, 200);
    QGridLayout* facts =
        newFacts({{1, "Thrust:"}, {2, "Fuel Consumption:"}, {3, "Cost:"}, {4, "Trade in value:"}}, 120, 10);
    // The last fact row takes the spare height, so the rows above stay packed at the top.
    facts->setRowStretch(4, 1);
    auto* right = new QVBoxLayout;
    right->addLayout(facts);
    right->addLayout(newArrows());
    auto* middle = new QHBoxLayout;
    middle->addWidget(imgEng_);
    middle->addSpacing(12);
    middle->addLayout(right, 1);
    rows()->addLayout(middle);

    addBuyRow();
    syncFromState();
}

void frmEngines::Form_Activate()
{
    EngineStoreActivated(g_);
    syncFromState();
}

void frmEngines::syncFromState()
{
    const EngineStoreState& s = g_.Outfitters.Engines;
    showItem(s.lblNFO, s.imgLogo, s.lblCash);
    // The picture list is read one above s.imgEng, so state 0 shows picture 1.
    imgEng_->setPixmap(PicturePixmap(QStringLiteral("imgEngM"), s.imgEng + 1));
}

void frmEngines::showPrevious()
{
    ShowCheaperEngine(g_);
}

void frmEngines::showNext()
{
    ShowDearerEngine(g_);
}

bool frmEngines::buy()
{
    return BuyEngine(g_);
}

} // namespace kestrov
