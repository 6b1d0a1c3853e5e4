// The mark of the castle under the pointer, or of the selected castle when the pointer is on none:
// a ring round its town in the colour of its standing toward the player (his own or a military
// ally's, an enemy's, anyone else's), turning while it is shown.
#include "worldmap/DDModeWrld.h"

#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "foundation/SysClock.h"
#include "nations/Nation.h"
#include "ui/DDScrollScene.h"
#include "ui/DDSprite.h"
#include "ui/ImageSet.h"

#include <algorithm>

namespace
{
constexpr int32_t HOVER_MARKER_COUNT = 6;
constexpr int32_t HOVER_MARKER_DEPTH = 16383;
constexpr int32_t HOVER_OWN = 0;
constexpr int32_t HOVER_AT_WAR = 1;
constexpr int32_t HOVER_OTHER = 2;
constexpr DWORD HOVER_FRAME_MS = 100;
} // namespace

void CDDModeWrld::CreateCitySelectionMarkers()
{
    CDDScrollScene* pScene = GetScrollScene();
    if (!pScene)
        return;
    for (int32_t i = 0; i < HOVER_MARKER_COUNT; ++i)
        if (CDDSprite* pMarker = pScene->NewFieldSprite1(CITY_SELECTION_SET_FIRST + i, CITY_SELECTION_MARKER_FIRST + i,
                                                         OFF_SCREEN, OFF_SCREEN, HOVER_MARKER_DEPTH))
            pMarker->SetVisible(false);
}

int32_t CDDModeWrld::GetHoverRelationMarker(const CCastle& castle) const
{
    const CNation* pPlayer = m_pCampaignData ? m_pCampaignData->FindNation(GetPlayerNationID()) : nullptr;
    const CNation* pNation = castle.GetNation();
    if (!pPlayer || !pNation)
        return CITY_SELECTION_MARKER_FIRST + HOVER_OTHER;
    if (pNation == pPlayer || pPlayer->HasMilitaryTreatyWith(pNation))
        return CITY_SELECTION_MARKER_FIRST + HOVER_OWN;
    if (pPlayer->IsAtWarWith(pNation->GetID()))
        return CITY_SELECTION_MARKER_FIRST + HOVER_AT_WAR;
    return CITY_SELECTION_MARKER_FIRST + HOVER_OTHER;
}

void CDDModeWrld::UpdateHoverCastleRelationMarker()
{
    CDDScrollScene* pScene = GetScrollScene();
    if (!pScene || !m_pCampaignData)
        return;
    // The castle under the pointer, else the selected castle while no army is: the player sees
    // which castle his buttons and panels speak of.
    const int32_t nCastleID = m_nHoverCastleID >= 0 ? m_nHoverCastleID : m_bArmySelected ? -1 : m_nSelectedCastleID;
    const CCastle* pCastle = nCastleID >= 0 ? m_pCampaignData->FindCastle(nCastleID) : nullptr;
    const CDDSprite* pSymbol = pCastle ? pScene->GetSprite(pCastle->m_nCastleID + CITY_ICON_SPRITE_BASE) : nullptr;
    const int32_t nShownID = pSymbol ? GetHoverRelationMarker(*pCastle) : -1;
    for (int32_t i = 0; i < HOVER_MARKER_COUNT; ++i)
        if (CDDSprite* pMarker = pScene->GetSprite(CITY_SELECTION_MARKER_FIRST + i);
            pMarker && pMarker->m_nID != nShownID)
            pMarker->SetVisible(false);
    CDDSprite* pMarker = nShownID >= 0 ? pScene->GetSprite(nShownID) : nullptr;
    if (!pMarker)
        return;
    pMarker->SetDepth(pSymbol->m_nDepth - 1);
    pMarker->SetPosition(pSymbol->m_nX + pSymbol->m_nWidth / 2, pSymbol->m_nY + pSymbol->m_nHeight / 2, true);
    const DWORD dwNow = SYS_GetTime();
    if (!pMarker->IsVisible() || dwNow - static_cast<DWORD>(pMarker->m_nUserData2) >= HOVER_FRAME_MS)
    {
        const int32_t nColumns = pMarker->GetImageSet() ? std::max(1, pMarker->GetImageSet()->GetColumns()) : 1;
        pMarker->SetCellColumn((pMarker->m_nColumn + 1) % nColumns);
        pMarker->m_nUserData2 = static_cast<int32_t>(dwNow);
    }
    pMarker->SetVisible(true);
}
