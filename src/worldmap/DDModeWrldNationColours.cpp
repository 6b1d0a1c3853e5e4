// The nations' colours on the world map: each nation's base colour, the flag pictures of every
// nation (keyed by its id, loaded from its flag number's files), and the castle and army flags that
// show them. When the campaign hands out the colours anew, the nations whose colour changed get
// their flags reloaded in place and the player is told.
#include "worldmap/DDModeWrld.h"
#include "worldmap/WrldNoticeHooks.h"

#include "campaign/CampaignData.h"
#include "campaign/WorldArmy.h"
#include "castles/Castle.h"
#include "foundation/Log.h"
#include "nations/Nation.h"
#include "shell/EditionPaths.h"
#include "shell/NationColorName.h"
#include "ui/DDScrollScene.h"
#include "ui/DDSprite.h"
#include "ui/ImageSet.h"
#include "ui/MyImage.h"

#include <cstdio>
#include <map>
#include <vector>

namespace
{
// The purple that nation-coloured pictures are drawn in, as the conversion table keeps colours;
// the purple nation keeps it unconverted.
constexpr int32_t BASE_PURPLE = 0xCC2996;
constexpr int32_t PURPLE_COLOR_INDEX = 5;
// Added to the castle's map y to make the flag's depth, so two castles' flags differ in depth by
// exactly as much as the castles differ in y.
constexpr int32_t CASTLE_FLAG_DEPTH_BAND = 18474;
// Measured from the castle's map point: a castle at (500, 400) has its flag placed at (400, 324),
// with depth 400 + 18474 = 18874.
const CPoint2i CASTLE_FLAG_OFFSET(-100, -76);

// The six image sets of a nation's flags: id = nation id + base.
struct SFlagSet
{
    // The first four bases lie 83 apart, so nation ids 0 to 82 keep those sets from overlapping;
    // id 83 on base 2492 would give 2575, which is nation 0's id in the next set.
    int32_t nBase;
    // Used as a printf format with the flag number as its single argument, so a pattern must hold
    // exactly one integer conversion; flag 7 is written as 007.
    const char* pPattern;
    int32_t nRows;
    int32_t nColumns;
    CPoint2i origin;
    bool bColorKey;
    // When this is set the loader takes the alpha path and does not consult bColorKey.
    bool bAlpha;
};
// Several rows name the same picture file and differ in base id or origin, so one file can be
// loaded as separate sets.
const SFlagSet FLAG_SETS[] = {
    {2492, "images\\cmn\\nationflags\\cmn_btn_NationFlag%.3d.bmp", 1, 3, CPoint2i(-36, -77), false, false},
    {2575, "images\\cmn\\nationflags\\cmn_btn_NationFlag%.3dMini.bmp", 1, 3, CPoint2i(-17, -37), false, false},
    {2658, "images\\cmn\\nationflags\\cmn_btn_NationFlag%.3d.bmp", 1, 3, CPoint2i(0, 0), false, false},
    {2741, "images\\cmn\\nationflags\\cmn_btn_NationFlag%.3d.bmp", 1, 3, CPoint2i(0, 0), false, false},
    {CDDModeWrld::CASTLE_FLAG_SET_BASE, "images\\cmn\\nationflags\\cmn_btn_NationFlag%.3d_World.bmp", 1, 1,
     CPoint2i(0, 0), true, false},
    {CDDModeWrld::ARMY_FLAG_SET_BASE, "images\\wrld\\ColoredNationImages\\wrld_icon_ArmySymbolFlag_%.3d.bmp",
     CDDModeWrld::FACINGS, 1, CPoint2i(0, 0), false, true},
};

// The alpha picture of a set drawn with alpha lies beside its colour picture.
std::string AlphaPath(const std::string& colourPath)
{
    // The suffix goes before the last dot, so flag_003.bmp becomes flag_003_Alpha.bmp; a path
    // without a dot gets it at the end.
    const size_t nDot = colourPath.rfind('.');
    return nDot == std::string::npos ? colourPath + "_Alpha"
                                     : colourPath.substr(0, nDot) + "_Alpha" + colourPath.substr(nDot);
}

// The sprite takes the size of one cell of the set, not of the whole picture. A null set leaves
// the sprite without a picture but keeps its former width and height.
void ShowImageSet(CDDSprite& sprite, CDDImageSet* pSet)
{
    sprite.m_pImageSet = pSet;
    if (pSet)
    {
        sprite.m_nWidth = pSet->GetCellWidth();
        sprite.m_nHeight = pSet->GetCellHeight();
    }
}
} // namespace

