#include "app/transfer_settings.h"

#include <QSettings>
#include <QStandardPaths>

namespace vormel {

namespace {

constexpr auto FastKey = "transfers/fast";

} // namespace

QString TransferSettingsPath() {
    // Looked up each time: QSettings' own default place is fixed at its first use.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/vormel-config/vormel-config.conf");
}

bool FastTransfers() {
    const QSettings settings(TransferSettingsPath(), QSettings::IniFormat);
    return settings.value(FastKey, false).toBool();
}

void SetFastTransfers(bool fast) {
    QSettings settings(TransferSettingsPath(), QSettings::IniFormat);
    settings.setValue(FastKey, fast);
}

} // namespace vormel
