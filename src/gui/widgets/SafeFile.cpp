#include "gui/widgets/SafeFile.h"

#include "core/text/Translate.h"

#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Writes all of `data` to `fd`; 0 or the errno of the failed write.
int WriteAll(int fd, const char* data, size_t size)
{
    while (size > 0) {
        const ssize_t n = write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            return EIO;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return 0;
}

// The permissions a newly created file gets from the process's umask.
mode_t NewFileMode()
{
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

}  // namespace

int ReplaceFileContents(const wxString& path, const void* data, size_t size)
{
    const wxFileName target(path);
    const std::string final = std::string(target.GetFullPath().fn_str());
    const wxString folder = target.GetPath().empty() ? wxString(".") : target.GetPath();
    std::string templ = std::string(folder.fn_str()) + "/." +
                        std::string(target.GetFullName().fn_str()) + ".XXXXXX";
    std::vector<char> temp(templ.begin(), templ.end());
    temp.push_back('\0');

    const int fd = mkstemp(temp.data());
    if (fd < 0)
        return errno;
    int error = WriteAll(fd, static_cast<const char*>(data), size);
    if (error == 0 && fchmod(fd, NewFileMode()) != 0)
        error = errno;
    if (error == 0 && fsync(fd) != 0)
        error = errno;
    if (close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && rename(temp.data(), final.c_str()) != 0)
        error = errno;
    if (error != 0) {
        unlink(temp.data());
        return error;
    }
    // The rename itself reaches the disk with the folder.
    const int dir = open(std::string(folder.fn_str()).c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        fsync(dir);
        close(dir);
    }
    return 0;
}

wxString FileErrorReason(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return Translate::String(T_FILE_DISK_FULL);
    case EACCES:
    case EPERM:
        return Translate::String(T_FILE_NO_PERMISSION);
    case EROFS:
        return Translate::String(T_FILE_READ_ONLY);
    case ENOENT:
    case ENOTDIR:
        return Translate::String(T_FILE_NO_FOLDER);
    case EFBIG:
        return Translate::String(T_FILE_TOO_LARGE);
    default:
        return wxString::Format(Translate::String(T_FILE_SYSTEM_ERROR), error,
                                wxString(std::strerror(error)));
    }
}

wxString SaveImageFile(const wxImage& image, const wxString& path, wxBitmapType type)
{
    if (!image.IsOk())
        return Translate::String(T_FILE_NO_PICTURE);
    wxMemoryOutputStream encoded;
    {
        wxLogNull quiet;
        if (!image.SaveFile(encoded, type) || encoded.GetSize() == 0)
            return Translate::String(T_FILE_NO_PICTURE);
    }
    std::vector<char> bytes(encoded.GetSize());
    encoded.CopyTo(bytes.data(), bytes.size());
    const int error = ReplaceFileContents(path, bytes.data(), bytes.size());
    return error == 0 ? wxString() : FileErrorReason(error);
}
