#pragma once
// What many screens do alike, written once: a picture of the registry
// (resources/Pictures.h) on a label, a button or a list row, and the dialog
// that is activated once, when it is first shown. The look, fonts and
// labels come from ScreenStyle.h.

#include "core/PictureRef.h"

#include <QDialog>
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

class QLabel;
class QShowEvent;

namespace kestrov {

// Picture k of the registry list; a null pixmap where there is none (an
// empty or unknown list, or k outside 1..count).
QPixmap PicturePixmap(const QString& list, int k);
QPixmap PicturePixmap(const PictureRef& ref);

// The same picture as an icon (a list row's, a combo box item's); a null
// icon where there is none.
QIcon PictureIcon(const QString& list, int k);
QIcon PictureIcon(const PictureRef& ref);

// Shows the picture on the label, or clears the label where there is none
// (an empty reference). A picture wider than `within` (when given) is
// scaled down smoothly to fit it, keeping its proportions.
void ShowPicture(QLabel& label, const PictureRef& ref, const QSize& within = QSize());
void ShowPicture(QLabel& label, const QString& list, int k);

// A game dialog: activated (Form_Activate) once, when it is first shown,
// its window then on the screen; one made Centred is centred on the screen
// (its frame included) just before.
class GameDialog : public QDialog {
    Q_OBJECT
public:
    enum class Placement {
        AsMade,  // where the dialog put itself
        Centred, // centred on the screen at the first showing
    };

protected:
    explicit GameDialog(QWidget* parent = nullptr, Placement placement = Placement::AsMade);
    void showEvent(QShowEvent* event) override;
    // The dialog's activation: the first showing runs it (the dialog may run
    // it again).
    virtual void Form_Activate() {}

private:
    Placement placement_;
    bool shown_ = false;
};

} // namespace kestrov
