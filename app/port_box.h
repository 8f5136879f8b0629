#pragma once
// The port box: an editable list of the designed COM1 to COM9 followed by the serial ports the
// system has, taken afresh each time the list opens (adapters come and go). An entry shows
// what the system knows of its port ("ttyUSB0 — FT232R USB UART (0403:6001)"); choosing it
// puts the port's stable /dev/serial/by-id name into the box where there is one, else its
// device path. The box keeps its designed size: its list opens as wide as its entries need.
// Until the user edits it, the box shows a port by its short name ("ttyUSB0", "pts/9", a
// by-id name elided in the middle); its tooltip and its accessible description give the full
// path, and the commands use the text in full.

#include "link/port_discovery.h"

#include <QComboBox>

#include <functional>
#include <vector>

namespace vormel {

// The name the box shows for `path` where there is room: the part after /dev/ (the file name
// for /dev/serial/by-id and by-path, and for a file elsewhere); a name without a folder as it is.
QString ShortPortName(const QString& path);

class TPortBox : public QComboBox {
    Q_OBJECT

  public:
    using TPortSource = std::function<std::vector<TPortEntry>()>;

    // What an entry of a system port shows in the list; its text is the name put into the box.
    static constexpr int LabelRole = Qt::UserRole + 1;

    explicit TPortBox(QWidget* parent = nullptr);

    // Where the system's ports come from (ListSerialPorts unless told); the list is taken
    // again at once unless `refreshNow` is false.
    void SetPortSource(TPortSource source, bool refreshNow = true);
    // Replaces the system's ports in the list by those the source gives now. The designed
    // items and the text in the box stay as they are.
    void RefreshPorts();
    // The tooltip: the device the box's text opens, and where a link leads, e.g.
    // "/dev/serial/by-id/usb-FTDI_FT232R_A1-if00-port0 → /dev/ttyUSB0".
    QString FullPath() const;
    // What the box shows while the user is not editing it: ShortPortName, elided in the middle
    // to the box's width.
    QString ShownName() const;

    void showPopup() override;

  protected:
    bool event(QEvent* event) override;

  private:
    // The popup list at least as wide as its widest entry.
    void WidenPopup();
    // The full path as the accessible description of the box and its text part.
    void Describe();

    TPortSource Source_;
};

} // namespace vormel
