// The settings store: the one settings file of the user, read once and kept
// in memory. Every read first checks the file (a stat) and parses it again
// only when another process replaced or changed it; every change is made
// under a lock shared with other running copies, on the document as it is on
// disk at that moment, and written at once (temporary file, fsync, rename).
#pragma once

#include <wx/string.h>

#include <sys/stat.h>
#include <sys/types.h>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class wxXmlDocument;

namespace kvistborg {

// Why a change of the settings file was not written.
struct StoreFailure {
    enum class Step {
        Folder,          // the settings folder could not be created
        Lock,            // the lock beside the file could not be taken
        Write,           // the temporary file could not be written
        KeepBroken,      // the unreadable old file could not be kept aside
        Replace,         // the temporary file could not replace the file
        MissingElement,  // the file lacks the element the change belongs in
    };
    Step step = Step::Write;
    int error = 0;        // errno of the call that failed
    std::string path;     // the file or folder concerned
    std::string element;  // for MissingElement
};

// The failure as the user is told: what was not saved and why, in the
// language the text table currently shows.
wxString DescribeStoreFailure(const StoreFailure& failure);

class SettingsStore {
public:
    // The one store of the process.
    static SettingsStore& Instance();

    // ~/.kvistborg and ~/.kvistborg/kvistborg.xml, from HOME as it is now.
    static std::string FolderPath();
    static std::string FilePath();

    // The settings as they are in the file now; when there is no file, or
    // it cannot be read, the base document. The reference holds until the
    // next call on the store.
    const wxXmlDocument& Document();
    // The file holds something that could not be read (it will be kept
    // aside when the next change replaces it).
    bool Unreadable();

    enum class Folder { MustExist, Create };
    // Takes the lock, brings the document up to date, lets `edit` change it
    // and writes it. `edit` returns false (having changed nothing) when
    // there is nothing to write. Returns true when the change was written;
    // when a write fails the reason is kept for TakeFailure.
    bool Change(Folder folder, const std::function<bool(wxXmlDocument&)>& edit);
    // As Change, and first removes temporary files of writes that never
    // finished: for the start of the program.
    bool Start();
    // Records that a change could not be made because `element` is missing.
    void FailMissingElement(const char* element);

    // The last failure since the previous call, forgotten once taken.
    std::optional<StoreFailure> TakeFailure();
    // The path an unreadable file was kept under, as the settings file
    // records it until the user is told: taking it removes the record from
    // the file, so it is told once, whichever run kept the file.
    std::string TakeBrokenNotice();
    // The path this process kept an unreadable file under since the
    // previous call; the file's record stays.
    std::string TakeKeptThisRun();

    // How often the file has been parsed: reading a setting of an unchanged
    // file does not parse it.
    unsigned long Parses() const { return m_parses; }

private:
    // What identifies one version of the file on disk.
    struct FileState {
        bool exists = false;
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        timespec modified{};
        timespec changed{};
        bool operator==(const FileState& o) const;
    };

    SettingsStore();
    ~SettingsStore();
    void Refresh();
    void Load(const std::string& path);
    static FileState StateOf(const struct stat& st);
    // Parses `bytes`, read from `path` at `readAt`, as the current document.
    void Adopt(const std::string& path, std::string bytes, const FileState& state, const timespec& readAt);
    bool ChangeLocked(Folder folder, bool tidy, const std::function<bool(wxXmlDocument&)>& edit);
    void Fail(StoreFailure failure);

    std::string m_path;
    bool m_loaded = false;
    FileState m_state;
    // The file's bytes as read or written: compared when the file changed
    // too recently for its time stamp to tell.
    std::string m_bytes;
    bool m_racy = false;
    std::unique_ptr<wxXmlDocument> m_doc;
    bool m_unreadable = false;
    unsigned long m_parses = 0;
    std::optional<StoreFailure> m_failure;
    std::string m_keptThisRun;
    std::string m_told;  // the notice this run told of
};

}  // namespace kvistborg
