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
        return Tr("Config", "a regular file");
    if (S_ISDIR(mode))
        return Tr("Config", "a directory");
    if (S_ISCHR(mode))
        return Tr("Config", "a character device, such as a serial port");
    if (S_ISBLK(mode))
        return Tr("Config", "a block device");
    if (S_ISFIFO(mode))
        return Tr("Config", "a FIFO");
    if (S_ISSOCK(mode))
        return Tr("Config", "a socket");
    return Tr("Config", "no regular file");
}

} // namespace vormel
