// The world map's image sets: every picture the map's sprites, the tool bar, the panels and the
// turn processing later find by id, loaded once when the screen is built. The pictures that show a
// nation's colour are drawn in purple and recoloured here, once per colour.
#include "worldmap/DDModeWrld.h"

#include "campaign/CampaignData.h"
#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "nations/Nation.h"
#include "shell/CityIconNames.h"
#include "shell/EditionPaths.h"
#include "shell/FileCatalogue.h"
#include "shell/Game.h"
#include "shell/NationColorName.h"
#include "ui/DDScrollScene.h"
#include "ui/ImageSet.h"

#include <cstdio>
#include <string>

namespace
{
// One row of a load table. LoadFixed hands its fields to NewImageSet, and other code then finds
// the picture by nID alone, so an id has to stay the same when a row moves or its picture changes.
struct SFixedSet
{
    int32_t nID;
    // Relative path without the edition folder; LoadFixed passes it through GAME_GetEditionPath,
    // so one table serves several editions.
    const char* pPath;
    // Rows come before columns: {2996, ..., 3, 24} cuts its picture into 3 rows of 24 cells, 72 in
    // all. Swapping the two would still compile but cut the picture wrongly.
    int32_t nRows;
    int32_t nColumns;
    bool bColorKey;
};

// Loaded before the nations' flags.
const SFixedSet FIRST_SETS[] = {
    {203125, "images\\wrld\\wrld_icon_winter_snow.bmp", 1, 1, true},
    {203124, "images\\wrld\\wrld_icon_fall_leaves.bmp", 1, 1, true},
    {203126, "images\\wrld\\wrld_icon_spring_sakura.bmp", 1, 1, true},
    {203127, "images\\wrld\\wrld_icon_summer_fireworks.bmp", 1, 1, true},
    {203118, "images\\wrld\\wrld_icon_cloud1.BMP", 1, 1, false},
    {203119, "images\\wrld\\wrld_icon_cloud2.BMP", 1, 1, false},
    {203120, "images\\wrld\\wrld_icon_cloud3.BMP", 1, 1, false},
    {203121, "images\\wrld\\wrld_icon_cloud4.BMP", 1, 1, false},
    {203122, "images\\wrld\\wrld_icon_cloud5.BMP", 1, 1, false},
    {2995, "images\\wrld\\wrld_anim_CityFire.bmp", 1, 30, true},
    {2996, "images\\cmn\\cmn_anim_exclamation_45.bmp", 3, 24, true},
    {2997, "images\\cmn\\cmn_anim_exclamation_45Mini.bmp", 3, 24, true},
    {2998, "images\\wrld\\wrld_icon_city_status.bmp", 3, 7, false},
    {2999, "images\\wrld\\dlgPalace_icon_production.bmp", 1, 1, false},
    {3000, "images\\wrld\\wrld_anim_city_selection.BMP", 1, 7, false},
    {3001, "images\\wrld\\wrld_anim_city_selection_enemy.BMP", 1, 7, false},
    {3002, "images\\wrld\\wrld_anim_city_selection_neutral.BMP", 1, 7, false},
    {3003, "images\\wrld\\wrld_anim_city_selection_varosa.BMP", 1, 7, false},
    {3004, "images\\wrld\\wrld_anim_city_selection_hesk.BMP", 1, 7, false},
    {3005, "images\\wrld\\wrld_anim_city_selection_ulvreth_wystrevan.BMP", 1, 7, false},
    {203128, "images\\wrld\\wrld_anim_MoraleUp-UpperLayer.bmp", 1, 26, false},
    {203129, "images\\wrld\\wrld_anim_MoraleUp-LowerLayer.bmp", 1, 26, false},
    {203216, "images\\wrld\\wrld_anim_warriorMonkAttack-UpperLayer.bmp", 1, 26, false},
    {203217, "images\\wrld\\wrld_anim_warriorMonkAttack-LowerLayer.bmp", 1, 26, false},
    {203149, "images\\wrld\\wrld_icon_cityUnderSiege_upper.bmp", 1, 1, true},
    {203150, "images\\wrld\\wrld_icon_cityUnderSiege_lower.bmp", 1, 1, true},
};

// The army markers of the editions with an edition flag, and those of the Jusk edition.
const SFixedSet MARKER_SETS[] = {
    {203136, "images\\wrld\\wrld_anim_selection.BMP", 1, 7, false},
    {203138, "images\\wrld\\wrld_anim_selection_ally.BMP", 1, 7, false},
    {203140, "images\\wrld\\wrld_anim_selection_neutral.BMP", 1, 7, false},
    {203142, "images\\wrld\\wrld_anim_selection_enemy.BMP", 1, 7, false},
    {203131, "images\\wrld\\wrld_icon_army_delay_anim.BMP", 1, 8, false},
    {203132, "images\\wrld\\wrld_icon_army_burnsupply_anim.BMP", 1, 8, false},
    {203133, "images\\wrld\\wrld_icon_army_falsenews_anim.BMP", 1, 8, false},
    {203134, "images\\wrld\\wrld_icon_army_resupply_anim.BMP", 1, 8, false},
    {203135, "images\\wrld\\wrld_icon_army_recruit_anim.BMP", 1, 8, false},
};
// Reuses the ids of MARKER_SETS, and InitImageSets loads just one of the two tables. The shapes
// differ, though: the selection marks have 13 columns here against 7 there, and the delay mark 18
// against 8. The odd ids 203137 to 203143 (the lower halves) appear only here, while 203132 to
// 203135 appear only in MARKER_SETS, so code using these ids has to allow for the edition.
const SFixedSet JUSK_MARKER_SETS[] = {
    {203136, "images\\wrld\\wrld_anim_soldier_selection_Upper.bmp", 1, 13, false},
    {203137, "images\\wrld\\wrld_anim_soldier_selection_Lower.bmp", 1, 13, false},
    {203138, "images\\wrld\\wrld_anim_soldier_selection_Upper_ally.bmp", 1, 13, false},
    {203139, "images\\wrld\\wrld_anim_soldier_selection_Lower_ally.bmp", 1, 13, false},
    {203140, "images\\wrld\\wrld_anim_soldier_selection_Upper_neutral.bmp", 1, 13, false},
    {203141, "images\\wrld\\wrld_anim_soldier_selection_Lower_neutral.bmp", 1, 13, false},
    {203142, "images\\wrld\\wrld_anim_soldier_selection_Upper_enemy.bmp", 1, 13, false},
    {203143, "images\\wrld\\wrld_anim_soldier_selection_Lower_enemy.bmp", 1, 13, false},
    {203131, "images\\wrld\\wrld_anim_ArmyDelay.bmp", 1, 18, false},
};

// Loaded in every edition, after whichever marker table was chosen. The supply symbol 203273 is
// the one picture here whose cells run down (8 rows) and not across.
const SFixedSet ARMY_SETS[] = {
    {203224, "images\\wrld\\wrld_armyindicator.bmp", 1, 13, false},
    {203225, "images\\wrld\\wrld_icon_armySupply.bmp", 1, 3, false},
    {203273, "images\\wrld\\wrld_icon_Village_Supply_Symbol.bmp", 8, 1, false},
    {2433, "images\\wrld\\wrld_icon_multiplearmies.bmp", 1, 10, false},
    {2434, "images\\wrld\\wrld_icon_aicontrolledarmy.bmp", 1, 3, false},
};

// Loaded after the nation-coloured pictures; the big flags follow the marshal's icon.
const SFixedSet LAST_SETS_BEFORE_FLAGS[] = {
    {3007, "images\\cmn\\cmn_icon_MiniGoldRewardStar.bmp", 5, 1, true},
    {3008, "images\\cmn\\cmn_icon_MiniJobType.bmp", 1, 15, true},
    {203088, "images\\cmn\\cmn_icon_JobType.bmp", 1, 15, false},
    {203087, "images\\cmn\\cmn_icon_DivType.bmp", 5, 5, true},
    // Our star picture holds its counts side by side.
    {203089, "images\\cmn\\cmn_icon_GoldRewardStar.bmp", 1, 5, true},
    {203090, "images\\cmn\\cmn_icon_bigPortraitStatus.bmp", 20, 5, true},
    {203091, "images\\cmn\\cmn_icon_bigRuler.bmp", 1, 1, true},
    {203092, "images\\cmn\\cmn_icon_bigSpouse.bmp", 1, 1, true},
    {203093, "images\\cmn\\cmn_icon_bigChild.bmp", 1, 1, true},
    {203094, "images\\cmn\\cmn_icon_bigOtherRoyalFamilyMember.bmp", 1, 1, true},
    {203096, "images\\cmn\\cmn_icon_miniRuler.bmp", 1, 1, true},
    {203097, "images\\cmn\\cmn_icon_miniSpouse.bmp", 1, 1, true},
    {203098, "images\\cmn\\cmn_icon_miniChild.bmp", 1, 1, true},
    {203099, "images\\cmn\\cmn_icon_miniOtherRoyalFamilyMember.bmp", 1, 1, true},
    {203117, "images\\wrld\\wrld_icon_marshall.bmp", 1, 1, true},
};
// The ids are not in numeric order, and need not be, as the sets are looked up by id. They lie
// above the big flags' range, which ends at 203214.
const SFixedSet LAST_SETS_AFTER_FLAGS[] = {
    {203243, "images\\wrld\\wrld_icon_develop_barrack.BMP", 1, 3, true},
    {203244, "images\\wrld\\wrld_icon_develop_barrack2.BMP", 1, 3, true},
    {203256, "images\\wrld\\Wrld_icon_develop_stable.BMP", 1, 3, true},
    {203257, "images\\wrld\\Wrld_icon_develop_stable2.BMP", 1, 3, true},
    {203245, "images\\wrld\\wrld_icon_develop_blacksmith.BMP", 1, 3, true},
    {203246, "images\\wrld\\wrld_icon_develop_blacksmith2.BMP", 1, 3, true},
    {203248, "images\\wrld\\wrld_icon_develop_farm.BMP", 1, 3, true},
    {203249, "images\\wrld\\wrld_icon_develop_farm2.BMP", 1, 3, true},
    {203250, "images\\wrld\\wrld_icon_develop_hotel.BMP", 1, 3, true},
    {203251, "images\\wrld\\wrld_icon_develop_hotel2.BMP", 1, 3, true},
    {203254, "images\\wrld\\wrld_icon_develop_market.BMP", 1, 3, true},
    {203255, "images\\wrld\\wrld_icon_develop_market2.BMP", 1, 3, true},
    {203252, "images\\wrld\\wrld_icon_develop_lumbermill.BMP", 1, 3, true},
    {203253, "images\\wrld\\wrld_icon_develop_lumbermill2.BMP", 1, 3, true},
    {203247, "images\\wrld\\wrld_icon_develop_center.BMP", 1, 3, true},
    {203267, "images\\wrld\\wrld_interface_mini_map_section_cover.bmp", 1, 1, true},
    {203269, "images\\wrld\\wrld_icon_stone.BMP", 1, 1, true},
    {203271, "images\\wrld\\wrld_icon_gate.BMP", 1, 1, true},
    {203272, "images\\wrld\\wrld_icon_village.BMP", 1, 1, true},
    {203274, "images\\cmn\\cmn_portraits_cover.BMP", 1, 1, true},
};

// Sets loaded by file id.
struct SFileSet
{
    int32_t nID;
    // A number that FILE_GetFileName turns into the file's name; unlike SFixedSet's path it does
    // not go through GAME_GetEditionPath.
    int32_t nFileID;
    int32_t nRows;
    int32_t nColumns;
    bool bColorKey;
};
const SFileSet INFLUENCE_SETS[] = {
    {2471, 2332, 1, 1, false},
    {2472, 2876, 16, 18, false},
    {CDDModeWrld::PORT_SET, 2955, 1, 19, true},
};

// The nation-coloured pictures every colour gets (pattern with the edition folder as argument).
struct SColouredSet
{
    // First id of a run with one set per colour: colour c is stored at nBase + c. Two bases
    // therefore have to lie at least NUM_NATION_COLORS apart, or one picture's last colours would
    // take the ids of the next picture's first.
    int32_t nBase;
    // Holds a single %s, for the edition folder. Pattern also passes a second argument, here an
    // empty string, which the format leaves unused.
    const char* pPattern;
    int32_t nRows;
    int32_t nColumns;
    bool bColorKey;
    // The point given to SetOrigin for every colour's copy, so a shift here moves the picture for
    // all nations alike.
    CPoint2i origin;
};
const SColouredSet COLOURED_SETS[] = {
    {CDDModeWrld::ARMY_DOT_SET_BASE, "%simages\\wrld\\ColoredNationImages\\wrld_anim_ArmyDotGeneric.bmp", 1, 1, false,
     CPoint2i(0, 0)},
    {CDDModeWrld::CITY_DOT_SET_BASE, "%simages\\wrld\\ColoredNationImages\\wrld_anim_CityDotGeneric.bmp", 1, 1, false,
     CPoint2i(0, 0)},
    {CDDModeWrld::IMPERIAL_SEA_SYMBOL_SET_BASE,
     "%simages\\wrld\\ColoredNationImages\\wrld_icon_ImperialArmySeaSymbolGeneric.bmp", 2, 2, true, CPoint2i(-31, -40)},
    {CDDModeWrld::SEA_SYMBOL_SET_BASE, "%simages\\wrld\\ColoredNationImages\\wrld_icon_ArmySeaSymbolGeneric.bmp", 2, 2,
     true, CPoint2i(-31, -40)},
    {CDDModeWrld::FLEET_SET_BASE, "%simages\\wrld\\ColoredNationImages\\wrld_icon_NavyShipGeneric.bmp", 1, 44, true,
     CPoint2i(-25, -33)},
};

// Indexed by civilization number minus one, and put into the symbol file names as written:
// civilization 6 reads wrld_icon_ArmySymbolDrovaine.bmp. The order is thus tied to the numbers in
// UsesCivilization and ArmySymbolSetID, and the list needs an entry for each number up to
// CIVILIZATIONS.
const char* const CIVILIZATION_NAMES[] = {"Quesmir",  "Belvaskor", "Malvorra", "Halvenna", "Kessolan",
                                          "Drovaine", "Ostragund", "Vorsk",    "Wessvaro"};

// Decided from the edition itself, not from g_dwEditionFlags: every edition except Jusk counts.
bool HasEditionFlag()
{
    const EEdition edition = GAME_GetEdition();
    return edition != EDITION_JUSK;
}

// Here it affects only the origin of the ordinary army symbols; which civilizations are loaded is
// decided separately by UsesCivilization.
bool IsBexaFamily()
{
    const EEdition edition = GAME_GetEdition();
    return edition == EDITION_CIRN || edition == EDITION_BEXA || edition == EDITION_DOLV;
}

// Whether the edition draws armies of civilization k (1 to 9).
bool UsesCivilization(int32_t k)
{
    // Keeps the load small where one civilization is enough. With nine civilizations, an edition
    // of the default case loads 18 symbol sets for each colour, ordinary and imperial, while the
    // three named editions load 2.
    switch (GAME_GetEdition())
    {
    case EDITION_CIRN:
    case EDITION_DOLV:
        return k == 6;
    case EDITION_BEXA:
        return k == 9;
    default:
        return true;
    }
}

// Takes the table by reference to an array, so N is deduced and a row can be added without keeping
// a count. A plain pointer to the rows would not compile here.
template <size_t N> void LoadFixed(CDDScrollScene& scene, const SFixedSet (&sets)[N])
{
    for (const SFixedSet& set : sets)
        scene.NewImageSet(GAME_GetEditionPath(set.pPath), set.nID, set.nRows, set.nColumns, nullptr, set.bColorKey);
}

// Fills a path pattern whose first %s is always the edition folder and whose second, if it has
// one, is pArgument. The pattern becomes the format string, so it may contain no other
// conversions. A result longer than 255 characters is cut off by snprintf.
std::string Pattern(const char* pPattern, const char* pArgument)
{
    char path[256] = {};
    std::snprintf(path, sizeof(path), pPattern, GAME_GetEditionDir(), pArgument);
    return path;
}
} // namespace

