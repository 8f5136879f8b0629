#pragma once
// Work a window can do without: run once its first picture is on the screen.

#include <functional>

class QWidget;

namespace vormel {

// Runs `action` once, from the event loop, after the window of `widget` is first exposed
// (mapped and drawn), so that it cannot delay the window's appearance. Call it once the
// widget has its native window (from its first show event); nothing runs when the widget goes
// before it is exposed.
void RunWhenFirstExposed(QWidget* widget, std::function<void()> action);

} // namespace vormel
