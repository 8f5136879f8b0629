#pragma once

#include "config_fields.h"
#include "config_image.h"

namespace vormel {

// The window's values for an image read from the tracker. Never fails: every byte value
// at every address has a reading.
TConfigFields DecodeImage(const TConfigImage& image);

} // namespace vormel