// Number of rows the castle name picture is cut into, one column wide. It has to match the
// edition's picture, or the cells would no longer line up with the names.
int32_t CDDModeWrld::GetCastleNameRows()
{
    return GAME_GetEdition() == EDITION_BEXA ? 37 : 29;
}

// Last castle id that gets a town picture of its own set, counted from 1. This is a separate limit
// from GetCastleNameRows: both are 37 for Bexa and 29 for Cirn, but in the other editions it is 37
// against 29 name rows.
int32_t CDDModeWrld::GetHighestCityIconCastle()
{
    return GAME_GetEdition() == EDITION_CIRN ? 29 : 37;
}

// Picks the town picture by castle id, with the edition path still to be added. The tables are
// indexed by id minus one, so castle 1 takes the first word, and each range check has to come
// before its lookup. In Cirn a single castle's file ends in .bmp and the others in .BMP, a
// difference that counts wherever file names are case-sensitive.
std::string CDDModeWrld::GetCityIconFileName(int32_t nCastleID)
{
    const EEdition edition = GAME_GetEdition();
    std::string relative = "images\\wrld\\wrld_icon_city_";
    // Tested before the edition, so -1 gives the same picture everywhere and never reaches a table
    // or the log.
    if (nCastleID == -1)
        relative += "Wessvaro.bmp";
    else if (edition == EDITION_CIRN && nCastleID >= 1 && nCastleID <= CITY_ICON_CIRN_COUNT)
        relative += std::string(CITY_ICON_WORDS_CIRN[nCastleID - 1]) +
                    (nCastleID == CITY_ICON_CIRN_LOWER_EXTENSION_ID ? ".bmp" : ".BMP");
    else if (edition == EDITION_BEXA && nCastleID >= 1 && nCastleID <= CITY_ICON_BEXA_COUNT)
        relative += std::string(CITY_ICON_WORDS_BEXA[nCastleID - 1]) + ".bmp";
    else if (edition == EDITION_BEXA)
    {
        // Reached in Bexa for id 0, for negative ids other than -1 and for ids past the table. It
        // still returns a usable name, so the caller gets a picture and the log tells which castle
        // lacked one.
        LOG_Message(100, "CDDModeWrld::GetCityIconFileName - castle %d has no town picture\n", nCastleID);
        relative += "Wessvaro.bmp";
    }
    else
        // Castles beyond the edition's table and the other editions share one town picture.
        relative = "images\\wrld\\wrld_icon_city.bmp";
    return relative;
}

