// The castles' buildings on the map: a symbol beside its castle for each, in the look of its state
// (going up, standing, burnt down), and the fire over a building an army has raided. The campaign
// decides what burns and what is left (CampaignDataDevelopmentFire.cpp); the map follows it every
// frame, so a building started, finished, raided or pulled down shows at once. Also the stone an
// army of the stone-army ability set on the map.
#include "worldmap/DDModeWrld.h"

#include "campaign/CampaignData.h"
#include "castles/Territory.h"
#include "castles/TerritoryList.h"
#include "dialogs/DialogHelpers.h"
#include "foundation/RandStream.h"
#include "ui/DDScrollScene.h"
#include "ui/DDSprite.h"
#include "ui/ImageSet.h"
#include "ui/TextBlock.h"

#include <iterator>

namespace
{
const CPoint2i SYMBOL_OFF_THE_MAP(-1000, -1000);
// With the gates' and villages' marks: below the towns and the armies, above the ground.
constexpr int32_t SYMBOL_DEPTH = 0x3FFF;
constexpr int32_t FIRE_SET = 2995;
constexpr int32_t STONE_SET = 203269;
constexpr int32_t RESEARCH_TYPE = 12;
constexpr int32_t SYMBOL_LOOK_GOING_UP = 0;
constexpr int32_t SYMBOL_LOOK_STANDING = 1;
constexpr int32_t SYMBOL_LOOK_BURNT = 2;
// The visual effects' stream: the look of a symbol never draws from the game's numbers.
constexpr int32_t VISUAL_STREAM = 1;

struct SSymbolKind
{
    int32_t nType;
    int32_t nFirstSet;
    bool bTwoVariants;
    const char* pToolTip;
};
const SSymbolKind SYMBOL_KINDS[] = {
    {1, 203243, true, "LOCALTEXT_STD_TOOLTIP_WRLD_FACILITY_SYMBOL_BARRACK"},
    {3, 203254, true, "LOCALTEXT_STD_TOOLTIP_WRLD_FACILITY_SYMBOL_MARKET"},
    {4, 203256, true, "LOCALTEXT_STD_TOOLTIP_WRLD_FACILITY_SYMBOL_STABLE"},
    {8, 203248, true, "LOCALTEXT_STD_TOOLTIP_WRLD_FACILITY_SYMBOL_FARM"},
    {9, 203245, true, "LOCALTEXT_STD_TOOLTIP_WRLD_FACILITY_SYMBOL_BLACKSMITH"},
    {RESEARCH_TYPE, 203247, false, "LOCALTEXT_STD_TOOLTIP_WRLD_FACILITY_SYMBOL_RESEARCH"},
    {13, 203250, true, "LOCALTEXT_STD_TOOLTIP_WRLD_FACILITY_SYMBOL_HOTEL"},
    {14, 203252, true, "LOCALTEXT_STD_TOOLTIP_WRLD_FACILITY_SYMBOL_LUMBERMILL"},
};

const SSymbolKind* FindSymbolKind(int32_t nType)
{
    for (const SSymbolKind& kind : SYMBOL_KINDS)
        if (kind.nType == nType)
            return &kind;
    return nullptr;
}

int32_t GetSymbolLook(const CTerritory& development)
{
    if (development.m_nAmount <= 0)
        return SYMBOL_LOOK_BURNT;
    return development.m_bUnderConstruction ? SYMBOL_LOOK_GOING_UP : SYMBOL_LOOK_STANDING;
}
} // namespace

int32_t CDDModeWrld::GetDevelopmentSymbolSet(int32_t nType, int32_t nVariant)
{
    const SSymbolKind* pKind = FindSymbolKind(nType);
    if (!pKind)
        return -1;
    return pKind->nFirstSet + (pKind->bTwoVariants && nVariant == 1 ? 1 : 0);
}

