#include "core/screens/frmNewsDesk.h"

#include "core/Game.h"
#include "core/Numbers.h"
#include "core/screens/PictureButton.h"
#include "core/screens/ScreenStyle.h"

#include <QListWidget>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

namespace kestrov {

frmNewsDesk::frmNewsDesk(Game& g, QWidget* parent)
    : GameDialog(parent, Placement::Centred),
      g_(g)
{
    setWindowTitle(QStringLiteral("News"));
    setModal(true);

    list_ = new QListWidget(this);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    // A long news line wraps onto the next rows: all of it can be read.
    list_->setWordWrap(true);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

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
    // Each row as high as its wrapped text at the list's width.
    const int width = list_->maximumViewportSize().width() - list_->verticalScrollBar()->sizeHint().width()
        - 2 * list_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list_) - 4;
    for (int row = 0; row < list_->count(); ++row) {
        QListWidgetItem* item = list_->item(row);
        const QRect text = list_->fontMetrics().boundingRect(QRect(0, 0, width, 0), Qt::TextWordWrap, item->text());
        item->setSizeHint(QSize(width, text.height() + 2));
    }
}

} // namespace kestrov
