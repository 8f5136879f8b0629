#pragma once

#include <QPoint>
#include <QRect>

namespace vormel {

// Where a window whose frame is `frame` (at its designed place) goes on a screen whose free
// area is `available`: the designed place when the whole frame fits there, otherwise the
// nearest place at which it fits; a frame larger than the area keeps its top left corner in
// it. Returns the frame's new top left corner.
QPoint PlaceOnScreen(const QRect& frame, const QRect& available);

} // namespace vormel
