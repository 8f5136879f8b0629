#pragma once

#include "config_fields.h"
#include "config_image.h"

#include <string>

namespace vormel {

// A fresh image from the window's values. Converts every numeric text in a fixed order and
// throws EConvertError for the first that is not a whole number; no image then results.
TConfigImage EncodeImage(const TConfigFields& fields);

// Upper case as the call sign takes it: only a-z change; everything else, including
// codes above 127, stays as it is.
std::string UpperCaseCallSign(const std::string& text);

} // namespace vormel
