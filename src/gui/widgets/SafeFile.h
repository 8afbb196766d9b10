// Writing a file the user chose so that it is always either what was there
// before or the complete new file: the bytes go to a new temporary file in
// the same folder, are synced to the disk and the temporary file is renamed
// over the target. A failed write removes its temporary file. A symbolic
// link is written through: its target is replaced and keeps its
// permissions; the link stays.
#pragma once

#include <wx/bitmap.h>
#include <wx/string.h>

#include <cstddef>

class wxImage;

// Replaces (or creates) `path` with `size` bytes from `data`. Returns 0, or
// the errno of the step that failed; the target is then untouched.
int ReplaceFileContents(const wxString& path, const void* data, size_t size);

// Why a file could not be written, in the interface language: errno `error`
// as a sentence.
wxString FileErrorReason(int error);

// Encodes `image` as `type` and writes it to `path` with
// ReplaceFileContents. Returns an empty string when the file was written,
// otherwise the reason in the interface language. The toolkit's own
// (English) error boxes are kept quiet.
wxString SaveImageFile(const wxImage& image, const wxString& path, wxBitmapType type);
