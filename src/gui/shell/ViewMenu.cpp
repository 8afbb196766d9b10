/*
 * Right-click menu of a 3D view. Attach creates one shared ViewMenu per view, which the bound
 * handlers keep alive. A right click builds and pops up the menu, and each chosen command reaches
 * OnCommand. OnCommand resets or fits the view, sets the background through the editor and the
 * stored settings, or copies the view's measurements to the clipboard, then repaints.
 */
#include "gui/shell/ViewMenu.h"

#include "core/edit/Editor.h"
#include "core/store/DataBase.h"
#include "core/store/ProgramSettings.h"
#include "core/text/Translate.h"
#include "gui/dialogs/ColourChoice.h"
#include "gui/view3d/ImageView.h"
#include "gui/widgets/WxTypes.h"

#include <wx/clipbrd.h>
#include <wx/menu.h>
#include <wx/windowid.h>

#include <memory>

// Reserved identifiers, distinct from the main window's identifiers of the same names.
const int ViewMenu::ID_COPY = wxIdManager::ReserveId();
const int ViewMenu::ID_CLEAR_ALL = wxIdManager::ReserveId();
const int ViewMenu::ID_FIT = wxIdManager::ReserveId();
const int ViewMenu::ID_WHITE = wxIdManager::ReserveId();
const int ViewMenu::ID_BLACK = wxIdManager::ReserveId();
const int ViewMenu::ID_OWN = wxIdManager::ReserveId();

void ViewMenu::Attach(ImageView* view, kvistborg::Editor* editor)
{
    // The view's handlers share the menu: it goes with them. No view (the
    // display gives no GL), no menu.
    if (!view)
        return;
    // Each handler holds a copy of this pointer, so the menu lives as long as any binding on the
    // view.
    auto menu = std::make_shared<ViewMenu>(view, editor);
    view->Bind(wxEVT_RIGHT_DOWN, [menu](wxMouseEvent& event) { menu->OnRightDown(event); });
    // Bound per identifier, so other menu commands on the view pass by.
    for (int id : {ID_COPY, ID_CLEAR_ALL, ID_FIT, ID_WHITE, ID_BLACK, ID_OWN})
        view->Bind(wxEVT_MENU, [menu](wxCommandEvent& event) { menu->OnCommand(event); }, id);
}

void ViewMenu::SetBackground(kvistborg::Editor* editor, const wxColour& colour)
{
    // The colour goes to the model through the editor and is also saved in the program settings.
    editor->Apply(kvistborg::Change::Set(kvistborg::Field::Background, kvistborg::PackColour(FromWx(colour))));
    kvistborg::ProgramSettings().SetBackground(FromWx(colour));
}

void ViewMenu::OnRightDown(wxMouseEvent& event)
{
    wxMenu menu;
    menu.Append(ID_COPY, Translate::String(T_COPY), "");
    menu.Append(ID_CLEAR_ALL, Translate::String(T_RESETDISPLAY), "");
    menu.Append(ID_FIT, Translate::String(T_FIT), "");
    // The submenu becomes owned by the popup menu once appended.
    wxMenu* colours = new wxMenu;
    colours->Append(ID_WHITE, Translate::String(T_WHITE), "");
    colours->Append(ID_BLACK, Translate::String(T_BLACK), "");
    colours->Append(ID_OWN, Translate::String(T_OWN), "");
    menu.AppendSubMenu(colours, Translate::String(T_COLOUR), "");
    m_view->PopupMenu(&menu, event.GetPosition());
}

void ViewMenu::OnCommand(wxCommandEvent& event)
{
    const int id = event.GetId();
    kvistborg::Editor* model = m_editor;
    if (id == ID_CLEAR_ALL) {
        m_view->ClearAllSettings();
    } else if (id == ID_FIT) {
        m_view->Fit();
    } else if (id == ID_BLACK) {
        SetBackground(model, *wxBLACK);
    } else if (id == ID_WHITE) {
        SetBackground(model, *wxWHITE);
    } else if (id == ID_OWN) {
        // The chooser starts from the stored background; a cancel changes nothing.
        wxColour colour = ToWx(dbGetBackground());
        if (kvistborg::ChooseColour(wxGetTopLevelParent(m_view), colour))
            SetBackground(model, colour);
    } else if (id == ID_COPY) {
        // When the clipboard cannot be opened, nothing is copied.
        if (wxTheClipboard->Open()) {
            wxTheClipboard->SetData(new wxTextDataObject(m_view->CopyMeasurements()));
            wxTheClipboard->Close();
        }
    }
    // Repaints without erasing, after every command, including a cancelled colour choice.
    m_view->Refresh(false);
}
