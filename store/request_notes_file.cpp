/*
 * Keeps one small text file per journal port with the image of a write and, at a fixed offset, the
 * store request last noted. Begin replaces the file whole and leaves it open; Note then overwrites
 * only the note line, through that descriptor or one it opens on a file left earlier; Clear closes
 * and unlinks it. Find reads the file through a descriptor of its own and returns a result only
 * when every field parses. Failed_ stops further notes until the next Begin.
 */
#include "request_notes_file.h"

#include "file_error.h"
#include "interrupted_write.h"
#include "private_folder.h"
#include "write_journal.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace vormel {

namespace {

constexpr char Hex[] = "0123456789ABCDEF";
constexpr const char* ImageKey = "image=";
constexpr const char* RangeKey = "last=";
constexpr const char* NextKey = "next=";
// "image=" and 256 digits, "last=" and 3, each with its line end: where the note begins.
constexpr std::size_t NoteOffset = 6 + 256 + 1 + 5 + 3 + 1;

// The numbers have fixed widths, so a new line covers the old one exactly: address 12, value 200,
// next 1, completing 0 give "next=012 200 1 0" and a line end, 17 bytes. Completing is clamped
// because Find reads a single digit there.
std::string NoteLine(const TStoreRequestNote& note) {
    char line[32];
    std::snprintf(line, sizeof line, "%s%03d %03d %d %d\n", NextKey, note.Address, note.Value,
                  note.Next, std::clamp(note.Completing, 0, 9));
    return line;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The whole text must be one number within low..high; an empty text fails, as from_chars finds no
// digit in it.
bool Number(std::string_view text, int low, int high, int& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value >= low &&
           value <= high;
}

} // namespace

TRequestNotesFile::~TRequestNotesFile() {
    CloseFile();
}

std::string TRequestNotesFile::PathOf(const std::string& portName) {
    return WriteJournalFolder() + "/" + JournalFileKey(JournalPort(portName)) + ".request";
}

void TRequestNotesFile::CloseFile() {
    if (Fd_ >= 0)
        ::close(Fd_);
    Fd_ = -1;
    Path_.clear();
}

void TRequestNotesFile::Begin(const std::string& portName, const TConfigImage& image,
                              std::uint8_t lastAddress) {
    CloseFile();
    Failed_ = false;
    try {
        const std::string folder = WriteJournalFolder();
        MakePrivateFolder(folder);
        std::string text = ImageKey;
        for (const std::uint8_t byte : image.Bytes()) {
            text += Hex[byte >> 4];
            text += Hex[byte & 0xF];
        }
        char range[16];
        std::snprintf(range, sizeof range, "%s%03d\n", RangeKey, lastAddress);
        text += "\n" + std::string(range) + NoteLine({0, 0, 3});
        const std::string path = PathOf(portName);
        WritePrivateFile(folder, path.substr(folder.size() + 1), text);
        // Opened only after the write: WritePrivateFile renames a new file onto the name, and an
        // earlier descriptor would still point at the replaced one.
        Fd_ = ::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
        if (Fd_ >= 0)
            Path_ = path;
        Failed_ = Fd_ < 0;
    } catch (const std::exception&) {
        // Nothing to note in: a cut-off request then goes uncompleted, as without notes.
        Failed_ = true;
    }
}

void TRequestNotesFile::Note(const std::string& portName, const TStoreRequestNote& note) {
    // The notes an earlier write left are noted on while its request is completed.
    if (Fd_ < 0 && !Failed_) {
        try {
            const std::string path = PathOf(portName);
            // Without O_CREAT a missing file stays missing, so a note never makes a file that
            // lacks its image. Failed_ keeps notes out after a failed Begin, when the path may
            // still hold an earlier write's image.
            Fd_ = ::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
            if (Fd_ >= 0)
                Path_ = path;
        } catch (const std::exception&) {
        }
    }
    if (Fd_ < 0)
        return;
    const std::string line = NoteLine(note);
    if (::pwrite(Fd_, line.data(), line.size(), off_t(NoteOffset)) != ssize_t(line.size())) {
        // A note that may be wrong is worse than none: the next one is not written.
        CloseFile();
        Failed_ = true;
    }
}

void TRequestNotesFile::Clear(const std::string& portName) {
    CloseFile();
    try {
        ::unlink(PathOf(portName).c_str());
    } catch (const std::exception&) {
    }
}

std::optional<TCutOffWrite> TRequestNotesFile::Find(const std::string& portName) {
    std::string path;
    try {
        path = PathOf(portName);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    char buffer[NoteOffset + 32];
    // A read error, -1, and a file cut short both fail the size check below.
    const ssize_t size = ::read(fd, buffer, sizeof buffer);
    ::close(fd);
    // "next=AAA VVV N K" and its line end; without " K" as an earlier version wrote it.
    if (size < ssize_t(NoteOffset + 14))
        return std::nullopt;
    const std::string_view text(buffer, std::size_t(size));
    if (!text.starts_with(ImageKey) || text.substr(NoteOffset - 9, 5) != RangeKey ||
        text.substr(NoteOffset, 5) != NextKey)
        return std::nullopt;
    TCutOffWrite write;
    for (std::size_t a = 0; a < TConfigImage::Size; ++a) {
        // Address 5 has its digits at 16 and 17; "A7" there gives 10 * 16 + 7 = 167. Lower-case
        // digits are refused, as Begin writes capitals only.
        const int high = HexDigit(text[6 + 2 * a]);
        const int low = HexDigit(text[7 + 2 * a]);
        if (high < 0 || low < 0)
            return std::nullopt;
        write.Image.Set(a, std::uint8_t(high * 16 + low));
    }
    int last = 0, address = 0, value = 0, next = 0, completing = 0;
    const std::string_view note = text.substr(NoteOffset + 5);
    if (!Number(text.substr(NoteOffset - 4, 3), 0, 127, last) ||
        !Number(note.substr(0, 3), 0, 255, address) || !Number(note.substr(4, 3), 0, 255, value) ||
        !Number(note.substr(8, 1), 0, UnknownRequestNext, next))
        return std::nullopt;
    // The shortest note accepted has nine characters; substr at its very end yields an empty text
    // rather than throwing, and completing stays 0.
    if (note.substr(9, 1) == " " && !Number(note.substr(10, 1), 0, 9, completing))
        return std::nullopt;
    write.LastAddress = std::uint8_t(last);
    write.Request = {std::uint8_t(address), std::uint8_t(value), next, completing};
    return write;
}

} // namespace vormel
