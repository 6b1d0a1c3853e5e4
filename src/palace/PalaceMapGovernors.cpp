// The governors on the palace map: in the city view each castle shows, in place of its flag, the
// tiny portrait of the person in charge of it (the ruler at the capital, the governor elsewhere, an
// empty frame for a castle nobody governs). A portrait carries its person's id, so that a hover, a
// drop or a right click on it finds the castle and the person. The Yarv and Jusk editions' city
// view is the one that tells the governors' loyalty (view 2); there each castle also shows its city
// flag, and the highlighted castle's governor stands in miniature beside the pointer.
#include "palace/DDDlgPalace.h"

#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "dialogs/DialogHelpers.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "shell/EditionPaths.h"
#include "ui/ImageSet.h"
#include "worldmap/DDModeWrld.h"

namespace
{
constexpr const char* MAPGOVERNOR_EMPTY_PICTURE = "images\\wrld\\dlgPalace_icon_noGovernorPortraitTiny.bmp";
constexpr int32_t MAPGOVERNOR_EMPTY_SET = 203106;
// Over the flags and the army icons of the map.
constexpr int32_t MAPGOVERNOR_DEPTH = 1203;
constexpr const char* MAPGOVERNOR_EMPTY_MINI_PICTURE = "images\\wrld\\dlgPalace_icon_noGovernorPortraitMini.bmp";
constexpr int32_t MAPGOVERNOR_EMPTY_MINI_SET = 203107;
constexpr const char* MAPGOVERNOR_CITY_FLAG = "images\\wrld\\dlgPalace_icon_CityNationFlagGeneric.bmp";
constexpr int32_t MAPGOVERNOR_CITY_FLAG_SET_BASE = 201050;
constexpr int32_t MAPGOVERNOR_CITY_FLAG_DEPTH = 1200;
// Below the governor's portrait on the map until it follows the pointer, then above everything.
constexpr int32_t MAPGOVERNOR_MINI_DEPTH = 1240;
constexpr int32_t MAPGOVERNOR_MINI_FOLLOWING_DEPTH = 0x7fff;
constexpr int32_t MAPGOVERNOR_MINI_GAP = 2;
constexpr const char* MAPGOVERNOR_ARRIVING_PICTURE = "images\\wrld\\dlgPalace_icon_arrivingPerson.bmp";
constexpr int32_t MAPGOVERNOR_ARRIVING_SET = 203108;
constexpr int32_t MAPGOVERNOR_RULER_DEPTH = 1201;
constexpr float MAPGOVERNOR_RULER_AWAY_ALPHA = 0.4f;
} // namespace

int32_t CDDDlgPalace::GetCityViewMode()
{
    return HasTreatyMode() ? 2 : 1;
}

CPerson* CDDDlgPalace::GetMapGovernor(const CCastle& castle) const
{
    const CCampaignData* pCampaign = GetCampaign();
    if (!pCampaign)
        return nullptr;
    const CNation* pNation = pCampaign->FindNation(castle.GetNationID());
    CPerson* pRuler = pNation ? pNation->GetRulerNoCheck() : nullptr;
    if (castle.IsCapital())
        return pRuler;
    return castle.GetGovernor();
}

CDDImageSet* CDDDlgPalace::GetMapGovernorImageSet(CPerson* pPerson)
{
    if (pPerson)
        if (CDDImageSet* pSet = GetTinyPortraitImageSet(*pPerson))
            return pSet;
    CDDImageSet* pSet = GetImageSet(MAPGOVERNOR_EMPTY_SET);
    return pSet ? pSet : NewImageSet(GAME_GetEditionPath(MAPGOVERNOR_EMPTY_PICTURE), MAPGOVERNOR_EMPTY_SET, 1, 1, true);
}

