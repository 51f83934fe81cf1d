#pragma once
// What the fleet and crew screens share: the in-place name editor of the
// roster's and the fleet list's first column, and their clickable pictures.
// Their look, fonts and pictures come from the screen kit (ScreenStyle.h,
// ScreenKit.h).

#include "core/screens/ScreenKit.h"
#include "core/screens/ScreenStyle.h"

#include <QLabel>
#include <QStyledItemDelegate>
#include <QTreeWidget>

namespace kestrov {

// The editor of a name edited in place: at most 126 characters.
class NameEditDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
};

// A report-view list whose first column the player edits in place (a click
// on the selected row, F2 or a double click), with the name editor.
class NameList : public QTreeWidget {
    Q_OBJECT
public:
    NameList(const QStringList& columns, QWidget* parent);
    // An editor still open hands its text to its row and closes.
    void commitOpenEditor();
};

// The columns of a fleet screen's list, sized once to the widest text each
// holds (its header and `widest[column]`, as FitColumns measures them), kept
// inside the view's width with a vertical scroll bar's room free. When they
// are too wide together, the `shortened` columns give up the room: each
// keeps what it needs up to an equal share of what the other columns leave
// (a narrow one's unused share goes to the wider ones), and a text wider
// than its column is cut at the end with "…" by the list itself. The other
// columns always show their texts whole. Call it once the view has its
// size, font and icon size.
void FitColumnsWithin(QTreeView* view, const QList<QStringList>& widest, const QList<int>& shortened);

// A picture that acts as a button: clicked() for the left button (on its
// release over the picture), rightPressed() when the right button goes down;
// the arrow stays over it unless its screen gives it a cursor.
class ClickPicture : public ClickLabel {
    Q_OBJECT
public:
    explicit ClickPicture(QWidget* parent) : ClickLabel(parent) { unsetCursor(); }

signals:
    void rightPressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace kestrov
