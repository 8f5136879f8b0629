/*
 * Lists serial ports from Qt's port information, finds lasting names for them in a folder of
 * links, and tells which processes have a device open. Devices are compared by their paths with
 * links followed, so a link and the node it points to count as one. DescribePort and PortHolders
 * pass a single device to the functions for several, which read the link folder or the process
 * folder once per call. Nothing is kept between calls, so an answer shows the system as it was
 * while it was read.
 */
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

constexpr const char* DefaultByIdFolder = "/dev/serial/by-id";

namespace {

// The file a path names once every link is followed; the path itself when that fails.
fs::path Resolved(const fs::path& path) {
    std::error_code error;
    // The weak form also takes a path whose last parts don't exist, so a device that is unplugged
    // still gets a path to compare.
    fs::path resolved = fs::weakly_canonical(path, error);
    return error ? path : resolved;
}

// The entries of a folder; none when it cannot be read. A folder of /proc may vanish while it
// is read: what was read until then is kept.
std::vector<fs::path> FolderEntries(const fs::path& folder) {
    std::vector<fs::path> entries;
    std::error_code error;
    fs::directory_iterator it(folder, error);
    // The error_code overloads keep a vanished or forbidden folder from throwing; a failed step
    // sets `error`, which ends the loop.
    for (; !error && it != fs::directory_iterator(); it.increment(error))
        entries.push_back(it->path());
    return entries;
}

// The links of a by-id folder, read once for any number of devices.
class TStableNames {
  public:
    // Resolves the links up front, so a later lookup only has to resolve the device asked for.
    explicit TStableNames(const fs::path& folder) {
        for (const fs::path& link : FolderEntries(folder))
            Links_.push_back({Resolved(link), link.string()});
        // Several names for one device: the same one every time.
        std::sort(Links_.begin(), Links_.end(),
                  [](const auto& a, const auto& b) { return a.second < b.second; });
    }
    // The first link in text order whose target is the device, or an empty string when there is
    // none. `device` may itself be such a link, as both sides are resolved.
    std::string Of(const std::string& device) const {
        const fs::path target = Resolved(device);
        for (const auto& [resolved, link] : Links_)
            if (resolved == target)
                return link;
        return {};
    }

  private:
    std::vector<std::pair<fs::path, std::string>> Links_;
};

// `device` is kept as the caller wrote it, so it may be a link while the rest comes from the port
// behind it. Ids the system doesn't know stay unset, which PortLabel relies on.
TPortEntry EntryFrom(const QSerialPortInfo& info, const std::string& device,
                     const TStableNames& stableNames) {
    TPortEntry entry;
    entry.Device = device;
    entry.StableName = stableNames.Of(device);
    entry.Description = info.description().toStdString();
    if (info.hasVendorIdentifier())
        entry.VendorId = info.vendorIdentifier();
    if (info.hasProductIdentifier())
        entry.ProductId = info.productIdentifier();
    return entry;
}

// "1234" -> 1234; none for anything but digits.
std::optional<int> ProcessId(const std::string& text) {
    int pid = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), pid);
    // from_chars stops at the first character that doesn't fit and accepts a minus, so the end and
    // the sign are checked too: "12a" and "-5" are refused.
    if (error != std::errc() || end != text.data() + text.size() || text.empty() || text[0] == '-')
        return std::nullopt;
    return pid;
}

// The first line only, without its line break; empty when the file can't be read, as when the
// process has just ended.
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
    // The %c catches anything after the number: "7" converts one item and passes, "7x" converts
    // two and is refused, and "ptmx" converts none.
    if (std::sscanf(device.filename().c_str(), "%d%c", &index, &rest) != 1)
        return std::nullopt;
    return index;
}

} // namespace

std::vector<TPortEntry> ListSerialPorts() {
    const TStableNames stableNames(DefaultByIdFolder);
    std::vector<TPortEntry> entries;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        entries.push_back(EntryFrom(info, info.systemLocation().toStdString(), stableNames));
    return entries;
}

TPortEntry DescribePort(const std::string& device) {
    // front() is valid because DescribePorts returns one entry for each device given.
    return DescribePorts({device}).front();
}

