#pragma once
// What a file is, in words, for messages about a file that is not the regular file wanted.

#include <string>
#include <sys/stat.h>

namespace vormel {

// "a directory", "a character device, such as a serial port", "a block device", "a FIFO",
// "a socket", or "a regular file".
inline std::string FileKind(mode_t mode) {
    if (S_ISREG(mode))
        return "a regular file";
    if (S_ISDIR(mode))
        return "a directory";
    if (S_ISCHR(mode))
        return "a character device, such as a serial port";
    if (S_ISBLK(mode))
        return "a block device";
    if (S_ISFIFO(mode))
        return "a FIFO";
    if (S_ISSOCK(mode))
        return "a socket";
    return "no regular file";
}

} // namespace vormel
