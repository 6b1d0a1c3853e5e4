// The gates and villages of the campaign's land on the map: a marker over each, with a tool tip
// that names what it is. Strong armies march to hold the gates and armies in danger fall back to the
// villages, so the player sees where they lie. The markers are made anew whenever the screen builds its sprites; a
// campaign without such territories shows none.
#include "worldmap/DDModeWrld.h"

#include "campaign/CampaignData.h"
#include "castles/Territory.h"
#include "castles/TerritoryList.h"
#include "dialogs/DialogHelpers.h"
#include "ui/DDScrollScene.h"
#include "ui/DDSprite.h"
#include "ui/TextBlock.h"

namespace
{
constexpr int32_t GATE_MARKER_SET = 203271;
constexpr int32_t VILLAGE_MARKER_SET = 203272;
// Below the castles' towns and the armies, above the ground's tiles.
constexpr int32_t TERRITORY_MARKER_DEPTH = 0x3FFF;
const CPoint2i OFF_THE_MAP(-1000, -1000);

// The marker of one territory made anew, centred on its centre, with its tool tip.
CDDSprite* NewTerritoryMarker(CDDScrollScene& scene, const CTerritory& territory, int32_t nSetID, const char* pTip)
{
    const int32_t nID = territory.m_nTerritoryID + CDDModeWrld::TERRITORY_MARKER_SPRITE_BASE;
    scene.RemoveSprite(nID, true);
    CDDSprite* pMarker = scene.NewFieldSprite1(nSetID, nID, OFF_THE_MAP.x, OFF_THE_MAP.y, TERRITORY_MARKER_DEPTH);
    if (!pMarker)
        return nullptr;
    pMarker->MoveTo(territory.m_ptCenter, true);
    if (const CTextBlock* pText = DLG_GetTextTemplate(pTip))
        scene.NewToolTip(pMarker, pText, 28, 744);
    return pMarker;
}
} // namespace

void CDDModeWrld::CreateTerritoryGateSprites()
{
    CDDScrollScene* pScene = GetScrollScene();
    if (!pScene || !m_pCampaignData)
        return;
    CTerritoryList gates;
    m_pCampaignData->GetTerritoryList().CollectByKind(gates, TERRITORY_KIND_GATE, -1, 0);
    for (const CTerritory* pGate : gates)
        // A gate is drawn see-through: the road through it stays visible.
        if (CDDSprite* pMarker =
                NewTerritoryMarker(*pScene, *pGate, GATE_MARKER_SET, "LOCALTEXT_STD_TOOLTIP_WRLD_TERRITORY_GATE"))
            pMarker->SetTranslucent(true, true);
}

void CDDModeWrld::CreateVillageSprites()
{
    CDDScrollScene* pScene = GetScrollScene();
    if (!pScene || !m_pCampaignData)
        return;
    CTerritoryList villages;
    m_pCampaignData->GetTerritoryList().CollectByKind(villages, TERRITORY_KIND_VILLAGE, -1, 0);
    for (const CTerritory* pVillage : villages)
        if (CDDSprite* pMarker = NewTerritoryMarker(*pScene, *pVillage, VILLAGE_MARKER_SET,
                                                    "LOCALTEXT_STD_TOOLTIP_WRLD_TERRITORY_VILLAGE"))
            pMarker->SetVisible(true);
}
