#pragma once
// What a test does between a write that ended early and the next command on the same
// emulator, so that the next command starts in step with the tracker as a user's would.

#include <chrono>

namespace vormel::test {

// The emulator answers a store request about one byte time after its value, and a stopped
// write sends its end byte and closes the port at once: on a loaded machine that answer can
// come after the close and land in the next command's hello. Far more than the answer can be
// late by is waited once the end byte is in the emulator's log.
inline constexpr std::chrono::milliseconds LateAnswerSettle{1000};

} // namespace vormel::test
