#pragma once
// The background menu's "Open backup" submenu. It is filled each time it is about to show,
// never when the background menu opens, so a right-click costs the same with 10,000 backups
// as with none; it lists the newest backups, grouped by tracker (each group below a section
// of its call sign, the group of the newest backup first, each newest first), and offers
// "More…" for the rest.

#include <QMenu>

#include <functional>

namespace vormel {

class TBackupMenu final : public QMenu {
    Q_OBJECT

  public:
    // How many backups the submenu lists, newest first.
    static constexpr int Listed = 30;

    using TOpen = std::function<void(const QString& path)>;
    using TBrowse = std::function<void(const QString& folder)>;

    // `open` takes the chosen backup; `browse` (behind "More…", shown when more backups
    // exist than listed) is given the backup folder.
    TBackupMenu(TOpen open, TBrowse browse, QWidget* parent = nullptr);

  private:
    // Replaces the entries by the folder's newest backups; each label uses the one time
    // zone taken here.
    void Fill();

    TOpen Open_;
    TBrowse Browse_;
};

} // namespace vormel
