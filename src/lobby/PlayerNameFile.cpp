/*
 * Reads and writes the version word and the zero-terminated name through a stream. Load and Save
 * resolve the path and leave the format to ReadPlayerName and WritePlayerName. Reading refuses a
 * whole name for one bad character, while BoundName just drops it.
 */
#include "lobby/PlayerNameFile.h"

#include "foundation/Log.h"
#include "foundation/SafeFileWrite.h"
#include "shell/FilePath.h"

#include <algorithm>

namespace
{
// Reads units up to the zero unit, at most PLAYER_NAME_MAX_CHARS + 1 of them.
bool PLAYER_NAME_ReadUnits(CFileStream& stream, std::u16string& name)
{
    // The inclusive bound leaves room for the zero unit: ten characters need an eleventh read, and
    // a nonzero unit there ends the loop in failure.
    for (int32_t i = 0; i <= PLAYER_NAME_MAX_CHARS; ++i)
    {
        char16_t unit = 0;
        if (!stream.ReadValue(unit))
            return false;
        if (unit == 0)
            return true;
        if (!CPlayerNameFile::IsNameChar(unit))
            return false;
        name.push_back(unit);
    }
    return false;
}
} // namespace

bool CPlayerNameFile::ReadPlayerName(CFileStream& stream, uint32_t& nVersion, std::u16string& name)
{
    name.clear();
    nVersion = 0;
    if (!stream.ReadValue(nVersion) || nVersion != PLAYER_NAME_FILE_VERSION)
        return false;
    if (PLAYER_NAME_ReadUnits(stream, name))
        return true;
    LOG_Message(75, "The player-name file holds no name the name field takes\n");
    // Units read before the failure are already in the name.
    name.clear();
    return false;
}

bool CPlayerNameFile::WritePlayerName(CFileStream& stream, uint32_t& nVersion, const std::u16string& name)
{
    nVersion = PLAYER_NAME_FILE_VERSION;
    if (!stream.WriteValue(nVersion))
        return false;
    // A 14-character name is written as 10 units and the zero, 22 bytes.
    const size_t nUnits = std::min(name.size(), static_cast<size_t>(PLAYER_NAME_MAX_CHARS));
    std::u16string text = name.substr(0, nUnits);
    text.push_back(0);
    return stream.Write(text.data(), static_cast<DWORD>(text.size() * sizeof(char16_t)));
}

bool CPlayerNameFile::Load(const char* pPath, uint32_t& nVersion, std::u16string& name)
{
    // Cleared here too, since a failed open returns before ReadPlayerName; nVersion then keeps the
    // caller's value.
    name.clear();
    CFileStream stream;
    if (!stream.Open(FILE_GetPath(pPath).c_str(), "rb"))
        return false;
    const bool bRead = ReadPlayerName(stream, nVersion, name);
    stream.Close();
    return bRead;
}

bool CPlayerNameFile::Save(const char* pPath, uint32_t& nVersion, const std::u16string& name)
{
    const std::string path = FILE_GetPath(pPath);
    return STREAM_WriteFileSafely(path.c_str(),
                                  [&](CFileStream& stream) { return WritePlayerName(stream, nVersion, name); });
}

std::u16string CPlayerNameFile::BoundName(const char16_t* pName, size_t nMaxUnits)
{
    std::u16string bounded;
    if (!pName)
        return bounded;
    // The limit counts kept units, not scanned ones: with a limit of 3, a, tab, b, c, d gives abc.
    for (size_t i = 0; pName[i] != 0 && bounded.size() < nMaxUnits; ++i)
        if (IsNameChar(pName[i]))
            bounded.push_back(pName[i]);
    return bounded;
}
