#include "settings_text.h"

#include "cli_messages.h"

#include "config/text_codec.h"
#include "config/user_text.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace vormel::cli {

namespace {

// More than any settings text holds: a device or an endless pipe given by mistake ends here.
constexpr std::size_t MaxTextSize = 1 << 20;

// The whole of `file`, or false with `error` saying why not.
bool ReadAll(std::FILE* file, std::string& text, std::string& error) {
    char buffer[4096];
    while (true) {
        const std::size_t got = std::fread(buffer, 1, sizeof buffer, file);
        text.append(buffer, got);
        // Checked after each block, so memory stays within the limit plus 4096 bytes. A text of
        // exactly 1048576 bytes is still taken.
        if (text.size() > MaxTextSize) {
            error = Tr("Vormelctl", "holds more than 1 MiB, so no settings text");
            return false;
        }
        // fread gives a short count only at the end or on an error, and ferror below tells which.
        if (got < sizeof buffer)
            break;
    }
    if (std::ferror(file)) {
        error = std::strerror(errno);
        return false;
    }
    return true;
}

} // namespace

bool ParseSettingsText(const std::string& text, std::vector<TAssignment>& parsed,
                       std::string& error) {
    parsed.clear();
    // A byte order mark, as some editors begin a UTF-8 text, belongs to no line.
    std::size_t start = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    for (std::size_t number = 1; start < text.size(); ++number) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string line = text.substr(start, end - start);
        start = end + 1;
        if (line.ends_with('\r'))
            line.pop_back();
        line.erase(0, std::min(line.find_first_not_of(" \t"), line.size()));
        if (line.empty() || line.front() == '#')
            continue;
        // The name may have blanks before its "="; the value is taken as it stands.
        const std::size_t equals = line.find('=');
        if (equals != std::string::npos && equals > 0) {
            const std::size_t nameEnd = line.find_last_not_of(" \t", equals - 1);
            line.erase(nameEnd == std::string::npos ? 0 : nameEnd + 1,
                       equals - (nameEnd == std::string::npos ? 0 : nameEnd + 1));
        }
        std::vector<TAssignment> one;
        if (!ParseAssignments({line}, one, error)) {
            error = Fill(Tr("Vormelctl", "line %1: %2"), {std::to_string(number), error});
            return false;
        }
        const auto earlier = std::find_if(parsed.begin(), parsed.end(), [&](const TAssignment& a) {
            return a.Field == one.front().Field;
        });
        if (earlier != parsed.end()) {
            error = Fill(Tr("Vormelctl", "line %1: %2 given twice"),
                         {std::to_string(number), earlier->Field->Name});
            return false;
        }
        // The escapes show writes for the bytes no terminal should see ("\x81").
        one.front().Value = FromShownText(one.front().Value);
        parsed.push_back(one.front());
    }
    return true;
}

int ReadSettingsFile(const std::string& path, std::vector<TAssignment>& parsed) {
    const bool standardInput = path == "-";
    const std::string shown = standardInput ? Tr("Vormelctl", "standard input") : path;
    std::string text, error;
    std::error_code code;
    // On Linux fopen can open a directory for reading and only the read fails, so it is caught
    // here. With `code` given nothing is thrown, and a path that cannot be examined goes on to
    // fopen, which gives the reason.
    if (!standardInput && std::filesystem::is_directory(path, code)) {
        PrintAbout(shown, Tr("Vormelctl", "is a directory, not a settings text"));
        return 1;
    }
    std::FILE* file = standardInput ? stdin : std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        PrintAbout(shown, std::strerror(errno));
        return 1;
    }
    const bool read = ReadAll(file, text, error);
    if (!standardInput)
        std::fclose(file);
    if (!read || !ParseSettingsText(text, parsed, error)) {
        PrintAbout(shown, error);
        return 1;
    }
    return 0;
}

} // namespace vormel::cli
