#include "planets/screens/StoreWindow.h"

#include "core/screens/PictureButton.h"
#include "core/screens/ScreenStyle.h"
#include "resources/Pictures.h"

#include <QFont>
#include <QHBoxLayout>

namespace kestrov {

void StoreDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!activated_) {
        activated_ = true;
        Form_Activate();
    }
}

StoreBottomRow NewStoreBottomRow(QDialog& dialog)
{
    StoreBottomRow row;
    row.lblCash = NewStoreLabel(&dialog);
    row.cmdBuy = new PictureButton(PicBuy, &dialog);
    row.cmdCancel = new PictureButton(PicCancel, &dialog);
    row.cmdBuy->setDefault(true);
    row.layout = new QHBoxLayout;
    row.layout->addWidget(row.lblCash, 1, Qt::AlignBottom);
    row.layout->addWidget(row.cmdBuy);
    row.layout->addWidget(row.cmdCancel);
    return row;
}

void MakeStoreWindow(QDialog& dialog, const QString& caption)
{
    dialog.setWindowFlags(Qt::Tool | FixedDialogFlags);
    dialog.setWindowTitle(caption);
    UseBlackScreen(&dialog);
}

QLabel* NewStoreLabel(QWidget* parent, const QString& text, double points, bool bold)
{
    auto* label = new QLabel(text, parent);
    label->setFont(ScreenFont(points, bold));
    return label;
}

void ShowPicture(QLabel& label, const QString& list, int k)
{
    if (k < 1) {
        label.clear();
        return;
    }
    label.setPixmap(QPixmap::fromImage(Pictures().picture(list, k)));
}

} // namespace kestrov
