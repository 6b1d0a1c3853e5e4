// The state of every castle at a glance: its town grows with its people, a siege camp rings a
// besieged town, and a fire burns beside a town whose enemies' agents are at work in it. The marks
// are made when a castle comes into that state and deleted when it leaves it.
#include "worldmap/DDModeWrld.h"

#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "dialogs/DialogHelpers.h"
#include "ui/DDScrollScene.h"
#include "ui/DDSprite.h"
#include "ui/TextBlock.h"

namespace
{
constexpr int32_t SIEGE_BACK_SET = 203149;
constexpr int32_t SIEGE_FRONT_SET = 203150;
constexpr int32_t SABOTAGE_SET = 2995;
// The marks hang from the town picture's corner.
const CPoint2i MARK_AT(-40, -10);

// A field sprite whose corner is at the point.
CDDSprite* NewMark(CDDScrollScene& scene, int32_t nSetID, int32_t nID, const CPoint2i& corner, int32_t nDepth)
{
    CDDSprite* pMark = scene.NewFieldSprite1(nSetID, nID, corner.x, corner.y, nDepth);
    if (pMark)
        pMark->MoveTo(corner, false);
    return pMark;
}

// The camp behind the town and the palisade before it.
void ShowSiege(CDDScrollScene& scene, const CDDSprite& symbol, int32_t nCastleID)
{
    CDDSprite* pBack = scene.GetSprite(nCastleID + CDDModeWrld::SIEGE_BACK_SPRITE_BASE);
    if (!pBack)
        pBack = NewMark(scene, SIEGE_BACK_SET, nCastleID + CDDModeWrld::SIEGE_BACK_SPRITE_BASE,
                        symbol.GetPosition() + MARK_AT, symbol.m_nDepth - 1);
    if (pBack && !scene.GetSprite(nCastleID + CDDModeWrld::SIEGE_FRONT_SPRITE_BASE))
        NewMark(scene, SIEGE_FRONT_SET, nCastleID + CDDModeWrld::SIEGE_FRONT_SPRITE_BASE,
                CPoint2i(pBack->m_nX, pBack->m_nY + pBack->m_nHeight), symbol.m_nDepth + 1);
}
} // namespace

void CDDModeWrld::UpdateCastleStatusSprites()
{
    CDDScrollScene* pScene = GetScrollScene();
    if (!pScene || !m_pCampaignData)
        return;
    for (const CCastle* pCastle : m_pCampaignData->GetCastleList())
    {
        const int32_t n = pCastle->m_nCastleID;
        const CDDSprite* pSymbol = pScene->GetSprite(n + CITY_ICON_SPRITE_BASE);
        if (!pSymbol)
            continue;
        pScene->GetSprite(n + CITY_ICON_SPRITE_BASE)->SetCellColumn(GetCitySizeGrade(pCastle->GetPopulation()));
        if ((pCastle->m_dwStateFlags & CASTLE_STATE_BESIEGED) != 0)
            ShowSiege(*pScene, *pSymbol, n);
        else
        {
            // The siege lifted: the camp goes at once.
            pScene->RemoveSprite(n + SIEGE_BACK_SPRITE_BASE, true);
            pScene->RemoveSprite(n + SIEGE_FRONT_SPRITE_BASE, true);
        }
        if (pCastle->GetMaxCounter() > 0)
        {
            if (!pScene->GetSprite(n + SABOTAGE_SPRITE_BASE))
                if (CDDSprite* pFire = NewMark(*pScene, SABOTAGE_SET, n + SABOTAGE_SPRITE_BASE,
                                               pSymbol->GetPosition() + MARK_AT, pSymbol->m_nDepth - 1))
                    if (const CTextBlock* pTip = DLG_GetTextTemplate("LOCALTEXT_STD_TOOLTIP_WRLD_CASTLE_SABOTAGE_ICON"))
                        pScene->NewToolTip(pFire, pTip, 28, 744);
        }
        else
            pScene->RemoveSprite(n + SABOTAGE_SPRITE_BASE, true);
    }
}
