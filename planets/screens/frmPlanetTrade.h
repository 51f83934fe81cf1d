#pragma once
// frmPlanetTrade, the trade center (or farmers market) of the landed
// planet: the station's goods with stock and unit price on the left, the
// flown ship's cargo on the right. A double click on the station list buys,
// on the ship list sells; "PNDX" opens the daily price index; the close
// button (Enter or Esc) goes back to the planet screen.
//
// The screen lives from its first visit after a landing to the launch, so a
// second visit finds the lists sorted as the player left them. The station
// list sorts by the shown text of a column (a column's first click sorts it
// ascending, the next ones flip the order) and keeps that order when it is
// refilled. Both lists select one row at most. The window mirrors
// g.TradeCenter (planets/PlanetState.h).

#include <QDialog>

#include <cstdint>

class QLabel;
class QListWidget;
class QTreeWidget;

namespace kestrov {

class Game;
class PictureButton;

class frmPlanetTrade : public QDialog {
    Q_OBJECT
public:
    explicit frmPlanetTrade(Game& g);

    // Brings the window up to date with the rules' state: title, picture,
    // cash, and the lists when they have been refilled.
    void syncFromState();

    void ListView1_ColumnClick(int column);  // header number counted from 0
    void ListView1_DblClick();
    void ListView2_DblClick();
    void lblPNDX_Click();
    void cmdClose_Click();

    // The layout rule for a window of W x H pixels.
    void layOut(int w, int h);

    QTreeWidget* ListView1() const { return ListView1_; }
    QListWidget* ListView2() const { return ListView2_; }
    QLabel* lblPlanet() const { return lblPlanet_; }
    QLabel* imgPlanet() const { return imgPlanet_; }
    QLabel* lblCash() const { return lblCash_; }
    QLabel* lblCashT() const { return lblCashT_; }
    QLabel* lblPNDX() const { return lblPNDX_; }
    QLabel* lblDouble() const { return lblDouble_; }
    PictureButton* cmdClose() const { return cmdClose_; }

public slots:
    void accept() override;
    void reject() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillStationList();
    void fillShipList();
    void sortStationList();

    Game& g_;
    QLabel* imgPlanet_;
    QLabel* lblPlanet_;
    QLabel* Label4_;
    QTreeWidget* ListView1_;
    QLabel* Label3_;
    QListWidget* ListView2_;
    QLabel* lblPNDX_;
    QLabel* lblCashT_;
    QLabel* lblCash_;
    QLabel* lblDouble_;
    PictureButton* cmdClose_;
    int sortKey_ = 0;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
    std::uint32_t stationShown_ = ~0u;
    std::uint32_t shipShown_ = ~0u;
};

} // namespace kestrov
