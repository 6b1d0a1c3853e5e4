/*
 * Loads, saves and searches tables of source-to-target colour pairs through a CFileStream. The
 * database reads its own version and entry count, then hands the stream to its entries in turn, so
 * parsing is strictly sequential and one entry starts where the previous one stopped. Counts from
 * the file are checked against the bytes left before an array is sized by them. ReadEntry tells an
 * unknown version from damage, which the database needs to decide whether to go on. The counts are
 * kept beside the vectors and must change together with them.
 */
#include "foundation/ColorConversionDB.h"

#include "foundation/FileStream.h"
#include "foundation/Log.h"
#include "foundation/SysHooks.h"

#include <cstdio>

namespace
{
constexpr int32_t COLOR_CONVERSION_VERSION = 1;
constexpr int32_t COLOR_CONVERSION_DB_VERSION = 1;
// Every entry takes at least its version from the file; a pair takes two colours.
constexpr DWORD MIN_ENTRY_BYTES = 4;
constexpr DWORD PAIR_BYTES = 8;
constexpr size_t NAME_CHARS = 512;

DWORD GetBytesLeft(CFileStream& stream)
{
    DWORD nSize = stream.GetSize();
    DWORD nPosition = stream.GetPosition();
    // A position at or past the end gives 0 instead of wrapping round in unsigned arithmetic.
    return nPosition < nSize ? nSize - nPosition : 0;
}

// Windows-1252 letters outside ASCII are compared as they stand, as the game's own names are ASCII.
char ToLowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsEqualIgnoringCase(const char* pA, const char* pB)
{
    for (; *pA && *pB; ++pA, ++pB)
    {
        if (ToLowerAscii(*pA) != ToLowerAscii(*pB))
            return false;
    }
    // The loop stops at the shorter text, so the two are equal only if both ended there: "Blue"
    // against "Blue 2" compares the terminator with a space and fails.
    return *pA == *pB;
}
} // namespace

CColorConversion::CColorConversion() = default;

void CColorConversion::Clear()
{
    m_nPairCount = 0;
    m_aSourceColors.clear();
    m_aTargetColors.clear();
    m_sSourceName.SetText("");
    m_sTargetName.SetText("");
}

bool CColorConversion::Read(CFileStream& stream)
{
    return ReadEntry(stream) == READ_OK;
}

CColorConversion::EReadResult CColorConversion::ReadEntry(CFileStream& stream)
{
    // Clearing first means that the early returns below leave an empty entry, not the pairs of an
    // earlier read.
    Clear();
    int32_t nVersion = 0;
    if (!stream.ReadValue(nVersion))
        return READ_DAMAGED;
    if (nVersion != COLOR_CONVERSION_VERSION)
    {
        LOG_Message(200, "CColorConversion::Read() - invalid version %d\n", nVersion);
        return READ_BAD_VERSION;
    }
    int32_t nPairCount = 0;
    std::string sSourceName, sTargetName;
    if (!stream.ReadValue(nPairCount) || !stream.ReadString(sSourceName) || !stream.ReadString(sTargetName))
        return READ_DAMAGED;
    // The bytes left are divided, as multiplying the count by 8 could overflow: with 20 bytes
    // left, 2 pairs pass and 3 are refused. The negative test must come before the cast to
    // unsigned.
    if (nPairCount < 0 || static_cast<DWORD>(nPairCount) > GetBytesLeft(stream) / PAIR_BYTES)
    {
        LOG_Message(200, "CColorConversion::Read() - %d colour pairs do not fit in the file\n", nPairCount);
        return READ_DAMAGED;
    }
    m_sSourceName.SetText(sSourceName.c_str());
    m_sTargetName.SetText(sTargetName.c_str());
    m_aSourceColors.resize(nPairCount);
    m_aTargetColors.resize(nPairCount);
    for (int32_t i = 0; i < nPairCount; ++i)
    {
        if (!stream.ReadValue(m_aSourceColors[i]) || !stream.ReadValue(m_aTargetColors[i]))
        {
            // Drops the names and the pairs read so far, so a damaged entry is never half filled.
            Clear();
            return READ_DAMAGED;
        }
    }
    // Set only after the last pair is in, because the accessors take this count as the bound of
    // both arrays.
    m_nPairCount = nPairCount;
    return READ_OK;
}

bool CColorConversion::Write(CFileStream& stream) const
{
    bool bOk = stream.WriteValue(COLOR_CONVERSION_VERSION);
    // The write stands before "&& bOk", so it still runs after an earlier failure, while the
    // failure itself is kept to the end.
    bOk = stream.WriteValue(m_nPairCount) && bOk;
    bOk = stream.WriteString(m_sSourceName.GetText()) && bOk;
    bOk = stream.WriteString(m_sTargetName.GetText()) && bOk;
    for (int32_t i = 0; i < m_nPairCount; ++i)
    {
        bOk = stream.WriteValue(m_aSourceColors[i]) && bOk;
        bOk = stream.WriteValue(m_aTargetColors[i]) && bOk;
    }
    return bOk;
}

