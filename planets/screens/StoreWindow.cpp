#include "planets/screens/StoreWindow.h"

#include "core/screens/ScreenStyle.h"
#include "resources/Pictures.h"

#include <QFont>

namespace kestrov {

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
