// Where the builder puts the files of the edition the program runs (the Cirn edition): the
// catalogue's paths for file ids, and the edition's root folder for the files named by path.
#pragma once

#include <string>

// The running edition's root folder, "Cirn\".
const char* DT_EditionDir();
// The edition folder followed by a relative path.
std::string DT_EditionPath(const char* pRelative);
// The catalogue's path of a file id; empty (and a failure noted by the caller) when it has none.
std::string DT_FilePath(int nFileId);
