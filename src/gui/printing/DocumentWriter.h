// Writes the builder's documents to a file: PDF (every page), SVG (the
// cutting plans) or CSV (every list), chosen by the file's extension. The
// file appears only when it was written completely: it is written beside
// its place under a temporary name and moved there at the end, so a failed
// write (unwritable folder, full disk) leaves no partial file.
#pragma once

#include "gui/printing/Document.h"

#include <wx/string.h>

#include <functional>
#include <string>

enum DocumentFormat { DOCUMENT_PDF, DOCUMENT_SVG, DOCUMENT_CSV, DOCUMENT_UNKNOWN };

// By the extension of `path`, in any case: .pdf, .svg, .csv.
DocumentFormat GetDocumentFormat(const wxString& path);

// Writes the document in the format of `path`'s extension on sheets of
// `paper`. Returns an empty string on success, otherwise a one-line message
// that names the file and the reason.
wxString WriteDocument(const DocumentSource& source, PaperSize paper, const wxString& path);

// A document drawn by its caller: pages for a PDF, one sheet for an SVG,
// the text of a CSV.
struct DrawnDocument {
    wxString title;
    int pages = 0;
    std::function<void(cairo_t*, int)> drawPage;
    std::function<void(cairo_t*)> drawSheet;
    std::function<std::string()> csv;
};

// Writes `document` in the format of `path`'s extension, whole or not at
// all, as WriteDocument does; the same messages.
wxString WriteDrawnDocument(const DrawnDocument& document, PaperSize paper, const wxString& path);
