#pragma once
// frmEngines, "Engine Sales": one engine at a time with its maker's logo and
// picture, thrust, fuel use, price and the flown ship's trade-in value; the
// arrows step cheaper and dearer, Buy (Enter) fits the engine and closes,
// Cancel (Esc) or the close box leave. The window mirrors g.Outfitters.Engines.

#include "planets/screens/StoreWindow.h"

class QLabel;

namespace kestrov {

class Game;

class frmEngines : public CatalogueDialog {
    Q_OBJECT
public:
    explicit frmEngines(Game& g, QWidget* parent = nullptr);

    void Form_Activate() override;
    void syncFromState() override;

    QLabel* imgEng() const { return imgEng_; }

protected:
    void showPrevious() override;
    void showNext() override;
    bool buy() override;

private:
    Game& g_;
    QLabel* imgEng_;
};

} // namespace kestrov
