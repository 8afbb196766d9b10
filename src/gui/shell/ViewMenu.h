// The popup menu of a 3D view and what its commands do: copy the
// measurements, reset or fit the view, and the background colour (white,
// black or chosen), which is stored in the settings.
#pragma once

#include <wx/colour.h>
#include <wx/event.h>

class ImageView;
namespace kvistborg {
class Editor;
}

class ViewMenu {
public:
    static const int ID_COPY;
    static const int ID_CLEAR_ALL;
    static const int ID_FIT;
    static const int ID_WHITE;
    static const int ID_BLACK;
    static const int ID_OWN;

    // Gives `view` its popup menu on the right button and handles the
    // menu's commands sent to it; a colour goes to `editor`'s model. The
    // menu lives as long as the view.
    static void Attach(ImageView* view, kvistborg::Editor* editor);

    // Makes `colour` the background of the views of `editor`'s model and
    // stores it. The caller repaints.
    static void SetBackground(kvistborg::Editor* editor, const wxColour& colour);

    ViewMenu(ImageView* view, kvistborg::Editor* editor) : m_view(view), m_editor(editor) {}

private:
    void OnRightDown(wxMouseEvent& event);
    void OnCommand(wxCommandEvent& event);

    ImageView* m_view;
    kvistborg::Editor* m_editor;
};
