/*
 * Stands between vormelctl's verbs and the dump files: loading and place checks turn an exception
 * into a message and false. For the place "-", OutputPlaceFits looks at the terminal instead of
 * the file system.
 */
#include "dump_image.h"

#include "cli_messages.h"

#include "config/user_text.h"
#include "store/dump_input.h"
#include "store/file_error.h"
#include "store/output_place.h"

#include <cstdio>

#include <unistd.h>

namespace vormel::cli {

// The qualified call is needed, as this function hides the outer one of the same name.
bool LoadDumpImage(const std::string& path, TConfigImage& image, std::size_t& size) {
    try {
        image = vormel::LoadDumpImage(path, &size);
        return true;
    } catch (const std::exception& error) {
        PrintFileError(path, error);
        return false;
    }
}

// A size of 0 leaves early, which also keeps size - 1 from wrapping round.
void NoteShortDump(const std::string& path, std::size_t size) {
    if (size == 0 || size >= TConfigImage::Size)
        return;
    PrintAbout(
        path, Fill(size == 1 ? Tr("Vormelctl", "holds %1 address (0 to %2); the rest reads as 0")
                             : Tr("Vormelctl", "holds %1 addresses (0 to %2); the rest reads as 0"),
                   {std::to_string(size), std::to_string(size - 1)}));
}

bool IsStandardOutput(const std::string& path) {
    return path == "-";
}

// `size` must not exceed the image's bytes, since fwrite reads that many from its start.
void PutDumpOnStandardOutput(const TConfigImage& image, std::size_t size) {
    std::fwrite(image.Bytes().data(), 1, size, stdout);
}

bool OutputPlaceFits(const std::string& path) {
    if (IsStandardOutput(path)) {
        if (!::isatty(STDOUT_FILENO))
            return true;
        PrintMessage(Tr("Vormelctl", "-o - puts the dump's bytes on standard output, which is a "
                                     "terminal; redirect it to a file or a pipe"));
        return false;
    }
    try {
        CheckOutputPlace(path);
        return true;
    } catch (const EFileError& error) {
        PrintFileError(path, error);
        return false;
    }
}

} // namespace vormel::cli
