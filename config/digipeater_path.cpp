/*
 * Turns the path's seven stored bytes into a call, SSID and repeated bit, then sorts the call into
 * one kind with its copy count. The order of tests matters: an all-blank path is settled before
 * the validity test, and only valid addresses reach the alias comparisons. PathToType goes the
 * other way, from call and SSID to typed text.
 */
#include "digipeater_path.h"

#include "image_layout.h"
#include "number_rules.h"
#include "tracker_frame.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace vormel {

namespace {

constexpr std::uint8_t RepeatedBit = 0x80;
constexpr int MostWideN = 7;

// "WIDE3" gives 3; 0 for any other call.
int WideNumber(const std::string& call, std::string_view stem) {
    // Exactly one character may follow the stem, so "WIDE" and "WIDE12" both give 0.
    if (call.size() != stem.size() + 1 || call.compare(0, stem.size(), stem) != 0)
        return 0;
    const char n = call.back();
    return n >= '1' && n <= '0' + MostWideN ? n - '0' : 0;
}

} // namespace

TDigipeaterPath ReadDigipeaterPath(const TConfigImage& image) {
    TDigipeaterPath path;
    for (std::size_t i = 0; i < layout::PathLength; ++i)
        path.Stored += static_cast<char>(image.At(layout::Path + i) >> 1);
    const std::uint8_t ssidByte = image.At(layout::Path + layout::PathLength - 1);
    // The mask drops the bits above the SSID: 0xE2 shifts to 0x71 and gives 1, with the repeated
    // bit set.
    path.Ssid = (ssidByte >> 1) & 0x0F;
    path.Repeated = (ssidByte & RepeatedBit) != 0;
    const std::string six = path.Stored.substr(0, layout::PathLength - 1);
    path.Call = six.substr(0, six.find(' '));

    if (path.Stored.find_first_not_of(' ') == std::string::npos) {
        path.Kind = EPathKind::Direct;
        return path;
    }
    // Every seventh byte is an SSID byte; only the call can be no address.
    if (!IsAx25Call(image, layout::Path)) {
        path.Kind = EPathKind::Invalid;
        return path;
    }
    static constexpr std::array<std::string_view, 3> obsolete = {"RELAY", "WIDE", "TRACE"};
    static constexpr std::array<std::string_view, 2> noGate = {"NOGATE", "RFONLY"};
    if (const int n = WideNumber(path.Call, "WIDE"); n != 0) {
        path.Kind = EPathKind::NewN;
        path.WideN = n;
        path.Copies = path.Ssid;
    } else if (WideNumber(path.Call, "TRACE") != 0 ||
               std::find(obsolete.begin(), obsolete.end(), path.Call) != obsolete.end()) {
        path.Kind = EPathKind::Obsolete;
        path.Copies = 1;
    } else if (std::find(noGate.begin(), noGate.end(), path.Call) != noGate.end()) {
        path.Kind = EPathKind::NoGate;
    } else {
        path.Kind = EPathKind::Call;
        path.Copies = 1;
    }
    // Comes after the sorting, so a repeated address keeps its kind and loses only its copies.
    if (path.Repeated)
        path.Copies = 0;
    return path;
}

std::string PathToType(const std::string& call, int ssid) {
    if (ssid == 0)
        return call;
    std::string text = call;
    // Puts the digit in seventh place, the SSID byte; a longer call is cut.
    text.resize(layout::PathLength - 1, '-');
    return text + ToDecimal(ssid);
}

} // namespace vormel
