#pragma once
// What a file is, in words, for messages about a file that is not the regular file wanted.

#include "config/user_text.h"

#include <string>
#include <sys/stat.h>

namespace vormel {

// "a directory", "a character device, such as a serial port", "a block device", "a FIFO",
// "a socket", or "a regular file", in the user's language.
inline std::string FileKind(mode_t mode) {
    if (S_ISREG(mode))
        return Tr("Store", "a regular file");
    if (S_ISDIR(mode))
        return Tr("Store", "a directory");
    if (S_ISCHR(mode))
        return Tr("Store", "a character device, such as a serial port");
    if (S_ISBLK(mode))
        return Tr("Store", "a block device");
    if (S_ISFIFO(mode))
        return Tr("Store", "a FIFO");
    if (S_ISSOCK(mode))
        return Tr("Store", "a socket");
    return Tr("Store", "no regular file");
}

} // namespace vormel
