/*
 * Starts up by loading image handlers, the store and the language, then shows a frame titled in
 * that language.
 */
#include "shell/Kvistborg.h"

#include "shell/Translate.h"
#include "store/DataBase.h"

#include <wx/frame.h>
#include <wx/image.h>

bool Kvistborg::OnInit()
{
    SetAppName("kvistborg");
    wxInitAllImageHandlers();
    dbInit();
    Translate::UpdateLanguage();
    auto* frame = new wxFrame(nullptr, wxID_ANY, Translate::String(T_TITLE_REG));
    frame->Show();
    return true;
}
