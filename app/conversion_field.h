#pragma once

#include "config/config_fields.h"

#include <string>

namespace vormel {

using TTextMember = std::string TConfigFields::*;

// The member whose text made EncodeImage(fields) fail: the first, in the encoder's own
// order, that does not convert. nullptr when the fields convert. The encoder's order is
// found by trying it, so the answer stays right when that order changes.
TTextMember FieldThatFailsToConvert(const TConfigFields& fields);

} // namespace vormel
