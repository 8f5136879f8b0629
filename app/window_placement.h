#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace vormel {

// Where a window whose frame is `frame` (at its designed place) goes on a screen whose free
// area is `available`: the designed place when the whole frame fits there, otherwise the
// nearest place at which it fits; a frame larger than the area keeps its top left corner in
// it. Returns the frame's new top left corner.
QPoint PlaceOnScreen(const QRect& frame, const QRect& available);

// Where a window whose frame is `size` goes beside the frame `beside`, on a screen whose free
// area is `available`, covering none of it: right of it when the whole frame fits there, else
// left of it, else on the side with more room, narrowed to that room but never below
// `minimumWidth` (only then it covers part of `beside`). Its top is that of `beside`, moved up
// where the frame would fall off the bottom; a frame taller than the area is made as tall.
// Returns the frame.
QRect PlaceBeside(QSize size, const QRect& beside, const QRect& available, int minimumWidth);

} // namespace vormel
