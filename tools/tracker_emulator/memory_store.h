#pragma once
// The emulated tracker's configuration memory: 128 bytes, in RAM or written through to a
// file on every store, so nothing stored is lost when the emulator ends.

#include "config/config_image.h"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace vormel {

// A memory file the emulator cannot use; the text is one line for the user.
class EMemoryFileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class TMemoryStore {
  public:
    // Memory in RAM only.
    explicit TMemoryStore(const TConfigImage& initial);
    // Memory kept in `path`: an existing file must hold exactly 128 bytes; an absent one is
    // created holding `initial`. The file is locked against a second emulator.
    // Throws EMemoryFileError.
    TMemoryStore(const std::string& path, const TConfigImage& initial);
    ~TMemoryStore();
    TMemoryStore(const TMemoryStore&) = delete;
    TMemoryStore& operator=(const TMemoryStore&) = delete;

    // The byte at `address`; 0 past the last address.
    std::uint8_t Read(unsigned address) const;

    // Stores `value` at `address` and, with a file, writes it through to the disk before
    // returning. An address past the last one stores nothing. Throws std::system_error
    // when the file cannot take it (the byte then counts as not stored).
    void Store(unsigned address, std::uint8_t value);

  private:
    std::array<std::uint8_t, TConfigImage::Size> Bytes_{};
    int File_ = -1;
    std::string Path_;
};

} // namespace vormel
