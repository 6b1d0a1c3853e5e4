// The second world map's pictures, map, panels, capital buildings, coins, ninjas and merchant.
#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "castles/Territory.h"
#include "castles/TerritoryList.h"
#include "dialogs/DialogHelpers.h"
#include "foundation/CodePage1252.h"
#include "foundation/RandStream.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "shell/EditionPaths.h"
#include "ui/DDCmdBtn.h"
#include "ui/DDSprite.h"
#include "ui/ImageSet.h"
#include "ui/Scene.h"
#include "ui/TextBlock.h"
#include "worldmap2/DDModeWrld2.h"
#include "worldmap2/World2Campaign.h"
#include "worldmap2/World2Economy.h"
#include "worldmap2/World2Tables.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <tuple>

namespace
{
// Font of the figures MakeValueText makes. The year takes it as well, while the era prefix beside
// it uses font 0.
constexpr int32_t VALUE_FONT = 28;
// The room a total of the clan panel takes left of its place.
constexpr int32_t TOTAL_WIDTH = 40;
constexpr int32_t LABEL_SET = 51;
constexpr int32_t PANEL_TEXT_DEPTH = 32567;
// The clan flag sheets are loaded with this many columns, and a new flag starts in one of the
// columns 0 to 7.
constexpr int32_t FLAG_COLUMNS = 8;
// One call of FadeSprite moves the alpha by this much, so a full fade takes about 25 calls (1 /
// 0.04).
constexpr float FADE_STEP = 0.04f;
// Both the panel sprite's id and the picture set it is created with, the first of the territory
// pictures 7..39.
constexpr int32_t TERRITORY_PANEL = 7;
constexpr int32_t CLAN_PICTURE_SPRITE = 9;
constexpr int32_t FARM_WHEEL = 1238;
constexpr int32_t NINJA_ICON_SET = 1559;
constexpr int32_t SPECIAL_NINJA_ICON_SET = 1636;
constexpr int32_t COIN_SET = 1558;
const CPoint2i COIN_POINT(606, 370);
const CPoint2i TERRITORY_PANEL_AT(621, 441);

std::string Path(const char* pRelative)
{
    return GAME_GetEditionPath((std::string("images\\wrld2\\") + pRelative).c_str());
}

// Widens byte by byte through code page 1252. The loop variable is unsigned so that a byte such as
// 0xE9 is passed as 233 and not as a negative number.
std::u16string Wide(const std::string& text)
{
    std::u16string wide;
    for (unsigned char c : text)
        wide += CP1252_ToWide(c);
    return wide;
}

// The text of a tag; empty when the text file lacks it (its block is the unknown text's).
std::u16string TagText(const std::string& tag)
{
    const CTextBlock* pBlock = DLG_GetTextTemplate(tag.c_str());
    return pBlock && pBlock->GetTextString() != u"?" ? pBlock->GetTextString() : std::u16string();
}

// The format must hold exactly one integer conversion, as in "+ %d". A result longer than 47
// characters is cut by snprintf, not written past the buffer.
std::u16string Number(const char* pFormat, int32_t nValue)
{
    char buffer[48];
    std::snprintf(buffer, sizeof(buffer), pFormat, nValue);
    return Wide(buffer);
}

// A capital building: its development, its upgrade button, the icon it shows and its labels.
struct SBuilding
{
    // The development number under which the capital and the economy keep this building's level.
    int32_t nDevelopment;
    int32_t nButtonID;
    // Only the height differs from button to button: BuildUpgradePanel puts them all at x 871.
    int32_t nY;
    int32_t nIcon;
    int32_t nLabelText;
    // Tag endings, set behind UPGRADE_PREFIX: pBuild names the button while the level is below 1,
    // pImprove from level 1 on.
    const char* pBuild;
    const char* pImprove;
};
constexpr const char* UPGRADE_PREFIX = "LOCALTEXT_Bexa_WRLD2_UPGRADE_INFO_";
// In the order the panel makes them.
const SBuilding BUILDINGS[] = {
    {WORLD2_BUILDING_NINJA_HOUSE, 1248, 283, 1242, 4078, "BUILD_NINJA_HOUSE_BTN_LABEL", "BUILD_NINJA_BTN_LABEL"},
    {WORLD2_BUILDING_BLACKSMITH, 1249, 327, 1241, 4080, "BUILD_BLACKSMITH_HOUSE_BTN_LABEL",
     "INCREASE_RIFLE_PROD_BTN_LABEL"},
    {WORLD2_BUILDING_FARM, 1250, 305, 1237, 4079, "BUILD_FARM_BTN_LABEL", "INCREASE_CAVALRY_PROD_BTN_LABEL"},
    {WORLD2_BUILDING_GOLD_MINE, 1252, 349, 1240, 4082, "BUILD_GOLDMINE_BTN_LABEL", "INCREASE_GOLD_PROD_BTN_LABEL"},
    {WORLD2_BUILDING_BARRACKS, 1251, 371, 1239, 4081, "BUILD_BARRACK_BTN_LABEL", "INCREASE_SPEARMEN_PROD_BTN_LABEL"},
    {WORLD2_BUILDING_CITY_HALL, 1253, 393, 1243, 4083, "BUILD_CITYHALL_BTN_LABEL", "VISIT_MERCHANT_BTN_LABEL"},
};

// Finds the row of BUILDINGS by its button. The result is null for an id that is no building's
// button, and the callers then leave without doing anything.
const SBuilding* FindBuilding(int32_t nButtonID)
{
    for (const SBuilding& building : BUILDINGS)
        if (building.nButtonID == nButtonID)
            return &building;
    return nullptr;
}

// A building's picture in the capital view: its sprite id, the set it draws from, its place and
// the development whose level decides whether it shows.
struct SIcon
{
    int32_t nSprite, nSet, x, y, nDevelopment;
    // True where the sheet has a column per stage and the level picks one. The ninja house and
    // city hall sheets have a single column, so theirs is false.
    bool bByLevel;
};
const SIcon CAPITAL_ICONS[] = {{1237, 1561, 813, 137, 8, true},  {1239, 1563, 630, 134, 1, true},
                               {1240, 1564, 909, 130, 11, true}, {1243, 1567, 811, 204, 2, false},
                               {1241, 1565, 746, 98, 9, true},   {1242, 1566, 731, 148, 10, false}};

// The territory panel's rows: label sprite, its tag, the value text and their row.
struct SPanelRow
{
    // The label and value ids are small numbers from 10 to 33. PANEL_TEXT_BASE is added when the
    // texts are made, so row 10 becomes text 5010.
    int32_t nLabel;
    const char* pTag;
    int32_t nValue;
    // Measured down from the top of the panel, TERRITORY_PANEL_AT, not from the screen.
    int32_t nY;
};
// CASTLE_NAME and TERRITORY_NAME share the height 100. That works because ShowTerritoryValues
// shows one of the two and hides the other, depending on whether the territory has a castle.
const SPanelRow TERRITORY_ROWS[] = {{10, "CLAN_NAME", 11, 5},
                                    {12, "CLAN_INFO", 13, 20},
                                    {14, "RIFLE", 15, 35},
                                    {16, "CAVALRY", 17, 50},
                                    {18, "SOLDIER", 19, 65},
                                    {20, "CASTLE_NAME", 21, 100},
                                    {28, "TERRITORY_NAME", 29, 100},
                                    {22, "RIFLE_PRODUCTION_RATE", 23, 115},
                                    {24, "CAVALRY_PRODUCTION_RATE", 25, 130},
                                    {26, "SOLDIER_PRODUCTION_RATE", 27, 145},
                                    {30, "MAX_DEF_DIV", 31, 160},
                                    {32, "MAX_ATCK_DIV", 33, 175}};
// Panel texts are numbered apart from the scene's other texts.
constexpr int32_t PANEL_TEXT_BASE = 5000;

// A sprite shows another picture set: its size follows the set's cells.
void ShowImageSet(CDDSprite& sprite, CDDImageSet* pSet)
{
    // Without a set the sprite keeps the picture and size it had, so a failed lookup does not
    // blank it.
    if (!pSet)
        return;
    // The sprite keeps its own width and height, so they are changed together with the set. The
    // cell column is left as it is, so the new set needs at least as many columns as the one shown
    // before.
    sprite.m_pImageSet = pSet;
    sprite.m_nWidth = pSet->GetCellWidth();
    sprite.m_nHeight = pSet->GetCellHeight();
}
} // namespace

