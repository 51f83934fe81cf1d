#include "core/screens/frmNewsDesk.h"

#include "core/Game.h"
#include "core/Numbers.h"
#include "core/screens/PictureButton.h"
#include "core/screens/ScreenStyle.h"

#include <QGuiApplication>
#include <QListWidget>
#include <QScreen>
#include <QVBoxLayout>

namespace kestrov {

frmNewsDesk::frmNewsDesk(Game& g, QWidget* parent)
    : QDialog(parent, FixedDialogFlags),
      g_(g)
{
    setWindowTitle(QStringLiteral("News"));
    setModal(true);

    list_ = new QListWidget(this);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);

    close_ = new PictureButton(PicClose, this);
    close_->setDefault(true);
    close_->setAutoDefault(true);
    // Both default and cancel: Enter and Esc close the desk (Esc rejects).
    connect(close_, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_, 1);
    layout->addWidget(close_, 0, Qt::AlignHCenter);

    resize(560, 380);
    setFixedSize(size());
}

void frmNewsDesk::Form_Activate()
{
    list_->clear();
    for (std::int32_t i = 0; i <= g_.NewsLogUB(); ++i) {
        const QString& line = g_.NewsLog[i];
        if (!Trim(line).isEmpty())
            list_->addItem(line);
    }
}

void frmNewsDesk::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!activated_) {
        activated_ = true;
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->geometry();
            move(area.center() - rect().center());
        }
        Form_Activate();
    }
}

} // namespace kestrov
