#pragma once
// The path's one digipeater address as the image stores it, read the way a digipeater reads
// it: seven shifted characters, the seventh of them the SSID byte with its has-been-repeated
// bit (bit 7). Says whether it is a valid AX.25 address, what kind of alias it is under the
// New-N paradigm (WIDEn-N), and how many digipeater copies of a frame it asks for.

#include "config_image.h"

#include <string>

namespace vormel {

enum class EPathKind {
    Direct,   // no path: all blanks
    Invalid,  // no valid AX.25 address as stored
    NewN,     // WIDEn-N, n 1 to 7
    Obsolete, // RELAY, WIDE, TRACE, TRACEn-N: aliases digipeaters dropped with New-N
    NoGate,   // NOGATE, RFONLY: ask igates not to pass the frame on, no digipeater repeats it
    Call,     // any other valid address: a digipeater's call or a local alias
};

struct TDigipeaterPath {
    std::string Stored;    // the seven characters shifted back, blanks kept: "ECHO 1 "
    std::string Call;      // the first six up to the padding: "WIDE2"
    int Ssid = 0;          // bits 1 to 4 of the seventh byte
    bool Repeated = false; // bit 7 of the seventh byte: the has-been-repeated bit
    EPathKind Kind = EPathKind::Direct;
    int WideN = 0; // for NewN: the n of WIDEn-N, and Ssid is its N
    // How many times digipeaters send the frame again at least: the hops WIDEn-N asks for, 1
    // for a digipeater's call or an obsolete alias, 0 when the path is empty, not valid, a
    // do-not-gate alias or already marked as repeated.
    int Copies = 0;
};

TDigipeaterPath ReadDigipeaterPath(const TConfigImage& image);

// The text to type in the Path box that stores `call` with `ssid` (0 to 9) as a valid
// address: the call padded with "-" to six characters, then the digit ("ECHO--1",
// "DB0ABC1"), or the call alone for SSID 0.
std::string PathToType(const std::string& call, int ssid);

} // namespace vormel
