/*
 * Works out which bytes a store request still lacks when a write was cut off inside it, and sends
 * them to the device, so that the next command's bytes are not taken for them.
 */
#include "tests/support/write_aftermath.h"

#include <fcntl.h>
#include <stdexcept>
#include <termios.h>
#include <unistd.h>

namespace vormel::test {

std::vector<std::uint8_t> CompleteCutOffStore(const std::string& device,
                                              const std::vector<std::uint8_t>& sent,
                                              const TConfigImage& image) {
    if (sent.empty() || sent.front() != '!')
        throw std::invalid_argument("the bytes of a write begin with its hello");
    const std::size_t stores = sent.size() - 1; // "W", address and value each
    // Relies on stores running from address 0 without gaps: 7 bytes after the hello are two whole
    // stores and a lone "W", so address 2 and its value are owed; after 8, only the value.
    const std::uint8_t address = static_cast<std::uint8_t>(stores / 3);
    std::vector<std::uint8_t> rest;
    if (stores % 3 == 1)
        rest = {address, image.At(address)};
    else if (stores % 3 == 2)
        rest = {image.At(address)};
    if (rest.empty())
        return rest;

    const int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        throw std::runtime_error("cannot open " + device);
    // Raw mode keeps the terminal from altering bytes on output.
    termios raw{};
    ::tcgetattr(fd, &raw);
    ::cfmakeraw(&raw);
    ::tcsetattr(fd, TCSANOW, &raw);
    const bool written = ::write(fd, rest.data(), rest.size()) == ssize_t(rest.size());
    ::tcdrain(fd);
    ::close(fd);
    if (!written)
        throw std::runtime_error("cannot write to " + device);
    return rest;
}

} // namespace vormel::test