CMyString CColorConversion::GetName() const
{
    char szName[NAME_CHARS];
    snprintf(szName, sizeof(szName), "%s to %s", m_sSourceName.GetText(), m_sTargetName.GetText());
    return CMyString(szName);
}

void CColorConversion::SetNames(const char* pSourceName, const char* pTargetName)
{
    m_sSourceName.SetText(pSourceName ? pSourceName : "");
    m_sTargetName.SetText(pTargetName ? pTargetName : "");
}

int32_t CColorConversion::GetSourceColor(int32_t i) const
{
    // 0 may also be a stored colour, so a caller that must tell the two apart checks the index
    // against GetPairCount.
    return (i >= 0 && i < m_nPairCount) ? m_aSourceColors[i] : 0;
}

int32_t CColorConversion::GetTargetColor(int32_t i) const
{
    return (i >= 0 && i < m_nPairCount) ? m_aTargetColors[i] : 0;
}

int32_t CColorConversion::FindSourceColor(int32_t nColor) const
{
    for (int32_t i = 0; i < m_nPairCount; ++i)
    {
        if (m_aSourceColors[i] == nColor)
            return i;
    }
    return -1;
}

void CColorConversion::AddPair(int32_t nSourceColor, int32_t nTargetColor)
{
    // Both arrays and the count grow in one step, which keeps a source and its target at the same
    // index.
    m_aSourceColors.push_back(nSourceColor);
    m_aTargetColors.push_back(nTargetColor);
    ++m_nPairCount;
}

CColorConversionDB::CColorConversionDB() = default;

CColorConversionDB::~CColorConversionDB() = default;

void CColorConversionDB::Clear()
{
    m_aEntries.clear();
    m_nCount = 0;
}

bool CColorConversionDB::Read(CFileStream& stream)
{
    Clear();
    int32_t nVersion = 0;
    if (!stream.ReadValue(nVersion))
    {
        LOG_Message(200, "CColorConversionDB::Read() - the file is empty\n");
        return false;
    }
    if (nVersion != COLOR_CONVERSION_DB_VERSION)
    {
        SYS_Assert(false, __FILE__, __LINE__);
        LOG_Message(200, "CColorConversionDB::Read() - invalid version %d\n", nVersion);
        return false;
    }
    int32_t nCount = 0;
    // An entry needs at least 4 bytes, so 40 bytes left allow at most 10 entries; a wild count is
    // refused before it can drive the allocation below.
    if (!stream.ReadValue(nCount) || nCount < 0 || static_cast<DWORD>(nCount) > GetBytesLeft(stream) / MIN_ENTRY_BYTES)
    {
        LOG_Message(200, "CColorConversionDB::Read() - %d entries do not fit in the file\n", nCount);
        return false;
    }
    // All slots are made up front, so an entry of an unknown version keeps its place and the later
    // indices do not shift.
    m_aEntries.resize(nCount);
    m_nCount = nCount;
    for (int32_t i = 0; i < nCount; ++i)
    {
        // An entry of an unknown version stays empty; the next bytes are taken for the next entry.
        if (m_aEntries[i].ReadEntry(stream) == CColorConversion::READ_DAMAGED)
        {
            LOG_Message(200, "CColorConversionDB::Read() - entry %d of %d is damaged or cut short\n", i, nCount);
            Clear();
            return false;
        }
    }
    return true;
}

bool CColorConversionDB::Write(CFileStream& stream) const
{
    bool bOk = stream.WriteValue(COLOR_CONVERSION_DB_VERSION);
    bOk = stream.WriteValue(m_nCount) && bOk;
    // Walks the vector while the header written above used m_nCount; the two must agree, or a
    // reader would expect a different number of entries.
    for (const CColorConversion& entry : m_aEntries)
        bOk = entry.Write(stream) && bOk;
    return bOk;
}

int32_t CColorConversionDB::FindByName(const char* pName) const
{
    if (!pName)
        return -1;
    for (int32_t i = 0; i < m_nCount; ++i)
    {
        // The joined name is built anew for the comparison, so pName must be the whole "Purple to
        // Blue", not one of the two colour names.
        if (IsEqualIgnoringCase(m_aEntries[i].GetName().GetText(), pName))
            return i;
    }
    return -1;
}

const CColorConversion* CColorConversionDB::GetEntry(int32_t i) const
{
    return (i >= 0 && i < m_nCount) ? &m_aEntries[i] : nullptr;
}

CColorConversion* CColorConversionDB::GetEntry(int32_t i)
{
    // Points into the vector, so the pointer must not be kept across AddEntry, Read or Clear.
    return (i >= 0 && i < m_nCount) ? &m_aEntries[i] : nullptr;
}

CColorConversion& CColorConversionDB::AddEntry()
{
    m_aEntries.emplace_back();
    ++m_nCount;
    // The reference holds until the next AddEntry, which may move the entries.
    return m_aEntries.back();
}