// Loads the pictures under fixed set ids. It has to run before LoadBackgrounds, whose sprites name
// their pictures by these ids.
void CDDModeWrld2::LoadInterfaceImages()
{
    struct SSet
    {
        int32_t nID;
        const char* pFile;
        int32_t nColumns;
    };
    // Set ids and sprite ids are numbered apart. Set 52 is the clan panel's picture, for instance,
    // while sprite 52 is the upgrade panel and draws from set 53.
    const SSet sets[] = {
        {1561, "bexa_wrld_interface_farm.BMP", 4},       {1563, "bexa_wrld_interface_samurai.BMP", 4},
        {1564, "bexa_wrld_interface_mine.BMP", 4},       {1565, "bexa_wrld_interface_blacksmith.BMP", 4},
        {1566, "bexa_wrld_interface_ninja.BMP", 1},      {1567, "bexa_wrld_interface_cityhall.BMP", 1},
        {1568, "bexa_wrld_interface_upgrade1.BMP", 1},   {1569, "bexa_wrld_interface_upgrade2.BMP", 1},
        {1562, "bexa_wrld_interface_farm_wheel.BMP", 8}, {1560, "bexa_wrld_interface_bkgnd.BMP", 1},
        {53, "bexa_wrld_interface_panel.BMP", 1},        {54, "bexa_wrld_interface_bkgnd_2.BMP", 1},
        {1571, "bexa_wrld_interface_button.BMP", 3},     {52, "bexa_wrld_ClanInfoPanel.BMP", 1}};
    for (const SSet& set : sets)
        m_pScene->NewImageSet(Path(set.pFile).c_str(), set.nID, 1, set.nColumns, nullptr, true);
    // This picture lies in the Options folder, so it goes straight to GAME_GetEditionPath: Path
    // would put the wrld2 folder in front.
    m_pScene->NewImageSet(GAME_GetEditionPath("images\\Options\\options_btn_MenuItem.bmp"), LABEL_SET, 1, 1, nullptr,
                          true);
    LoadStatusIcons();
    LoadTerritoryPictures();
    LoadCastleRegionImages();
    LoadBattleRegionImages();
    LoadClanFlags();
    LoadMerchantImages();
    LoadMiniMap();
}

void CDDModeWrld2::LoadStatusIcons()
{
    // The ids 1617..1620 run winter, spring, summer, fall, although the list does not.
    // CreateStatusSprites gives set 1617 + i to sprite 1363 + i and ShowYear picks the sprite by
    // season, so this numbering must hold.
    const std::pair<int32_t, const char*> icons[] = {{1616, "bexa_wrld_interface_icon_GameStatus.BMP"},
                                                     {1617, "bexa_wrld_interface_icon_winter_snow.bmp"},
                                                     {1620, "bexa_wrld_interface_icon_fall_leaves.bmp"},
                                                     {1618, "bexa_wrld_interface_icon_spring_sakura.bmp"},
                                                     {1619, "Bexa_wrld_interface_icon_summer_fireworks.bmp"}};
    for (const auto& [nID, pFile] : icons)
        m_pScene->NewImageSet(Path(pFile).c_str(), nID, 1, 1, nullptr, true);
}

void CDDModeWrld2::LoadTerritoryPictures()
{
    char name[96];
    // The 33 sets 7..39 fall into three runs of file names: 7..22 are C01..C16, 23..36 are
    // F01..F14 and 37..39 are S01..S03. Set 25, for example, gives kind F and number 25 - 22 = 3,
    // so it loads the file ending in F03.
    for (int32_t nSet = 7; nSet <= 39; ++nSet)
    {
        const char cKind = nSet <= 22 ? 'C' : nSet <= 36 ? 'F' : 'S';
        const int32_t nNumber = nSet <= 22 ? nSet - 6 : nSet <= 36 ? nSet - 22 : nSet - 36;
        std::snprintf(name, sizeof(name), "territoryInfo\\bexa_wrld_territoryInfo_%c%02d.BMP", cKind, nNumber);
        m_pScene->NewImageSet(Path(name).c_str(), nSet, 1, 1, nullptr, true);
    }
    // The place in this list fixes the set id, 40 + i: Throsk is 40, Varosa 47, Dromvel 49.
    // Reordering the names would change which clan an id shows.
    const char* const clans[] = {"Throsk", "Dorvelsk",  "moltrevin", "Thessilor", "Hesk",
                                 "Tolmek", "Brevillon", "Varosa",    "Halvoresk", "Dromvel"};
    for (int32_t i = 0; i < 10; ++i)
    {
        std::snprintf(name, sizeof(name), "territoryInfo\\bexa_wrld_territoryInfo_%s.BMP", clans[i]);
        m_pScene->NewImageSet(Path(name).c_str(), 40 + i, 1, 1, nullptr, true);
    }
}

void CDDModeWrld2::LoadCastleRegionImages()
{
    // One picture file serves all ten ids, cut into three columns. The ids are listed singly
    // because they have gaps: 1577, 1581 and 1582 are not among them.
    const std::string path = Path("bexa_wrld_region_defaultcastle.BMP");
    for (int32_t nSet : {1572, 1573, 1574, 1575, 1576, 1578, 1579, 1580, 1583, 1584})
        m_pScene->NewImageSet(path.c_str(), nSet, 1, 3, nullptr, true);
}

void CDDModeWrld2::LoadBattleRegionImages()
{
    // As with the castles, one file is loaded under all the ids, and 1595 is left out of the run.
    const std::string path = Path("bexa_wrld_region_defaultbattle.BMP");
    for (int32_t nSet : {1589, 1590, 1591, 1592, 1593, 1594, 1596, 1597, 1598, 1599, 1600})
        m_pScene->NewImageSet(path.c_str(), nSet, 1, 3, nullptr, true);
}

