#pragma once
// What the fleet and crew screens share: their window frame (a fixed tool
// window with only the close box), their fonts, pictures of the registry,
// and the in-place name editor of the roster's and the fleet list's first
// column.

#include "core/CockpitState.h"
#include "core/screens/ScreenStyle.h"

#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QStyledItemDelegate>
#include <QTreeWidget>


namespace kestrov {

// A fixed tool window: the frame of the fixed-size dialogs, a title bar
// with only the close box.
inline constexpr Qt::WindowFlags FleetToolWindowFlags = FixedDialogFlags;

// Arial at the given point size.
QFont ArialFont(double points, bool bold = false);

// Picture k of the registry list; a null pixmap (no picture) for an empty
// reference or a number outside the list.
QPixmap PicturePixmap(const QString& list, int k);
inline QPixmap PicturePixmap(const PictureRef& ref) { return PicturePixmap(ref.list, ref.index); }
QIcon PictureIcon(const QString& list, int k);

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
