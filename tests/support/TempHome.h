// Points HOME at a fresh temporary directory for the life of the object, so
// that the settings store never touches the real ~/.kvistborg.
#pragma once

#include <string>

class TempHome {
public:
    TempHome();
    ~TempHome();
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    const std::string& Path() const { return m_path; }
    // ~/.kvistborg and ~/.kvistborg/kvistborg.xml inside the temporary home.
    std::string SettingsDir() const { return m_path + "/.kvistborg"; }
    std::string SettingsFile() const { return SettingsDir() + "/kvistborg.xml"; }

private:
    std::string m_path;
    std::string m_oldHome;
    bool m_hadHome;
};
