#include "port_name.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace vormel {

namespace {

constexpr std::size_t MaxDigits = 6;

bool IsComPrefix(const std::string& name) {
    return name.size() > 3 && std::toupper(static_cast<unsigned char>(name[0])) == 'C' &&
           std::toupper(static_cast<unsigned char>(name[1])) == 'O' &&
           std::toupper(static_cast<unsigned char>(name[2])) == 'M';
}

// The n of "COMn", or none when the name is no such name.
std::optional<unsigned> ComNumber(const std::string& name) {
    if (!IsComPrefix(name) || name.size() - 3 > MaxDigits)
        return std::nullopt;
    const auto digits = name.substr(3);
    if (!std::all_of(digits.begin(), digits.end(),
                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }))
        return std::nullopt;
    return static_cast<unsigned>(std::stoul(digits));
}

// A device name without a folder, such as "ttyUSB0": the device of that name in /dev.
bool IsBareDeviceName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

} // namespace

TPortName ResolvePortName(const std::string& name) {
    const std::optional<unsigned> com = ComNumber(name);
    if (!com) {
#ifndef _WIN32
        if (IsBareDeviceName(name))
            return {"/dev/" + name, "/dev/" + name};
#endif
        return {name, name};
    }
    const unsigned number = *com;
    const std::string shown = "COM" + std::to_string(number);
#ifdef _WIN32
    return {shown, shown};
#else
    // COM0 is no port (they count from 1): named as the others are, it opens nothing.
    if (number == 0)
        return {"/dev/" + shown, shown};
    return {"/dev/ttyS" + std::to_string(number - 1), shown};
#endif
}

} // namespace vormel
