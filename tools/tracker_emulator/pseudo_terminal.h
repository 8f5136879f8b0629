#pragma once
// The emulator's pseudo-terminal pair. The tool opens the slave device like a serial port;
// the emulator talks through the master. The emulator holds a slave descriptor of its own
// for its whole life (never read from), so the master never sees a hang-up between the
// tool's sessions and the line settings survive them.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace vormel {

class TPseudoTerminal {
  public:
    // Opens the pair and puts the line in raw mode. Throws std::system_error.
    TPseudoTerminal();
    ~TPseudoTerminal();
    TPseudoTerminal(const TPseudoTerminal&) = delete;
    TPseudoTerminal& operator=(const TPseudoTerminal&) = delete;

    // The slave device the tool opens, e.g. /dev/pts/3.
    const std::string& DevicePath() const { return DevicePath_; }

    // The master descriptor (non-blocking), for polling.
    int Master() const { return Master_; }

    // What the tool has sent, without waiting; the count read (0 when nothing is there).
    std::size_t Receive(std::span<std::uint8_t> buffer);

    // Hands one byte to the tool's end. A byte the tool's full input queue cannot take is
    // dropped, as a real line overruns.
    void Send(std::uint8_t byte);

    // Becomes readable when the tool opens or closes its end; then call TakeSessionEvents.
    int SessionWatch() const { return Watch_; }

    // Counts the tool's opens and closes. When the last of its descriptors has closed, the
    // line drops the exclusive hold the tool took (TIOCEXCL), as a real port does on its
    // last close; held open by the emulator, the line would otherwise stay locked to
    // everybody but root after a tool that could not close it properly.
    void TakeSessionEvents();

    // Waits until the tool has read every byte sent to it, at most `limit`.
    void WaitUntilTaken(std::chrono::milliseconds limit) const;

    // Closes both ends; the tool's end then sees the line hang up.
    void Close();

  private:
    int Master_ = -1;
    int HeldSlave_ = -1;
    int Watch_ = -1; // inotify on the device
    long ToolDescriptors_ = 0;
    std::string DevicePath_;
};

} // namespace vormel
