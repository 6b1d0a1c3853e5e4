// The two text files every start of the program reads, written into the working folder for a test
// of the whole program: an empty text-tag index and an empty text file. Without them the program
// ends at its start, as it must without its texts.
#pragma once

#include "shell/FileCatalogue.h"
#include "shell/FilePath.h"
#include "shell/TextStartup.h"

#include <filesystem>
#include <fstream>
#include <string>

inline void TEST_WriteStartupTextFiles()
{
    for (const std::string& gamePath :
         {std::string(FILE_GetFileName(FILEID_LOCAL_TEXT)), GAME_GetTextDefinitionsPath()})
    {
        const std::filesystem::path path = FILE_GetPath(gamePath.c_str());
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary).write("\0\0\0\0", 4);
    }
}
