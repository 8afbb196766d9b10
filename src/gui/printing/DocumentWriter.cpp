/*
 * Writes a document to a file through a temporary file beside its place. PendingFile reserves a
 * mkstemp name next to the target and collects the bytes: CSV text goes to it directly, and
 * cairo's PDF and SVG output arrives through WriteToPending as the stream callback. It records the
 * first error it meets, and Commit flushes, syncs, closes and renames the file into place.
 * WriteDocument lays out a Document only for PDF or SVG and wraps it in a DrawnDocument whose
 * callbacks WriteDrawnDocument calls. Render reports cairo failures, which Fail turns into EIO
 * before Commit, so a drawing error also leaves no file.
 */
#include "gui/printing/DocumentWriter.h"

#include "core/lists/Csv.h"
#include "core/store/WriteTarget.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>

#include <wx/filename.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// The file being written: a temporary name in the target's folder until
// Commit moves it into place; removed unless committed. A symbolic link is
// written through: its target is replaced, in the target's folder.
class PendingFile {
public:
    explicit PendingFile(const wxString& target) : m_target(kvistborg::ResolveWriteTarget(target.fn_str().data()))
    {
        // The template is the target plus ".partial-XXXXXX", null-terminated, and mkstemp replaces
        // the six X's in place: "plan.pdf" becomes "plan.pdf.partial-" followed by six unique
        // characters.
        std::vector<char> name(m_target.begin(), m_target.end());
        const std::string suffix = ".partial-XXXXXX";
        name.insert(name.end(), suffix.begin(), suffix.end());
        name.push_back('\0');
        const int fd = mkstemp(name.data());
        // The path stays empty here, so the destructor unlinks nothing and Commit returns false.
        if (fd < 0) {
            m_error = errno;
            return;
        }
        // The replaced file's permissions; a new file's are 0666 less the
        // umask, as for any new file of the user.
        struct stat old;
        // Only a regular file's mode is copied, and & 07777 keeps the permission, setuid, setgid
        // and sticky bits while dropping the file-type bits.
        if (stat(m_target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
            fchmod(fd, old.st_mode & 07777);
        } else {
            // The umask can only be read by setting it, so it is set to 0 and restored at once.
            const mode_t mask = umask(0);
            umask(mask);
            fchmod(fd, 0666 & ~mask);
        }
        // The path is recorded before fdopen, so the destructor removes the temporary even when
        // fdopen fails.
        m_path.assign(name.data());
        m_file = fdopen(fd, "wb");
        if (!m_file) {
            m_error = errno;
            close(fd);
        }
    }
    ~PendingFile()
    {
        if (m_file)
            fclose(m_file);
        if (!m_path.empty())
            unlink(m_path.c_str());
    }
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    bool IsOpen() const { return m_file != nullptr; }

    void Write(const unsigned char* data, size_t length)
    {
        // Once an error is recorded, later writes are skipped so they cannot hide it; a short
        // fwrite that leaves errno at 0 counts as EIO.
        if (m_error == 0 && m_file && fwrite(data, 1, length, m_file) != length)
            m_error = errno ? errno : EIO;
    }

    // Closes the file and moves it into place; false with Error() set when
    // anything failed on the way.
    bool Commit()
    {
        if (m_file) {
            if (fflush(m_file) != 0 && m_error == 0)
                m_error = errno;
            // EINVAL means the file cannot be synced, and it is not treated as a failure.
            if (m_error == 0 && fsync(fileno(m_file)) != 0 && errno != EINVAL)
                m_error = errno;
            if (fclose(m_file) != 0 && m_error == 0)
                m_error = errno;
            m_file = nullptr;
        }
        // An empty path means mkstemp failed in the constructor.
        if (m_error != 0 || m_path.empty())
            return false;
        if (rename(m_path.c_str(), m_target.c_str()) != 0) {
            m_error = errno;
            return false;
        }
        // Clearing the path stops the destructor from unlinking the committed file's old temporary
        // name.
        m_path.clear();
        return true;
    }

    int Error() const { return m_error; }
    void Fail(int error)
    {
        if (m_error == 0)
            m_error = error;
    }

private:
    std::string m_target;
    std::string m_path;
    FILE* m_file = nullptr;
    int m_error = 0;
};

// Returning CAIRO_STATUS_WRITE_ERROR puts the surface into an error state, which Render later
// reads through cairo_surface_status.
cairo_status_t WriteToPending(void* closure, const unsigned char* data, unsigned int length)
{
    auto* file = static_cast<PendingFile*>(closure);
    file->Write(data, length);
    return file->Error() == 0 ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}

// Draws onto `surface` and finishes it; false when cairo failed.
template <typename Draw>
bool Render(cairo_surface_t* surface, Draw draw)
{
    cairo_t* cr = cairo_create(surface);
    draw(cr);
    // The context's status is read before it is destroyed, and the surface is finished before its
    // status is read, so all output has passed through the stream callback. The surface is
    // destroyed here, and callers must not use it afterwards.
    const cairo_status_t drawn = cairo_status(cr);
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    const cairo_status_t finished = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    return drawn == CAIRO_STATUS_SUCCESS && finished == CAIRO_STATUS_SUCCESS;
}

}  // namespace

