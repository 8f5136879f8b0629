#pragma once
// What a tracker with an image's settings puts on the air: its frames in the order the beacon
// text takes among them, each with its bits and airtime, the symbol by name, SmartBeaconing
// at a handful of speeds with the channel time it costs, and the warnings of CheckImage.

#include "config_checks.h"
#include "config_image.h"
#include "frame_airtime.h"
#include "smart_beaconing.h"
#include "tracker_frame.h"

#include <string>
#include <vector>

namespace vormel {

struct TPreviewFrame {
    TFrameRun Run;
    TTrackerFrame Frame;
    std::string Monitor; // 8-bit text
    TOnAirBits Bits;
    double AirtimeMs = 0;
};

struct TTrackerPreview {
    std::vector<TPreviewFrame> Frames;
    double TxDelayMs = 0;
    double MeanAirtimeMs = 0; // over one cycle of the beacon text
    char SymbolTable = 0;     // as stored
    char SymbolCode = 0;
    std::string Symbol; // "/> car", 8-bit text
    TSmartBeaconing Rule;
    std::vector<TSmartBeaconingRow> Table;
    std::vector<TCheckWarning> Warnings;
};

TTrackerPreview PreviewImage(const TConfigImage& image, const TFrameSamples& samples);

// The preview as lines of 8-bit text in the user's language, in three parts: the frames with
// their airtime (and the symbol's name), the SmartBeaconing table, the warnings (no lines when
// there are none).
std::vector<std::string> FrameLines(const TTrackerPreview& preview);
std::vector<std::string> SmartBeaconingLines(const TTrackerPreview& preview);
std::vector<std::string> WarningLines(const TTrackerPreview& preview);

// "45 s", "2 min 30 s", "30 min": an interval rounded to whole seconds.
std::string IntervalText(double seconds);

} // namespace vormel
