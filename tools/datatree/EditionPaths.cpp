/*
 * Joins names to a root that already ends in a backslash; id paths come from the catalogue.
 */
#include "EditionPaths.h"

#include "shell/FileCatalogue.h"

const char* DT_EditionDir()
{
    return "Cirn\\";
}

std::string DT_EditionPath(const char* pRelative)
{
    return std::string(DT_EditionDir()) + pRelative;
}

std::string DT_FilePath(int nFileId)
{
    return FILE_GetFileName(nFileId);
}
