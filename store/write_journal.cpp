#include "write_journal.h"

#include "dump_file.h"
#include "private_folder.h"

#include "config/user_text.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace vormel {

namespace {

constexpr const char* PortKey = "port=";
constexpr const char* TimeKey = "time=";
constexpr const char* RangeKey = "last-address=";
constexpr const char* ImageKey = "image=";
constexpr const char* IdentityKey = "identity=";

[[noreturn]] void Fail(int code) {
    throw EFileError(FileErrorMessage(code), code);
}

// Turns a port into a name without slashes: "/dev/ttyUSB0" becomes "%2Fdev%2FttyUSB0". A "%" in
// the port is itself written as "%25", so two different ports do not share a name.
std::string FileKey(const std::string& port) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string key;
    for (const char c : port) {
        // Where char is signed, bytes above 127 are negative, and shifting them would index
        // outside Hex.
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                           (c >= '0' && c <= '9') || c == '.' || c == '-';
        if (plain) {
            key += c;
        } else {
            key += '%';
            key += Hex[byte >> 4];
            key += Hex[byte & 0xF];
        }
    }
    // "." and ".." name folders, not files; nor does an empty name.
    if (key.empty())
        return "%";
    // A name of dots alone gets its first dot written out: ".." becomes "%2E.". The bare "%" for
    // an empty port cannot clash, as an escape has two digits after it.
    return key.find_first_not_of('.') == std::string::npos ? "%2E" + key.substr(1) : key;
}

std::string UtcText(std::chrono::system_clock::time_point when) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm utc{};
    ::gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &utc);
    return text;
}

// 0..127, or 0 for anything else.
int ParseLastAddress(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12x" gives 0 although 12 was parsed, because `end` stops at the x; "128" gives 0 for its
    // range.
    return error == std::errc() && end == text.data() + text.size() && value >= 0 && value <= 127
               ? value
               : 0;
}

// Three numbers 0..255 parted by single spaces, or nothing.
std::optional<TRecordedIdentity> ParseIdentity(const std::string& text) {
    TRecordedIdentity identity{};
    const char* at = text.data();
    const char* const end = text.data() + text.size();
    for (std::size_t i = 0; i < identity.size(); ++i) {
        if (i > 0 && (at == end || *at++ != ' '))
            return std::nullopt;
        unsigned value = 0;
        const auto [next, error] = std::from_chars(at, end, value);
        if (error != std::errc() || value > 255)
            return std::nullopt;
        identity[i] = std::uint8_t(value);
        at = next;
    }
    return at == end ? std::optional(identity) : std::nullopt;
}

void Remove(const std::string& path) {
    // No such file, or no such folder: nothing there to remove.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT && errno != ENOTDIR)
        Fail(errno);
}

} // namespace

std::string IdentityText(const TRecordedIdentity& identity) {
    return std::to_string(identity[0]) + " " + std::to_string(identity[1]) + " " +
           std::to_string(identity[2]);
}

std::string WriteJournalFolder() {
    return ProgramFolder(EXdgBase::State, "", Tr("Store", "the write record"));
}

std::string JournalFileKey(const std::string& port) {
    return FileKey(port);
}

std::string TWriteJournal::RecordPath(const std::string& port) const {
    return Folder_ + "/" + FileKey(port) + ".record";
}

std::string TWriteJournal::ImagePath(const std::string& port) const {
    return Folder_ + "/" + FileKey(port) + ".qcf";
}

TWriteRecord TWriteJournal::Begin(const std::string& port, std::span<const std::uint8_t> dump,
                                  std::chrono::system_clock::time_point when,
                                  std::optional<TRecordedIdentity> identity) const {
    MakePrivateFolder(Folder_);
    TWriteRecord record{port, UtcText(when), static_cast<int>(dump.size()) - 1, ImagePath(port),
                        identity};
    WritePrivateFile(Folder_, FileKey(port) + ".qcf",
                     std::string(reinterpret_cast<const char*>(dump.data()), dump.size()));
    std::ostringstream text;
    text << PortKey << record.Port << '\n'
         << TimeKey << record.Time << '\n'
         << RangeKey << record.LastAddress << '\n'
         << ImageKey << record.ImagePath << '\n';
    if (identity)
        text << IdentityKey << IdentityText(*identity) << '\n';
    WritePrivateFile(Folder_, FileKey(port) + ".record", text.str());
    return record;
}

std::optional<TWriteRecord> TWriteJournal::Find(const std::string& port) const {
    const std::string path = RecordPath(port);
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    std::FILE* file = fd < 0 ? nullptr : ::fdopen(fd, "r");
    if (fd >= 0 && file == nullptr)
        ::close(fd);
    if (file == nullptr) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0)
            return std::nullopt;
        return TWriteRecord{port, {}, 0, ImagePath(port), std::nullopt};
    }
    TWriteRecord record{port, {}, 0, ImagePath(port), std::nullopt};
    char line[4096];
    while (std::fgets(line, sizeof line, file) != nullptr) {
        std::string text(line);
        if (!text.empty() && text.back() == '\n')
            text.pop_back();
        const auto value = [&](const char* key) -> std::optional<std::string> {
            const std::string prefix(key);
            if (!text.starts_with(prefix))
                return std::nullopt;
            return text.substr(prefix.size());
        };
        if (const auto time = value(TimeKey))
            record.Time = *time;
        else if (const auto range = value(RangeKey))
            record.LastAddress = ParseLastAddress(*range);
        else if (const auto identity = value(IdentityKey))
            record.Identity = ParseIdentity(*identity);
    }
    std::fclose(file);
    return record;
}

void TWriteJournal::End(const std::string& port) const {
    // The record goes first: an image without its record is never taken for one.
    Remove(RecordPath(port));
    // Reached only once the record is gone: if removing it throws, the image stays beside it and
    // the pair is still complete.
    Remove(ImagePath(port));
}

} // namespace vormel
