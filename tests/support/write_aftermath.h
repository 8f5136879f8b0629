#pragma once
// What a test does between a write that ended early and the next command on the same
// emulator, so that the next command starts in step with the tracker as a user's would.

#include "config/config_image.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace vormel::test {

// The emulator answers a store request about one byte time after its value, and a stopped
// write sends its end byte and closes the port at once: on a loaded machine that answer can
// come after the close and land in the next command's hello. Far more than the answer can be
// late by is waited once the end byte is in the emulator's log.
inline constexpr std::chrono::milliseconds LateAnswerSettle{1000};

// A write killed between the bytes of a store request leaves the tracker waiting for the
// rest of it, as a real tracker does, and the next hello would become its address or value.
// `sent` holds the bytes the tracker received from the write's hello on; the rest of a
// cut-off request (its address and the value `image` holds there) is sent to `device` as the
// killed tool would have sent it. Returns what was sent (nothing when no request was cut off).
std::vector<std::uint8_t> CompleteCutOffStore(const std::string& device,
                                              const std::vector<std::uint8_t>& sent,
                                              const TConfigImage& image);

} // namespace vormel::test
