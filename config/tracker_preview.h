#pragma once
// What a tracker with an image's settings puts on the air: its frames in the order the beacon
// text takes among them, via the path and direct as the pathing rate deals them out, each with
// its bits and airtime, the symbol by name, SmartBeaconing at a handful of speeds with the
// channel time it costs (with the digipeater copies the path asks for, for one tracker and for
// a group of them), the beacon interval's cost, and the warnings of CheckImage.

#include "config_checks.h"
#include "config_image.h"
#include "frame_airtime.h"
#include "smart_beaconing.h"
#include "tracker_frame.h"

#include <optional>
#include <string>
#include <vector>

namespace vormel {

struct TPreviewFrame {
    TFrameRun Run; // its place in the beacon text's cycle
    bool ViaPath = true;
    // The frames of the common cycle (Cycle) that go out like this one, counted from 1.
    std::vector<int> Numbers;
    TTrackerFrame Frame;
    std::string Monitor; // 8-bit text
    TOnAirBits Bits;
    double AirtimeMs = 0;
};

struct TTrackerPreview {
    std::vector<TPreviewFrame> Frames;
    double TxDelayMs = 0;
    double MeanAirtimeMs = 0; // of the tracker's own frames, over the common cycle
    std::vector<TPathRun> Pathing;
    int Cycle = 1; // frames until the beacon text's and the path's cycles begin together again
    int PathingRate = 0; // as stored
    // The digipeater copies of each frame sent via the path: the hops it asks for, at least
    // (more digipeaters in range each send a copy). Each copy is counted as long as the frame,
    // with the same Tx delay.
    int Copies = 0;
    // Milliseconds of channel time a frame takes on the mean, with its copies, over the frames
    // of both cycles (the beacon text's and the path's).
    double MeanChannelMs = 0;
    int Trackers = 1; // the group that shares the channel
    int BeaconIntervalMin = 0;
    // Seconds of channel time an hour at the beacon interval, for one tracker; nothing for 0.
    std::optional<double> BeaconIntervalChannelS;
    char SymbolTable = 0; // as stored
    char SymbolCode = 0;
    std::string Symbol; // "/> car", 8-bit text
    TSmartBeaconing Rule;
    std::vector<TSmartBeaconingRow> Table;
    std::vector<TCheckWarning> Warnings;
};

// The preview for `trackers` trackers of these settings sharing one channel (1 or more).
TTrackerPreview PreviewImage(const TConfigImage& image, const TFrameSamples& samples,
                             int trackers = 1);

// The longest group of trackers the preview counts.
inline constexpr int MostTrackers = 1000;

// The preview as lines of 8-bit text in the user's language, in three parts: the frames with
// their airtime (and the symbol's name), the SmartBeaconing table, the warnings (no lines when
// there are none).
std::vector<std::string> FrameLines(const TTrackerPreview& preview);
std::vector<std::string> SmartBeaconingLines(const TTrackerPreview& preview);
std::vector<std::string> WarningLines(const TTrackerPreview& preview);

// "45 s", "2 min 30 s", "30 min": an interval rounded to whole seconds.
std::string IntervalText(double seconds);

} // namespace vormel