// Returns a string of its own, so the caller may keep the path after the temporary file name is
// gone.
std::string CDDModeWrld::GetCityIconPath(int32_t nCastleID)
{
    return GAME_GetEditionPath(GetCityIconFileName(nCastleID).c_str());
}

// Lays the ids out in blocks of NUM_NATION_COLORS, one block per civilization: civilization 6 with
// colour 2 is the base plus 5 * NUM_NATION_COLORS + 2. Civilization counts from 1 and colour from
// 0. Nothing is checked: civilization 0 would fall below the base, and a colour of
// NUM_NATION_COLORS would name the next civilization's first set.
int32_t CDDModeWrld::ArmySymbolSetID(int32_t nCivilization, int32_t nColorIndex, bool bImperial)
{
    return (bImperial ? IMPERIAL_SYMBOL_SET_BASE : ARMY_SYMBOL_SET_BASE) + NUM_NATION_COLORS * (nCivilization - 1) +
           nColorIndex;
}

namespace
{
void LoadCastleImageSets(CDDScrollScene& scene)
{
    scene.NewImageSet(GAME_GetEditionPath("images\\wrld\\wrld_icon_castleNames.bmp"), CDDModeWrld::CASTLE_NAMES_SET,
                      CDDModeWrld::GetCastleNameRows(), 1, nullptr, false);
    // Castle ids start at 1, so the id CITY_ICON_SET_BASE itself is not used by this loop. Castles
    // that share a town picture still get a set each, which lets other code compute the id from
    // the castle without knowing about the sharing.
    for (int32_t nCastle = 1; nCastle <= CDDModeWrld::GetHighestCityIconCastle(); ++nCastle)
    {
        const std::string path = CDDModeWrld::GetCityIconPath(nCastle);
        scene.NewImageSet(path.c_str(), nCastle + CDDModeWrld::CITY_ICON_SET_BASE, 1, CDDModeWrld::CITY_SIZE_GRADES,
                          nullptr, true);
    }
}

// Every colour's army symbols of the edition's civilizations and its other nation-coloured
// pictures, each recoloured from purple.
void LoadNationColouredImageSets(CDDModeWrld& screen, CDDScrollScene& scene)
{
    // The same purple file is loaded anew for every colour, because RecolorImageSet works on one
    // set and each nation colour needs its own under its own id.
    for (int32_t c = 0; c < NUM_NATION_COLORS; ++c)
    {
        for (int32_t k = 1; k <= CDDModeWrld::CIVILIZATIONS; ++k)
        {
            // The ids of skipped civilizations stay reserved, as ArmySymbolSetID does not depend
            // on the edition. It will still return an id for them, but no set is loaded for it
            // here.
            if (!UsesCivilization(k))
                continue;
            const char* pName = CIVILIZATION_NAMES[k - 1];
            CDDImageSet* pSymbol = scene.NewImageSet(
                Pattern("%simages\\wrld\\ColoredNationImages\\wrld_icon_ArmySymbol%s.bmp", pName).c_str(),
                CDDModeWrld::ArmySymbolSetID(k, c, false), 9, 2, nullptr, true);
            if (pSymbol)
                pSymbol->SetOrigin(IsBexaFamily() ? CPoint2i(0, -5) : CPoint2i(-25, -36));
            screen.RecolorImageSet(pSymbol, c);
            CDDImageSet* pImperial = scene.NewImageSet(
                Pattern("%simages\\wrld\\ColoredNationImages\\wrld_icon_ImperialArmySymbol%s.bmp", pName).c_str(),
                CDDModeWrld::ArmySymbolSetID(k, c, true), 9, 2, nullptr, true);
            // The imperial symbol keeps this origin in all editions, whereas the ordinary one
            // above is placed differently in the Bexa family.
            if (pImperial)
                pImperial->SetOrigin(CPoint2i(-25, -36));
            screen.RecolorImageSet(pImperial, c);
        }
        for (const SColouredSet& set : COLOURED_SETS)
        {
            CDDImageSet* pSet = scene.NewImageSet(Pattern(set.pPattern, "").c_str(), set.nBase + c, set.nRows,
                                                  set.nColumns, nullptr, set.bColorKey);
            if (pSet)
                pSet->SetOrigin(set.origin);
            screen.RecolorImageSet(pSet, c);
        }
    }
}

} // namespace

