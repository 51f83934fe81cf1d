/*
 * Gives the fleet screens their in-place naming and clickable pictures. The delegate adjusts the
 * line editor Qt creates for column 0, and NameList sets up a single-selection report list that
 * opens that editor. commitOpenEditor lets a screen push an unfinished edit into its row before
 * reading the rows. ClickPicture adds a right-press signal on top of the label's own click
 * handling.
 */
#include "fleet/screens/FleetLook.h"

#include "core/screens/NameEntry.h"
#include "core/screens/ScreenStyle.h"
#include "fleet/FleetLists.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTreeWidget>

namespace kestrov {

QWidget* NameEditDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const
{
    // Qt builds its default editor for the cell; only a QLineEdit is passed to MakeNameEntry, and
    // any other editor is returned as it came.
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
    // indexWidget gives the editor open on the current row, or null when none is open, and then
    // nothing happens; commitData writes the editor's text into the item before the editor closes.
    if (QWidget* editor = indexWidget(currentIndex())) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void ClickPicture::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        emit rightPressed();
    ClickLabel::mousePressEvent(event);
}

} // namespace kestrov