void CDDModeWrld2::LoadClanFlags()
{
    // The flags take sets 1601..1610 in this order, which is not the order of the clan pictures:
    // Thessilor is first here but fourth there. An eleventh name would land on 1611, the mini
    // map's frame.
    const char* const clans[] = {"thessilor", "halvoresk",          "hesk",   "throsk",   "dorvelsk", "dromvel",
                                 "varosa",    "quennavorl_dromvel", "tolmek", "brevillon"};
    for (int32_t i = 0; i < 10; ++i)
        m_pScene->NewImageSet(Path((std::string("bexa_wrld_clan_flag_") + clans[i] + ".BMP").c_str()).c_str(), 1601 + i,
                              1, FLAG_COLUMNS, nullptr, true);
}

void CDDModeWrld2::LoadMerchantImages()
{
    m_pScene->NewImageSet(Path("bexa_wrld_merchant_popup.bmp").c_str(), 1623, 1, 1, nullptr, true);
    m_pScene->NewImageSet(Path("bexa_wrld_unittype_btn.BMP").c_str(), 1624, 1, 3, nullptr, true);
}

// Puts the whole screen together after the pictures are loaded. Sprites refer to sets by id and
// the texts are placed once, so this is meant for setting up; later changes go through the Show
// and Update methods.
void CDDModeWrld2::LoadBackgrounds()
{
    // Without a world the part is looked up with flags 0. If no part matches, the first part of
    // the table lends its background.
    const SWorld2Part* pPart = WORLD2_FindPart(m_pWorld ? m_pWorld->SubCampaignFlags() : 0);
    const char* pBackground = (pPart ? pPart : &WORLD2_Parts().front())->pBackground;
    // The first two characters of the table's path are skipped before the edition's path is made,
    // so an entry needs at least those two. The cast is unchecked: the scene has to be a
    // CDDStaticScene.
    static_cast<CDDStaticScene*>(m_pScene)->NewBackground(GAME_GetEditionPath(pBackground + 2));
    CreateStatusSprites();
    UpdateCapitalIcons();
    RefreshTerritoryLists();
    BuildTerritoryInfoPanel();
    BuildUpgradePanel();
    BuildMerchantPanel();
    BuildClanInfoPanel();
    BuildNationInfoPanel();
    CreateTerritoryMarkers();
}

void CDDModeWrld2::CreateStatusSprites()
{
    // The season hangs over the status panel's edge.
    CDDSprite* pStatus = m_pScene->NewSprite1(1616, 1362, 15, 45, 10);
    // Four season pictures are laid on the same spot as slaves of the status sprite, and ShowYear
    // leaves one of them visible. If the status sprite could not be made, none of them is.
    for (int32_t i = 0; pStatus && i < 4; ++i)
        m_pScene->NewSlaveSprite1(pStatus, 1617 + i, 1363 + i, 32, -20, 6);
    // Text 4094 is the year and 4095 the era prefix to its left. Both start empty and are filled
    // by ShowYear.
    for (const auto& [nID, nFont, x] : {std::tuple{4094, VALUE_FONT, 203}, std::tuple{4095, 0, 168}})
        if (CTextBlock* pText = m_pScene->NewTextBlockFromText(nID, nFont, u"", CPoint2i(x, 51)))
            pText->m_nDepth = PANEL_TEXT_DEPTH;
}

// Brings the season picture, the era and the year in line with the campaign's date. It can be
// called again after the date changes, since it alters sprites and texts that exist already.
void CDDModeWrld2::ShowYear()
{
    if (!m_pCampaignData)
        return;
    const int32_t nMonth = m_pCampaignData->m_Date.GetMonth();
    // The season's number is also its sprite's offset from 1363. Month 7 is above 5 and not above
    // 8, which gives 2, so sprite 1365, summer, is shown.
    const int32_t nSeason = nMonth <= 2 ? 0 : nMonth <= 5 ? 1 : nMonth <= 8 ? 2 : 3;
    // Sprites 1363..1366: winter, spring, summer, fall.
    for (int32_t i = 0; i < 4; ++i)
        if (CDDSprite* pSprite = m_pScene->GetSprite(1363 + i))
            pSprite->SetVisible(i == nSeason);
    const int32_t nYear = m_pCampaignData->m_Date.GetYear();
    // Year 0 leaves the era text as it stands; a negative year takes the BCE prefix and a positive
    // one the AD prefix.
    if (CTextBlock* pEra = m_pScene->GetTextBlock(4095); pEra && nYear != 0)
        if (const CTextBlock* pTemplate = DLG_GetTextTemplate(nYear < 0 ? "LOCALTEXT_Bexa_WRLD_GAMEMENU_BCE_PREFIX"
                                                                        : "LOCALTEXT_Bexa_WRLD_GAMEMENU_AD_PREFIX"))
            pEra->SetText(pTemplate->GetTextString());
    // The sign is dropped because the era text carries it: -44 is shown as 44 behind the BCE
    // prefix.
    SetValueText(4094, Number("%d", nYear < 0 ? -nYear : nYear));
}

// Makes the capital's pictures on the first call and afterwards only updates them, so the upgrade
// methods can call it after each purchase. Without a capital nothing is made or changed.
void CDDModeWrld2::UpdateCapitalIcons()
{
    CCastle* pCapital = m_pWorld ? m_pWorld->GetCapital() : nullptr;
    if (!pCapital)
        return;
    // The picture behind the icons, at depth 50 below their 55.
    if (!m_pScene->GetSprite(1235))
        m_pScene->NewSprite1(1560, 1235, 556, 70, 50);
    for (const SIcon& icon : CAPITAL_ICONS)
    {
        CDDSprite* pSprite = m_pScene->GetSprite(icon.nSprite);
        if (!pSprite)
            pSprite = m_pScene->NewSprite1(icon.nSet, icon.nSprite, icon.x, icon.y, 55);
        if (!pSprite)
            continue;
        // The level is read from the capital itself on each call, so the icons show an upgrade as
        // soon as the castle has it.
        const int32_t nLevel = pCapital->GetDevelopmentLevel(icon.nDevelopment);
        // A level without a column gives a negative number here, and the sprite then keeps its
        // present column.
        const int32_t nColumn = WORLD2_LevelColumn(nLevel);
        if (icon.bByLevel && nColumn >= 0)
            pSprite->SetCellColumn(nColumn);
        // A building that is not built yet, level 0, has its sprite but does not show it.
        pSprite->SetVisible(nLevel > 0);
    }
    CDDSprite* pWheel = m_pScene->GetSprite(FARM_WHEEL);
    if (!pWheel)
        pWheel = m_pScene->NewSprite1(1562, FARM_WHEEL, 837, 152, -1);
    // The turning wheel marks a farm at the top level. AnimateIcon leaves a hidden wheel alone, so
    // this also decides whether it turns.
    if (pWheel)
        pWheel->SetVisible(pCapital->GetDevelopmentLevel(WORLD2_BUILDING_FARM) >= WORLD2_TOP_LEVEL);
}

