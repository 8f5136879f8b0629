#pragma once
// The one setting the window remembers between starts: whether transfers are fast
// (reply-paced: the Read's passes and the Write's hello and stores go on as soon as the tracker has
// answered) instead of paced by the fixed pauses. Off by default. Kept in
// $XDG_CONFIG_HOME/vormel-config/vormel-config.conf (default ~/.config/...).

#include <QString>

namespace vormel {

// The file, from the environment as it is now.
QString TransferSettingsPath();

bool FastTransfers();
void SetFastTransfers(bool fast);

} // namespace vormel
