#pragma once
// Where an output file (a dump, a backup) may go. An output only ever replaces a regular file:
// a directory, a device node, a FIFO or a socket in its place is refused. A symbolic link is
// followed, so that the file it leads to is replaced and the link stays.

#include <string>

namespace vormel {

// The file that writing to `path` replaces or creates: `path` with every symbolic link
// followed (relative links from the folder of the link). Throws EFileError for an empty name,
// a loop of links, or a folder on the way that is none.
std::string OutputTarget(const std::string& path);

// Checks, before anything is fetched or sent, that an output can be written to `path`: a name
// is given, the folder exists and takes new files, and whatever is there already is a regular
// file that may be replaced (one that is read-only is left alone, whoever runs the tool).
// Returns OutputTarget(path). Throws EFileError, with the reason as its detail.
std::string CheckOutputPlace(const std::string& path);

// The folder of a path: "." for a bare name.
std::string FolderOf(const std::string& path);

} // namespace vormel
