// A test's own copy of a built data tree. The tree is some 400 MB, nearly all of it pictures, sounds
// and movies that the game only reads: those files are hard links to the built tree's, the rest
// (tables, maps, records, logs, which screens and tests rewrite) are copies. Copying the whole tree
// for every screen test cost most of a second of kernel time each, and far more beside a build.
// A test that replaces a linked picture must write a new file in its place (CTempFolder::WriteBytes
// does), never into the linked one, which is every other test's too, and the built tree's: a shared
// file written after the tree was made fails every later copy (sharedUpTo, the time the tree was
// finished), until the tree is made again.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <string>
#include <system_error>

inline bool TEST_IsSharedMediaFile(const std::filesystem::path& file)
{
    std::string extension = file.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    static constexpr std::array<const char*, 4> SHARED = {".bmp", ".jpg", ".wav", ".avi"};
    return std::find(SHARED.begin(), SHARED.end(), extension) != SHARED.end();
}

// Fills target (which may exist) from source; ec holds the first failure. A file that cannot be
// linked (another file system) is copied.
inline void
TEST_CopyTreeSharingMedia(const std::filesystem::path& source, const std::filesystem::path& target, std::error_code& ec,
                          std::filesystem::file_time_type sharedUpTo = std::filesystem::file_time_type::max())
{
    namespace fs = std::filesystem;
    ec.clear();
    fs::create_directories(target, ec);
    if (ec)
        return;
    for (fs::recursive_directory_iterator it(source, ec), end; !ec && it != end; it.increment(ec))
    {
        const fs::path to = target / fs::relative(it->path(), source, ec);
        if (ec)
            return;
        if (it->is_directory(ec))
        {
            fs::create_directories(to, ec);
            continue;
        }
        if (ec)
            return;
        fs::remove(to, ec);
        if (ec)
            return;
        if (TEST_IsSharedMediaFile(to))
        {
            const fs::file_time_type written = fs::last_write_time(it->path(), ec);
            if (ec)
                return;
            if (written > sharedUpTo)
            {
                ADD_FAILURE() << it->path() << " was written after its tree was made: a test wrote into a shared "
                              << "picture, sound or movie (remove the tree and build again)";
                ec = std::make_error_code(std::errc::file_exists);
                return;
            }
            fs::create_hard_link(it->path(), to, ec);
            if (!ec)
                continue;
            ec.clear();
        }
        fs::copy_file(it->path(), to, fs::copy_options::overwrite_existing, ec);
    }
}
