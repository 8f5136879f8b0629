/*
 * Cuts the read range out of the image, saves it as a dump when a path is given, and hands the
 * same bytes to the backup, collecting each outcome in one result.
 */
#include "keep_read.h"

#include "dump_file.h"

#include "config/decode_image.h"

namespace vormel {

TKeptRead KeepRead(const TConfigImage& image, std::uint8_t lastAddress,
                   std::optional<std::string> dumpPath, const std::string& port) noexcept {
    const std::span<const std::uint8_t> dump = image.Bytes().first(std::size_t(lastAddress) + 1);
    TKeptRead kept;
    kept.DumpPath = std::move(dumpPath);
    if (kept.DumpPath) {
        try {
            SaveDump(*kept.DumpPath, dump);
        } catch (const EFileError& error) {
            // The function is noexcept, so an exception leaving it would end the program; a caught
            // one also makes DumpWritten false.
            kept.DumpError = error;
        } catch (const std::exception& error) {
            kept.DumpError = EFileError(error.what(), 0);
        }
    }
    std::string callSign;
    try {
        callSign = DecodeImage(image).CallSign;
    } catch (...) {
        // no name for the backup but its time
    }
    kept.Backup = KeepReadBackup(dump, callSign, port);
    return kept;
}

} // namespace vormel
