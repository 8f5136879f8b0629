/*
 * Fills plain request values and opens no box itself.
 */
#include "app/box_request.h"

namespace vormel {

QString WithFinalFullStop(const QString& message) {
    // The strict comparison decides: "d" (100) is above "." (46) and gains a stop, "!" (33) and
    // "." itself do not.
    if (!message.isEmpty() && message.back().unicode() > u'.')
        return message + u'.';
    return message;
}

TBoxRequest MessageBoxRequest(const QString& title, const QString& message) {
    return {EBoxKind::Message, title, message, {}};
}

TBoxRequest ErrorBoxRequest(const QString& title, const QString& message, const QString& detail) {
    return {EBoxKind::Error, title, WithFinalFullStop(message), detail};
}

} // namespace vormel
