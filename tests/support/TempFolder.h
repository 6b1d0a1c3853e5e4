// A fresh folder for one test, removed afterwards; the test's working folder while it lives.
#pragma once

#include "platform/PathResolver.h"

#include <filesystem>
#include <stdlib.h>
#include <string>

class CTempFolder
{
public:
    CTempFolder();
    ~CTempFolder();
    const std::filesystem::path& Path() const { return m_path; }
    std::string File(const std::string& name) const { return (m_path / name).string(); }
    void WriteBytes(const std::string& name, const std::string& bytes) const;
    std::string ReadBytes(const std::string& name) const;

private:
    std::filesystem::path m_path;
    std::filesystem::path m_previous;
};

inline CTempFolder::CTempFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "gametest-XXXXXX").string();
    m_path = mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::path();
    m_previous = std::filesystem::current_path();
    std::filesystem::current_path(m_path);
    PLAT_ClearPathCache(); // the resolver caches folders by relative name
}

inline CTempFolder::~CTempFolder()
{
    std::filesystem::current_path(m_previous);
    PLAT_ClearPathCache();
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

#include <fstream>
#include <iterator>

inline void CTempFolder::WriteBytes(const std::string& name, const std::string& bytes) const
{
    std::filesystem::create_directories((m_path / name).parent_path());
    // A new file, not the old one rewritten: the old may be a link shared with other tests' folders.
    std::error_code ec;
    std::filesystem::remove(m_path / name, ec);
    std::ofstream out(m_path / name, std::ios::binary);
    out << bytes;
}

inline std::string CTempFolder::ReadBytes(const std::string& name) const
{
    std::ifstream in(m_path / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
