#pragma once
// The look the outfitters' screens share: a fixed tool window with only a
// close box, black with white text, centred on the display; labels in the
// game's screen font; and the picture labels that show a registry picture.

#include <QDialog>
#include <QLabel>
#include <QString>

namespace kestrov {

// Gives the dialog its caption, its black look and the fixed tool frame.
// Call from the constructor, before the widgets are laid out.
void MakeStoreWindow(QDialog& dialog, const QString& caption);

// A label in the stores' font (Arial), `points` large, bold when asked.
QLabel* NewStoreLabel(QWidget* parent, const QString& text = QString(), double points = 8.25, bool bold = false);

// Shows picture k of the registry list on the label, or nothing for k 0.
void ShowPicture(QLabel& label, const QString& list, int k);

} // namespace kestrov
