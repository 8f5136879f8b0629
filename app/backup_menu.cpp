/*
 * Offers the newest backups as menu entries, listing the folder again at each opening so that new
 * backups appear. Fill turns the store's entries into labelled actions; choosing one hands its
 * path to Open_, while the closing "More" entry hands the folder to Browse_. A failed listing or
 * an empty one leaves a single disabled line instead.
 */
#include "app/backup_menu.h"

#include "app/backup_label.h"
#include "app/message_boxes.h"
#include "store/backup_store.h"
#include "store/newest_backups.h"

#include <QTimeZone>

#include <algorithm>
#include <exception>

namespace vormel {

TBackupMenu::TBackupMenu(TOpen open, TBrowse browse, QWidget* parent)
    : QMenu(tr("Open &backup"), parent), Open_(std::move(open)), Browse_(std::move(browse)) {
    setObjectName(QStringLiteral("BackupMenu"));
    connect(this, &QMenu::aboutToShow, this, &TBackupMenu::Fill);
}

void TBackupMenu::Fill() {
    // The entries of the last showing go with their connections; the menu owns them.
    clear();
    std::string folder;
    std::vector<TBackupEntry> backups;
    try {
        folder = BackupFolder();
        // One more than listed tells whether there are more.
        backups = ListNewestBackups(folder, Listed + 1);
    } catch (const std::exception& error) {
        addAction(ErrorText(error))->setEnabled(false);
        return;
    }
    if (backups.empty()) {
        addAction(tr("No backups yet"))->setEnabled(false);
        return;
    }
    const QTimeZone zone = QTimeZone::systemTimeZone();
    const std::size_t listed = std::min<std::size_t>(backups.size(), Listed);
    for (std::size_t i = 0; i < listed; ++i) {
        const QString path = QString::fromStdString(backups[i].Path);
        QAction* action = addAction(BackupLabel(QString::fromStdString(backups[i].Name), zone));
        action->setToolTip(path);
        // The path is captured by value, since backups is gone by the time an entry is chosen.
        connect(action, &QAction::triggered, this, [this, path] { Open_(path); });
    }
    // Were Listed 10, 11 entries returned would show 10 and "More"; exactly 10 would show no
    // "More".
    if (backups.size() > listed) {
        addSeparator();
        QAction* more = addAction(tr("&More…"));
        more->setToolTip(QString::fromStdString(folder));
        connect(more, &QAction::triggered, this,
                [this, folder = QString::fromStdString(folder)] { Browse_(folder); });
    }
}

} // namespace vormel
