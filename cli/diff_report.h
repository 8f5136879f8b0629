#pragma once
// Prints what `diff` finds: the members that differ, the differing bytes no member shows, and
// a difference in the dumps' lengths; as lines or as one JSON object.

#include "config/image_diff.h"

#include <cstddef>
#include <cstdio>

namespace vormel::cli {

// Prints the differences and returns the exit code of `diff`: 0 with none, 1 with some.
// The lengths are the bytes each dump held; lines show them only when they differ
// ("length: 128 -> 127 bytes"), JSON always.
int ReportDiff(std::FILE* out, const TImageDiff& diff, std::size_t oldSize, std::size_t newSize,
               bool json);

} // namespace vormel::cli