// Redraws regions and flags by what concerns the player: his own territories and those of his
// enemies next to them are opaque, the others faint. Sprites are looked up by id and made when
// absent, so it can run again after an owner changes.
void CDDModeWrld2::RefreshTerritoryLists()
{
    if (!m_pCampaignData)
        return;
    CTerritoryList& territories = m_pCampaignData->GetTerritoryList();
    const int32_t nPlayer = m_pCampaignData->GetPlayerNationID();
    const CNation* pPlayer = m_pCampaignData->FindNation(nPlayer);
    CTerritoryList owned, front;
    territories.CollectByOwner(nPlayer, owned);
    // The front is made of linked neighbours whose owner is at war with the player. A nation id of
    // -1 means no owner and is passed over. AddUnique is needed because one enemy territory can
    // border several of the player's.
    for (const CTerritory* pOwned : owned)
        for (CTerritory* pNeighbour : pOwned->m_lstLinked)
            if (pNeighbour && pNeighbour->m_nNationID != -1 && pPlayer && pPlayer->IsAtWarWith(pNeighbour->m_nNationID))
                front.AddUnique(pNeighbour);
    // The part's table supplies a region's picture set and position; the campaign's territories
    // supply the owner.
    const std::vector<SWorld2MapEntry>& map = WORLD2_MapOfPart(m_pWorld->SubCampaignFlags());
    for (int32_t nID : m_lstMapTerritoryIDs)
    {
        auto it =
            std::find_if(map.begin(), map.end(), [nID](const SWorld2MapEntry& e) { return e.nTerritoryID == nID; });
        // A territory without an entry in this part's table has no place on the map, so neither
        // region nor flag is made for it.
        if (it == map.end())
            continue;
        // Two steps: 1.0 for owned or front territories, 0.2 for the rest. The same value goes to
        // the region and its flag, so they fade together.
        const float fAlpha = owned.Contains(nID) || front.Contains(nID) ? 1.0f : 0.2f;
        const int32_t nRegion = WORLD2_REGION_SPRITE_BASE + nID;
        CDDSprite* pRegion = m_pScene->GetSprite(nRegion);
        if (!pRegion)
            pRegion = m_pScene->NewSprite1(it->nPictureSet, nRegion, it->ptPosition.x, it->ptPosition.y, 50);
        if (pRegion)
        {
            pRegion->SetTranslucent(true, false);
            pRegion->SetAlpha(fAlpha);
        }
        // The flag's id is its base plus the territory's id, the same sum SetTerritoryFlag uses to
        // find it again.
        const int32_t nFlag = WORLD2_FLAG_SPRITE_BASE + nID;
        CDDSprite* pFlag = m_pScene->GetSprite(nFlag);
        if (!pFlag)
        {
            pFlag =
                m_pScene->NewSprite1(WORLD2_DEFAULT_FLAG_SET, nFlag, it->ptPosition.x + 50, it->ptPosition.y - 20, 52);
            // The random start column keeps the flags from all showing the same cell. It is drawn
            // when the flag is made, so a later refresh does not make the flag jump.
            if (pFlag)
                pFlag->SetCellColumn(MATH_RandomInRange(0, FLAG_COLUMNS - 1, 0, __FILE__, __LINE__));
        }
        if (!pFlag)
            continue;
        // Runs on each refresh, not just for new flags, because the owner may have changed since
        // the last one.
        SetTerritoryFlag(nID);
        pFlag->SetTranslucent(true, false);
        pFlag->SetAlpha(fAlpha);
    }
}

// Changes the flag's picture to the owner's. The flag sprite must exist already; this method does
// not make one.
void CDDModeWrld2::SetTerritoryFlag(int32_t nTerritoryID)
{
    CDDSprite* pFlag = m_pScene->GetSprite(WORLD2_FLAG_SPRITE_BASE + nTerritoryID);
    const CTerritory* pTerritory =
        m_pCampaignData ? m_pCampaignData->GetTerritoryList().FindByID(nTerritoryID) : nullptr;
    const int32_t nSet = pTerritory ? WORLD2_FlagSetOfNation(pTerritory->m_nNationID) : -1;
    // An owner without a flag set leaves the present picture, which on a new flag is the default
    // one.
    if (!pFlag || nSet < 0)
        return;
    ShowImageSet(*pFlag, m_pScene->GetImageSet(nSet));
}

// Makes a text from the template of a tag, which brings the font and wording. Without a template
// no text is made, so code that looks the id up later has to allow for null.
void CDDModeWrld2::MakeLabelText(int32_t nID, const char* pTag, const CPoint2i& at, int32_t nDepth)
{
    const CTextBlock* pTemplate = DLG_GetTextTemplate(pTag);
    CTextBlock* pText = pTemplate ? m_pScene->NewTextBlock(nID, pTemplate, at) : nullptr;
    if (pText)
        pText->m_nDepth = nDepth;
}

// Makes an empty text under the id; SetValueText fills it later by the same id.
void CDDModeWrld2::MakeValueText(int32_t nID, const CPoint2i& at, int32_t nDepth)
{
    if (CTextBlock* pText = m_pScene->NewTextBlockFromText(nID, VALUE_FONT, u"", at))
        pText->m_nDepth = nDepth;
}

// An id without a text is passed over. Callers may therefore write to a panel that was not built,
// as ShowPlayerTotals does when there was no capital for the clan panel.
void CDDModeWrld2::SetValueText(int32_t nID, const std::u16string& text)
{
    if (CTextBlock* pText = m_pScene->GetTextBlock(nID))
        pText->SetText(text);
}

// Makes the panel sprite and its rows once and leaves them hidden. ShowTerritoryValues fills and
// shows them, FadeSprite brings the panel in and takes it away.
void CDDModeWrld2::BuildTerritoryInfoPanel()
{
    m_pTerritoryPanel =
        m_pScene->NewSprite1(TERRITORY_PANEL, TERRITORY_PANEL, TERRITORY_PANEL_AT.x, TERRITORY_PANEL_AT.y, -5);
    if (!m_pTerritoryPanel)
        return;
    // Set 47 is just a picture to create the sprite with; ShowTerritoryValues replaces it with the
    // owner's.
    m_pScene->NewSlaveSprite1(m_pTerritoryPanel, 47, CLAN_PICTURE_SPRITE, 37, 15, 1);
    const std::string prefix = "LOCALTEXT_Bexa_WRLD2_TERRITORY_INFO_LABLE_";
    for (const SPanelRow& row : TERRITORY_ROWS)
    {
        // Labels stand 90 and values 250 right of the panel's edge, in the row's height.
        const CPoint2i at = TERRITORY_PANEL_AT + CPoint2i(90, row.nY);
        MakeLabelText(PANEL_TEXT_BASE + row.nLabel, (prefix + row.pTag).c_str(), at, PANEL_TEXT_DEPTH);
        // Row 13 is the heading over the figures, so its value place gets a fixed label and not a
        // figure.
        if (row.nValue == 13)
            MakeLabelText(PANEL_TEXT_BASE + row.nValue, (prefix + "INVENTORY_AND_PRODUCTION").c_str(),
                          TERRITORY_PANEL_AT + CPoint2i(250, row.nY), PANEL_TEXT_DEPTH);
        else
            MakeValueText(PANEL_TEXT_BASE + row.nValue, TERRITORY_PANEL_AT + CPoint2i(250, row.nY), PANEL_TEXT_DEPTH);
    }
    // The territory's description is number 34, outside the table of rows. The loops over the
    // panel's texts run to 34 to include it.
    if (CTextBlock* pText =
            m_pScene->NewTextBlockFromText(PANEL_TEXT_BASE + 34, 0, u"", TERRITORY_PANEL_AT + CPoint2i(90, 190)))
    {
        pText->m_nDepth = PANEL_TEXT_DEPTH;
        pText->m_nWidth = 300;
    }
    m_pTerritoryPanel->SetTranslucent(true, true);
    // The panel starts at alpha 0, so that the first showing fades in from nothing.
    m_pTerritoryPanel->SetAlpha(0.0f);
    m_pTerritoryPanel->SetVisible(false);
    for (int32_t nID = 10; nID <= 34; ++nID)
        if (CTextBlock* pText = m_pScene->GetTextBlock(PANEL_TEXT_BASE + nID))
            pText->SetVisible(false);
}

