#include "link/port_probe.h"

#include "link/tracker_link.h"
#include "link/vacomm_error.h"

#include <algorithm>
#include <vector>

namespace vormel {

namespace {

// Passes everything on to the real port and keeps the bytes received, so that the identity
// bytes the link takes can be shown.
class TRecordingPort final : public ISerialPort {
  public:
    explicit TRecordingPort(ISerialPort& port) : Port_(port) {}

    void Open(const std::string& name) override { Port_.Open(name); }
    bool WriteByte(std::uint8_t byte) override { return Port_.WriteByte(byte); }
    bool ReadByte(std::uint8_t& byte) override {
        const bool got = Port_.ReadByte(byte);
        if (got)
            Received_.push_back(byte);
        return got;
    }
    bool ReadByteWithin(std::uint8_t& byte, std::chrono::microseconds limit) override {
        const bool got = Port_.ReadByteWithin(byte, limit);
        if (got)
            Received_.push_back(byte);
        return got;
    }
    void Close() override { Port_.Close(); }
    bool IsOpen() const override { return Port_.IsOpen(); }

    const std::vector<std::uint8_t>& Received() const { return Received_; }

  private:
    ISerialPort& Port_;
    std::vector<std::uint8_t> Received_;
};

// The error's message, and why, where that is known.
std::string ErrorText(const EVaCommError& error) {
    std::string text = error.what();
    if (!error.Detail().empty())
        text += " (" + error.Detail() + ")";
    return text;
}

} // namespace

TProbeResult ProbePort(ISerialPort& port, ILinkClock& clock, const std::string& device) {
    TRecordingPort recorder(port);
    TTrackerLink link(recorder, clock);
    TProbeResult result;
    try {
        link.Open(device);
    } catch (const EVaCommError& error) {
        result.Outcome = TProbeResult::EOutcome::Failed;
        result.Error = ErrorText(error);
        return result;
    }
    bool answered = false;
    try {
        // The checks of a read: a quiet line first, then the hello and an identity with nothing
        // behind it.
        link.AwaitQuietLine();
        if (!link.SendHello(true)) {
            link.Close();
            return result;
        }
        answered = true;
        link.ReadIdentity(true);
        const std::vector<std::uint8_t>& received = recorder.Received();
        if (received.size() >= result.Identity.size())
            std::copy(received.end() - 3, received.end(), result.Identity.begin());
        result.LastAddress = link.LastAddress();
        result.Outcome = TProbeResult::EOutcome::Tracker;
        link.Finish();
    } catch (const EVaCommError& error) {
        result.Outcome = TProbeResult::EOutcome::Failed;
        result.Error = ErrorText(error);
        // A tracker that said "AT" is told that the conversation is over.
        try {
            if (answered && link.IsOpen())
                link.Finish();
        } catch (const EVaCommError&) {
        }
        link.Close();
    }
    return result;
}

} // namespace vormel
