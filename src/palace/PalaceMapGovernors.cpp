// The governors on the palace map: in the city view each castle shows, in place of its flag, the
// tiny portrait of the person in charge of it (the ruler at the capital, the governor elsewhere, an
// empty frame for a castle nobody governs). A portrait carries its person's id, so that a hover, a
// drop or a right click on it finds the castle and the person.
#include "palace/DDDlgPalace.h"

#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "dialogs/DialogHelpers.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "shell/EditionPaths.h"

namespace
{
constexpr const char* MAPGOVERNOR_EMPTY_PICTURE = "images\\wrld\\dlgPalace_icon_noGovernorPortraitTiny.bmp";
constexpr int32_t MAPGOVERNOR_EMPTY_SET = 203106;
// Over the flags and the army icons of the map.
constexpr int32_t MAPGOVERNOR_DEPTH = 1203;
constexpr int32_t MAPGOVERNOR_CITY_VIEW = 1;
} // namespace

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
    const bool bCityView = bShow && m_nMapViewMode == MAPGOVERNOR_CITY_VIEW;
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
