// Small pixel-exact strokes shared by the pictures: arrow heads, curved double arrows and the
// plus and minus signs, all drawn as lines so that no font is involved.
#pragma once

#include <QPainter>
#include <QPointF>

// A small solid arrow head at tip, opening back along the direction the arrow came from.
void DrawArrowHead(QPainter& painter, QPointF tip, QPointF cameFrom, double length = 5.0);

// An arc of the circle (centre, radius) from startDeg to endDeg (degrees, counter-clockwise,
// 0 = right, y up on screen) with an arrow head at each end.
void DrawCurvedDoubleArrow(QPainter& painter, QPointF centre, double radius, double startDeg, double endDeg);

// A straight double arrow from a to b.
void DrawStraightDoubleArrow(QPainter& painter, QPointF a, QPointF b);

// Plus and minus signs centred on (x, y), arms of halfSize pixels.
void DrawPlus(QPainter& painter, int x, int y, int halfSize = 3);
void DrawMinus(QPainter& painter, int x, int y, int halfSize = 3);

// The point of the circle (centre, radius) at angle deg (counter-clockwise, y up on screen).
QPointF PointOnCircle(QPointF centre, double radius, double deg);
