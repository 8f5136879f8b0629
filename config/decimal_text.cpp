#include "decimal_text.h"

#include <charconv>
#include <mutex>

namespace vormel {

namespace {

std::mutex MarkLock;
std::string Mark = "."; // guarded by MarkLock

} // namespace

std::string DecimalText(double value, int decimals) {
    // to_chars, not printf: the window's application puts the C library in the user's locale.
    char text[400]; // the largest double has 309 digits before the point
    const auto end =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals).ptr;
    std::string written(text, end);
    const std::size_t point = written.find('.');
    if (point != std::string::npos) {
        const std::lock_guard lock(MarkLock);
        written.replace(point, 1, Mark);
    }
    return written;
}

void SetDecimalMark(const std::string& mark) {
    const std::lock_guard lock(MarkLock);
    Mark = mark.empty() ? "." : mark;
}

} // namespace vormel