// Gives -1 when the campaign or the nation is not found, while a nation whose stored index is out
// of range counts as white.
int32_t CDDModeWrld::GetNationColorIndex(int32_t nNationID) const
{
    const CNation* pNation = m_pCampaignData ? m_pCampaignData->FindNation(nNationID) : nullptr;
    if (!pNation)
        return -1;
    const int32_t nColor = pNation->m_nColorIndex;
    return nColor >= 0 && nColor < NUM_NATION_COLORS ? nColor : NATION_COLOR_WHITE;
}

// Answers from the table that GetBaseColorForClan fills, so it is only as fresh as that method's
// last run. A nation missing from the table gives 0, the same value stored when no conversion was
// found.
DWORD CDDModeWrld::GetBaseColor(int32_t nNationID) const
{
    auto it = m_mapBaseColors.find(nNationID);
    return it != m_mapBaseColors.end() ? it->second : 0;
}

// Rebuilds the whole table: the purple nation gets the base purple itself, the others the colour
// that their conversion entry pairs with it. The table is cleared first, so without a campaign it
// stays empty.
void CDDModeWrld::GetBaseColorForClan()
{
    m_mapBaseColors.clear();
    if (!m_pCampaignData)
        return;
    for (const CNation* pNation : m_pCampaignData->GetNationList())
    {
        const int32_t nColor = GetNationColorIndex(pNation->GetID());
        DWORD dwColor = BASE_PURPLE;
        if (nColor != PURPLE_COLOR_INDEX)
        {
            char name[256] = {};
            std::snprintf(name, sizeof(name), "Purple to %s", GAME_GetNationColorName(nColor));
            const CColorConversion* pEntry = m_ColorConversionDB.GetEntry(m_ColorConversionDB.FindByName(name));
            // A missing entry and an entry without the base purple both end as -1, which logs the
            // warning and stores 0.
            const int32_t nPair = pEntry ? pEntry->FindSourceColor(BASE_PURPLE) : -1;
            if (nPair < 0)
                LOG_Message(100, "warning: invalid table index found in CDDModeWrld::GetBaseColorForClan\n");
            dwColor = nPair < 0 ? 0 : static_cast<DWORD>(pEntry->GetTargetColor(nPair));
        }
        m_mapBaseColors[pNation->GetID()] = dwColor;
    }
}

// Changes the colours in the set's own image, by the conversion entry named after the colour.
// Without an image or an entry the picture stays as it is.
void CDDModeWrld::RecolorImageSet(CDDImageSet* pSet, int32_t nColorIndex)
{
    CMyImage* pImage = pSet ? pSet->GetImage() : nullptr;
    if (!pImage)
        return;
    char name[256] = {};
    std::snprintf(name, sizeof(name), "Purple To %s", GAME_GetNationColorName(nColorIndex));
    const CColorConversion* pEntry = m_ColorConversionDB.GetEntry(m_ColorConversionDB.FindByName(name));
    if (!pEntry)
        return;
    // The pairs are gathered first and handed over in one call; if a source colour is listed
    // twice, the later pair wins.
    std::map<DWORD, DWORD> colours;
    for (int32_t i = 0; i < pEntry->GetPairCount(); ++i)
        colours[static_cast<DWORD>(pEntry->GetSourceColor(i))] = static_cast<DWORD>(pEntry->GetTargetColor(i));
    pImage->ReplaceColors(colours);
}

// Loads all the nation's flag sets, replacing those already in the scene under the same ids, so it
// serves both the first load and a reload.
void CDDModeWrld::LoadNationFlagImages(const CNation& nation)
{
    CDDScrollScene* pScene = GetScrollScene();
    if (!pScene)
        return;
    // A negative flag number falls back to flag 0, whose files carry 000.
    const int32_t nFlag = std::max(0, nation.m_nNationFlagID);
    for (const SFlagSet& kind : FLAG_SETS)
    {
        const int32_t nSetID = nation.GetID() + kind.nBase;
        // The sprites that show the old pictures get the new ones, keeping place and state.
        std::vector<CDDSprite*> showing;
        if (CDDImageSet* pOld = pScene->GetImageSet(nSetID))
        {
            // The sprites must be gathered before the set is removed, because they are recognised
            // by their pointer to it.
            for (const auto& entry : pScene->m_Sprites)
                if (entry.second->m_pImageSet == pOld)
                    showing.push_back(entry.second);
            pScene->RemoveImageSet(nSetID, true);
        }
        char relative[256] = {};
        std::snprintf(relative, sizeof(relative), kind.pPattern, nFlag);
        const std::string path = GAME_GetEditionPath(relative);
        CDDImageSet* pSet =
            kind.bAlpha
                ? pScene->NewAlphaImageSet(path.c_str(), AlphaPath(path).c_str(), nSetID, kind.nRows, kind.nColumns)
                : pScene->NewImageSet(path.c_str(), nSetID, kind.nRows, kind.nColumns, nullptr, kind.bColorKey);
        if (pSet)
            pSet->SetOrigin(kind.origin);
        // This runs even when loading failed: the sprites then hold null instead of a pointer to
        // the removed set.
        for (CDDSprite* pSprite : showing)
            ShowImageSet(*pSprite, pSet);
    }
}