// Fills the panel for one territory and starts the fade-in. The texts show at once, while the
// panel behind them needs further calls of FadeSprite.
void CDDModeWrld2::ShowTerritoryValues(const CTerritory& territory)
{
    if (!m_pTerritoryPanel || !m_pCampaignData)
        return;
    m_nShownTerritoryID = territory.m_nTerritoryID;
    // The pictures differ from territory to territory, and ShowImageSet gives the panel the size
    // of the new one.
    ShowImageSet(*m_pTerritoryPanel, m_pScene->GetImageSet(GetTerritoryPictureID(territory.m_nTerritoryID)));
    if (CDDSprite* pClan = m_pScene->GetSprite(CLAN_PICTURE_SPRITE))
        ShowImageSet(*pClan, m_pScene->GetImageSet(WORLD2_ClanPictureOfNation(territory.m_nNationID)));
    const CNation* pOwner = m_pCampaignData->FindNation(territory.m_nNationID);
    const double dFactor = WORLD2_ProductionFactor(pOwner);
    // Without an owner an empty text is written, so the name of the territory shown before does
    // not remain.
    SetValueText(PANEL_TEXT_BASE + 11, pOwner ? Wide(pOwner->GetName().GetText()) : u"");
    const int32_t anRows[3] = {15, 17, 19};
    const EWorld2Good aeGoods[3] = {WORLD2_GOOD_RIFLES, WORLD2_GOOD_CAVALRY, WORLD2_GOOD_SOLDIERS};
    // Writes the rows as held / + made. With 120 held, 7 made and a factor of 1.5, 10.5 is cut to
    // 10 and the row reads "120 / + 10". Row i of anRows belongs to good i of aeGoods, so the two
    // lists must keep the same order.
    for (int32_t i = 0; i < 3; ++i)
    {
        // The buffer starts as an empty string, which is what the row shows when there is no
        // owner.
        char buffer[64] = "";
        if (pOwner)
            std::snprintf(buffer, sizeof(buffer), "%d / + %d",
                          WORLD2_NationTotal(*m_pCampaignData, pOwner->GetID(), aeGoods[i], false),
                          static_cast<int32_t>(
                              WORLD2_NationProduction(*m_pCampaignData, pOwner->GetID(), aeGoods[i], false) * dFactor));
        SetValueText(PANEL_TEXT_BASE + anRows[i], Wide(buffer));
    }
    SetValueText(PANEL_TEXT_BASE + 31, Number("%d", territory.GetBaseValue()));
    SetValueText(PANEL_TEXT_BASE + 33, Number("%d", territory.GetBaseValue()));
    SetValueText(PANEL_TEXT_BASE + 34, TagText(territory.GetDescriptionKey()));
    CCastle* pCastle = territory.GetCastle();
    // Castle rows are filled with a castle, the territory's name without one. The rows not written
    // keep their old text, and the loop below hides them.
    if (pCastle)
    {
        SetValueText(PANEL_TEXT_BASE + 21, Wide(pCastle->GetName()));
        const int32_t anRates[3] = {23, 25, 27};
        for (int32_t i = 0; i < 3; ++i)
            SetValueText(PANEL_TEXT_BASE + anRates[i],
                         Number("+ %d", static_cast<int32_t>(WORLD2_CastleProduction(*pCastle, aeGoods[i]) * dFactor)));
    }
    else
    {
        SetValueText(PANEL_TEXT_BASE + 29, TagText(territory.GetLocalNameKey()));
    }
    // With a castle, texts 28 and 29 are hidden; without one, 20 to 27 are. Text 21 therefore
    // shows for a castle and 29 for open land, while 10 to 19 and 30 to 34 show in both cases.
    for (int32_t nID = 10; nID <= 34; ++nID)
        if (CTextBlock* pText = m_pScene->GetTextBlock(PANEL_TEXT_BASE + nID))
        {
            const bool bCastleRow = nID >= 20 && nID <= 27;
            const bool bNameRow = nID == 28 || nID == 29;
            pText->SetVisible(pCastle ? !bNameRow : !bCastleRow);
        }
    m_pTerritoryPanel->SetVisible(true);
    // Only the direction is set here. If the panel was still fading out, FadeSprite turns round
    // from the alpha it had reached.
    m_bTerritoryPanelFadeIn = true;
}

// Moves the panel one step towards shown or hidden, as m_bTerritoryPanelFadeIn says. It has to be
// called again and again for a fade; once the alpha has reached its end, 1 or 0, a call changes
// nothing.
void CDDModeWrld2::FadeSprite()
{
    if (!m_pTerritoryPanel)
        return;
    float fAlpha = m_pTerritoryPanel->GetAlpha();
    if (m_bTerritoryPanelFadeIn && fAlpha < 1.0f)
    {
        // The panel is lifted above the regions and flags, at depths 50 and 52, from the first
        // step of the fade-in.
        m_pTerritoryPanel->SetDepth(300);
        // The minimum stops the last step at 1: from 0.98 it would otherwise go to 1.02.
        m_pTerritoryPanel->SetAlpha(std::min(1.0f, fAlpha + FADE_STEP));
    }
    else if (!m_bTerritoryPanelFadeIn && fAlpha > 0.0f)
    {
        fAlpha -= FADE_STEP;
        if (fAlpha <= 0.0f)
        {
            // Faded out, the panel and its rows leave the flags under them to the pointer.
            m_pTerritoryPanel->SetDepth(-5);
            // The rows do not fade with the panel: they stay until its alpha is used up and go
            // together with it.
            m_pTerritoryPanel->SetVisible(false);
            for (int32_t nID = 10; nID <= 34; ++nID)
                if (CTextBlock* pText = m_pScene->GetTextBlock(PANEL_TEXT_BASE + nID))
                    pText->SetVisible(false);
            // Rounding can carry the last step below 0. Set to exactly 0, the alpha is valid and
            // the fade-out condition no longer holds on the next call.
            fAlpha = 0.0f;
        }
        m_pTerritoryPanel->SetAlpha(fAlpha);
    }
}

// Turns the farm's wheel by one cell on every eighth call. The counter runs on even while no wheel
// shows, and a full turn of the eight columns takes 64 calls.
void CDDModeWrld2::AnimateIcon()
{
    ++m_nFrameCounter;
    CDDSprite* pWheel = m_pScene ? m_pScene->GetSprite(FARM_WHEEL) : nullptr;
    if (m_nFrameCounter % 8 != 0 || !pWheel || !pWheel->IsVisible() || !pWheel->GetImageSet())
        return;
    // After the last column it starts again at 0, whatever number of columns the set has.
    pWheel->SetCellColumn(pWheel->IsLastColumn() ? 0 : pWheel->m_nColumn + 1);
}

