#include "app/tracker_commands.h"

#include "config/decode_image.h"
#include "store/dump_file.h"
#include "store/keep_read.h"
#include "store/output_place.h"

#include <cstdio>

namespace vormel {

TCommandOutcome ReadCommand(TTrackerLink& link, const std::string& portName,
                            const TSessionHooks& hooks) {
    CheckOutputPlace(DumpFileName); // a dump that cannot be written fails before the port opens
    TConfigImage image;
    if (ReadTracker(link, portName, image, hooks) == ESessionResult::NoTracker)
        return {ECommandEnd::NoTracker, {}, {}};
    const TKeptRead kept = KeepRead(image, link.LastAddress(), DumpFileName);
    if (!kept.Backup.Kept)
        std::fprintf(stderr, "vormel-config: no backup of the Read kept: %s\n",
                     kept.Backup.Error.c_str());
    if (kept.DumpError)
        throw *kept.DumpError;
    return {ECommandEnd::Done, DecodeImage(image), {}};
}

TCommandOutcome WriteCommand(TTrackerLink& link, const std::string& portName,
                             const TConfigImage& image, const TSessionHooks& hooks) {
    if (WriteTracker(link, portName, image, hooks) == ESessionResult::NoTracker)
        return {ECommandEnd::NoTracker, {}, {}};
    return {ECommandEnd::Done, {}, {}};
}

} // namespace vormel
