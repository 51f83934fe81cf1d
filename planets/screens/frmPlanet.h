#pragma once
// frmPlanet, the planet screen after a landing: the planet's picture and
// name over the 15 store fronts of the planet, three to a row, and the
// launch button. A click on a front (or on its name) visits the store; the
// launch button (and Esc) returns to space. The window mirrors
// g.PlanetScreen (planets/PlanetState.h).

#include "core/screens/ScreenKit.h"
#include "core/screens/ScreenStyle.h"

#include <QLabel>

namespace kestrov {

class Game;
class PictureButton;

// One store front: the front's picture with the store's name on it. A
// click anywhere on it, the name included, is the front's click.
class StoreFrontBox : public ClickLabel {
    Q_OBJECT
public:
    explicit StoreFrontBox(QWidget* parent);
    QLabel* lblStoreName() const { return lblStoreName_; }

private:
    QLabel* lblStoreName_;
};

class frmPlanet : public GameDialog {
    Q_OBJECT
public:
    explicit frmPlanet(Game& g);

    void picStoreFront_Click(int index);
    void cmdLaunch_Click();

    QLabel* lblPlanet() const { return lblPlanet_; }
    QLabel* imgplanet() const { return imgplanet_; }
    QWidget* Picture1() const { return Picture1_; }
    QLabel* Image1() const { return Image1_; }
    StoreFrontBox* picStoreFront(int index) const { return picStoreFront_[index]; }
    PictureButton* cmdLaunch() const { return cmdLaunch_; }

    // Lays the screen out for a display of the given size.
    void layOut(QSize display);

public slots:
    void reject() override; // Esc: the launch button

private:
    void Form_Load();
    void Form_Activate() override;

    Game& g_;
    QLabel* Image1_;
    QWidget* Picture1_;
    QLabel* imgplanet_;
    QLabel* lblPlanet_;
    PictureButton* cmdLaunch_;
    StoreFrontBox* picStoreFront_[15];
};

} // namespace kestrov
