#pragma once
// The program's folders under the XDG base directories, made and checked in one place: the
// records of writes under $XDG_STATE_HOME (default ~/.local/state), the backups under
// $XDG_DATA_HOME (default ~/.local/share), each in "vormel-config". They hold the user's
// configurations and what the next command sends to the tracker, so they are private: made
// 0700, and one that is not the user's own, or that others may write to, is refused.

#include <string>

namespace vormel {

enum class EXdgBase { State, Data };

// "<base>/vormel-config" + `sub` ("" or "/backups"). A relative XDG_STATE_HOME or
// XDG_DATA_HOME is ignored, as the XDG rules say. Throws EFileError ("No folder for `what`:
// neither XDG_..._HOME nor HOME is set") when neither names an absolute folder; `what` is in
// the user's language.
std::string ProgramFolder(EXdgBase base, const std::string& sub, const std::string& what);

// Makes `folder` and the folders up to it that are missing, each new one 0700. Then every
// folder from the program's own ("vormel-config") down to `folder` must be a folder, not a
// link, owned by the user and writable by nobody else; else EFileError naming it.
void MakePrivateFolder(const std::string& folder);

// Writes `bytes` as `folder`/`name` in one step: into a new file of its own (created
// exclusively, links not followed, mode 0600), synced, then renamed onto the name, which
// replaces a link of that name rather than its target. Throws EFileError.
void WritePrivateFile(const std::string& folder, const std::string& name, const std::string& bytes);

} // namespace vormel
