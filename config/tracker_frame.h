#pragma once
// The frame the tracker sends with an image's settings, built from the image's own address
// fields as AX.25 reads them (the character is the byte shifted right by one, the SSID is
// bits 1 to 4 of the seventh byte), with an APRS position report without time stamp as its
// information: "!", latitude, symbol table, longitude, symbol code, "ccc/sss" when course
// and speed are on, "/A=aaaaaa" when altitude is on, then the beacon text when this frame
// carries it. The tracker takes position, course, speed and altitude from its GPS; here they
// are samples.

#include "config_image.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vormel {

struct TFrameSamples {
    double Latitude = 0;  // degrees, north positive, -90..90
    double Longitude = 0; // degrees, east positive, -180..180
    int Course = 90;      // degrees, 0..360 (0: not known)
    int SpeedKmh = 50;    // km/h as the window has it, sent in knots, 0..1850
    int AltitudeM = 100;  // metres, sent in feet, -30000..300000
};

struct TAx25Address {
    std::string Call; // the shifted-back characters up to the trailing blanks
    int Ssid = 0;     // 0..15

    friend bool operator==(const TAx25Address&, const TAx25Address&) = default;
};

// "N0CALL-7", or "N0CALL" when the SSID is 0.
std::string AddressText(const TAx25Address& address);

// The address field of 7 bytes from `first` as AX.25 reads it.
TAx25Address ReadAx25Address(const TConfigImage& image, std::size_t first);

// Whether the call of the address field from `first` is a valid AX.25 call: one to six
// upper-case letters and digits, then only blanks.
bool IsAx25Call(const TConfigImage& image, std::size_t first);

struct TTrackerFrame {
    TAx25Address Destination;
    TAx25Address Source;
    std::optional<TAx25Address> Digipeater; // none when the path's call is all blanks
    bool Repeated = false;   // the digipeater's has-been-repeated bit (bit 7 of its SSID byte)
    std::string Information; // 8-bit bytes, as sent
    // Address fields, control 0x03, PID 0xF0 and the information: the bytes between the
    // flags, without the frame check sequence.
    std::vector<std::uint8_t> Bytes;
};

// The frame with or without the beacon text as its comment, via the path or sent direct
// (without the digipeater's address).
TTrackerFrame BuildFrame(const TConfigImage& image, const TFrameSamples& samples,
                         bool withBeaconText, bool viaPath = true);

// The frame in the monitor form of a TNC2: SOURCE>DESTINATION,DIGIPEATER:INFORMATION, the
// digipeater marked "*" when its has-been-repeated bit is set.
std::string MonitorLine(const TTrackerFrame& frame);

// The beacon text's place among the frames: frames First to Last are alike, with or without
// the text. The tracker counts its frames and puts the text into every n-th of them, n the
// beacon-text interval; 0 and 1 both give the text in every frame. A cycle of n frames is
// frames 1 to n-1 without the text and frame n with it. An empty beacon text gives one run
// of frames without text.
struct TFrameRun {
    int First = 1;
    int Last = 1;
    bool WithBeaconText = false;

    friend bool operator==(const TFrameRun&, const TFrameRun&) = default;
};
std::vector<TFrameRun> BeaconTextCycle(const TConfigImage& image);

// The path's place among the frames, as the pathing rate deals them out: frames First to Last
// go alike, via the path or direct. Assumed, as the beacon text interval is counted: with a
// rate n of 2 or more, frames 1 to n-1 of every n go direct and frame n via the path; 0 and 1
// send every frame via the path. An empty path sends every frame direct.
struct TPathRun {
    int First = 1;
    int Last = 1;
    bool ViaPath = true;

    friend bool operator==(const TPathRun&, const TPathRun&) = default;
};
std::vector<TPathRun> PathingCycle(const TConfigImage& image);

// The beacon text as the tracker sends it: the bytes from its first address up to a 0 byte
// or the end of its area.
std::string SentBeaconText(const TConfigImage& image);

} // namespace vormel
