// The background colour choice of the views (Edit > Display > Background
// colour > Choose other): the toolkit's standard colour dialog, with its
// palette and its custom colours, titled in the interface language and
// preset with the current colour.
#pragma once

#include <wx/colour.h>

class wxWindow;

namespace kvistborg {

// Shows the dialog over `parent`; true, with `colour` set to the chosen
// one, when the user pressed OK.
bool ChooseColour(wxWindow* parent, wxColour& colour);

}  // namespace kvistborg