// The entries come in the order of `devices`, one for each, whether the system knows the port or
// not.
std::vector<TPortEntry> DescribePorts(const std::vector<std::string>& devices) {
    const TStableNames stableNames(DefaultByIdFolder);
    const QList<QSerialPortInfo> ports = QSerialPortInfo::availablePorts();
    std::vector<TPortEntry> entries;
    for (const std::string& device : devices) {
        // Qt gives the device node itself, so a link has to be resolved before the locations can
        // match.
        const std::string target = Resolved(device).string();
        const auto info = std::find_if(ports.begin(), ports.end(), [&](const auto& port) {
            return port.systemLocation().toStdString() == target;
        });
        if (info != ports.end()) {
            entries.push_back(EntryFrom(*info, device, stableNames));
            continue;
        }
        // A device not in Qt's list, such as a pseudo-terminal, still gets its entry, with no
        // description or ids.
        TPortEntry entry;
        entry.Device = device;
        entry.StableName = stableNames.Of(device);
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::string StablePortName(const std::string& device, const std::string& byIdFolder) {
    return TStableNames(byIdFolder).Of(device);
}

std::string PortLabel(const TPortEntry& entry) {
    constexpr std::string_view DeviceFolder = "/dev/";
    std::string label = entry.Device;
    // A path that is just "/dev/" stays whole, so the label doesn't lose its only text.
    if (label.starts_with(DeviceFolder) && label.size() > DeviceFolder.size())
        label.erase(0, DeviceFolder.size());
    if (!entry.Description.empty())
        label += " \u2014 " + entry.Description;
    if (entry.VendorId && entry.ProductId) {
        // Two 16-bit ids, such as "1a2b:0c3d", take nine characters and the terminator.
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
    return PortHoldersOfEach({device}, procRoot).front();
}

// Walks the process folder once for all devices; item i of the result belongs to devices[i], and a
// device nobody is seen to hold has an empty list. Processes whose descriptors this user may not
// read add nothing.
std::vector<std::vector<TPortHolder>> PortHoldersOfEach(const std::vector<std::string>& devices,
                                                        const std::string& procRoot) {
    struct TTarget {
        fs::path Path;
        std::optional<int> Terminal; // its pseudo-terminal number, if it is one
    };
    std::vector<TTarget> targets;
    bool anyTerminal = false;
    for (const std::string& device : devices) {
        const fs::path target = Resolved(device);
        targets.push_back({target, PseudoTerminalIndex(target)});
        // Remembered so that the descriptor details are read only when some target is a
        // pseudo-terminal.
        anyTerminal = anyTerminal || targets.back().Terminal;
    }
    std::vector<std::vector<TPortHolder>> holders(devices.size());
    if (devices.empty())
        return holders;
    for (const fs::path& process : FolderEntries(procRoot)) {
        const std::optional<int> pid = ProcessId(process.filename().string());
        if (!pid)
            continue;
        std::vector<fs::path> opened;
        std::vector<int> masters; // the pseudo-terminals whose other end the process is
        for (const fs::path& fd : FolderEntries(process / "fd")) {
            std::error_code linkError;
            // The system names an open file by its real path, links resolved.
            fs::path file = fs::read_symlink(fd, linkError);
            // A descriptor may be closed between the listing and this read; it is passed over and
            // the others still count.
            if (linkError)
                continue;
            // The path of a master is the same for any terminal, so only its index tells which one
            // it drives.
            if (anyTerminal && file.filename() == "ptmx") {
                if (const std::optional<int> index = MasterIndex(process, fd.filename().string()))
                    masters.push_back(*index);
            }
            opened.push_back(std::move(file));
        }
        std::optional<std::string> command; // read once, for the first device it holds
        for (std::size_t i = 0; i < targets.size(); ++i) {
            const TTarget& target = targets[i];
            const bool holds = std::find(opened.begin(), opened.end(), target.Path) != opened.end();
            const bool isOtherEnd = target.Terminal && std::find(masters.begin(), masters.end(),
                                                                 *target.Terminal) != masters.end();
            // The program that runs a terminal may have both ends open. For /dev/pts/7, a process
            // with master 7 is left out even if it has /dev/pts/7 open as well. A process appears
            // once however many descriptors it has on the device.
            if (!holds || isOtherEnd)
                continue;
            if (!command)
                command = FileText(process / "comm");
            holders[i].push_back({*pid, *command});
        }
    }
    // A folder is read in no fixed order, so sorting by process id gives the same list for the
    // same holders.
    for (std::vector<TPortHolder>& each : holders)
        std::sort(each.begin(), each.end(),
                  [](const TPortHolder& a, const TPortHolder& b) { return a.Pid < b.Pid; });
    return holders;
}

} // namespace vormel
