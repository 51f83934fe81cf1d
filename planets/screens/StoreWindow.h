#pragma once
// The look and shape the outfitters' screens share: black with white text,
// centred on the display;
// labels in the game's screen font; the picture labels that show a registry
// picture; the rows laid top to bottom over the bottom row of cash and
// buttons; and the activation on the first showing.

#include "core/screens/ScreenKit.h"

#include <QLabel>
#include <QString>

#include <initializer_list>
#include <vector>

class QGridLayout;
class QHBoxLayout;
class QVBoxLayout;

namespace kestrov {

class PictureButton;

// A store's window: caption and look as MakeStoreWindow gives them;
// its rows top to bottom, ending with the cash and the store's buttons; it
// is activated (Form_Activate) once, when it is first shown.
class StoreDialog : public GameDialog {
    Q_OBJECT
public:
    void Form_Activate() override = 0;

    QLabel* lblCash() const { return lblCash_; }

protected:
    StoreDialog(const QString& caption, QWidget* parent);

    // The store's own rows, top to bottom.
    QVBoxLayout* rows() const { return rows_; }
    // Adds the row of a commodity picture (32 x 32) and a bold line beside
    // it; returns the line.
    QLabel* addPictureRow(int commodityPicture, double points);
    // Ends the rows with the bottom row: the cash on the left, then a
    // button for each picture of "picButtons" on the right, the first the
    // default button (Enter). Returns the buttons in that order.
    std::vector<PictureButton*> addBottomRow(std::initializer_list<int> buttons);

private:
    QVBoxLayout* rows_;
    QLabel* lblCash_ = nullptr;
};

// A store that sells: Buy (Enter) makes the sale and closes the store once
// it went through; Cancel (Esc) or the close box leave.
class SalesDialog : public StoreDialog {
    Q_OBJECT
public:
    PictureButton* cmdBuy() const { return cmdBuy_; }

    void cmdBuy_Click();
    void cmdCancel_Click();

protected:
    SalesDialog(const QString& caption, QWidget* parent);
    // Ends the rows with the cash, Buy and Cancel.
    void addBuyRow();
    // Makes the sale; true when it went through.
    virtual bool buy() = 0;

private:
    PictureButton* cmdBuy_ = nullptr;
    PictureButton* cmdCancel_ = nullptr;
};

// A store that shows its catalogue one item at a time: the maker's logo
// over "Authorized Sales" beside the item's name (lblNFO(0)), the item's
// facts (lblNFO(1) to lblNFO(4)) captioned in a grid, and arrows that step
// back and on.
class CatalogueDialog : public SalesDialog {
    Q_OBJECT
public:
    QLabel* lblNFO(int i) const { return lblNFO_[i]; }
    QLabel* imgLogo() const { return imgLogo_; }

    void cmdBack_Click();
    void cmdNext_Click();
    virtual void syncFromState() = 0;

protected:
    // Adds the logo and name row; the name takes at least `nameWidth`.
    CatalogueDialog(const QString& caption, int nameWidth, QWidget* parent);

    // A fact of the grid: which lblNFO shows it, under which caption.
    struct Fact {
        int nfo;
        const char* caption;
    };
    // The facts in the screen's order, their values at least `valueWidth`
    // wide and `spacing` apart.
    QGridLayout* newFacts(std::initializer_list<Fact> facts, int valueWidth, int spacing);
    // The back and next arrows, right-aligned.
    QHBoxLayout* newArrows();
    // Shows the item's texts, its maker's logo and the cash.
    void showItem(const QString (&nfo)[5], int logo, const QString& cash);

    virtual void showPrevious() = 0;
    virtual void showNext() = 0;

private:
    QLabel* imgLogo_;
    QLabel* lblNFO_[5] = {};
    PictureButton* cmdBack_ = nullptr;
    PictureButton* cmdNext_ = nullptr;
};

// Gives the dialog its caption and its black look (its frame comes from its
// row in the screen table). Call from the constructor, before the widgets
// are laid out.
void MakeStoreWindow(QDialog& dialog, const QString& caption);

// A label in the stores' font (Arial), `points` large, bold when asked.
QLabel* NewStoreLabel(QWidget* parent, const QString& text = QString(), double points = 8.25, bool bold = false);

} // namespace kestrov
