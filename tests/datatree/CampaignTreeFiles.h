// The files the campaign tests on the data tree read: the campaign start list by its file id, and a
// file's whole bytes (a start list, a saved campaign, a log). Defined once here because the test
// program's files are compiled together.
#pragma once

#include <fstream>
#include <iterator>
#include <string>

// The file id of the campaign start list.
inline constexpr int FILEID_START_LIST = 3738;

inline std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
