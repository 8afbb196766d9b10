/*
 * Saves user files by writing a hidden temporary file beside the target, giving it the target's
 * permissions, syncing it and renaming it over the target. FileErrorReason turns the returned
 * errno into a translated sentence. SaveImageFile encodes in memory first, so a failed encoding
 * creates no file.
 */
#include "gui/widgets/SafeFile.h"

#include "core/store/WriteTarget.h"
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
    // Loops because write may take only part of the buffer; EINTR retries, and a zero-byte write
    // counts as EIO so the loop cannot spin.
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

// The permissions of the file the write replaces; for a new file, those it
// gets from the process's umask.
mode_t TargetMode(const std::string& target)
{
    struct stat st;
    if (stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode))
        return st.st_mode & 07777;
    // The umask can only be read by setting it, so it is set to 0 and restored; umask 022 gives
    // 0644.
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

}  // namespace

int ReplaceFileContents(const wxString& path, const void* data, size_t size)
{
    // A link is written through: its target is replaced, in its own folder.
    const std::string final =
        kvistborg::ResolveWriteTarget(std::string(wxFileName(path).GetFullPath().fn_str()));
    const size_t slash = final.rfind('/');
    // For /a/b.png the template becomes /a/.b.png.XXXXXX; a bare name uses the current folder.
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : final.substr(0, slash);
    const std::string name = slash == std::string::npos ? final : final.substr(slash + 1);
    std::string templ = folder + "/." + name + ".XXXXXX";
    std::vector<char> temp(templ.begin(), templ.end());
    temp.push_back('\0');

    const int fd = mkstemp(temp.data());
    if (fd < 0)
        return errno;
    int error = WriteAll(fd, static_cast<const char*>(data), size);
    if (error == 0 && fchmod(fd, TargetMode(final)) != 0)
        error = errno;
    if (error == 0 && fsync(fd) != 0)
        error = errno;
    // Close runs even after an earlier failure, so the descriptor is released; its error counts
    // only if none came first.
    if (close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && rename(temp.data(), final.c_str()) != 0)
        error = errno;
    // The rename is the last step, so any failure leaves the target as it was and removes only the
    // temporary file.
    if (error != 0) {
        unlink(temp.data());
        return error;
    }
    // The rename itself reaches the disk with the folder.
    const int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    // Failing to open or sync the folder is ignored: the file is already replaced.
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
        // An empty encoding is refused too; the log silencing ends with this block, before the
        // file is written.
        if (!image.SaveFile(encoded, type) || encoded.GetSize() == 0)
            return Translate::String(T_FILE_NO_PICTURE);
    }
    std::vector<char> bytes(encoded.GetSize());
    encoded.CopyTo(bytes.data(), bytes.size());
    const int error = ReplaceFileContents(path, bytes.data(), bytes.size());
    return error == 0 ? wxString() : FileErrorReason(error);
}
