/*
 * Points HOME at a fresh directory that mkdtemp creates; the destructor restores the old HOME, or
 * unsets it if there was none, and deletes the directory.
 */
#include "support/TempHome.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

TempHome::TempHome()
{
    const char* old = std::getenv("HOME");
    m_hadHome = old != nullptr;
    if (old)
        m_oldHome = old;
    std::string templ = (std::filesystem::temp_directory_path() / "kvistborg-home-XXXXXX").string();
    if (!mkdtemp(templ.data()))
        throw std::runtime_error("mkdtemp failed");
    m_path = templ;
    setenv("HOME", m_path.c_str(), 1);
}

TempHome::~TempHome()
{
    if (m_hadHome)
        setenv("HOME", m_oldHome.c_str(), 1);
    else
        unsetenv("HOME");
    std::error_code ec;
    // Gives the owner back full access to the home itself before removing it, so it can still be
    // emptied if that access was taken away; ec keeps both calls from throwing.
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(m_path, ec);
}
