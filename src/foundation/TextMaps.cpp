/*
 * Saves and loads maps between text and 32-bit numbers as versioned records. Both readers check
 * the version, then the count, and then store pair by pair through Set, so a read that fails
 * midway keeps the pairs stored up to then. Shared helpers log version and text failures under the
 * class name the reader passes in.
 */
#include "foundation/TextMaps.h"

#include "foundation/Log.h"
#include "foundation/StreamLimits.h"
#include "foundation/SysHooks.h"

#include <cstring>

namespace
{
constexpr int32_t TEXT_MAP_VERSION = 1;
constexpr DWORD TEXT_MAP_TEXT_CHARS = 1025;
// A pair holds at least a zero byte and a 4-byte number.
constexpr DWORD TEXT_MAP_MIN_PAIR_BYTES = 5;

bool ReadVersion(CFileStream& stream, const char* pWhat)
{
    int32_t nVersion = 0;
    stream.ReadValue(nVersion);
    if (nVersion == TEXT_MAP_VERSION)
        return true;
    // The assertion does nothing in this build, so the log line and the false return are what
    // report the bad version.
    SYS_Assert(false, __FILE__, __LINE__);
    LOG_Message(75, "%s::Read() - invalid version %d\n", pWhat, nVersion);
    return false;
}

// The buffer must have room for TEXT_MAP_TEXT_CHARS characters, since that is the limit handed to
// ReadString.
bool ReadText(CFileStream& stream, char* pText, const char* pWhat)
{
    if (stream.ReadString(pText, TEXT_MAP_TEXT_CHARS))
        return true;
    LOG_Message(75, "%s::Read() - a text is too long or unterminated\n", pWhat);
    return false;
}
} // namespace

CStrToIntMap::CStrToIntMap() = default;

CStrToIntMap::~CStrToIntMap() = default;

CStrToLongMap::CStrToLongMap() = default;

CStrToLongMap::~CStrToLongMap() = default;

bool CStrToLongMap::Write(CFileStream& stream) const
{
    stream.WriteValue(TEXT_MAP_VERSION);
    stream.WriteValue(GetCount());
    // The map iterates in key order, so equal contents give the same record whatever order they
    // were inserted in.
    for (const auto& [text, nValue] : m_map)
    {
        stream.WriteString(text.c_str());
        stream.WriteValue(nValue);
    }
    return true;
}

bool CStrToLongMap::Read(CFileStream& stream)
{
    if (!ReadVersion(stream, "CStrToLongMap"))
        return false;
    int32_t nCount = 0;
    // The smallest possible pair bounds the count before the loop trusts it: 100 pairs need at
    // least 500 bytes.
    if (!STREAM_ReadCount(stream, nCount, TEXT_MAP_MIN_PAIR_BYTES, "CStrToLongMap"))
        return false;
    char szText[TEXT_MAP_TEXT_CHARS];
    for (int32_t i = 0; i < nCount; ++i)
    {
        int32_t nValue = 0;
        // Text comes before the number here and after it in CIntToStrMap; each reader must keep
        // the order of its own Write.
        if (!ReadText(stream, szText, "CStrToLongMap"))
            return false;
        stream.ReadValue(nValue);
        Set(szText, nValue);
    }
    return true;
}

CWStrToIntMap::CWStrToIntMap() = default;

CWStrToIntMap::~CWStrToIntMap() = default;

CIntToStrMap::CIntToStrMap() = default;

CIntToStrMap::~CIntToStrMap() = default;

void CIntToStrMap::Set(int32_t nKey, const char* pText)
{
    // A std::string must not be assigned from a null pointer, hence the replacement.
    m_map[nKey] = pText ? pText : "";
}

bool CIntToStrMap::Get(int32_t nKey, char* pBuffer, int32_t n) const
{
    auto it = m_map.find(nKey);
    if (it == m_map.end() || !pBuffer)
        return false;
    // With n = 4, "abcdef" fills the buffer with "abcd" and no terminator, while "ab" is followed
    // by two zero bytes. A negative n would turn into a huge size_t in the cast, so it copies
    // nothing; the key still counts as found.
    if (n > 0)
        strncpy(pBuffer, it->second.c_str(), static_cast<size_t>(n));
    return true;
}

const char* CIntToStrMap::GetText(int32_t nKey) const
{
    auto it = m_map.find(nKey);
    return it == m_map.end() ? nullptr : it->second.c_str();
}

bool CIntToStrMap::Write(CFileStream& stream) const
{
    stream.WriteValue(TEXT_MAP_VERSION);
    stream.WriteValue(GetCount());
    for (const auto& [nKey, text] : m_map)
    {
        // The key has a fixed size and the text ends at its zero byte, so pairs need no
        // separators.
        stream.WriteValue(nKey);
        stream.WriteString(text.c_str());
    }
    return true;
}

bool CIntToStrMap::Read(CFileStream& stream)
{
    if (!ReadVersion(stream, "CIntToStrMap"))
        return false;
    int32_t nCount = 0;
    if (!STREAM_ReadCount(stream, nCount, TEXT_MAP_MIN_PAIR_BYTES, "CIntToStrMap"))
        return false;
    char szText[TEXT_MAP_TEXT_CHARS];
    for (int32_t i = 0; i < nCount; ++i)
    {
        int32_t nKey = 0;
        stream.ReadValue(nKey);
        if (!ReadText(stream, szText, "CIntToStrMap"))
            return false;
        Set(nKey, szText);
    }
    return true;
}
