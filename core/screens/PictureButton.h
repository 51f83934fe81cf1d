#pragma once
// A graphical command button: a picture of the picture registry and no
// caption text. Pressed it sinks by a pixel; disabled it is dimmed.

#include <QPushButton>
#include <QString>

namespace kestrov {

// Pictures of the registry list "picButtons", 1-based.
enum PicButton : int {
    PicOk = 1,
    PicHelp = 2,
    PicCancel = 3,
    PicStart = 4,
    PicBuy = 5,
    PicClose = 6,
    PicLaunch = 7,
    PicSave = 8,
    PicLoad = 9,
    PicDelete = 10,
};

class PictureButton : public QPushButton {
    Q_OBJECT
public:
    // Picture k of the named registry list; the button takes its size.
    PictureButton(const QString& list, int k, QWidget* parent = nullptr);
    // Picture k of "picButtons".
    PictureButton(PicButton k, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString list_;
    int index_;
};

} // namespace kestrov
