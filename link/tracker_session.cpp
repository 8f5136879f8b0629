#include "tracker_session.h"

namespace vormel {

namespace {

// Runs `exchange` on the open port; any exception closes the port and is passed on.
template <typename TExchange> ESessionResult OnOpenPort(TTrackerLink& link, TExchange exchange) {
    try {
        return exchange();
    } catch (...) {
        link.Close();
        throw;
    }
}

// The hello; on no answer the caller's hook runs while the port is open, then it is closed.
bool Greeted(TTrackerLink& link, const TSessionHooks& hooks, bool fast = false) {
    if (link.SendHello(fast))
        return true;
    if (hooks.NoTracker)
        hooks.NoTracker();
    link.Close();
    return false;
}

} // namespace

ESessionResult ReadTracker(TTrackerLink& link, const std::string& portName, TConfigImage& image,
                           const TSessionHooks& hooks, bool fast) {
    image.Reset();
    link.Open(portName);
    return OnOpenPort(link, [&] {
        if (!Greeted(link, hooks, fast))
            return ESessionResult::NoTracker;
        link.ReadIdentity();
        link.ReadMemory(image, hooks.Progress, fast);
        link.Finish();
        return ESessionResult::Done;
    });
}

ESessionResult WriteTracker(TTrackerLink& link, const std::string& portName,
                            const TConfigImage& image, const TSessionHooks& hooks) {
    link.Open(portName);
    return OnOpenPort(link, [&] {
        if (!Greeted(link, hooks))
            return ESessionResult::NoTracker;
        link.ReadIdentity();
        if (hooks.BeforeStore) {
            try {
                hooks.BeforeStore(link.LastAddress());
            } catch (...) {
                link.Finish();
                throw;
            }
        }
        link.WriteMemory(image, hooks.Progress);
        link.Finish();
        return ESessionResult::Done;
    });
}

} // namespace vormel
