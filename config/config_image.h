#pragma once
// The tracker's configuration memory: 128 bytes at addresses 0 to 127, with no header,
// length or checksum. A plain value; every command starts from an all-zero image.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace vormel {

class TConfigImage {
  public:
    static constexpr std::size_t Size = 128;
    static constexpr std::uint8_t FirstAddress = 0;
    static constexpr std::uint8_t LastAddress = Size - 1;

    TConfigImage() = default;

    void Reset() { Bytes_.fill(0); }

    // Byte access by address; the address must be 0..127 (checked).
    std::uint8_t At(std::size_t address) const;
    void Set(std::size_t address, std::uint8_t value);

    // The bytes in address order.
    std::span<const std::uint8_t, Size> Bytes() const { return Bytes_; }

    friend bool operator==(const TConfigImage&, const TConfigImage&) = default;

  private:
    std::array<std::uint8_t, Size> Bytes_{};
};

} // namespace vormel
