#include "app/window_placement.h"

#include <algorithm>

namespace vormel {

namespace {
// The nearest start in [low, high - length], or `low` when the length does not fit.
int Fit(int start, int length, int low, int high) {
    return std::max(low, std::min(start, high - length));
}
} // namespace

QPoint PlaceOnScreen(const QRect& frame, const QRect& available) {
    if (available.contains(frame))
        return frame.topLeft();
    const int right = available.left() + available.width();
    const int bottom = available.top() + available.height();
    return {Fit(frame.left(), frame.width(), available.left(), right),
            Fit(frame.top(), frame.height(), available.top(), bottom)};
}

} // namespace vormel
