/*
 * Keeps a few window preferences in one INI file, which the getters read and the setters write.
 * Each function opens its own QSettings on the path looked up at that moment, so nothing is cached
 * between calls and a setter's value reaches the file at the latest when its local object is
 * destroyed. A missing key gives false, an empty string or no rectangle.
 */
#include "app/transfer_settings.h"

#include <QSettings>
#include <QStandardPaths>

namespace vormel {

namespace {

// The part before the slash becomes the INI section; renaming a key orphans the value already
// saved under it.
constexpr auto FastKey = "transfers/fast";
constexpr auto LastPortKey = "port/last";
constexpr auto PreviewPlaceKey = "preview/place";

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

QString LastPort() {
    const QSettings settings(TransferSettingsPath(), QSettings::IniFormat);
    return settings.value(LastPortKey).toString();
}

void SetLastPort(const QString& port) {
    QSettings settings(TransferSettingsPath(), QSettings::IniFormat);
    settings.setValue(LastPortKey, port);
}

std::optional<QRect> PreviewPlace() {
    const QSettings settings(TransferSettingsPath(), QSettings::IniFormat);
    // A missing or unconvertible value becomes a null rectangle, which fails isValid() below.
    const QRect frame = settings.value(PreviewPlaceKey).toRect();
    // A hand-edited file may hold anything; a place of no size is none.
    if (!frame.isValid() || frame.width() > 100000 || frame.height() > 100000)
        return std::nullopt;
    return frame;
}

void SetPreviewPlace(const QRect& frame) {
    QSettings settings(TransferSettingsPath(), QSettings::IniFormat);
    settings.setValue(PreviewPlaceKey, frame);
}

} // namespace vormel
