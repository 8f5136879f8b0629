#include "link/port_discovery.h"

#include <QSerialPortInfo>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>
#include <system_error>

namespace vormel {

namespace fs = std::filesystem;

namespace {

// The file a path names once every link is followed; the path itself when that fails.
fs::path Resolved(const fs::path& path) {
    std::error_code error;
    fs::path resolved = fs::weakly_canonical(path, error);
    return error ? path : resolved;
}

TPortEntry EntryFrom(const QSerialPortInfo& info, const std::string& device) {
    TPortEntry entry;
    entry.Device = device;
    entry.StableName = StablePortName(device);
    entry.Description = info.description().toStdString();
    if (info.hasVendorIdentifier())
        entry.VendorId = info.vendorIdentifier();
    if (info.hasProductIdentifier())
        entry.ProductId = info.productIdentifier();
    return entry;
}

// The entries of a folder; none when it cannot be read. A folder of /proc may vanish while it
// is read: what was read until then is kept.
std::vector<fs::path> FolderEntries(const fs::path& folder) {
    std::vector<fs::path> entries;
    std::error_code error;
    fs::directory_iterator it(folder, error);
    for (; !error && it != fs::directory_iterator(); it.increment(error))
        entries.push_back(it->path());
    return entries;
}

// "1234" -> 1234; none for anything but digits.
std::optional<int> ProcessId(const std::string& text) {
    int pid = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), pid);
    if (error != std::errc() || end != text.data() + text.size() || text.empty() || text[0] == '-')
        return std::nullopt;
    return pid;
}

std::string FileText(const fs::path& path) {
    std::ifstream in(path);
    std::string text;
    std::getline(in, text);
    return text;
}

// The pseudo-terminal number whose master the descriptor `fd` of `process` is (its fdinfo).
std::optional<int> MasterIndex(const fs::path& process, const std::string& fd) {
    std::ifstream in(process / "fdinfo" / fd);
    std::string line;
    while (std::getline(in, line)) {
        int index = 0;
        if (std::sscanf(line.c_str(), "tty-index: %d", &index) == 1)
            return index;
    }
    return std::nullopt;
}

// "/dev/pts/7" -> 7.
std::optional<int> PseudoTerminalIndex(const fs::path& device) {
    if (device.parent_path() != "/dev/pts")
        return std::nullopt;
    int index = 0;
    char rest = 0;
    if (std::sscanf(device.filename().c_str(), "%d%c", &index, &rest) != 1)
        return std::nullopt;
    return index;
}

} // namespace

std::vector<TPortEntry> ListSerialPorts() {
    std::vector<TPortEntry> entries;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        entries.push_back(EntryFrom(info, info.systemLocation().toStdString()));
    return entries;
}

TPortEntry DescribePort(const std::string& device) {
    const std::string target = Resolved(device).string();
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        if (info.systemLocation().toStdString() == target)
            return EntryFrom(info, device);
    }
    TPortEntry entry;
    entry.Device = device;
    entry.StableName = StablePortName(device);
    return entry;
}

std::string StablePortName(const std::string& device, const std::string& byIdFolder) {
    const fs::path target = Resolved(device);
    std::vector<std::string> names;
    for (const fs::path& link : FolderEntries(byIdFolder)) {
        if (Resolved(link) == target)
            names.push_back(link.string());
    }
    // Several names for one device: the same one every time.
    std::sort(names.begin(), names.end());
    return names.empty() ? std::string() : names.front();
}

std::string PortLabel(const TPortEntry& entry) {
    constexpr std::string_view DeviceFolder = "/dev/";
    std::string label = entry.Device;
    if (label.starts_with(DeviceFolder) && label.size() > DeviceFolder.size())
        label.erase(0, DeviceFolder.size());
    if (!entry.Description.empty())
        label += " \u2014 " + entry.Description;
    if (entry.VendorId && entry.ProductId) {
        char ids[16];
        std::snprintf(ids, sizeof ids, "%04x:%04x", unsigned(*entry.VendorId),
                      unsigned(*entry.ProductId));
        label += " (";
        label += ids;
        label += ")";
    }
    return label;
}

std::vector<TPortHolder> PortHolders(const std::string& device, const std::string& procRoot) {
    const fs::path target = Resolved(device);
    const std::optional<int> terminal = PseudoTerminalIndex(target);
    std::vector<TPortHolder> holders;
    for (const fs::path& process : FolderEntries(procRoot)) {
        const std::optional<int> pid = ProcessId(process.filename().string());
        if (!pid)
            continue;
        bool holds = false;
        bool isOtherEnd = false;
        for (const fs::path& fd : FolderEntries(process / "fd")) {
            std::error_code linkError;
            // The system names an open file by its real path, links resolved.
            const fs::path opened = fs::read_symlink(fd, linkError);
            if (linkError)
                continue;
            if (opened == target)
                holds = true;
            else if (terminal && opened.filename() == "ptmx" &&
                     MasterIndex(process, fd.filename().string()) == terminal)
                isOtherEnd = true;
        }
        if (holds && !isOtherEnd)
            holders.push_back({*pid, FileText(process / "comm")});
    }
    std::sort(holders.begin(), holders.end(),
              [](const TPortHolder& a, const TPortHolder& b) { return a.Pid < b.Pid; });
    return holders;
}

} // namespace vormel
