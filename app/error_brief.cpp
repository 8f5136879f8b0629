#include "app/error_brief.h"

#include "link/tracker_session.h"
#include "link/transfer_stopped.h"
#include "link/vacomm_error.h"

#include <QCoreApplication>

namespace vormel {

QString ErrorBrief(const std::exception& error) {
    if (const auto* noReply = dynamic_cast<const ENoReplyError*>(&error))
        return QCoreApplication::translate("ErrorBrief", "no reply at address %1")
            .arg(noReply->Address());
    if (const auto* unconfirmed = dynamic_cast<const EUnconfirmedReadError*>(&error)) {
        const auto& addresses = unconfirmed->Addresses();
        if (addresses.size() == 1)
            return QCoreApplication::translate("ErrorBrief", "address %1 unconfirmed")
                .arg(addresses.front());
        return QCoreApplication::translate("ErrorBrief", "reads disagree");
    }
    if (dynamic_cast<const EStrayBytesError*>(&error))
        return QCoreApplication::translate("ErrorBrief", "stray bytes");
    if (dynamic_cast<const ETransferStopped*>(&error))
        return QCoreApplication::translate("ErrorBrief", "stopped");
    return {};
}

} // namespace vormel
