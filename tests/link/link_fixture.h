#pragma once
// A tracker link on the in-memory port, both on the virtual clock: what every exchange of the
// protocol tests starts from. A test fixture derives from it; a loop over cases makes one per
// case and names its parts: `TLinkFixture line; auto& [clock, port, link] = line;`.

#include "fake_serial_port.h"
#include "link/tracker_link.h"
#include "virtual_clock.h"

namespace vormel::test {

struct TLinkFixture {
    TVirtualClock Clock;
    TFakeSerialPort Port{Clock};
    TTrackerLink Link{Port, Clock};
};

} // namespace vormel::test