void CDDDlgPalace::NewMapGovernorPortrait(const CCastle& castle, const CPoint2i& at)
{
    CPerson* pPerson = GetMapGovernor(castle);
    CDDSprite* pPortrait = NewSprite2(GetMapGovernorImageSet(pPerson), MAP_GOVERNOR_PORTRAIT_BASE + castle.m_nCastleID,
                                      at.x, at.y, MAPGOVERNOR_DEPTH);
    if (!pPortrait)
        return;
    pPortrait->m_nUserData1 = pPerson ? pPerson->GetID() : -1;
    pPortrait->SetVisible(false);
    if (const CTextBlock* pTip = DLG_GetTextTemplate("LOCALTEXT_STD_TOOLTIP_TINY_PORTRAIT"))
        NewToolTip(pPortrait, pTip, 28, 744);
}

void CDDDlgPalace::ShowMapGovernorPortraits(bool bShow)
{
    const CCampaignData* pCampaign = GetCampaign();
    if (!pCampaign)
        return;
    const bool bCityView = bShow && m_nMapViewMode == GetCityViewMode();
    for (const CCastle* pCastle : pCampaign->GetCastleList())
    {
        CDDSprite* pPortrait = GetSprite(MAP_GOVERNOR_PORTRAIT_BASE + pCastle->m_nCastleID);
        if (!pPortrait)
            continue;
        if (bCityView)
        {
            // The person in charge may have changed since the map was laid out.
            CPerson* pPerson = GetMapGovernor(*pCastle);
            if (CDDImageSet* pSet = GetMapGovernorImageSet(pPerson))
            {
                pPortrait->m_pImageSet = pSet;
                pPortrait->m_nWidth = pSet->GetCellWidth();
                pPortrait->m_nHeight = pSet->GetCellHeight();
            }
            pPortrait->m_nUserData1 = pPerson ? pPerson->GetID() : -1;
        }
        pPortrait->SetVisible(bCityView);
    }
}

void CDDDlgPalace::NewMapCityFlag(const CCastle& castle, const CPoint2i& at)
{
    const int32_t n = castle.GetNationID();
    CDDImageSet* pSet = GetImageSet(MAPGOVERNOR_CITY_FLAG_SET_BASE + n);
    if (!pSet)
    {
        pSet = NewImageSet(GAME_GetEditionPath(MAPGOVERNOR_CITY_FLAG), MAPGOVERNOR_CITY_FLAG_SET_BASE + n, 1, 1, true);
        if (pSet && m_pModeWrld)
            m_pModeWrld->RecolorImageSet(pSet, m_pModeWrld->GetNationColorIndex(n));
    }
    if (CDDSprite* pFlag =
            NewSprite2(pSet, MAP_CITY_FLAG_BASE + castle.m_nCastleID, at.x, at.y, MAPGOVERNOR_CITY_FLAG_DEPTH))
        pFlag->SetVisible(false);
}

void CDDDlgPalace::NewMapGovernorMiniPortrait(const CCastle& castle, const CPoint2i& at)
{
    CPerson* pPerson = GetMapGovernor(castle);
    CDDImageSet* pSet = pPerson ? GetMiniPortraitImageSet(*pPerson) : nullptr;
    if (!pSet)
        pSet = GetImageSet(MAPGOVERNOR_EMPTY_MINI_SET);
    if (!pSet)
        pSet = NewImageSet(GAME_GetEditionPath(MAPGOVERNOR_EMPTY_MINI_PICTURE), MAPGOVERNOR_EMPTY_MINI_SET, 1, 1, true);
    const int32_t nID = MAP_GOVERNOR_MINI_BASE + castle.m_nCastleID;
    CDDSprite* pMini = NewSprite2(pSet, nID, at.x, at.y, MAPGOVERNOR_MINI_DEPTH);
    if (!pMini)
        return;
    pMini->m_nUserData1 = pPerson ? pPerson->GetID() : -1;
    if (pPerson)
        DecorateMiniPortrait(pMini, nID - MINI_PORTRAIT_BASE, pPerson);
    pMini->SetVisible(false);
}

