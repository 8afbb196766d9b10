#include "gui/shell/Kvistborg.h"

wxIMPLEMENT_APP(Kvistborg);
