#include "core/screens/ScreenKit.h"

#include "core/screens/ScreenStyle.h"
#include "resources/Pictures.h"

#include <QImage>
#include <QLabel>
#include <QShowEvent>

namespace kestrov {

namespace {

bool HasPicture(const QString& list, int k)
{
    return !list.isEmpty() && k >= 1 && k <= Pictures().count(list);
}

} // namespace

QPixmap PicturePixmap(const QString& list, int k)
{
    if (!HasPicture(list, k))
        return QPixmap();
    return QPixmap::fromImage(Pictures().picture(list, k));
}

QPixmap PicturePixmap(const PictureRef& ref)
{
    return PicturePixmap(ref.list, ref.index);
}

QIcon PictureIcon(const QString& list, int k)
{
    const QPixmap pixmap = PicturePixmap(list, k);
    return pixmap.isNull() ? QIcon() : QIcon(pixmap);
}

QIcon PictureIcon(const PictureRef& ref)
{
    return PictureIcon(ref.list, ref.index);
}

void ShowPicture(QLabel& label, const PictureRef& ref, const QSize& within)
{
    if (!HasPicture(ref.list, ref.index)) {
        label.clear();
        return;
    }
    const QImage& picture = Pictures().picture(ref.list, ref.index);
    if (within.isValid() && picture.width() > within.width())
        label.setPixmap(QPixmap::fromImage(picture.scaled(within, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    else
        label.setPixmap(QPixmap::fromImage(picture));
}

void ShowPicture(QLabel& label, const QString& list, int k)
{
    ShowPicture(label, PictureRef{list, k});
}

GameDialog::GameDialog(QWidget* parent, Placement placement) : QDialog(parent), placement_(placement) {}

void GameDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    if (placement_ == Placement::Centred)
        CentreOnScreen(this);
    Form_Activate();
}

} // namespace kestrov
