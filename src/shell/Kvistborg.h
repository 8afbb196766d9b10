// The application object.
#pragma once

#include <wx/app.h>

class Kvistborg : public wxApp {
public:
    bool OnInit() override;
};

wxDECLARE_APP(Kvistborg);