CDDSprite* CDDModeWrld::CreateDevelopmentSymbol(int32_t nType, const CTerritory& development)
{
    CDDScrollScene* pScene = GetScrollScene();
    const SSymbolKind* pKind = FindSymbolKind(nType);
    if (!pScene || !pKind || !m_pCampaignData)
        return nullptr;
    const int32_t nVariant = MATH_RandomInRange(0, 1, VISUAL_STREAM, __FILE__, __LINE__);
    const int32_t nSymbolID = development.m_nTerritoryID + DEVELOPMENT_SYMBOL_SPRITE_BASE;
    const int32_t nFireID = development.m_nTerritoryID + DEVELOPMENT_FIRE_SPRITE_BASE;
    pScene->RemoveSprite(nSymbolID, true);
    pScene->RemoveSprite(nFireID, true);
    CDDSprite* pSymbol = pScene->NewFieldSprite1(GetDevelopmentSymbolSet(nType, nVariant), nSymbolID,
                                                 SYMBOL_OFF_THE_MAP.x, SYMBOL_OFF_THE_MAP.y, SYMBOL_DEPTH);
    if (!pSymbol)
        return nullptr;
    // The symbol stands in the middle of the path-map cell of the building; the building's own
    // point is the campaign's and stays as it is.
    const CPathMapInformation& map = m_pCampaignData->m_PathMapInfo;
    const CPoint2i at = map.CellToWorld(map.WorldToCell(development.m_ptCenter));
    pSymbol->MoveTo(at, true);
    pSymbol->SetCellColumn(GetSymbolLook(development));
    if (const CTextBlock* pTip = DLG_GetTextTemplate(pKind->pToolTip))
        pScene->NewToolTip(pSymbol, pTip, 28, 744);
    if (CDDSprite* pFire = pScene->NewFieldSprite1(FIRE_SET, nFireID, at.x, at.y, SYMBOL_DEPTH + 1))
    {
        const CDDImageSet* pSet = pFire->GetImageSet();
        pFire->SetCellColumn(pSet ? MATH_RandomInRange(0, pSet->GetColumns() - 1, VISUAL_STREAM, __FILE__, __LINE__)
                                  : 0);
        pFire->MoveTo(at, true);
        pFire->SetVisible(development.m_bBurning);
    }
    return pSymbol;
}

void CDDModeWrld::AnimateDevelopmentFire(const CTerritory& development)
{
    CDDScrollScene* pScene = GetScrollScene();
    if (!pScene)
        return;
    if (CDDSprite* pFire = pScene->GetSprite(development.m_nTerritoryID + DEVELOPMENT_FIRE_SPRITE_BASE))
    {
        const CDDImageSet* pSet = pFire->GetImageSet();
        const int32_t nColumns = pSet ? pSet->GetColumns() : 1;
        pFire->SetCellColumn((pFire->m_nColumn + 1) % (nColumns > 0 ? nColumns : 1));
        pFire->SetVisible(development.m_bBurning);
    }
    if (CDDSprite* pSymbol = pScene->GetSprite(development.m_nTerritoryID + DEVELOPMENT_SYMBOL_SPRITE_BASE))
        pSymbol->SetCellColumn(GetSymbolLook(development));
}

void CDDModeWrld::UpdateFacilitySymbols()
{
    CDDScrollScene* pScene = GetScrollScene();
    if (!pScene || !m_pCampaignData)
        return;
    std::set<int32_t> shown;
    for (const CTerritory* pTerritory : m_pCampaignData->GetTerritoryList())
    {
        if (!pTerritory || !pTerritory->MatchesKind(TERRITORY_KIND_DEVELOPMENT) ||
            !FindSymbolKind(pTerritory->m_nDevelopmentType))
            continue;
        const int32_t nID = pTerritory->m_nTerritoryID;
        if (!m_DevelopmentSymbolIDs.contains(nID) || !pScene->GetSprite(nID + DEVELOPMENT_SYMBOL_SPRITE_BASE))
            CreateDevelopmentSymbol(pTerritory->m_nDevelopmentType, *pTerritory);
        AnimateDevelopmentFire(*pTerritory);
        shown.insert(nID);
    }
    // A building pulled down or burnt to nothing is gone from the campaign: its marks go too.
    for (int32_t nID : m_DevelopmentSymbolIDs)
        if (!shown.contains(nID))
        {
            pScene->RemoveSprite(nID + DEVELOPMENT_SYMBOL_SPRITE_BASE, true);
            pScene->RemoveSprite(nID + DEVELOPMENT_FIRE_SPRITE_BASE, true);
        }
    m_DevelopmentSymbolIDs = std::move(shown);
}

CDDSprite* CDDModeWrld::CreateStoneSymbol(int32_t nType, const CTerritory& stone)
{
    CDDScrollScene* pScene = GetScrollScene();
    if (!pScene || nType != static_cast<int32_t>(TERRITORY_KIND_STONE))
        return nullptr;
    const int32_t nID = stone.m_nTerritoryID + DEVELOPMENT_SYMBOL_SPRITE_BASE;
    if (CDDSprite* pStone = pScene->GetSprite(nID))
        return pStone;
    CDDSprite* pStone = pScene->NewFieldSprite1(STONE_SET, nID, stone.m_ptCenter.x, stone.m_ptCenter.y, SYMBOL_DEPTH);
    if (pStone)
        pStone->MoveTo(stone.m_ptCenter, true);
    return pStone;
}

void CDDModeWrld::CreateStoneSymbols()
{
    if (!m_pCampaignData)
        return;
    for (const CTerritory* pTerritory : m_pCampaignData->GetTerritoryList())
        if (pTerritory && pTerritory->MatchesKind(TERRITORY_KIND_STONE))
            CreateStoneSymbol(TERRITORY_KIND_STONE, *pTerritory);
}
