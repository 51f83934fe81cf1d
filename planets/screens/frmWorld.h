#pragma once
// frmWorld, the daily price index: a full-screen list of one commodity's
// price and stock at every discovered planet, with the lending rate and the
// date. The commodity is chosen in the drop-down list; a click on a column
// header sorts by the shown text of that column (again: the other way). The
// exit button (Enter, Esc) closes it, choosing the selected row's planet.
// The window mirrors g.PriceIndex (planets/PlanetState.h).

#include <QDialog>

#include <cstdint>

class QComboBox;
class QLabel;
class QTreeWidget;

namespace kestrov {

class Game;
class PictureButton;

class frmWorld : public QDialog {
    Q_OBJECT
public:
    explicit frmWorld(Game& g, QWidget* parent = nullptr);

    void cboItem_Click(int index);
    void ListView1_ColumnClick(int column); // header number counted from 0
    void picExit_Click();

    // The layout rule for a window of W x H pixels.
    void layOut(int w, int h);

    QComboBox* cboItem() const { return cboItem_; }
    QTreeWidget* ListView1() const { return ListView1_; }
    QLabel* imgItem() const { return imgItem_; }
    QLabel* lblDate() const { return lblDate_; }
    QLabel* lblLendRate() const { return lblLendRate_; }
    QLabel* lblInflation() const { return lblInflation_; }
    PictureButton* picExit() const { return picExit_; }

public slots:
    void accept() override;
    void reject() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void syncFromState();
    void fillList();
    void fitColumns();
    void sortList();

    Game& g_;
    QLabel* Image2_;
    QLabel* imgItem_;
    QComboBox* cboItem_;
    QLabel* Image3_;
    QLabel* lblDate_;
    QLabel* Image5_;
    QLabel* lblLendRate_;
    QLabel* lblInflation_;
    QTreeWidget* ListView1_;
    PictureButton* picExit_;
    std::uint32_t rowsShown_ = ~0u;
    bool closing_ = false;
};

} // namespace kestrov
