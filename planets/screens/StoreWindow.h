#pragma once
// The look and shape the outfitters' screens share: a fixed tool window
// with only a close box, black with white text, centred on the display;
// labels in the game's screen font; the picture labels that show a registry
// picture; the bottom row of cash, Buy and Cancel; and the activation on the
// first showing.

#include <QDialog>
#include <QLabel>
#include <QString>

class QHBoxLayout;

namespace kestrov {

class PictureButton;

// A store's window: it is activated (Form_Activate) once, when it is first
// shown.
class StoreDialog : public QDialog {
    Q_OBJECT
public:
    virtual void Form_Activate() = 0;

protected:
    explicit StoreDialog(QWidget* parent) : QDialog(parent) {}
    void showEvent(QShowEvent* event) override;

private:
    bool activated_ = false;
};

// The stores' bottom row: the cash label on the left, Buy (the default
// button: Enter) and Cancel on the right.
struct StoreBottomRow {
    QLabel* lblCash;
    PictureButton* cmdBuy;
    PictureButton* cmdCancel;
    QHBoxLayout* layout;
};
StoreBottomRow NewStoreBottomRow(QDialog& dialog);

// Gives the dialog its caption, its black look and the fixed tool frame.
// Call from the constructor, before the widgets are laid out.
void MakeStoreWindow(QDialog& dialog, const QString& caption);

// A label in the stores' font (Arial), `points` large, bold when asked.
QLabel* NewStoreLabel(QWidget* parent, const QString& text = QString(), double points = 8.25, bool bold = false);

// Shows picture k of the registry list on the label, or nothing for k 0.
void ShowPicture(QLabel& label, const QString& list, int k);

} // namespace kestrov
