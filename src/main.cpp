/*
 * When RunCommandLine returns true its status ends the run; otherwise wxEntry starts the GUI.
 */
#include "gui/shell/CommandLine.h"
#include "gui/shell/Kvistborg.h"

wxIMPLEMENT_APP_NO_MAIN(Kvistborg);

int main(int argc, char** argv)
{
    int status = 0;
    if (RunCommandLine(argc, argv, status))
        return status;
    return wxEntry(argc, argv);
}