// Makes the player's panel at the top. Without a capital it is left out altogether, and the later
// writes to its texts find nothing to change.
void CDDModeWrld2::BuildClanInfoPanel()
{
    if (!m_pWorld || !m_pWorld->GetCapital())
        return;
    m_pScene->NewSprite1(52, 1236, 530, 0, 100);
    const std::string prefix = "LOCALTEXT_Bexa_WRLD2_CLAN_INFO_";
    struct SRow
    {
        const char* pTag;
        CPoint2i label;
        int32_t nValue1;
        CPoint2i value1;
        // A second id of -1 marks a row with a single figure.
        int32_t nValue2;
        CPoint2i value2;
    };
    // In the rows with two figures the second id is the first plus 1, and ShowPlayerTotals writes
    // to nText and nText + 1 on that footing. Renumbering one without the other would put a figure
    // in the wrong place.
    const SRow rows[] = {{"LABLE_SOLDIER", {700, 7}, 4117, {880, 7}, 4118, {902, 7}},
                         {"LABLE_CAVALRY", {700, 25}, 4120, {880, 25}, 4121, {902, 25}},
                         {"LABLE_RIFLE", {700, 43}, 4123, {880, 43}, 4124, {902, 43}},
                         {"LABEL_REPUTATION", {585, 65}, 4126, {700, 65}, -1, {}},
                         {"LABEL_CASTLE_COUNT", {735, 65}, 4128, {850, 65}, -1, {}},
                         {"LABEL_GOLD_COUNT", {885, 65}, 4130, {1000, 65}, -1, {}}};
    // The labels are numbered in the order of the rows, 4131 to 4136, above the values, which end
    // at 4130.
    int32_t nLabelID = 4131;
    for (const SRow& row : rows)
    {
        MakeLabelText(nLabelID++, (prefix + row.pTag).c_str(), row.label, PANEL_TEXT_DEPTH);
        if (row.nValue2 < 0)
        {
            MakeValueText(row.nValue1, row.value1, PANEL_TEXT_DEPTH);
            continue;
        }
        // A total of several digits ends where its production begins.
        MakeValueText(row.nValue1, row.value1 - CPoint2i(TOTAL_WIDTH, 0), PANEL_TEXT_DEPTH);
        if (CTextBlock* pTotal = m_pScene->GetTextBlock(row.nValue1))
        {
            // The box starts 40 left of the row's place and is 58 wide. For the place 880 it runs
            // from 840 to 898, four short of the production at 902, and with right alignment
            // longer numbers grow to the left.
            pTotal->m_nWidth = TOTAL_WIDTH + 18;
            pTotal->m_nAlignment = TEXT_ALIGN_RIGHT;
        }
        MakeValueText(row.nValue2, row.value2, PANEL_TEXT_DEPTH);
    }
}

// Writes the player's figures anew from the campaign and the economy. The upgrade methods call it
// last, after the economy has changed, so that the panel shows the result.
void CDDModeWrld2::ShowPlayerTotals()
{
    const CNation* pNation = m_pWorld ? m_pWorld->GetPlayerNation() : nullptr;
    if (!pNation || !m_pScene)
        return;
    const double dFactor = WORLD2_ProductionFactor(pNation);
    const int32_t nID = pNation->GetID();
    const std::pair<int32_t, EWorld2Good> rows[] = {
        {4117, WORLD2_GOOD_SOLDIERS}, {4120, WORLD2_GOOD_CAVALRY}, {4123, WORLD2_GOOD_RIFLES}};
    // The production is multiplied by the nation's factor before it is cut to a whole number, so
    // the fraction is lost once per row and not per castle here.
    for (const auto& [nText, eGood] : rows)
    {
        SetValueText(nText, Number("%d", WORLD2_NationTotal(*m_pCampaignData, nID, eGood, false)));
        SetValueText(nText + 1,
                     Number("/ + %d", static_cast<int32_t>(
                                          WORLD2_NationProduction(*m_pCampaignData, nID, eGood, false) * dFactor)));
    }
    SetValueText(4126, Number("%d", static_cast<int32_t>(
                                        WORLD2_NationProduction(*m_pCampaignData, nID, WORLD2_GOOD_RIFLES, true))));
    int32_t nCastles = 0;
    for (const CCastle* pCastle : m_pCampaignData->GetCastleList())
        nCastles += pCastle && pCastle->GetNationID() == nID ? 1 : 0;
    SetValueText(4128, Number("%d", nCastles - 1));
    // Without an economy the gold is shown as 0.
    SetValueText(4130, Number("%d", m_pEconomy ? m_pEconomy->GetGold() : 0));
}

// Sets a building button's wording and brightness by the building's level. It is called when the
// button is made and again after each upgrade.
void CDDModeWrld2::SetUpgradeButtonLabel(int32_t nButtonID)
{
    const SBuilding* pBuilding = FindBuilding(nButtonID);
    // The cast gives null when there is no such sprite or when it is not a command button, and the
    // method then leaves.
    auto* pButton = dynamic_cast<CDDCmdBtn*>(m_pScene->GetSprite(nButtonID));
    if (!pBuilding || !pButton || !m_pEconomy)
        return;
    // Level 0 offers to build, level 1 or more to improve. For the farm the tag changes from the
    // prefix with BUILD_FARM_BTN_LABEL to the prefix with INCREASE_CAVALRY_PROD_BTN_LABEL.
    const bool bBuilt = m_pEconomy->GetLevel(pBuilding->nDevelopment) >= 1;
    const std::string tag = std::string(UPGRADE_PREFIX) + (bBuilt ? pBuilding->pImprove : pBuilding->pBuild);
    if (const CTextBlock* pTemplate = DLG_GetTextTemplate(tag.c_str()))
    {
        // The template is shared by its tag, so size and place are set on a copy. The copy lies
        // one depth above the button, or the button would cover it.
        CTextBlock* pLabel = DLG_CopyTextBlock(pTemplate, pBuilding->nLabelText, CPoint2i(2, 2), pButton->m_nDepth + 1);
        pLabel->m_nWidth = 145;
        pLabel->m_nHeight = 16;
        DLG_SetButtonLabels(pButton, pLabel, pLabel);
        pButton->SetRefPoint(CPoint2i(2, 2));
    }
    // The ninja house and the city hall are left out: their buttons still have a use after
    // building, training ninjas and opening the merchant.
    const bool bTop = pBuilding->nDevelopment != WORLD2_BUILDING_NINJA_HOUSE &&
                      pBuilding->nDevelopment != WORLD2_BUILDING_CITY_HALL &&
                      m_pEconomy->GetLevel(pBuilding->nDevelopment) >= WORLD2_TOP_LEVEL;
    pButton->SetTranslucent(true, true);
    // Half transparency tells the player that nothing is left to buy. It does not switch the
    // button off.
    pButton->SetAlpha(bTop ? 0.5f : 1.0f);
}

