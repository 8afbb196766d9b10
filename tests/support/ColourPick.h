// The toolkit's colour dialog as the user works it: picking a colour (as a
// click on a swatch or the wheel does) and what it shows. The GTK calls are
// reached by name, so that the tests need no toolkit headers. The dialog
// reads the colour back when it ends with OK, also when a DialogAnswerer
// ends it.
#pragma once

#include <wx/colordlg.h>

#include <dlfcn.h>

template <typename Function>
Function GtkCall(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
}

// The colour selection inside the dialog.
inline void* ColourSelectionOf(wxColourDialog* dialog)
{
    return GtkCall<void* (*)(void*)>("gtk_color_selection_dialog_get_color_selection")(dialog->m_widget);
}

inline void PickColour(wxColourDialog* dialog, const wxColour& colour)
{
    struct Rgba {  // GdkRGBA: each part from 0 to 1
        double red, green, blue, alpha;
    };
    const Rgba rgba{colour.Red() / 255.0, colour.Green() / 255.0, colour.Blue() / 255.0, 1.0};
    GtkCall<void (*)(void*, const Rgba*)>("gtk_color_selection_set_current_rgba")(ColourSelectionOf(dialog), &rgba);
}

// The dialog shows its palette of colours beside the wheel.
inline bool ShowsPalette(wxColourDialog* dialog)
{
    return GtkCall<int (*)(void*)>("gtk_color_selection_get_has_palette")(ColourSelectionOf(dialog)) != 0;
}

// The dialog is on the screen.
inline bool IsMapped(wxColourDialog* dialog)
{
    return GtkCall<int (*)(void*)>("gtk_widget_get_mapped")(dialog->m_widget) != 0;
}