void CDDModeWrld::UpdateCastleFlagSprite(const CCastle& castle)
{
    CDDScrollScene* pScene = GetScrollScene();
    const CNation* pNation = castle.GetNation();
    CDDSprite* pSprite = pScene ? pScene->GetSprite(castle.m_nCastleID + CASTLE_FLAG_SPRITE_BASE) : nullptr;
    if (!pSprite || !pNation)
        return;
    // The castle's set stands for the whole group here: if it is missing, all the nation's flag
    // sets are loaded, and the set is then looked up again by id.
    if (!pScene->GetImageSet(pNation->GetID() + CASTLE_FLAG_SET_BASE))
        LoadNationFlagImages(*pNation);
    ShowImageSet(*pSprite, pScene->GetImageSet(pNation->GetID() + CASTLE_FLAG_SET_BASE));
    const CPoint2i at = castle.GetMapPoint() + CASTLE_FLAG_OFFSET;
    pSprite->SetPosition(at.x, at.y, false);
    pSprite->SetDepth(castle.GetMapPoint().y + CASTLE_FLAG_DEPTH_BAND);
}

// Only the picture and its size change here; the flag's position and depth are left alone, unlike
// the castle flag's.
void CDDModeWrld::UpdateArmyFlagSprite(const CWorldArmy& army)
{
    CDDScrollScene* pScene = GetScrollScene();
    const CNation* pNation = m_pCampaignData ? m_pCampaignData->FindNation(army.GetNationID()) : nullptr;
    CDDSprite* pSprite = pScene ? pScene->GetSprite(army.GetID() + ARMY_FLAG_SPRITE_BASE) : nullptr;
    if (!pSprite || !pNation)
        return;
    if (!pScene->GetImageSet(pNation->GetID() + ARMY_FLAG_SET_BASE))
        LoadNationFlagImages(*pNation);
    ShowImageSet(*pSprite, pScene->GetImageSet(pNation->GetID() + ARMY_FLAG_SET_BASE));
}

void CDDModeWrld::UpdateCastleNationSprites(const CCastle& castle)
{
    UpdateCastleFlagSprite(castle);
    CDDScrollScene* pScene = GetScrollScene();
    if (!pScene)
        return;
    // The dots' sets are numbered by colour, not by nation, so a new colour only needs another set
    // chosen: colour 2 shows set CITY_DOT_SET_BASE + 2.
    if (CDDSprite* pDot = pScene->GetSprite(castle.m_nCastleID + CITY_DOT_SPRITE_BASE))
        ShowImageSet(*pDot, pScene->GetImageSet(CITY_DOT_SET_BASE + GetNationColorIndex(castle.GetNationID())));
}

void CDDModeWrld::RefreshNationColours()
{
    if (!m_pCampaignData)
        return;
    ShowNationColourChanges(m_pCampaignData->ReassignNationColorsReportingChanges());
}

void CDDModeWrld::ShowNationColourChanges(const std::vector<int32_t>& nationIDs)
{
    if (nationIDs.empty() || !m_pCampaignData)
        return;
    // One call refreshes the base colours of all nations, so it stands before the loop rather than
    // inside it.
    GetBaseColorForClan();
    for (int32_t nNationID : nationIDs)
    {
        CNation* pNation = m_pCampaignData->GetNationList().FindByID(nNationID);
        if (!pNation)
            continue;
        // The reload comes first, so the castle and army sprites updated below find the new sets
        // under the same ids.
        LoadNationFlagImages(*pNation);
        for (CCastle* pCastle : m_pCampaignData->GetCastleList())
            if (pCastle->GetNationID() == pNation->GetID())
                UpdateCastleNationSprites(*pCastle);
        for (CWorldArmy* pArmy : m_pCampaignData->m_WorldArmyList)
            if (pArmy->GetNationID() == pNation->GetID())
            {
                // An army's sprites are removed and built anew, where a castle's are updated in
                // place.
                RemoveArmySprites(*pArmy);
                CreateArmySprites(*pArmy);
            }
        // A nation that has turned white is redrawn like the others, but no notice is queued for
        // it.
        if (pNation->m_nColorIndex != NATION_COLOR_WHITE)
        {
            m_NationColourNotices.push_back(pNation->GetID());
            SWrldNoticeRequest request;
            request.eKind = WRLD_NOTICE_COLOUR_CHANGED;
            request.pNation = pNation;
            QueueNoticeDialog(request);
        }
    }
}
