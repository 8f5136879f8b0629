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

QRect PlaceBeside(QSize size, const QRect& beside, const QRect& available, int minimumWidth) {
    const int availableRight = available.left() + available.width();
    const int besideRight = beside.left() + beside.width();
    const int roomRight = availableRight - besideRight;
    const int roomLeft = beside.left() - available.left();
    const bool right =
        size.width() <= roomRight || (size.width() > roomLeft && roomRight >= roomLeft);
    const int room = right ? roomRight : roomLeft;
    const int width = std::max(std::min(size.width(), room), std::min(minimumWidth, size.width()));
    const int height = std::min(size.height(), available.height());
    const QRect frame(right ? besideRight : beside.left() - width, beside.top(), width, height);
    // Kept on the screen: only a frame wider than the room moves over `beside`.
    return QRect(PlaceOnScreen(frame, available), frame.size());
}

} // namespace vormel
