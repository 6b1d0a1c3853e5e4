/*
 * Builds the paths and text keys that follow the edition in force, and maps small numbers to tags
 * and text ids. GAME_GetEditionDir supplies the root folder and Formatted joins it to the rest,
 * writing into a string the calling function owns: a thread_local one where a bare pointer is
 * returned, a local one where the text leaves by value or through a parameter. The edition is
 * asked for at each call, so a path made earlier keeps the folder it was made with.
 */
#include "shell/EditionPaths.h"

#include "foundation/FileStream.h"
#include "foundation/MyString.h"
#include "shell/GameFlags.h"

#include <array>
#include <cstdio>
#include <string>

namespace
{
constexpr size_t TEXT_KEY_CHARS = 260;
constexpr int32_t EDITION_MISSION_COUNT = 30;

bool IsEdition(DWORD dwFlag)
{
    return (g_dwEditionFlags & dwFlag) != 0;
}

// Null arguments count as empty text, and a pattern with one %s leaves pB unused. The text is made
// in a local array first, so an argument may point into the buffer itself; what goes beyond 1023
// characters is cut.
const char* Formatted(std::string& buffer, const char* pFormat, const char* pA, const char* pB = "")
{
    char text[1024] = {};
    std::snprintf(text, sizeof(text), pFormat, pA ? pA : "", pB ? pB : "");
    buffer = text;
    return buffer.c_str();
}
} // namespace

const char* GAME_GetEditionDir()
{
    return EDITION_GetRootFolder(GAME_GetEdition());
}

const char* GAME_GetEditionPath(const char* pRelative)
{
    thread_local std::string s_path;
    return Formatted(s_path, "%s%s", GAME_GetEditionDir(), pRelative);
}

const char* GAME_GetTerrainDir()
{
    // Indexed by the edition; fixed texts, so that the result stays valid.
    static const char* const TERRAIN_DIRS[NUM_EDITIONS] = {"Cirn\\terrain\\", "Bexa\\terrain\\", "Dolv\\terrain\\",
                                                           "Yarv\\terrain\\", "terrain\\"};
    return TERRAIN_DIRS[GAME_GetEdition()];
}

std::string GAME_GetReplayDir()
{
    std::string path;
    Formatted(path, "%sdata\\bttl3d\\replays\\", GAME_GetEditionDir());
    return path;
}

const char* GAME_GetOptionsFileName()
{
    thread_local std::string s_path;
    return Formatted(s_path, "%sdata\\cmn\\cmn_data_option_settings.opt", GAME_GetEditionDir());
}

void GAME_GetBattleMinimapPath(const char* pMapName, CMyString& out)
{
    std::string own;
    Formatted(own, "%sImages\\bttl\\mapdata\\%sMinimap.bmp", GAME_GetEditionDir(), pMapName);
    CFileStream file;
    // The opening is only a test that the picture exists. The default path goes through
    // GAME_GetEditionPath and so replaces that function's last result on this thread.
    if (file.Open(own.c_str(), "rb"))
        out.SetText(own.c_str());
    else
        out.SetText(GAME_GetEditionPath("Images\\bttl\\mapdata\\bttl_data_TerrainDataDefaultMinimap.bmp"));
}

const char* GAME_MakeTextKey(const char* pName, bool bPlain)
{
    thread_local char s_key[TEXT_KEY_CHARS] = {};
    const char* pFormat = "LOCALTEXT_%s";
    if (!bPlain)
        pFormat = IsEdition(EDITION_MASK_ROOTED) ? "LOCALTEXT_STD_%s" : "LOCALTEXT_Jusk_%s";
    // The name is formatted straight into the key's buffer, so it must not be an earlier result of
    // this function.
    std::snprintf(s_key, sizeof(s_key), pFormat, pName ? pName : "");
    return s_key;
}

const char* GAME_GetBattleTerrainName(int32_t nIndex)
{
    thread_local std::string s_name;
    if (!IsEdition(EDITION_FLAG_CIRN | EDITION_FLAG_BEXA | EDITION_FLAG_DOLV) || nIndex == -1)
        return "";
    struct SRange
    {
        int32_t nFirst, nLast;
        const char* pLetter;
        // Added to the distance from nFirst: index 54 gives 54 - 51 + 1 = 4, so F4, while the
        // castle row starts at 2 and gives C30 for index 30. The ranges are disjoint, so at most
        // one matches; 65 lies in none and stays C1.
        int32_t nNumberOfFirst;
    };
    // Castle maps C2 to C30, then the open-field families; anything else is the first castle map.
    static const SRange s_ranges[] = {{2, 30, "C", 2},  {51, 64, "F", 1}, {70, 72, "H", 1}, {73, 75, "M", 1},
                                      {77, 77, "R", 1}, {81, 83, "S", 1}, {91, 93, "G", 1}};
    std::string suffix = "C1";
    if (nIndex == 76)
        suffix = "Desert1";
    else if (nIndex == 85)
        suffix = "Forest1";
    else
        for (const SRange& r : s_ranges)
            if (nIndex >= r.nFirst && nIndex <= r.nLast)
                suffix = r.pLetter + std::to_string(nIndex - r.nFirst + r.nNumberOfFirst);
    s_name = "bttl_data_TerrainData_Cirn_" + suffix;
    return s_name.c_str();
}

