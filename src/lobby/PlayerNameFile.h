// The player's name kept from one run of the program to the next: a small file in the working
// folder holding a version word (1) and the name in UTF-16 with its zero unit, nothing else. The
// join screen and the host screen read and write it the same way.
#pragma once

#include "foundation/FileStream.h"

#include <string>

// Relative to the working folder, without the edition's folder.
constexpr const char* PLAYER_NAME_FILE_PATH = "data\\cmn\\cmn_multiplay_playersName.mpn";
constexpr uint32_t PLAYER_NAME_FILE_VERSION = 1;
// The name field holds at most this many characters.
constexpr int32_t PLAYER_NAME_MAX_CHARS = 10;

class CPlayerNameFile
{
public:
    // Reads the version word into nVersion, then the name. False, the name left empty, when the
    // version is missing or not 1, or the name is unterminated, longer than the field holds or holds
    // a character the name field does not take (the file is outside input: it may come from
    // anywhere).
    static bool ReadPlayerName(CFileStream& stream, uint32_t& nVersion, std::u16string& name);
    // Sets nVersion to 1 and writes it, then the name's units and the zero unit, as plain text. A
    // name longer than the field is cut to it. False when the stream refused a write.
    static bool WritePlayerName(CFileStream& stream, uint32_t& nVersion, const std::u16string& name);

    // The file at pPath (through the path resolver): false, the name empty, when it cannot be
    // opened or read.
    static bool Load(const char* pPath, uint32_t& nVersion, std::u16string& name);
    // Written to a temporary name and renamed over the old file; false (logged) when that failed.
    static bool Save(const char* pPath, uint32_t& nVersion, const std::u16string& name);

    // Whether the name field takes the character: ' ' to '~'.
    static bool IsNameChar(char16_t ch) { return ch >= u' ' && ch <= u'~'; }
    // The name cut to the field and stripped of characters the field does not take: what a name
    // that arrives from the network or a file may show.
    static std::u16string BoundName(const char16_t* pName, size_t nMaxUnits);
};
