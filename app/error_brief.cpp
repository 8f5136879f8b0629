/*
 * Reduces a caught error to a few translated words for the status bar, next to the full message
 * that goes into the outcome. ErrorBrief tests the exception's dynamic type in turn and the first
 * match decides; file errors go on to FileErrorBrief, which sorts them by errno. An error with no
 * short form gives an empty string. The command thread calls this on the worker thread from its
 * handler for std::exception, so the code touches no widget.
 */
#include "app/error_brief.h"

#include "app/read_back_error.h"
#include "link/tracker_session.h"
#include "link/transfer_stopped.h"
#include "link/vacomm_error.h"
#include "store/file_error.h"

#include <QCoreApplication>

#include <cerrno>

namespace vormel {

namespace {

// A file that could not be opened or saved, by the kind of its error.
QString FileErrorBrief(const EFileError& error) {
    // EINVAL with a message of its own is the dump input's "is empty, not a dump file".
    if (error.Code() == EINVAL && !IsBareIoError(error))
        return QCoreApplication::translate("ErrorBrief", "empty file");
    // An EINVAL that is a bare I/O error gets past the test above and, having no case here, ends
    // in the default with an empty brief.
    switch (error.Code()) {
    case ENOENT:
        return QCoreApplication::translate("ErrorBrief", "file not found");
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return QCoreApplication::translate("ErrorBrief", "invalid file name");
    case EMFILE:
    case ENFILE:
        return QCoreApplication::translate("ErrorBrief", "too many open files");
    case EACCES:
    case EPERM:
    case EROFS:
        return QCoreApplication::translate("ErrorBrief", "access denied");
    case EISDIR:
        return QCoreApplication::translate("ErrorBrief", "a folder");
    case 0: // a short write
    case ENOSPC:
    case EDQUOT:
        return QCoreApplication::translate("ErrorBrief", "disk full");
    case EFBIG: // more than a dump holds, or a file-size limit
        return QCoreApplication::translate("ErrorBrief", "file too large");
    default:
        return {};
    }
}

} // namespace

QString ErrorBrief(const std::exception& error) {
    // The pointer form of dynamic_cast gives null on a mismatch instead of throwing, so the tests
    // can run on. A class derived from another one tested here has to come before its base, or the
    // base's words win.
    if (const auto* noReply = dynamic_cast<const ENoReplyError*>(&error))
        return QCoreApplication::translate("ErrorBrief", "no reply at address %1")
            .arg(noReply->Address());
    if (const auto* unconfirmed = dynamic_cast<const EUnconfirmedReadError*>(&error)) {
        const auto& addresses = unconfirmed->Addresses();
        // Only a list of exactly one address is named, which also keeps front() off an empty list;
        // two addresses, or none, give the general words.
        if (addresses.size() == 1)
            return QCoreApplication::translate("ErrorBrief", "address %1 unconfirmed")
                .arg(addresses.front());
        return QCoreApplication::translate("ErrorBrief", "reads disagree");
    }
    if (const auto* file = dynamic_cast<const EFileError*>(&error))
        return FileErrorBrief(*file);
    if (dynamic_cast<const EStrayBytesError*>(&error))
        return QCoreApplication::translate("ErrorBrief", "stray bytes");
    if (dynamic_cast<const ETransferStopped*>(&error))
        return QCoreApplication::translate("ErrorBrief", "stopped");
    if (dynamic_cast<const EReadBackError*>(&error))
        return QCoreApplication::translate("ErrorBrief", "stored, not verified");
    if (const auto* open = dynamic_cast<const EPortOpenError*>(&error)) {
        switch (open->Why()) {
        case EPortOpenFailure::NoSuchPort:
            return QCoreApplication::translate("ErrorBrief", "no such port");
        case EPortOpenFailure::NotSerial:
            return QCoreApplication::translate("ErrorBrief", "not a serial port");
        case EPortOpenFailure::AccessDenied:
            return QCoreApplication::translate("ErrorBrief", "port access denied");
        case EPortOpenFailure::InUse:
            return QCoreApplication::translate("ErrorBrief", "port in use");
        // Leaves the switch for the empty return at the end, as does a value without a case.
        case EPortOpenFailure::Other:
            break;
        }
    }
    return {};
}

// The label goes in after translation, so a translation may place %1 elsewhere: "Rate" gives
// "Rate: no number" untranslated.
QString NotANumberBrief(const QString& label) {
    return QCoreApplication::translate("ErrorBrief", "%1: no number").arg(label);
}

} // namespace vormel
