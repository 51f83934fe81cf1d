#pragma once
// The flight deck's displays on the cockpit, each a mirror of a picture the
// rules keep in g.Cockpit:
//  - SpaceViewport (scr): the presented space view, 1:1 at its corner in the
//    Solid mode, scaled onto its whole inner area in the Stretch mode;
//  - PictureMirror: a picture shown 1:1 at its corner (the lidar screen
//    lscr, the gauges picDash, the target viewer picTargetViewer).
// They paint straight from the record (never a copy of it), so the rules go
// on writing into the same pictures without a new allocation per frame. A
// repaint is requested with refresh() when the record has a new frame; Qt
// folds the requests into at most one paint per event-loop pass.

#include <QImage>
#include <QWidget>

#include <cstdint>
#include <functional>

namespace kestrov {

class Game;

class SpaceViewport : public QWidget {
    Q_OBJECT
public:
    SpaceViewport(Game& g, QWidget* parent = nullptr);

    // Repaints when a frame was presented since the last call.
    void refresh();

    // Where the presented frame lands in the widget: its own size at the
    // corner (Solid), or the whole inner area (Stretch).
    static QRect TargetRect(const QImage& frame, bool stretched, QSize inner);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Game& g_;
    std::uint64_t shownFrame_ = ~std::uint64_t{0};
};

class PictureMirror : public QWidget {
    Q_OBJECT
public:
    // picture: where the picture lives (read at every paint); serial: a
    // counter that changes when it has new content (nullptr: repaint on
    // every refresh).
    PictureMirror(std::function<const QImage&()> picture, std::function<std::uint64_t()> serial,
                  QWidget* parent = nullptr);

    void refresh();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<const QImage&()> picture_;
    std::function<std::uint64_t()> serial_;
    std::uint64_t shown_ = ~std::uint64_t{0};
};

} // namespace kestrov
