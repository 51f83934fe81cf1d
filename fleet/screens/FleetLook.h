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
