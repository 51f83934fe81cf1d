#include "fleet/screens/FleetLook.h"

#include "core/screens/NameEntry.h"
#include "core/screens/ScreenStyle.h"
#include "fleet/FleetLists.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyle>
#include <QTreeWidget>

#include <algorithm>

namespace kestrov {

QWidget* NameEditDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const
{
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        MakeNameEntry(line);
    return editor;
}

NameList::NameList(const QStringList& columns, QWidget* parent) : QTreeWidget(parent)
{
    QTreeWidget* list = this;
    list->setRootIsDecorated(false);
    list->setColumnCount(static_cast<int>(columns.size()));
    list->setHeaderLabels(columns);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed
                          | QAbstractItemView::DoubleClicked);
    list->setItemDelegateForColumn(0, new NameEditDelegate(list));
    list->setAllColumnsShowFocus(true);
    list->header()->setStretchLastSection(true);
}

void NameList::commitOpenEditor()
{
    if (QWidget* editor = indexWidget(currentIndex())) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void FitColumnsWithin(QTreeView* view, const QList<QStringList>& widest, const QList<int>& shortened)
{
    // Every column as wide as its widest text first; then the shortened ones
    // share what the others leave, the narrowest served first.
    FitColumns(view, -1, widest);
    QHeaderView* header = view->header();
    const int count = header->count();
    QList<int> widths;
    for (int column = 0; column < count; ++column)
        widths << header->sectionSize(column);
    int room = view->width() - 2 * view->frameWidth()
               - view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
    QList<int> sharing;
    for (int column = 0; column < count; ++column) {
        if (shortened.contains(column))
            sharing << column;
        else
            room -= widths[column];
    }
    std::sort(sharing.begin(), sharing.end(), [&](int a, int b) { return widths[a] < widths[b]; });
    for (qsizetype i = 0; i < sharing.size(); ++i) {
        const int share = std::max(room, 0) / static_cast<int>(sharing.size() - i);
        const int column = sharing[i];
        widths[column] = std::max(std::min(widths[column], share), header->minimumSectionSize());
        room -= widths[column];
    }
    for (int column : sharing)
        header->resizeSection(column, widths[column]);
}

void ClickPicture::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        emit rightPressed();
    ClickLabel::mousePressEvent(event);
}

} // namespace kestrov
