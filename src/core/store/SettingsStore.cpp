#include "core/store/SettingsStore.h"

#include "core/store/SettingsDocument.h"
#include "core/store/WriteTarget.h"

#include <wx/filename.h>
#include <wx/xml/xml.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kvistborg {

namespace {

// A file whose time stamp is this close to the moment it was read may be
// changed again within the same tick of the file system's clock without
// its time stamp moving: its bytes are compared until that time is past.
constexpr long kClockTickNs = 50'000'000;

timespec Now()
{
    timespec t;
    clock_gettime(CLOCK_REALTIME, &t);
    return t;
}

long long Nanoseconds(const timespec& t)
{
    return static_cast<long long>(t.tv_sec) * 1'000'000'000LL + t.tv_nsec;
}

bool Racy(const timespec& modified, const timespec& readAt)
{
    return Nanoseconds(modified) >= Nanoseconds(readAt) - kClockTickNs;
}

std::string Folder(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

bool ReadAll(int fd, std::string& bytes)
{
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        bytes.append(buffer, static_cast<size_t>(n));
    }
}

bool WriteAll(int fd, const char* data, size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// The lock that serialises changes between running copies: an advisory
// lock on kvistborg.xml.lock beside the file. The lock file is removed
// again by its holder, so a copy that opened it before it was removed
// checks that what it locked is still the file of that name.
class FileLock {
public:
    explicit FileLock(std::string path) : m_path(std::move(path))
    {
        for (;;) {
            m_fd = ::open(m_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
            if (m_fd < 0)
                return;
            int r;
            while ((r = ::flock(m_fd, LOCK_EX)) != 0 && errno == EINTR) {
            }
            struct stat held, named;
            if (r == 0 && ::fstat(m_fd, &held) == 0 && ::stat(m_path.c_str(), &named) == 0 &&
                held.st_dev == named.st_dev && held.st_ino == named.st_ino)
                return;
            const int error = r == 0 ? 0 : errno;
            ::close(m_fd);
            m_fd = -1;
            if (error != 0) {
                errno = error;
                return;
            }
        }
    }
    ~FileLock()
    {
        if (m_fd >= 0) {
            ::unlink(m_path.c_str());
            ::close(m_fd);
        }
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    bool Held() const { return m_fd >= 0; }

private:
    std::string m_path;
    int m_fd = -1;
};

// Mode for a new settings file: the old file's, else 0666 less the umask.
mode_t FileMode(const std::string& path)
{
    struct stat st;
    if (::stat(path.c_str(), &st) == 0)
        return st.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool CopyFile(const std::string& from, const std::string& to)
{
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return false;
    std::string bytes;
    const bool read = ReadAll(in, bytes);
    ::close(in);
    const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (!read || out < 0) {
        if (out >= 0)
            ::close(out);
        return false;
    }
    bool ok = WriteAll(out, bytes.data(), bytes.size()) && ::fsync(out) == 0;
    ok = ::close(out) == 0 && ok;
    if (!ok)
        ::unlink(to.c_str());
    return ok;
}

// Gives the unreadable settings file a second name beside it, so that the
// rename that replaces it does not lose it. Returns that name, or an empty
// string when no copy could be made.
std::string KeepBrokenFile(const std::string& path)
{
    for (int i = 0; i < 1000; ++i) {
        const std::string keep = path + ".broken" + (i == 0 ? "" : "." + std::to_string(i));
        if (::link(path.c_str(), keep.c_str()) == 0)
            return keep;
        if (errno == EEXIST || ::access(keep.c_str(), F_OK) == 0)
            continue;
        // No hard links here: copy instead.
        return CopyFile(path, keep) ? keep : std::string();
    }
    errno = EEXIST;
    return std::string();
}

// The settings file as a name beside which to write: a symbolic link is
// written through rather than replaced, also one to a file not made yet.
std::string RealPath(const std::string& path)
{
    return ResolveWriteTarget(path);
}

void SyncFolder(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// A name mkstemp makes from `base`: base + "." + six letters or digits.
bool IsTemporaryOf(const std::string& name, const std::string& base)
{
    if (name.size() != base.size() + 7 || name.compare(0, base.size(), base) != 0 || name[base.size()] != '.')
        return false;
    const std::string suffix = name.substr(base.size() + 1);
    if (suffix == "broken")
        return false;
    for (char c : suffix)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    return true;
}

// Removes the temporary files that writes killed before their rename left
// beside the file. Called under the lock, when no other copy is writing.
void RemoveStaleTemporaries(const std::string& path)
{
    const std::string real = RealPath(path);
    const std::string folder = Folder(real);
    const std::string base = real.substr(folder.size() + 1);
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        struct stat st;
        const std::string full = folder + "/" + name;
        if (IsTemporaryOf(name, base) && ::lstat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
            st.st_uid == ::geteuid())
            ::unlink(full.c_str());
    }
    ::closedir(dir);
}

// Writes `bytes` to a temporary file beside the settings file and renames it
// over the settings file, so that a crash or a full disk never leaves a
// truncated file; the folder is synced so that the rename survives a power
// cut. On failure the old file is untouched.
std::optional<StoreFailure> WriteAtomically(const std::string& name, const std::string& bytes)
{
    const std::string path = RealPath(name);
    std::string temp = path + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return StoreFailure{StoreFailure::Step::Write, errno, name, {}};
    bool ok = WriteAll(fd, bytes.data(), bytes.size()) && ::fchmod(fd, FileMode(path)) == 0 &&
              ::fsync(fd) == 0;
    int error = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    StoreFailure::Step step = StoreFailure::Step::Write;
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        error = errno;
        step = StoreFailure::Step::Replace;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return StoreFailure{step, error, name, {}};
    }
    SyncFolder(Folder(path));
    return std::nullopt;
}

}  // namespace

bool SettingsStore::FileState::operator==(const FileState& o) const
{
    if (exists != o.exists)
        return false;
    return !exists || (device == o.device && inode == o.inode && size == o.size &&
                       Nanoseconds(modified) == Nanoseconds(o.modified) &&
                       Nanoseconds(changed) == Nanoseconds(o.changed));
}

SettingsStore::SettingsStore() = default;
SettingsStore::~SettingsStore() = default;

SettingsStore& SettingsStore::Instance()
{
    static SettingsStore store;
    return store;
}

std::string SettingsStore::FolderPath()
{
    return (wxFileName::GetHomeDir() + "/.kvistborg").fn_str().data();
}

std::string SettingsStore::FilePath()
{
    return FolderPath() + "/kvistborg.xml";
}

SettingsStore::FileState SettingsStore::StateOf(const struct stat& st)
{
    FileState s;
    s.exists = true;
    s.device = st.st_dev;
    s.inode = st.st_ino;
    s.size = st.st_size;
    s.modified = st.st_mtim;
    s.changed = st.st_ctim;
    return s;
}

const wxXmlDocument& SettingsStore::Document()
{
    Refresh();
    return *m_doc;
}

bool SettingsStore::Unreadable()
{
    Refresh();
    return m_unreadable;
}

void SettingsStore::Refresh()
{
    const std::string path = FilePath();
    if (!m_loaded || path != m_path) {
        Load(path);
        return;
    }
    struct stat st;
    FileState now;
    if (::stat(path.c_str(), &st) == 0)
        now = StateOf(st);
    if (!(now == m_state)) {
        Load(path);
        return;
    }
    if (!m_racy)
        return;
    // Same name, size and time stamps, but the time stamps are too recent
    // to tell: compare the bytes.
    const timespec readAt = Now();
    std::string bytes;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || !ReadAll(fd, bytes) || ::fstat(fd, &st) != 0) {
        if (fd >= 0)
            ::close(fd);
        Load(path);
        return;
    }
    ::close(fd);
    now = StateOf(st);
    if (bytes != m_bytes || !(now == m_state)) {
        Adopt(path, std::move(bytes), now, readAt);
        return;
    }
    m_racy = Racy(m_state.modified, readAt);
}

void SettingsStore::Load(const std::string& path)
{
    const timespec readAt = Now();
    std::string bytes;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st;
    if (fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ReadAll(fd, bytes)) {
        // fstat again: the state of the bytes just read.
        ::fstat(fd, &st);
        ::close(fd);
        Adopt(path, std::move(bytes), StateOf(st), readAt);
        return;
    }
    // No file, or something that is not a readable file: the base
    // document, and a write will tell what is in the way.
    FileState state;
    if (fd >= 0) {
        if (::fstat(fd, &st) == 0)
            state = StateOf(st);
        ::close(fd);
    }
    m_path = path;
    m_loaded = true;
    m_state = state;
    m_bytes.clear();
    m_racy = false;
    m_doc = BaseSettingsDocument();
    m_unreadable = false;
}

void SettingsStore::Adopt(const std::string& path, std::string bytes, const FileState& state,
                          const timespec& readAt)
{
    ++m_parses;
    ParsedSettings parsed = ParseSettings(bytes);
    m_path = path;
    m_loaded = true;
    m_state = state;
    m_racy = Racy(state.modified, readAt);
    m_unreadable = parsed.result != ParseResult::Parsed && !bytes.empty();
    m_bytes = std::move(bytes);
    m_doc = std::move(parsed.doc);
}

bool SettingsStore::Change(Folder folder, const std::function<bool(wxXmlDocument&)>& edit)
{
    return ChangeLocked(folder, false, edit);
}

bool SettingsStore::Start()
{
    return ChangeLocked(Folder::Create, true, [](wxXmlDocument&) { return true; });
}

bool SettingsStore::ChangeLocked(Folder folder, bool tidy, const std::function<bool(wxXmlDocument&)>& edit)
{
    const std::string dir = FolderPath();
    const std::string path = FilePath();
    if (folder == Folder::Create && ::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) {
        Fail({StoreFailure::Step::Folder, errno, dir, {}});
        return false;
    }
    FileLock lock(path + ".lock");
    if (!lock.Held()) {
        Fail({StoreFailure::Step::Lock, errno, dir, {}});
        return false;
    }
    Refresh();
    if (tidy)
        RemoveStaleTemporaries(path);
    if (!edit(*m_doc))
        return false;

    // An unreadable file is never overwritten: it is first kept aside, and
    // the new file records where, so that whichever run of the program
    // next opens the window tells the user (this one may have no window).
    std::string kept;
    if (m_unreadable && ::access(RealPath(path).c_str(), F_OK) == 0) {
        kept = KeepBrokenFile(RealPath(path));
        if (kept.empty()) {
            const int error = errno;
            m_loaded = false;
            Fail({StoreFailure::Step::KeepBroken, error, path, {}});
            return false;
        }
        WriteKeptFileNotice(*m_doc, wxString(kept.c_str(), *wxConvFileName));
        // A file set aside anew is news, even under a name told before in
        // this run (the earlier copy was removed in the meantime).
        m_told.clear();
    }
    std::string bytes = SerializeSettings(*m_doc);
    // The file already holds exactly these bytes (a start with a sound
    // file, a setting set to what it was): nothing to write.
    if (m_loaded && !m_unreadable && !m_bytes.empty() && bytes == m_bytes)
        return true;
    const timespec writtenAt = Now();
    if (auto failure = WriteAtomically(path, bytes)) {
        if (!kept.empty())
            ::unlink(kept.c_str());  // the unreadable file is still in its place
        m_loaded = false;  // the document in memory holds the change the file lacks
        Fail(*failure);
        return false;
    }
    if (!kept.empty())
        m_keptThisRun = kept;
    struct stat st;
    if (::stat(path.c_str(), &st) == 0) {
        m_state = StateOf(st);
        m_bytes = std::move(bytes);
        m_racy = Racy(m_state.modified, writtenAt);
        m_unreadable = false;
    } else {
        m_loaded = false;
    }
    return true;
}

void SettingsStore::FailMissingElement(const char* element)
{
    Fail({StoreFailure::Step::MissingElement, 0, FilePath(), element});
}

void SettingsStore::Fail(StoreFailure failure)
{
    m_failure = std::move(failure);
}

std::optional<StoreFailure> SettingsStore::TakeFailure()
{
    std::optional<StoreFailure> failure;
    failure.swap(m_failure);
    return failure;
}

std::string SettingsStore::TakeBrokenNotice()
{
    const std::string notice(ReadKeptFileNotice(Document()).fn_str());
    if (notice.empty() || notice == m_told)
        return std::string();
    // Told once: the notice leaves the file. Should that write fail, this
    // run does not tell again, the next one does rather than never.
    m_told = notice;
    Change(Folder::MustExist, [](wxXmlDocument& doc) { return RemoveKeptFileNotice(doc); });
    return notice;
}

std::string SettingsStore::TakeKeptThisRun()
{
    std::string kept;
    kept.swap(m_keptThisRun);
    return kept;
}

}  // namespace kvistborg
