#pragma once
// The configuration a fresh emulated tracker holds: made with the tool's own encoder, so a
// Read shows these very values in the window.

#include "config/config_fields.h"
#include "config/config_image.h"

namespace vormel {

TConfigFields SampleFields();
TConfigImage SampleMemory();

} // namespace vormel
