#pragma once
// How vormelctl speaks on standard error, and the only place that does: each line begins with
// "vormelctl: " and names the file or the port it is about; every line is made terminal-safe,
// so that a byte from outside (a port or file name, a value, a tracker's reply) never reaches
// the terminal raw.

#include "store/backup_store.h"

#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

namespace vormel {
class EVaCommError;
}

namespace vormel::cli {

// "vormelctl: TEXT", on standard error unless told otherwise.
void PrintMessage(std::string_view text, std::FILE* to = stderr);
// "vormelctl: SUBJECT: TEXT", the subject (a file or port name) as ShownName gives it.
void PrintAbout(std::string_view subject, std::string_view text);

// The lines of `text` below a message, each indented by two blanks.
void PrintIndented(std::string_view text);

// A file or port name as messages show it: terminal-safe, '' for an empty one.
std::string ShownName(std::string_view name);

// A file error: its message, then the reason in words where one is known, as
// "vormelctl: FILE: File access denied (it is a directory, not a regular file)".
void PrintFileError(std::string_view path, const std::exception& error);

// An error of the serial port: the message (named after the port unless it names it itself),
// then the detail, why and what to do, on a line of its own.
void PrintPortError(std::string_view port, const EVaCommError& error);

// The line that ends a read or write: `what` ("the dump is in config.qcf"), then the backup
// kept ("; its backup is /home/…/backups/….qcf"), the earlier one that holds the same bytes
// ("; backup unchanged: …"), or that none was kept.
void SayWhereKept(std::string_view what, const TBackupResult& backup);

// "device not connected ?!?" for the port, and what to look at.
void PrintNoTracker(std::string_view port);

} // namespace vormel::cli
