#pragma once
// A dump file as an image: the addresses it does not hold read as 0, as after a short Read.

#include "config/config_image.h"

#include <string>

namespace vormel::cli {

// Throws EFileError or std::length_error (a file over 128 bytes). `size`, when given, receives
// the number of bytes the file holds.
TConfigImage LoadDumpImage(const std::string& path, std::size_t* size = nullptr);

} // namespace vormel::cli
