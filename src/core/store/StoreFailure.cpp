/*
 * Turns a StoreFailure into the message the user is shown: DescribeStoreFailure fills the
 * not-saved text with the path and a reason, and Reason picks that reason from the failure's step
 * or, for the other steps, from its errno.
 */
#include "core/store/SettingsStore.h"

#include "core/text/Translate.h"

#include <cerrno>
#include <cstring>

namespace kvistborg {

namespace {

wxString Reason(const StoreFailure& failure)
{
    // A missing element carries no errno (FailMissingElement records 0), so it is handled before
    // the switch on the error.
    if (failure.step == StoreFailure::Step::MissingElement)
        return wxString::Format(Translate::String(T_STORE_MISSING_ELEMENT), wxString::FromUTF8(failure.element));
    // Several errno values share one message. Any value not listed shows its number and the
    // system's own text for it.
    switch (failure.error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return Translate::String(T_STORE_DISK_FULL);
    case EACCES:
    case EPERM:
        return Translate::String(T_STORE_NO_PERMISSION);
    case EROFS:
        return Translate::String(T_STORE_READ_ONLY);
    case ENOENT:
    case ENOTDIR:
        return Translate::String(T_STORE_NO_FOLDER);
    case EISDIR:
        return Translate::String(T_STORE_FOLDER_IN_WAY);
    default:
        return wxString::Format(Translate::String(T_STORE_SYSTEM_ERROR), failure.error,
                                wxString(std::strerror(failure.error), *wxConvCurrent));
    }
}

}  // namespace

wxString DescribeStoreFailure(const StoreFailure& failure)
{
    return wxString::Format(Translate::String(T_STORE_NOT_SAVED), wxString(failure.path.c_str(), *wxConvFileName),
                            Reason(failure));
}

}  // namespace kvistborg
