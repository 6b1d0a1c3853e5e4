/*
 * Chooses the file names of the flag textures and banner meshes from the edition and the facts its
 * callers pass in, and keeps no state between calls. GetArmyFlagTexture branches on the edition:
 * it hands over to the clan choice or the mission choice, or builds a family name from the text
 * that GetFlagFamily can supply. Only the Cirn clan choice tests whether a file is there; every
 * other path returns its name untested. Banners go a separate way, where the motto bits decide
 * both the mesh and the cloth.
 */
#include "battle/BattleFlagTextures.h"

#include "battlefield/Terrain.h"
#include "nations/Nation.h"
#include "nations/NationList.h"
#include "platform/File.h"
#include "shell/EditionPaths.h"
#include "shell/FilePath.h"

#include <cstdio>

namespace BTTL3D
{
namespace
{
// The Cirn and the Bexa table share this size, so a nation added here needs a name in both: an
// entry left out would be a null pointer, from which no std::string may be built.
constexpr int32_t CLAN_TABLE_SIZE = 13;
constexpr int32_t YARV_CLAN_TABLE_SIZE = 8;

// The clans' camp flags of nations 1 to 13: the Cirn base names (".jpg" follows), the Bexa and
// Dolv files and the Yarv files (nations 1 to 8).
constexpr const char* CIRN_CLAN_FLAGS[CLAN_TABLE_SIZE] = {
    "MeshTex_clan_Vrass_Tembrel_campFlag", "MeshTex_clan_Drath_Drath_campFlag", "MeshTex_clan_Horsk_Vemm_campFlag",
    "MeshTex_clan_Olbrek_Temmar_campFlag", "MeshTex_clan_Gurrek_Pauv_campFlag", "MeshTex_clan_Vrass_Kolmin_campFlag",
    "MeshTex_clan_Fesk_Borvil_campFlag",   "MeshTex_clan_Vrass_Orbek_campFlag", "MeshTex_clan_Gurrek_Bromm_campFlag",
    "MeshTex_clan_HennOrvic_campFlag",     "MeshTex_clan_Irrin_Venk_campFlag",  "MeshTex_clan_Ostrel_Druv_campFlag",
    "MeshTex_clan_Harth_Kestil_campFlag"};
// These names carry their extension, in mixed case, so nothing may be appended to them as is done
// with the Cirn names.
constexpr const char* BEXA_CLAN_FLAGS[CLAN_TABLE_SIZE] = {
    "MeshTex_clan_Vrass_Tembrel_campFlag.JPG", "MeshTex_clan_Drath_Drath_campFlag.JPG",
    "MeshTex_clan_Horsk_Vemm_campFlag.jpg",    "MeshTex_clan_Olbrek_Temmar_campFlag.JPG",
    "MeshTex_clan_Gurrek_Pauv_campFlag.jpg",   "MeshTex_clan_Vrass_Kolmin_campFlag.JPG",
    "MeshTex_clan_Fesk_Borvil_campFlag.JPG",   "MeshTex_clan_Vrass_Orbek_campFlag.JPG",
    "MeshTex_clan_Gurrek_Bromm_campFlag.jpg",  "MeshTex_clan_HennOrvic_campFlag.JPG",
    "MeshTex_clan_Irrin_Venk_campFlag.JPG",    "MeshTex_clan_Ostrel_Druv_campFlag.JPG",
    "MeshTex_clan_Harth_Kestil_campFlag.JPG"};
// The order is this table's own: nation 2 has the Gurrek_Pauv flag here but the Drath_Drath flag
// in the two tables above, so entries cannot be matched across tables by position.
constexpr const char* YARV_CLAN_FLAGS[YARV_CLAN_TABLE_SIZE] = {
    "MeshTex_clan_Vrass_Tembrel_campflag.bmp", "MeshTex_clan_Gurrek_Pauv_campFlag.bmp",
    "MeshTex_clan_Horsk_Vemm_campFlag.BMP",    "MeshTex_clan_Grurek_Bromm_campFlag.BMP",
    "MeshTex_clan_Olbrek_Umbrin_campFlag.BMP", "MeshTex_clan_Vrass_Orbek_campFlag.BMP",
    "MeshTex_clan_Ossrel_Bandit_campflag.BMP", "MeshTex_clan_Drahth_Drahth_campFlag.BMP"};

constexpr const char* CIRN_EXTENSION = ".jpg";
constexpr const char* TERRAIN_FOLDER = "Terrain\\";
constexpr int32_t FIRST_OWN_MISSION_FLAG = 3;
constexpr int32_t LAST_OWN_MISSION_FLAG = 30;

// Nation numbers start at 1, so a number that passes can be used as index nNationID - 1; 0 and the
// unset value -1 fail.
bool InTable(int32_t nNationID, int32_t nSize)
{
    return nNationID >= 1 && nNationID <= nSize;
}

// The nation's flag number written as the flag files spell it: three places for 0 to 99.
std::string FlagNumberText(int32_t nNumber)
{
    char sz[32];
    // The zeros stand in the format text: 7 gives "007", 42 gives "042" and 150 stays "150". A
    // negative number reaches the last branch, so -1 is written as "-1".
    if (nNumber >= 0 && nNumber <= 9)
        std::snprintf(sz, sizeof(sz), "00%i", nNumber);
    else if (nNumber >= 10 && nNumber <= 99)
        std::snprintf(sz, sizeof(sz), "0%i", nNumber);
    else
        std::snprintf(sz, sizeof(sz), "%i", nNumber);
    return sz;
}

// Gives -1 both without a nation list and for a nation the list does not hold; the caller writes
// that into a file name like any other number and leaves it to the file test to reject it.
int32_t FindFlagNumber(const CNationList* pNations, int32_t nNationID)
{
    const CNation* pNation = pNations ? pNations->FindByID(nNationID) : nullptr;
    return pNation ? pNation->m_nNationFlagID : -1;
}

// The colour word of the last army slot of the nation, "Red" when no slot holds it.
std::string SlotColourName(const SFlagSetup& setup, int32_t nNationID)
{
    std::string colour = "Red";
    // The loop runs on after a match, so with the nation in slots 0 and 2 the colour of slot 2
    // wins.
    for (const SFlagSetup::SSlot& slot : setup.slots)
        if (slot.nNationID == nNationID)
            colour = CNation::GetColorName(slot.nColour);
    return colour;
}

std::string CirnClanCampFlag(const SFlagSetup& setup, int32_t nNationID)
{
    // Calling an empty std::function throws, so a set-up without a test gets the one that looks on
    // the disk. The reference keeps the chosen test alive until the function returns.
    const FEditionFileTest& exists = setup.exists ? setup.exists : FEditionFileTest(EditionFileExists);
    const auto there = [&](const std::string& base)
    { return exists(std::string(TERRAIN_FOLDER) + base + CIRN_EXTENSION); };
    // A nation of the table starts with its table name, any other with its flag number: nation 20
    // with flag number 7 tries "MeshTex_clan_007_campFlag" first.
    std::string base = InTable(nNationID, CLAN_TABLE_SIZE)
                           ? std::string(CIRN_CLAN_FLAGS[nNationID - 1])
                           : "MeshTex_clan_" + FlagNumberText(FindFlagNumber(setup.pNations, nNationID)) + "_campFlag";
    if (!there(base))
    {
        // A table nation whose file is missing comes straight here; its flag number is never
        // tried.
        base = "MeshTex_clan_" + SlotColourName(setup, nNationID) + "_campFlag";
        if (!there(base))
            base = LAST_CLAN_CAMP_FLAG;
    }
    // The candidates are kept without extension up to this point, so that it is added exactly
    // once.
    return base + CIRN_EXTENSION;
}

// Flag 0 takes the file ending in 1 and any other number the one ending in 2: family "Varosa" with
// flag 1 gives "MeshTex_FlagBig1_Varosa2.bmp".
std::string FamilyFlag(const std::string& family, int32_t nFlag)
{
    return "MeshTex_FlagBig1_" + family + (nFlag == 0 ? "1.bmp" : "2.bmp");
}
} // namespace

bool EditionFileExists(const std::string& relative)
{
    const std::string path = GAME_GetEditionPath(relative.c_str());
    return PLAT_FileExists(FILE_GetPath(path.c_str()).c_str());
}

std::string GetClanCampFlagTexture(const SFlagSetup& setup, int32_t nNationID)
{
    switch (setup.eEdition)
    {
    case EDITION_CIRN:
        return CirnClanCampFlag(setup, nNationID);
    case EDITION_BEXA:
    case EDITION_DOLV:
        return InTable(nNationID, CLAN_TABLE_SIZE) ? BEXA_CLAN_FLAGS[nNationID - 1] : PLAIN_CAMP_FLAG;
    case EDITION_YARV:
        // The shorter table ends at nation 8, so nation 9 gets the plain flag here although Bexa
        // and Dolv have one for it.
        return InTable(nNationID, YARV_CLAN_TABLE_SIZE) ? YARV_CLAN_FLAGS[nNationID - 1] : PLAIN_CAMP_FLAG;
    default:
        return "";
    }
}

std::string GetMissionCampFlagTexture(int32_t nMission)
{
    if (nMission == 2)
        return "MeshTex_mission2_campFlag.bmp";
    // Both ends count: 3 and 30 build a name of their own, while 0, 1 and 31 fall through to the
    // plain flag.
    if (nMission >= FIRST_OWN_MISSION_FLAG && nMission <= LAST_OWN_MISSION_FLAG)
        return "MeshTex_mission" + std::to_string(nMission) + "_campFlag.BMP";
    return PLAIN_CAMP_FLAG;
}

std::string GetFlagFamily(const char* szRulerFamily, bool bCommanderHasNation, bool bNetworkBattle,
                          int32_t nSetupNationID)
{
    // The commander's nation decides first: when it has no ruler the default family is used, even
    // in a network battle.
    if (bCommanderHasNation)
        return szRulerFamily ? szRulerFamily : DEFAULT_FLAG_FAMILY;
    return bNetworkBattle ? CNation::GetDefaultClanName(nSetupNationID) : DEFAULT_FLAG_FAMILY;
}

std::string GetArmyFlagTexture(const SFlagSetup& setup, const SArmyFlagFacts& facts, int32_t nFlag)
{
    switch (setup.eEdition)
    {
    case EDITION_CIRN:
    case EDITION_DOLV:
        // The flag number plays no part here, so both flags of an army look the same.
        return GetClanCampFlagTexture(setup, facts.nNationID);
    case EDITION_BEXA:
        // This asks for the army's own nation, not the commander's, and for flag 0 alone; flag 1
        // of the same army still shows its family.
        if (nFlag == 0 && facts.nArmyNationID == OWN_BANNER_NATION &&
            (facts.dwCampaignFlags & CAMPAIGN_FLAG_OWN_BANNER))
            return OWN_BANNER_FLAG;
        return FamilyFlag(facts.strFamily, nFlag);
    case EDITION_YARV:
        // In a mission battle the nation is not looked at: the enemy's flag follows the mission
        // number, and all other armies share one.
        if (facts.bMissionBattle)
            return facts.bPlayersEnemy ? GetMissionCampFlagTexture(facts.nMission) : MISSION_FRIEND_CAMP_FLAG;
        return GetClanCampFlagTexture(setup, facts.nNationID);
    default:
        return FamilyFlag(facts.strFamily, nFlag);
    }
}

std::string GetBannerMesh(EEdition eEdition, bool bLeading, DWORD dwMotto)
{
    // Tested before the rank, so a leading battalion with a motto carries the motto mesh.
    if (dwMotto & TERRAIN_MASK_MOTTOS)
        return "MeshObjFlag_HulvQuomTorvPlonFlag_00.obj";
    if (bLeading)
        return "MeshObjFlag_BigFlag1_00.obj";
    return eEdition == EDITION_YARV || eEdition == EDITION_CIRN ? "MeshObjFlag_CastleSmallFlag2_00.obj"
                                                                : "MeshObjFlag_General_A00.obj";
}

std::string GetMottoTexture(DWORD dwMotto)
{
    // With several motto bits set the first match wins, in the order Hulv, Quom, Torv, Plon.
    if (dwMotto & TERRAIN_MOTTO_HULV)
        return "MeshTex_Flag_Hulv.bmp";
    if (dwMotto & TERRAIN_MOTTO_QUOM)
        return "MeshTex_Flag_Quom.bmp";
    if (dwMotto & TERRAIN_MOTTO_TORV)
        return "MeshTex_Flag_Torv.bmp";
    if (dwMotto & TERRAIN_MOTTO_PLON)
        return "MeshTex_Flag_Plon.bmp";
    return "";
}
} // namespace BTTL3D
