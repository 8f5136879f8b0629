#pragma once
// Whether a file can be written where asked, checked before work that a failed write would
// waste: a transfer from the tracker, which takes seconds and cannot be undone.

#include "dump_file.h"

#include <string>

namespace vormel {

// A file error with the reason in words beside the user's message: "File access denied",
// because "it is a directory".
class EFilePlaceError : public EFileError {
  public:
    EFilePlaceError(const std::string& message, int code, std::string reason)
        : EFileError(message, code), Reason_(std::move(reason)) {}
    const std::string& Reason() const { return Reason_; }

  private:
    std::string Reason_;
};

// Throws EFilePlaceError unless a regular file can be created or replaced at `path`: an
// empty name, a missing folder or one that is no folder give "Invalid filename"; a folder
// that may not be written, a read-only file, and anything but a regular file there (a
// directory, device, FIFO or socket) give "File access denied". A symbolic link is followed:
// its target is the place. Nothing is created or changed.
void CheckOutputPlace(const std::string& path);

} // namespace vormel
