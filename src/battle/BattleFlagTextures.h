// The textures of the armies' flags, chosen without a window: each edition dresses its armies in
// its own way (the clans' camp flags, the ruling families' flags, or in the edition with missions
// the camp flag of the mission's enemy). The battle screen (DDModeBattle3DFlags.cpp) gathers what
// the choice needs from the battle; the tests hand it in directly. The names are file names in the
// edition's terrain folder.
#pragma once

#include "foundation/Edition.h"
#include "platform/WinTypes.h"

#include <array>
#include <functional>
#include <string>

class CNationList;

namespace BTTL3D
{
// Whether a file lies in the data tree, by its path under the edition's root folder
// ("Terrain\\X.jpg").
using FEditionFileTest = std::function<bool(const std::string& relative)>;
// The test on this disk: the path resolver under the running edition's root folder.
bool EditionFileExists(const std::string& relative);

// The last camp flag of the clan choice, taken without a test.
constexpr const char* LAST_CLAN_CAMP_FLAG = "MeshTex_clan_Ossrel_campFlag";
// What the editions with fixed clan tables show for a clan outside them, and a mission's default.
constexpr const char* PLAIN_CAMP_FLAG = "MeshTex_NewFlag_Yellow.bmp";
// The camp flag of every army in a mission battle that is not the player's enemy.
constexpr const char* MISSION_FRIEND_CAMP_FLAG = "MeshTex_campflag_vrass_dembrel.bmp";
// The family whose flags an army shows without a ruling family of its own.
constexpr const char* DEFAULT_FLAG_FAMILY = "Varosa";
// The battle kind of the missions of the edition that has them.
constexpr int32_t MISSION_BATTLE_KIND = 3;
// The campaign's flag bit that gives the army of nation 7 its own first flag in the Bexa edition.
constexpr DWORD CAMPAIGN_FLAG_OWN_BANNER = 0x1000;
constexpr int32_t OWN_BANNER_NATION = 7;
constexpr const char* OWN_BANNER_FLAG = "MeshTex_FlagBig1_Olbrek_Drav.BMP";

// What the clan choice reads of the battle: the edition, the campaign's nations (null without
// campaign data), the nation and colour of each army slot of the set-up, and the file test.
struct SFlagSetup
{
    struct SSlot
    {
        int32_t nNationID = -1;
        int32_t nColour = -1;
    };
    EEdition eEdition = EDITION_CIRN;
    const CNationList* pNations = nullptr;
    std::array<SSlot, 4> slots{};
    FEditionFileTest exists;
};

// The camp-flag texture of a nation in the edition: the fixed clan table, else (Cirn) the flag
// numbered after the nation's flag, the army slot's colour flag and the last flag in turn, each
// but the last only when its file is there; (Bexa, Dolv, Yarv) the plain flag; (Jusk) "".
std::string GetClanCampFlagTexture(const SFlagSetup& setup, int32_t nNationID);
// The camp-flag texture of a mission's enemy: mission 2 and 3 to 30 have their own, any other the
// plain flag.
std::string GetMissionCampFlagTexture(int32_t nMission);

// What one army's flags are chosen by.
struct SArmyFlagFacts
{
    // The commander's nation, or the army's own when he has none.
    int32_t nNationID = -1;
    // The army's own nation (the set-up's).
    int32_t nArmyNationID = -1;
    // The ruling family whose flags the army carries in the editions with family flags.
    std::string strFamily = DEFAULT_FLAG_FAMILY;
    // The campaign's flag word (0 without campaign data) and mission number.
    DWORD dwCampaignFlags = 0;
    int32_t nMission = 0;
    bool bMissionBattle = false;
    // The local player's army holds this one hostile.
    bool bPlayersEnemy = false;
};

// The family of an army's flags: the ruler's family of the commander's nation when it has a
// ruler; without a nation, in a network battle, the name of the set-up's nation; else the default.
std::string GetFlagFamily(const char* szRulerFamily, bool bCommanderHasNation, bool bNetworkBattle,
                          int32_t nSetupNationID);
// The texture of flag 0 or 1 of an army in the edition ("" when the edition names none).
std::string GetArmyFlagTexture(const SFlagSetup& setup, const SArmyFlagFacts& facts, int32_t nFlag);

// The battalions' banners: the mesh (five frames, the first named) of a leading battalion's banner,
// another battalion's, or a motto banner (a banner with motto extra flags); the texture of a
// motto ("" for none); and the cloth the Yarv edition gives every banner of a nation-7 general.
std::string GetBannerMesh(EEdition eEdition, bool bLeading, DWORD dwMotto);
std::string GetMottoTexture(DWORD dwMotto);
constexpr int32_t YELLOW_BANNER_NATION = 7;
constexpr const char* YELLOW_BANNER = "MeshTex_Flag_Yellow.bmp";
} // namespace BTTL3D
