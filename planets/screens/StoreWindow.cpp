/*
 * Builds the stores' shared window frames in three layers. StoreDialog owns the vertical rows and
 * the bottom cash row, and SalesDialog adds Buy and Cancel and closes only on a successful sale.
 * CatalogueDialog adds the logo, the five lblNFO labels and the arrows, which step the subclass's
 * state and then redraw through syncFromState.
 */
#include "planets/screens/StoreWindow.h"

#include "core/screens/PictureButton.h"
#include "core/screens/ScreenStyle.h"

#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace kestrov {

StoreDialog::StoreDialog(const QString& caption, QWidget* parent) : GameDialog(parent)
{
    MakeStoreWindow(*this, caption);
    rows_ = new QVBoxLayout(this);
    rows_->setContentsMargins(12, 10, 12, 10);
    // SetFixedSize makes the window take exactly the size its rows need and keep it.
    rows_->setSizeConstraint(QLayout::SetFixedSize);
}

QLabel* StoreDialog::addPictureRow(int commodityPicture, double points)
{
    auto* picture = new QLabel(this);
    picture->setFixedSize(32, 32);
    ShowPicture(*picture, QStringLiteral("frmCargo.ImageList1"), commodityPicture);
    QLabel* line = NewStoreLabel(this, QString(), points, true);
    auto* row = new QHBoxLayout;
    row->addWidget(picture);
    row->addSpacing(8);
    row->addWidget(line, 1);
    rows_->addLayout(row);
    return line;
}

std::vector<PictureButton*> StoreDialog::addBottomRow(std::initializer_list<int> buttons)
{
    // lblCash() stays null until this runs, so a store must call this (or addBuyRow) before
    // anything writes the cash.
    lblCash_ = NewStoreLabel(this);
    auto* row = new QHBoxLayout;
    row->addWidget(lblCash_, 1, Qt::AlignBottom);
    std::vector<PictureButton*> made;
    for (int k : buttons) {
        made.push_back(new PictureButton(static_cast<PicButton>(k), this));
        row->addWidget(made.back());
    }
    // The first button becomes the default, so Enter presses it; with an empty list no default is
    // set.
    if (!made.empty())
        made.front()->setDefault(true);
    rows_->addLayout(row);
    return made;
}

SalesDialog::SalesDialog(const QString& caption, QWidget* parent) : StoreDialog(caption, parent) {}

void SalesDialog::addBuyRow()
{
    const std::vector<PictureButton*> buttons = addBottomRow({PicBuy, PicCancel});
    // These indexes follow the list above: Buy first, Cancel second.
    cmdBuy_ = buttons[0];
    cmdCancel_ = buttons[1];
    connect(cmdBuy_, &QPushButton::clicked, this, &SalesDialog::cmdBuy_Click);
    connect(cmdCancel_, &QPushButton::clicked, this, &SalesDialog::cmdCancel_Click);
}

void SalesDialog::cmdBuy_Click()
{
    // A sale that does not go through leaves the store open.
    if (buy())
        accept();
}

void SalesDialog::cmdCancel_Click()
{
    reject();
}

CatalogueDialog::CatalogueDialog(const QString& caption, int nameWidth, QWidget* parent)
    : SalesDialog(caption, parent)
{
    imgLogo_ = new QLabel(this);
    imgLogo_->setFixedSize(73, 48);
    auto* Label5 = NewStoreLabel(this, QStringLiteral("Authorized Sales"), 7);
    // Only lblNFO_[0] is made here; newFacts must create 1 to 4 before showItem writes all five.
    lblNFO_[0] = NewStoreLabel(this, QString(), 14, true);
    lblNFO_[0]->setAlignment(Qt::AlignCenter);
    lblNFO_[0]->setMinimumWidth(nameWidth);
    auto* logo = new QVBoxLayout;
    logo->addWidget(imgLogo_);
    logo->addWidget(Label5);
    auto* top = new QHBoxLayout;
    top->addLayout(logo);
    top->addWidget(lblNFO_[0], 1);
    rows()->addLayout(top);
}

QGridLayout* CatalogueDialog::newFacts(std::initializer_list<Fact> facts, int valueWidth, int spacing)
{
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(spacing);
    int row = 0;
    for (const Fact& fact : facts) {
        auto* caption = NewStoreLabel(this, QString::fromLatin1(fact.caption), 9);
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The reference binds to the array slot, so assigning the new label fills lblNFO_ at that
        // fact's index.
        QLabel*& value = lblNFO_[fact.nfo];
        value = NewStoreLabel(this, QString(), 9, true);
        value->setMinimumWidth(valueWidth);
        grid->addWidget(caption, row, 0);
        grid->addWidget(value, row, 1);
        ++row;
    }
    return grid;
}

QHBoxLayout* CatalogueDialog::newArrows()
{
    cmdBack_ = new PictureButton(QStringLiteral("outfitterButtons"), 1, this);
    cmdNext_ = new PictureButton(QStringLiteral("outfitterButtons"), 2, this);
    auto* arrows = new QHBoxLayout;
    arrows->addStretch(1);
    arrows->addWidget(cmdBack_);
    arrows->addWidget(cmdNext_);
    connect(cmdBack_, &QPushButton::clicked, this, &CatalogueDialog::cmdBack_Click);
    connect(cmdNext_, &QPushButton::clicked, this, &CatalogueDialog::cmdNext_Click);
    return arrows;
}

void CatalogueDialog::showItem(const QString (&nfo)[5], int logo, const QString& cash)
{
    // Every slot is written in order, so nfo[0] is the name and nfo[1] to nfo[4] are the grid
    // facts.
    for (int i = 0; i < 5; ++i)
        lblNFO_[i]->setText(nfo[i]);
    ShowPicture(*imgLogo_, QStringLiteral("imlLogos"), logo);
    lblCash()->setText(cash);
}

void CatalogueDialog::cmdBack_Click()
{
    // The subclass moves its state first and syncFromState then redraws from it; swapping the two
    // would show the old item.
    showPrevious();
    syncFromState();
}

void CatalogueDialog::cmdNext_Click()
{
    showNext();
    syncFromState();
}

void MakeStoreWindow(QDialog& dialog, const QString& caption)
{
    dialog.setWindowTitle(caption);
    UseBlackScreen(&dialog);
}

QLabel* NewStoreLabel(QWidget* parent, const QString& text, double points, bool bold)
{
    auto* label = new QLabel(text, parent);
    label->setFont(ScreenFont(points, bold));
    return label;
}

} // namespace kestrov
