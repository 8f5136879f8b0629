#pragma once
// Prints a preview: the frames with their airtime, the symbol, the SmartBeaconing table and
// the warnings as lines (terminal-safe), or one JSON object.

#include "config/tracker_preview.h"

#include <cstddef>
#include <cstdio>
#include <string>

namespace vormel::cli {

void PrintPreview(std::FILE* out, const TTrackerPreview& preview);

// The JSON object of a preview; `file` becomes its "file" member unless empty.
std::string PreviewJson(const TTrackerPreview& preview, std::size_t addresses,
                        const std::string& file);

} // namespace vormel::cli
