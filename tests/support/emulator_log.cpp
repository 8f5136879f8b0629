/*
 * Turns the emulator's text log into timed byte records. ReadEmulatorLog loads the whole file,
 * cuts it at line ends and has ParseLine check and convert each piece; AwaitEmulatorLog repeats
 * that read until enough records are there or time runs out. No position is kept between reads, so
 * each one starts again from the top of the file.
 */
#include "tests/support/emulator_log.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>

namespace vormel::test {

namespace {

bool AllDigits(std::string_view text) {
    // The empty case needs its own test, since a search for a non-digit finds none in empty text
    // either.
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

TLogRecord ParseLine(std::string_view line) {
    const auto bad = [&] {
        return std::runtime_error("not a line of the emulator's log: '" + std::string(line) + "'");
    };
    const std::size_t dot = line.find('.');
    const std::size_t blank = line.find(' ');
    // Fixes the layout by position. In "12.000000345 a5" the dot is at 2 and the blank at 12,
    // which leaves 9 digits between them, and 15 characters in all leave 2 after the blank.
    if (dot == std::string_view::npos || blank == std::string_view::npos || blank < dot ||
        blank - dot - 1 != 9 || line.size() - blank - 1 != 2)
        throw bad();
    const std::string_view seconds = line.substr(0, dot);
    const std::string_view fraction = line.substr(dot + 1, 9);
    const std::string_view hex = line.substr(blank + 1);
    if (!AllDigits(seconds) || !AllDigits(fraction) ||
        hex.find_first_not_of("0123456789abcdefABCDEF") != std::string_view::npos)
        throw bad();

    long long wholeSeconds = 0, nanoseconds = 0;
    unsigned byte = 0;
    std::from_chars(seconds.data(), seconds.data() + seconds.size(), wholeSeconds);
    // Exactly nine digits make the fraction a count of nanoseconds as it stands: "000000345" is
    // 345.
    std::from_chars(fraction.data(), fraction.data() + fraction.size(), nanoseconds);
    std::from_chars(hex.data(), hex.data() + hex.size(), byte, 16);
    const auto sinceStart =
        std::chrono::seconds(wholeSeconds) + std::chrono::nanoseconds(nanoseconds);
    // The cast fits the nanosecond sum to the clock's own tick, which the standard does not fix.
    return {std::chrono::steady_clock::time_point(
                std::chrono::duration_cast<std::chrono::steady_clock::duration>(sinceStart)),
            static_cast<std::uint8_t>(byte)};
}

} // namespace

std::vector<TLogRecord> ReadEmulatorLog(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read the emulator's log " + path.string());
    std::ostringstream whole;
    whole << file.rdbuf();
    const std::string text = whole.str();

    std::vector<TLogRecord> records;
    std::size_t start = 0;
    // An empty line is still passed to ParseLine and makes it throw.
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        records.push_back(ParseLine(std::string_view(text).substr(start, end - start)));
    return records;
}

std::vector<TLogRecord> AwaitEmulatorLog(const std::filesystem::path& path, std::size_t count,
                                         std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    for (;;) {
        // The file is looked for first because reading a missing one throws. A malformed line also
        // throws, which ends the wait at once.
        std::vector<TLogRecord> records =
            std::filesystem::exists(path) ? ReadEmulatorLog(path) : std::vector<TLogRecord>{};
        // The check follows the read, so even a limit of zero gets one look at the log. The result
        // can hold fewer records than asked for, or more.
        if (records.size() >= count || std::chrono::steady_clock::now() >= end)
            return records;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

std::vector<std::uint8_t> LoggedBytes(const std::vector<TLogRecord>& records) {
    std::vector<std::uint8_t> bytes;
    for (const TLogRecord& record : records)
        bytes.push_back(record.Byte);
    return bytes;
}

} // namespace vormel::test
