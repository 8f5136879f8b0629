#include "link/port_probe.h"

#include "link/cut_off_request.h"
#include "link/tracker_link.h"
#include "link/transfer_stopped.h"
#include "link/vacomm_error.h"

#include <algorithm>
#include <optional>
#include <utility>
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

TProbeResult ProbePort(ISerialPort& port, ILinkClock& clock, const std::string& device,
                       const TProbeOptions& options) {
    TRecordingPort recorder(port);
    TTrackerLink link(recorder, clock);
    link.SetRequestNotes(options.Notes);
    link.SetStopCheck(options.Stop);
    if (options.TrackerRestarted)
        link.SetTrackerRestarted();
    TProbeResult result;
    try {
        link.Open(device);
    } catch (const ETransferStopped&) {
        link.Close(); // the end byte went with the stop
        throw;
    } catch (const EVaCommError& error) {
        result.Outcome = TProbeResult::EOutcome::Failed;
        result.Error = ErrorText(error);
        result.MidRequest = dynamic_cast<const ETrackerMidRequest*>(&error) != nullptr;
        return result;
    }
    bool answered = false;
    try {
        // The checks of a read: a cut-off store request completed and a quiet line first, then
        // the hello and an identity with nothing behind it.
        if (std::optional<std::string> said = link.CompleteCutOffRequest())
            result.Said = std::move(*said);
        link.AwaitQuietLine();
        if (!link.SendHello(true)) {
            // A stop in the hello's wait ends the probe, not as no tracker.
            link.EndIfStopAsked();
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
    } catch (const ETransferStopped&) {
        link.Close(); // the end byte went with the stop
        throw;
    } catch (const EVaCommError& error) {
        result.Outcome = TProbeResult::EOutcome::Failed;
        result.Error = ErrorText(error);
        result.MidRequest = dynamic_cast<const ETrackerMidRequest*>(&error) != nullptr;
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