void CDDDlgPalace::ShowMapGovernorMiniPortraits(bool bShow)
{
    const CCampaignData* pCampaign = GetCampaign();
    if (!pCampaign || !HasTreatyMode())
        return;
    for (const CCastle* pCastle : pCampaign->GetCastleList())
    {
        const int32_t nID = MAP_GOVERNOR_MINI_BASE + pCastle->m_nCastleID;
        CDDSprite* pMini = GetSprite(nID);
        if (!pMini)
            continue;
        const bool bShown = bShow && pCastle->m_nCastleID == m_nHighlightedCastleID;
        if (bShown)
        {
            // The person in charge may have changed since the map was laid out.
            CPerson* pPerson = GetMapGovernor(*pCastle);
            CDDImageSet* pSet = pPerson ? GetMiniPortraitImageSet(*pPerson) : nullptr;
            if (!pSet)
                pSet = GetImageSet(MAPGOVERNOR_EMPTY_MINI_SET);
            if (pSet)
            {
                pMini->m_pImageSet = pSet;
                pMini->m_nWidth = pSet->GetCellWidth();
                pMini->m_nHeight = pSet->GetCellHeight();
            }
            pMini->m_nUserData1 = pPerson ? pPerson->GetID() : -1;
            pMini->SetDepth(MAPGOVERNOR_MINI_FOLLOWING_DEPTH);
            pMini->SetPosition(m_ptMouse.x - pMini->m_nWidth - MAPGOVERNOR_MINI_GAP,
                               m_ptMouse.y - pMini->m_nHeight + MAPGOVERNOR_MINI_GAP, false);
            if (pPerson)
                DecorateMiniPortrait(pMini, nID - MINI_PORTRAIT_BASE, pPerson);
        }
        pMini->SetVisible(bShown);
        // An empty frame carries no marks.
        if (bShown && pMini->m_nUserData1 == -1)
            for (CDDSprite* pChild : pMini->m_Children)
                pChild->SetVisible(false);
    }
}

void CDDDlgPalace::NewRulerMiniPortraits()
{
    const CCampaignData* pCampaign = GetCampaign();
    if (!pCampaign)
        return;
    for (const CNation* pNation : pCampaign->GetNationList())
    {
        const int32_t n = pNation->GetID();
        CPerson* pRuler = pCampaign->FindPerson(pNation->GetRulerID(false));
        if (n < 0 || n >= OBJECT_RANGE || !pRuler)
            continue;
        CDDSprite* pMini =
            NewSprite2(GetMiniPortraitImageSet(*pRuler), RULER_MINI_PORTRAIT_BASE + n, 0, 0, MAPGOVERNOR_RULER_DEPTH);
        if (!pMini)
            continue;
        pMini->m_nUserData1 = pRuler->GetID();
        DecorateMiniPortrait(pMini, RULER_MINI_PORTRAIT_BASE + n - MINI_PORTRAIT_BASE, pRuler);
        // A ruler who is not at home to rule is drawn faint; one on his way carries the mark.
        if (!pRuler->IsAliveAdult() || pRuler->m_nAwayState != 0)
        {
            pMini->SetTranslucent(true, false);
            pMini->SetAlpha(MAPGOVERNOR_RULER_AWAY_ALPHA);
        }
        if (pRuler->m_nAwayState > 0)
        {
            CDDImageSet* pSet = GetImageSet(MAPGOVERNOR_ARRIVING_SET);
            if (!pSet)
                pSet = NewImageSet(GAME_GetEditionPath(MAPGOVERNOR_ARRIVING_PICTURE), MAPGOVERNOR_ARRIVING_SET, 1, 1,
                                   true);
            if (CDDSprite* pMark = NewSprite2(pSet, RULER_ARRIVAL_MARK_BASE + n, pMini->m_nX, pMini->m_nY,
                                              MAPGOVERNOR_RULER_DEPTH + 1))
                pMark->SetVisible(false);
        }
        pMini->SetVisible(false);
    }
}