DocumentFormat GetDocumentFormat(const wxString& path)
{
    // The case is ignored: "Plan.PDF" gives DOCUMENT_PDF, and a path without an extension gives
    // DOCUMENT_UNKNOWN.
    const wxString ext = wxFileName(path).GetExt().Lower();
    if (ext == "pdf")
        return DOCUMENT_PDF;
    if (ext == "svg")
        return DOCUMENT_SVG;
    if (ext == "csv")
        return DOCUMENT_CSV;
    return DOCUMENT_UNKNOWN;
}

wxString WriteDocument(const DocumentSource& source, PaperSize paper, const wxString& path)
{
    const DocumentFormat format = GetDocumentFormat(path);
    // The pages are laid out only for a PDF or an SVG.
    std::optional<Document> document;
    if (format == DOCUMENT_PDF || format == DOCUMENT_SVG)
        document.emplace(source, paper);
    DrawnDocument drawn;
    drawn.title = source.name.empty() ? wxString("Kvistborg") : source.name;
    drawn.pages = document ? document->GetPageCount() : 0;
    // These callbacks capture `document` and `source` by reference, so they are valid only while
    // this call runs. drawPage and drawSheet dereference `document`, but they are reached only for
    // PDF and SVG, where it was emplaced.
    drawn.drawPage = [&](cairo_t* cr, int page) { document->DrawPage(cr, page); };
    drawn.drawSheet = [&](cairo_t* cr) { document->DrawCuttingPlansSheet(cr); };
    drawn.csv = [&] {
        const kvistborg::DocumentContents& contents = source.contents;
        // Only the CSV lists that the chosen contents include are written.
        const std::vector<CsvRow> rows = FilterCsvRows(GetCsvRows(source.model, source.settings),
                                                       [&contents](const std::string& list) { return contents.HasCsvList(list); });
        return FormatCsv(rows, source.csv);
    };
    return WriteDrawnDocument(drawn, paper, path);
}

wxString WriteDrawnDocument(const DrawnDocument& document, PaperSize paper, const wxString& path)
{
    const DocumentFormat format = GetDocumentFormat(path);
    // The unknown type is rejected before PendingFile, so no temporary file is created.
    if (format == DOCUMENT_UNKNOWN)
        return wxString::Format("%s: unknown file type (use .pdf, .svg or .csv)", path);
    PendingFile file(path);
    if (!file.IsOpen())
        return wxString::Format("%s: %s", path, wxString(std::strerror(file.Error())));
    bool drawn = true;
    if (format == DOCUMENT_CSV) {
        const std::string text = document.csv();
        file.Write(reinterpret_cast<const unsigned char*>(text.data()), text.size());
    } else if (format == DOCUMENT_PDF) {
        // The paper size is in points. Each page ends with cairo_show_page, so the PDF has one
        // page per document page.
        cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(WriteToPending, &file, paper.width, paper.height);
        cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, document.title.utf8_str().data());
        cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "Kvistborg " KVISTBORG_VERSION);
        drawn = Render(surface, [&](cairo_t* cr) {
            for (int i = 0; i < document.pages; ++i) {
                document.drawPage(cr, i);
                cairo_show_page(cr);
            }
        });
    } else {
        // An SVG holds one sheet; finishing the surface in Render emits it.
        cairo_surface_t* surface = cairo_svg_surface_create_for_stream(WriteToPending, &file, paper.width, paper.height);
        drawn = Render(surface, [&](cairo_t* cr) { document.drawSheet(cr); });
    }
    if (!drawn)
        file.Fail(EIO);
    if (!file.Commit())
        return wxString::Format("%s: %s", path, wxString(std::strerror(file.Error())));
    return wxString();
}
