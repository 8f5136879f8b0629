#pragma once
// What the window remembers between starts, in $XDG_CONFIG_HOME/vormel-config/vormel-config.conf
// (default ~/.config/...): whether transfers are fast (reply-paced: the Read's passes and the
// Write's hello and stores go on as soon as the tracker has answered) instead of paced by the
// fixed pauses, off by default; the last port on which a tracker answered, none at first; and
// where the user put the preview window, nowhere at first.

#include <QRect>
#include <QString>

#include <optional>

namespace vormel {

// The file, from the environment as it is now.
QString TransferSettingsPath();

bool FastTransfers();
void SetFastTransfers(bool fast);

// The port of the last command a tracker answered; empty when none has.
QString LastPort();
void SetLastPort(const QString& port);

// The preview window's frame (top left as move() takes it, and the size) where the user left it.
std::optional<QRect> PreviewPlace();
void SetPreviewPlace(const QRect& frame);

} // namespace vormel
