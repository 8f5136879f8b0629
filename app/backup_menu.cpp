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
    // The trackers in the order of their newest backup; a stable sort keeps each newest first.
    QStringList trackers;
    for (std::size_t i = 0; i < listed; ++i)
        if (const QString tracker = BackupTracker(QString::fromStdString(backups[i].Name));
            !trackers.contains(tracker))
            trackers.append(tracker);
    std::vector<TBackupEntry> grouped(backups.begin(), backups.begin() + std::ptrdiff_t(listed));
    std::stable_sort(grouped.begin(), grouped.end(),
                     [&trackers](const TBackupEntry& a, const TBackupEntry& b) {
                         return trackers.indexOf(BackupTracker(QString::fromStdString(a.Name))) <
                                trackers.indexOf(BackupTracker(QString::fromStdString(b.Name)));
                     });
    QString group;
    for (const TBackupEntry& backup : grouped) {
        const QString name = QString::fromStdString(backup.Name);
        if (const QString tracker = BackupTracker(name); tracker != group || isEmpty()) {
            // A separator where the style shows no text; a screen reader reads the call sign.
            addSection(tracker);
            group = tracker;
        }
        const QString path = QString::fromStdString(backup.Path);
        QAction* action = addAction(BackupLabel(name, zone));
        action->setToolTip(path);
        connect(action, &QAction::triggered, this, [this, path] { Open_(path); });
    }
    if (backups.size() > listed) {
        addSeparator();
        QAction* more = addAction(tr("&More…"));
        more->setToolTip(QString::fromStdString(folder));
        connect(more, &QAction::triggered, this,
                [this, folder = QString::fromStdString(folder)] { Browse_(folder); });
    }
}

} // namespace vormel