// Loads everything in a fixed sequence and returns 0 in each case, also when there is no scroll
// scene and nothing was loaded, so the result does not tell the two apart.
int32_t CDDModeWrld::InitImageSets()
{
    CDDScrollScene* pScene = GetScrollScene();
    if (!pScene)
        return 0;
    CDDScrollScene& scene = *pScene;
    GetBaseColorForClan();
    scene.NewImageSet(GAME_GetEditionPath("images\\wrld\\wrld_icon_NinjaSpy.bmp"), 203130, 1, 1, nullptr, true);
    LoadCastleImageSets(scene);
    LoadFixed(scene, FIRST_SETS);
    // Exactly one marker table is loaded, since both use the same ids.
    if (HasEditionFlag())
        LoadFixed(scene, MARKER_SETS);
    else
        LoadFixed(scene, JUSK_MARKER_SETS);
    LoadFixed(scene, ARMY_SETS);
    // Without campaign data only the nations' own flags are left out; all the sets below are
    // loaded regardless.
    if (m_pCampaignData)
        for (const CNation* pNation : m_pCampaignData->GetNationList())
            LoadNationFlagImages(*pNation);
    for (int32_t c = 0; c < NUM_NATION_COLORS; ++c)
    {
        const std::string path =
            Pattern("%simages\\cmn\\nationflags\\cmn_btn_NationFlagBkgnd%sMini.bmp", GAME_GetNationColorName(c));
        // Four sets of the same small flag, which differ in id and origin: colour 2 gets 2475,
        // 2558, 2641 and 2724. The bases lie 83 apart, so more than 83 colours would make the runs
        // overlap, and the first run begins directly after set 2472 of INFLUENCE_SETS.
        const int32_t ids[] = {2473 + c, 2556 + c, 2639 + c, 2722 + c};
        const CPoint2i origins[] = {CPoint2i(-36, -77), CPoint2i(-17, -37), CPoint2i(0, 0), CPoint2i(0, 0)};
        for (int32_t i = 0; i < 4; ++i)
            if (CDDImageSet* pSet = scene.NewImageSet(path.c_str(), ids[i], 1, 3, nullptr, false))
                pSet->SetOrigin(origins[i]);
    }
    scene.NewImageSet(GAME_GetEditionPath("images\\cmn\\cmn_icon_ArmyStatus.bmp"), ARMY_STATUS_SET, 10, 5, nullptr,
                      true);
    LoadNationColouredImageSets(*this, scene);
    for (const SFileSet& set : INFLUENCE_SETS)
        scene.NewImageSet(FILE_GetFileName(set.nFileID), set.nID, set.nRows, set.nColumns, nullptr, set.bColorKey);
    LoadFixed(scene, LAST_SETS_BEFORE_FLAGS);
    // Flags 0 to 62 take the ids 203152 to 203214. There is room for only one more, because 203216
    // already belongs to a picture in FIRST_SETS.
    for (int32_t i = 0; i < 63; ++i)
    {
        char path[256] = {};
        // The precision in %.3d pads with zeros, so flag 7 is read from
        // cmn_btn_NationFlag007-big.bmp.
        std::snprintf(path, sizeof(path), "%simages\\cmn\\nationflags\\cmn_btn_NationFlag%.3d-big.bmp",
                      GAME_GetEditionDir(), i);
        scene.NewImageSet(path, 203152 + i, 1, 1, nullptr, true);
    }
    LoadFixed(scene, LAST_SETS_AFTER_FLAGS);
    return 0;
}