const char* GAME_GetPersonBackgroundTextKey(int32_t nKind)
{
    static const char* const s_keys[] = {
        "LOCALTEXT_Jusk_BACKGROUND_NOBLE",      "LOCALTEXT_Jusk_BACKGROUND_GOVERNMENT_OFFICIAL",
        "LOCALTEXT_Jusk_BACKGROUND_MINISTER",   "LOCALTEXT_Jusk_BACKGROUND_SAMURAI",
        "LOCALTEXT_Jusk_BACKGROUND_PEASANT",    "LOCALTEXT_Jusk_BACKGROUND_MONK",
        "LOCALTEXT_Jusk_BACKGROUND_GUARDIAN",   "LOCALTEXT_Jusk_BACKGROUND_NINJA",
        "LOCALTEXT_Jusk_BACKGROUND_MERCHANT",   "LOCALTEXT_Jusk_BACKGROUND_MASTER_SWORDSMAN",
        "LOCALTEXT_Jusk_BACKGROUND_MAGISTRATE", "LOCALTEXT_Jusk_BACKGROUND_PIRATE"};
    return nKind >= 0 && nKind < 12 ? s_keys[nKind] : nullptr;
}

const char* GAME_GetMissionNameTag(int32_t nMission)
{
    // Built once on first use, then only read.
    static const std::array<std::string, EDITION_MISSION_COUNT> s_tags = []
    {
        std::array<std::string, EDITION_MISSION_COUNT> tags;
        for (int32_t i = 0; i < EDITION_MISSION_COUNT; ++i)
        {
            char szTag[48] = {};
            std::snprintf(szTag, sizeof(szTag), "LOCALTEXT_Yarv_MISSION%02d_NAME", i + 1);
            tags[static_cast<size_t>(i)] = szTag;
        }
        return tags;
    }();
    return nMission >= 1 && nMission <= EDITION_MISSION_COUNT ? s_tags[static_cast<size_t>(nMission - 1)].c_str() : "";
}

int32_t GAME_GetPersonTypeIndex(int32_t nTypeBit)
{
    // The index equals the bit's position up to 64. 128 has no case, so from 256 on the index is
    // one below the position: 1024 is bit 10 and gives 9, 0x4000 is bit 14 and gives 13. Two bits
    // together give 14.
    switch (nTypeBit)
    {
    case 1:
        return 0;
    case 2:
        return 1;
    case 4:
        return 2;
    case 8:
        return 3;
    case 16:
        return 4;
    case 32:
        return 5;
    case 64:
        return 6;
    case 256:
        return 7;
    case 512:
        return 8;
    case 1024:
        return 9;
    case 0x4000:
        return 13;
    default:
        return 14;
    }
}

int32_t GAME_GetDivisionSoundId(int32_t, int32_t, int32_t, int32_t)
{
    return -1;
}

int32_t GAME_GetHostOptionTextId(int32_t nValue)
{
    static const int32_t s_ids[] = {2891, 2892, 2890, 2889, 2953};
    return nValue >= 0 && nValue < 5 ? s_ids[nValue] : -1;
}

int32_t GAME_GetHostSwitchTextId(int32_t nValue)
{
    return nValue == 0 ? 3208 : nValue == 1 ? 3209 : -1;
}

int32_t GAME_GetJoinOptionTextId(int32_t nValue)
{
    // Unlisted values, negative ones too, give 3692 here and not -1.
    return nValue >= 0 && nValue <= 2 ? 3689 + nValue : 3692;
}

int32_t GAME_GetSetupSwitchTextId(int32_t nValue)
{
    return nValue == 0 ? 3210 : nValue == 1 ? 3211 : -1;
}

int32_t GAME_GetSetupChoiceTextId(int32_t nValue)
{
    // The ids of 2 and 3 are crosswise, so no sum can replace the cases.
    switch (nValue)
    {
    case 1:
        return 3212;
    case 2:
        return 3214;
    case 3:
        return 3213;
    default:
        return -1;
    }
}

int32_t GAME_GetSetupListTextId(int32_t nValue)
{
    if (nValue == 1)
        return 4542;
    // Value 2 comes after the run in the texts: 3 to 13 give 4543 to 4553, and 2 gives 4554.
    if (nValue == 2)
        return 4554;
    if (nValue >= 3 && nValue <= 13)
        return nValue + 4540;
    return -1;
}
