#pragma once
// Drawing a ship hull anywhere (sprites, large pictures, dialog pictures).

#include <QPainter>
#include <QPointF>

namespace kestrov::art {

// Draws ship model 0..5 centred on `centre` with `unit` pixels per hull unit
// (the hull fits in a circle of that radius), turned degreesCcw counter-
// clockwise from nose-up, lit from the upper left of the screen. px is one
// pixel of the finished picture in the painter's pixels (the supersampling
// factor). plumes draws thrust plumes behind the engines.
void DrawShip(QPainter& p, int model, QPointF centre, double unit, double degreesCcw, bool plumes, double px);

} // namespace kestrov::art
