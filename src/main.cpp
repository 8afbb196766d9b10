#include "shell/Kvistborg.h"

wxIMPLEMENT_APP(Kvistborg);