// Makes the upgrade panel, its description line and the six building buttons.
void CDDModeWrld2::BuildUpgradePanel()
{
    m_pUpgradePanel = m_pScene->NewSprite1(53, 52, 621, 418, 50);
    m_pScene->NewSprite1(54, 53, 555, 270, 50);
    MakeLabelText(4076, "LOCALTEXT_Bexa_WRLD2_UPGRADE_INFO_DESCRIPTION_LABEL", CPoint2i(641, 420), PANEL_TEXT_DEPTH);
    MakeValueText(4075, CPoint2i(741, 420), PANEL_TEXT_DEPTH);
    for (const SBuilding& building : BUILDINGS)
    {
        // The button must be there before its label is set, since SetUpgradeButtonLabel looks it
        // up by id.
        m_pScene->NewRolloverCmb2(1571, building.nButtonID, 871, building.nY, 51, false, CPoint2i(2, 2));
        SetUpgradeButtonLabel(building.nButtonID);
    }
}

// Shows the description that belongs to an id in the list below, in text 4075. An id not in the
// list empties and hides the line, which also serves to clear it.
void CDDModeWrld2::ShowUpgradeLabels(int32_t nButtonID)
{
    CTextBlock* pText = m_pScene->GetTextBlock(4075);
    if (!pText)
        return;
    const std::pair<int32_t, const char*> labels[] = {{1241, "LABLE_BUILD_RIFLE"},
                                                      {1248, "LABLE_BUILD_NINJA"},
                                                      {1250, "LABLE_IMPROVE_FARMING"},
                                                      {1251, "LABLE_SET_LAW"},
                                                      {1252, "LABLE_DEVELOP_GOLD_MINE"}};
    for (const auto& [nID, pTag] : labels)
        if (nID == nButtonID)
        {
            const CTextBlock* pTemplate = DLG_GetTextTemplate((std::string(UPGRADE_PREFIX) + pTag).c_str());
            pText->SetText(pTemplate ? pTemplate->GetTextString() : u"");
            pText->SetVisible(true);
            return;
        }
    pText->SetText(u"");
    pText->SetVisible(false);
}

// Raises one of the production buildings and redraws what depends on it. The level is changed
// first, because the label, the icons and the totals are read from the new state.
void CDDModeWrld2::ShowBuildingUpgrade(int32_t nButtonID)
{
    const SBuilding* pBuilding = FindBuilding(nButtonID);
    if (!pBuilding || !m_pEconomy)
        return;
    // The gold mine goes its own way because its upgrade returns a factor that has to be kept.
    if (pBuilding->nDevelopment == WORLD2_BUILDING_GOLD_MINE)
        return ShowGoldMineUpgrade(true);
    m_pEconomy->UpgradeProduction(pBuilding->nDevelopment);
    SetUpgradeButtonLabel(nButtonID);
    UpdateCapitalIcons();
    ShowPlayerTotals();
}

// Passes bRaise to the economy and keeps the factor it returns in m_dGoldFactor, then refreshes
// the mine's button, the icons and the totals.
void CDDModeWrld2::ShowGoldMineUpgrade(bool bRaise)
{
    if (!m_pEconomy)
        return;
    m_dGoldFactor = m_pEconomy->UpgradeGoldMine(bRaise);
    SetUpgradeButtonLabel(1252);
    UpdateCapitalIcons();
    ShowPlayerTotals();
}

void CDDModeWrld2::ShowNinjaUpgrade(bool bSpecial)
{
    if (!m_pEconomy)
        return;
    // Null means that no ninja was trained: no icon is added and the row's end stays where it was.
    if (CPerson* pNinja = m_pEconomy->TrainNinja(bSpecial))
    {
        // The first icon stands at (200, 712) and a further one 40 to the right of the last, so
        // the second is at 240. The list is tested before ShowNinjaIcons adds to it; afterwards it
        // would not be empty.
        m_ptNinjaRow = m_lstNinjaIcons.empty() ? CPoint2i(200, 712) : m_ptNinjaRow + CPoint2i(40, 0);
        ShowNinjaIcons(*pNinja, m_ptNinjaRow);
    }
    SetUpgradeButtonLabel(1248);
    UpdateCapitalIcons();
    ShowPlayerTotals();
}

// The first use buys the city hall, later ones open the merchant. The panel does not open with the
// purchase itself.
void CDDModeWrld2::ShowCityHallUpgrade()
{
    if (!m_pEconomy)
        return;
    if (m_pEconomy->GetLevel(WORLD2_BUILDING_CITY_HALL) < 1)
        m_pEconomy->BuyCityHall();
    else
        ShowMerchantPanel(true);
    SetUpgradeButtonLabel(1253);
    UpdateCapitalIcons();
    // Spending changes the gold, so the coins are brought up to date along with the figures.
    LayoutListSprites();
    ShowPlayerTotals();
}

// Sets out the whole team from the start of the row, as the economy lists it.
void CDDModeWrld2::ShowNinjaTeam()
{
    if (!m_pEconomy)
        return;
    CPoint2i at(200, 712);
    for (CPerson* pNinja : m_pEconomy->CollectNinjaTeam())
    {
        ShowNinjaIcons(*pNinja, at);
        // Remembers the last icon's place for ShowNinjaUpgrade. After three ninjas at 200, 240 and
        // 280 the next one trained goes to 320.
        m_ptNinjaRow = at;
        at.x += 40;
    }
}

// Gives a ninja his icon at a place in the row, replacing the one he has. The id is built from the
// person's id, so a person has one icon at most.
void CDDModeWrld2::ShowNinjaIcons(const CPerson& person, const CPoint2i& at)
{
    const bool bSpecial = person.GetCombatSkillPlain() == WORLD2_SPECIAL_NINJA_SKILL;
    // Each kind's picture is loaded once and stays: the icons already in the row draw from it.
    const int32_t nSetID = bSpecial ? SPECIAL_NINJA_ICON_SET : NINJA_ICON_SET;
    CDDImageSet* pSet = m_pScene->GetImageSet(nSetID);
    if (!pSet)
        pSet = m_pScene->NewImageSet(
            Path(bSpecial ? "bexa_wrld_icon_ninja_special.BMP" : "bexa_wrld_icon_ninja.BMP").c_str(), nSetID, 1, 3,
            nullptr, true);
    const int32_t nID = NINJA_ICON_BASE + person.GetID();
    if (CDDSprite* pOld = m_pScene->GetSprite(nID))
    {
        // The old icon must leave the list as well as the scene, or the list would keep a pointer
        // to a removed sprite.
        m_lstNinjaIcons.erase(std::remove(m_lstNinjaIcons.begin(), m_lstNinjaIcons.end(), pOld), m_lstNinjaIcons.end());
        m_pScene->RemoveSprite(nID, true);
    }
    CDDRolloverCmdBtn* pIcon =
        pSet ? m_pScene->NewRolloverCmb(pSet, nID, at.x, at.y + 20, 301, false, CPoint2i(0, 0)) : nullptr;
    if (!pIcon)
        return;
    // The icon is a button by type but is made inactive: it serves as a picture.
    pIcon->SetActive(false);
    m_lstNinjaIcons.push_back(pIcon);
}

