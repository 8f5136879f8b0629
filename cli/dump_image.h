#pragma once
// Dump files as the verbs use them: a dump loaded as an image (the addresses it does not hold
// read as 0, as after a short Read), and the place of a dump to be written checked first.

#include "config/config_image.h"
#include "store/dump_input.h"

#include <cstddef>
#include <string>

namespace vormel::cli {

// LoadDumpImage (store/dump_input.h), saying on standard error why a file cannot be loaded;
// false then.
bool LoadDumpImage(const std::string& path, TConfigImage& image, std::size_t& size);

// Notes on standard error that a dump of `size` bytes holds fewer than all 128 addresses:
// "x.qcf: holds 40 addresses (0 to 39); the rest reads as 0".
void NoteShortDump(const std::string& path, std::size_t size);

// Whether a dump can be written at `path` (store/output_place.h), saying on standard error
// why not. Checked before a transfer, so that a failing place wastes no tracker's time.
// "-", standard output, fits where it is no terminal (a dump's bytes would reach it raw).
bool OutputPlaceFits(const std::string& path);

// "-o -": the dump goes to standard output.
bool IsStandardOutput(const std::string& path);

// Puts the first `size` bytes of `image` on standard output; whether it takes them is checked
// once the verb ends, as for all its output.
void PutDumpOnStandardOutput(const TConfigImage& image, std::size_t size);

} // namespace vormel::cli
