/*
 * Folds errno values into the fewer failure codes that a RunError carries.
 */
#include "platform/run_error.h"

#include <cerrno>

namespace kv {

int failureCodeForErrno(int err) {
    switch (err) {
        case ENOENT: return failure::FileNotFound;
        case ENOTDIR: return failure::PathNotFound;
        // A used-up quota or a file over the size limit counts as a full disk.
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return failure::DiskFull;
        case EACCES:
        case EPERM:
        case EROFS: return failure::PermissionDenied;
        case EIO: return failure::DeviceIO;
        case ENAMETOOLONG:
        case EINVAL: return failure::BadFileName;
        // Any other value, even 0, still yields a code.
        default: return failure::PathFileAccess;
    }
}

}  // namespace kv