// Replaces the coins with as many as m_nGoldIncome says, up to COIN_MAX. The caller sets that
// member first; the point given is merely where they start, as the layout moves them.
void CDDModeWrld2::CreateGoldCoins(const CPoint2i& at)
{
    m_pScene->NewImageSet(Path("bexa_wrld_interface_gold.BMP").c_str(), COIN_SET, 1, 3, nullptr, true);
    for (CDDSprite* pCoin : m_lstGoldCoins)
        m_pScene->RemoveSprite(pCoin->m_nID, true);
    // The pointers are dropped right after their sprites are removed, before new coins take the
    // same ids.
    m_lstGoldCoins.clear();
    for (int32_t i = 0; i < std::min(m_nGoldIncome, COIN_MAX); ++i)
        if (CDDCmdBtn* pCoin = m_pScene->NewCmb2(COIN_SET, COIN_BASE + i, at.x, at.y, 106))
        {
            pCoin->SetActive(false);
            m_lstGoldCoins.push_back(pCoin);
        }
    LayoutListSprites();
}

// Places the coins, and has them made anew when their number no longer fits the gold. It and
// CreateGoldCoins call each other: the second pass finds the numbers equal and goes on to the
// layout.
void CDDModeWrld2::LayoutListSprites()
{
    // The coins follow the gold the capital holds now.
    const int32_t nGold = m_pEconomy ? m_pEconomy->GetGold() : 0;
    // With 12 gold and 9 coins lying there, and a COIN_MAX of 12 or more, the coins are made anew.
    // Until CreateGoldCoins has loaded the coin picture once, this branch is not taken and no
    // coins appear.
    if (std::min(nGold, COIN_MAX) != static_cast<int32_t>(m_lstGoldCoins.size()) && m_pScene->GetImageSet(COIN_SET))
    {
        m_nGoldIncome = nGold;
        CreateGoldCoins(COIN_POINT);
        return;
    }
    std::vector<int32_t> anWidths;
    for (const CDDSprite* pCoin : m_lstGoldCoins)
        anWidths.push_back(pCoin->m_nWidth);
    // The places come back in the order of the widths, so place i belongs to coin i.
    const std::vector<SWorld2CoinPlace> places = WORLD2_LayOutCoins(anWidths, COIN_POINT);
    for (size_t i = 0; i < places.size(); ++i)
    {
        m_lstGoldCoins[i]->SetPosition(places[i].pt.x, places[i].pt.y, false);
        m_lstGoldCoins[i]->SetDepth(places[i].nDepth);
    }
}

// Makes the merchant's panel with its figures, a button per ware and the OK button, and leaves it
// closed.
void CDDModeWrld2::BuildMerchantPanel()
{
    m_pMerchantPanel = m_pScene->NewSprite1(1623, 1369, 621, 441, 100);
    const std::pair<int32_t, CPoint2i> values[] = {{4109, {691, 640}}, {4111, {771, 640}}, {4113, {861, 640}}};
    MakeLabelText(4108, "LOCALTEXT_Bexa_WRLD2_MERCHANT_AMOUNT_LABEL", CPoint2i(636, 641), 110);
    MakeLabelText(4110, "LOCALTEXT_Bexa_WRLD2_MERCHANT_COST_LABEL", CPoint2i(726, 641), 110);
    MakeLabelText(4112, "LOCALTEXT_Bexa_WRLD2_MERCHANT_PAID_LABEL", CPoint2i(816, 641), 110);
    for (const auto& [nID, at] : values)
        MakeValueText(nID, at, 110);
    // The goods in the order of their buttons: soldiers, horses, rifles.
    const char* const names[] = {"SOLDIERS", "HORSES", "RIFLE"};
    const CPoint2i places[] = {{636, 496}, {821, 496}, {636, 526}};
    for (const SWorld2Ware& ware : WORLD2_Wares())
    {
        // The good's number is used as the index into names and places, so it has to lie in 0 to 2
        // and follow their order.
        const int32_t i = ware.eGood;
        CDDRolloverCmdBtn* pButton =
            m_pScene->NewRolloverCmb2(1624, ware.nButtonID, places[i].x, places[i].y, 105, false, CPoint2i(2, 2));
        const std::string tag = std::string("LOCALTEXT_Bexa_WRLD2_MERCHANT_PURCHASE_") + names[i] + "_BTN_LABEL";
        if (const CTextBlock* pTemplate = pButton ? DLG_GetTextTemplate(tag.c_str()) : nullptr)
        {
            CTextBlock* pLabel = DLG_CopyTextBlock(pTemplate, ware.nButtonID, CPoint2i(2, 4), 106);
            // The label starts 2 inside the button, and the 4 taken off leave the same margin on
            // the right, so the centred text sits in the middle.
            pLabel->m_nWidth = pButton->m_nWidth - 4;
            pLabel->m_nAlignment = TEXT_ALIGN_CENTRE;
            DLG_SetButtonLabels(pButton, pLabel, pLabel);
        }
    }
    CDDImageSet* pOk =
        m_pScene->NewImageSet(GAME_GetEditionPath("images\\cmn\\cmn_btn_ok.bmp"), 1631, 1, 3, nullptr, true);
    if (CDDRolloverCmdBtn* pButton =
            pOk ? m_pScene->NewRolloverCmb(pOk, 1380, 916, 641, 105, false, CPoint2i(2, 2)) : nullptr)
        if (const CTextBlock* pTemplate = DLG_GetTextTemplate("LOCALTEXT_Bexa_BUTTON_LABEL_CONFIRM_OK"))
        {
            CTextBlock* pLabel = DLG_CopyTextBlock(pTemplate, 1380, CPoint2i(0, 3), 106);
            pLabel->m_nWidth = pButton->m_nWidth;
            pLabel->m_nAlignment = TEXT_ALIGN_CENTRE;
            DLG_SetButtonLabels(pButton, pLabel, pLabel);
        }
    // This comes last because it hides sprites and texts by id and can reach only those already
    // made.
    ShowMerchantPanel(false);
}

// Shows or hides the panel, its buttons and its texts together. Parts that could not be made are
// passed over.
void CDDModeWrld2::ShowMerchantPanel(bool bShow)
{
    for (int32_t nID : {1369, 1380, 1370, 1371, 1372})
        if (CDDSprite* pSprite = m_pScene->GetSprite(nID))
            pSprite->SetVisible(bShow);
    for (int32_t nID = 4108; nID <= 4113; ++nID)
        if (CTextBlock* pText = m_pScene->GetTextBlock(nID))
            pText->SetVisible(bShow);
    // On opening, the offer of button 1370 is shown, so the figures of an earlier visit do not
    // remain.
    if (bShow)
        ShowMerchantOffer(1370);
}

// Shows the amount, the price and the sum paid for the ware of a button. A button without a ware
// empties all three, and the sum paid also needs the world.
void CDDModeWrld2::ShowMerchantOffer(int32_t nButtonID)
{
    const SWorld2Ware* pWare = WORLD2_FindWare(nButtonID);
    SetValueText(4109, pWare ? Number("%d", pWare->nBatch) : u"");
    SetValueText(4111, pWare ? Number("%d", pWare->nPrice) : u"");
    SetValueText(4113, pWare && m_pWorld ? Number("%d", m_pWorld->MerchantPaid()) : u"");
}
