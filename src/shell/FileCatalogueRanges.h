// What one table of the file-id catalogue holds for one id, described from the range list.
// Used by the catalogue's lookups (FileCatalogue.cpp) and by its consistency tests.
#pragma once

#include "shell/FileCatalogue.h"

#include <string>

enum ECatalogueTable
{
    CATALOGUE_DEFAULT, // no edition flag (the Jusk edition): no root folder
    CATALOGUE_YARV,
    CATALOGUE_BEXA,  // the first Bexa sub-table
    CATALOGUE_BEXA2, // the second Bexa sub-table: the second world map's pictures
    CATALOGUE_CIRN,
    CATALOGUE_DOLV,
    NUM_CATALOGUE_TABLES,
};

enum ECatalogueEntryKind
{
    CATENTRY_UNKNOWN,     // no entry: "" and the log line
    CATENTRY_EMPTY,       // "" without a log line
    CATENTRY_CONSTANT,    // constant text: a fixed path
    CATENTRY_FORMATTED,   // text formatted into the table's buffer
    CATENTRY_OPTION_PAIR, // two constant texts; the high-detail units setting chooses
    CATENTRY_SHADOW,      // the path of a base id with its extension replaced (default table)
};

struct SCatalogueEntry
{
    ECatalogueEntryKind eKind = CATENTRY_UNKNOWN;
    char szPath[FILE_PATH_BUFFER_SIZE] = {};     // the path, root folder included
    char szHighPath[FILE_PATH_BUFFER_SIZE] = {}; // an option pair's high-detail path
    int nShadowBaseId = 0;
    const char* pShadowEnding = nullptr;
};

// Fills entry with what the table holds for the id, for the edition flags in force (the patterns
// that start with the edition's folder take it from the flags, not from the table).
void CATALOGUE_Describe(ECatalogueTable eTable, int nFileId, SCatalogueEntry& entry);

// Checks the range list itself: every row's name count fits its ids, and no two rows of one table
// cover one id. False with the first problem described.
bool CATALOGUE_CheckRanges(std::string& problem);
