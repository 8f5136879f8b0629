#pragma once
// A window test in folders of its own: the working folder, where a Read writes its dump, and
// the XDG data, state and config folders below it, where backups, write records and the "Fast
// transfers" setting go, so that nothing reaches the user's.

#include <QByteArray>
#include <QDir>
#include <QString>

#include <filesystem>

namespace vormel::test {

// Makes `dir` the working folder and its "data", `state` and "config" the XDG folders; false
// when the working folder could not be changed.
inline bool UseOwnFolders(const std::filesystem::path& dir, const char* state = "state") {
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString((dir / "data").string()));
    qputenv("XDG_STATE_HOME", QByteArray::fromStdString((dir / state).string()));
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString((dir / "config").string()));
    return QDir::setCurrent(QString::fromStdString(dir.string()));
}

} // namespace vormel::test
