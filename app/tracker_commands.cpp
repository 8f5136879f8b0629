#include "app/tracker_commands.h"

#include "config/decode_image.h"
#include "link/dump_file.h"

namespace vormel {

TCommandOutcome ReadCommand(TTrackerLink& link, const std::string& portName,
                            const TSessionHooks& hooks) {
    TConfigImage image;
    if (ReadTracker(link, portName, image, hooks) == ESessionResult::NoTracker)
        return {ECommandEnd::NoTracker, {}, {}};
    const std::size_t length = std::size_t(link.LastAddress()) + 1;
    SaveDump(DumpFileName, image.Bytes().first(length));
    return {ECommandEnd::Done, DecodeImage(image), {}};
}

TCommandOutcome WriteCommand(TTrackerLink& link, const std::string& portName,
                             const TConfigImage& image, const TSessionHooks& hooks) {
    if (WriteTracker(link, portName, image, hooks) == ESessionResult::NoTracker)
        return {ECommandEnd::NoTracker, {}, {}};
    return {ECommandEnd::Done, {}, {}};
}

} // namespace vormel
