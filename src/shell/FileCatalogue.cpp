#include "shell/FileCatalogue.h"

#include "foundation/FileStream.h"
#include "foundation/Log.h"
#include "shell/FileCatalogueRanges.h"
#include "shell/GameFlags.h"
#include "shell/OptionsInfo.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_map>

namespace
{
// A shadow path is built from a base path copied into a buffer of this size.
constexpr int SHADOW_BASE_BUFFER_SIZE = 256;
constexpr size_t EXTENSION_LENGTH = 4;

// One buffer per table (the Bexa table one per sub-table) and thread: a formatted path stays valid
// until the thread's next call of the same table. Battles on two threads each have their own.
thread_local char g_aszTableBuffers[NUM_CATALOGUE_TABLES][FILE_PATH_BUFFER_SIZE];

// The constant texts of each table, made once per id and kept for the thread's life, so that a fixed
// path never lies in a buffer a later call clears (and no two threads grow one map).
thread_local std::unordered_map<int64_t, std::string> g_aConstantTexts[NUM_CATALOGUE_TABLES];

const char* ConstantText(ECatalogueTable eTable, int nFileId, bool bHigh, const char* pText)
{
    int64_t nKey = static_cast<int64_t>(nFileId) * 2 + (bHigh ? 1 : 0);
    auto& texts = g_aConstantTexts[eTable];
    auto it = texts.find(nKey);
    if (it == texts.end())
        it = texts.emplace(nKey, pText).first;
    return it->second.c_str();
}

// The options record exists from start-up on; before it a new record's setting (1) holds.
bool UseHighDetailUnits()
{
    return !g_pOptionsInfo || g_pOptionsInfo->m_bHighDetailUnits != 0;
}

const char* UnknownId(int nFileId)
{
    if (nFileId >= FILEID_UNIT_SET_FIRST && nFileId <= FILEID_UNIT_SET_LAST)
        LOG_Message(75, "Unknown unitset specified\n");
    LOG_Message(100, "FILE_GetFileName(%d) - Unknown fileid specified\n", nFileId);
    return "";
}

// The base path with its extension replaced; a base without a path of four characters or more
// has no shadow, and the id answers as an unknown one.
const char* ShadowPath(const SCatalogueEntry& entry, int nFileId, char* pBuffer)
{
    char szBase[SHADOW_BASE_BUFFER_SIZE];
    snprintf(szBase, sizeof szBase, "%s", FILE_GetFileName(entry.nShadowBaseId));
    size_t nBaseLength = strlen(szBase);
    memset(pBuffer, 0, SHADOW_BASE_BUFFER_SIZE);
    if (nBaseLength < EXTENSION_LENGTH)
        return UnknownId(nFileId);
    snprintf(pBuffer, FILE_PATH_BUFFER_SIZE, "%.*s%s", static_cast<int>(nBaseLength - EXTENSION_LENGTH), szBase,
             entry.pShadowEnding);
    return pBuffer;
}

const char* LookUp(ECatalogueTable eTable, int nFileId)
{
    char* pBuffer = g_aszTableBuffers[eTable];
    memset(pBuffer, 0, FILE_PATH_BUFFER_SIZE);
    SCatalogueEntry entry;
    CATALOGUE_Describe(eTable, nFileId, entry);
    switch (entry.eKind)
    {
    case CATENTRY_CONSTANT:
        return ConstantText(eTable, nFileId, false, entry.szPath);
    case CATENTRY_OPTION_PAIR:
    {
        bool bHigh = UseHighDetailUnits();
        return ConstantText(eTable, nFileId, bHigh, bHigh ? entry.szHighPath : entry.szPath);
    }
    case CATENTRY_FORMATTED:
        snprintf(pBuffer, FILE_PATH_BUFFER_SIZE, "%s", entry.szPath);
        return pBuffer;
    case CATENTRY_EMPTY:
        return "";
    case CATENTRY_SHADOW:
        return ShadowPath(entry, nFileId, pBuffer);
    case CATENTRY_UNKNOWN:
        break;
    }
    return UnknownId(nFileId);
}

// The Bexa, Cirn and Dolv tables all announce themselves by the Bexa name.
const char* LookUpInEditionTable(ECatalogueTable eTable, int nFileId)
{
    if (eTable == CATALOGUE_YARV)
        LOG_Message(25, "Entering fn: FILE_GetYarvFileName(%d)\n", nFileId);
    else
        LOG_Message(25, "Entering fn: FILE_GetBexaFileName(%d)\n", nFileId);
    return LookUp(eTable, nFileId);
}
} // namespace

const char* FILE_GetCirnFileName(int nFileId)
{
    return LookUpInEditionTable(CATALOGUE_CIRN, nFileId);
}

const char* FILE_GetDolvFileName(int nFileId)
{
    return LookUpInEditionTable(CATALOGUE_DOLV, nFileId);
}

const char* FILE_GetBexaFileName(int nFileId)
{
    return LookUpInEditionTable(g_bFirstWorldMap ? CATALOGUE_BEXA : CATALOGUE_BEXA2, nFileId);
}

const char* FILE_GetYarvFileName(int nFileId)
{
    return LookUpInEditionTable(CATALOGUE_YARV, nFileId);
}

const char* FILE_GetFileName(int nFileId)
{
    LOG_Message(25, "Entering fn: FILE_GetFileName(%d)\n", nFileId);
    switch (EDITION_FromFlags(g_dwEditionFlags, EDITION_ORDER_FILE_TABLES))
    {
    case EDITION_CIRN:
        return FILE_GetCirnFileName(nFileId);
    case EDITION_DOLV:
        return FILE_GetDolvFileName(nFileId);
    case EDITION_BEXA:
        return FILE_GetBexaFileName(nFileId);
    case EDITION_YARV:
        return FILE_GetYarvFileName(nFileId);
    default:
        return LookUp(CATALOGUE_DEFAULT, nFileId);
    }
}

bool FILE_OpenFile(CFileStream& stream, int nFileId, const char* pMode)
{
    const char* pPath = FILE_GetFileName(nFileId);
    if (!*pPath)
        return false;
    return stream.Open(pPath, pMode);
}
