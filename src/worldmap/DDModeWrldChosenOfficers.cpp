// The officers the player has chosen for an army, as a row of small portraits on the army panel,
// fourteen to a page: the one being equipped stands out, the others are dimmed, and a press on a
// portrait equips that officer. An army opened for change shows after them, faint, the persons of
// its castle already on their way to it. The row's pages turn with two arrows once more than
// fourteen stand in it; the names and troops are written beside the row.
#include "worldmap/DDModeWrld.h"

#include "campaign/CampaignData.h"
#include "campaign/WorldArmy.h"
#include "castles/Castle.h"
#include "persons/Person.h"
#include "persons/PersonList.h"
#include "shell/EditionPaths.h"
#include "ui/DDScrollScene.h"
#include "ui/DDSprite.h"
#include "ui/ImageSet.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{
// The same arrows as the army info panel's officer row.
constexpr const char* CHOSEN_ARROW_LEFT_PATH = "images\\wrld\\wrld_btn_ArmyMenu_prev.bmp";
constexpr const char* CHOSEN_ARROW_RIGHT_PATH = "images\\wrld\\wrld_btn_ArmyMenu_next.bmp";
constexpr int32_t CHOSEN_ARROW_LEFT_SET = 203228;
constexpr int32_t CHOSEN_ARROW_RIGHT_SET = 203227;
constexpr int32_t CHOSEN_ROW_X = 110;
constexpr int32_t CHOSEN_ROW_Y = 292;
constexpr int32_t CHOSEN_STEP = 26;
constexpr float CHOSEN_DIM_ALPHA = 0.55f;
constexpr float CHOSEN_ON_THE_WAY_ALPHA = 0.5f;
} // namespace

void CDDModeWrld::BuildChosenOfficerArrows(CDDSprite* pFrame)
{
    CDDScrollScene* pScene = GetScrollScene();
    const int32_t x = CHOSEN_ROW_X + CHOSEN_PORTRAITS_SHOWN * CHOSEN_STEP;
    pScene->NewOverlayImageSetSlaveSprite(pFrame, GAME_GetEditionPath(CHOSEN_ARROW_LEFT_PATH), CHOSEN_ARROW_LEFT_SET,
                                          CHOSEN_PAGE_PREVIOUS_BUTTON, 1, 3, x, CHOSEN_ROW_Y, 2, true);
    pScene->NewOverlayImageSetSlaveSprite(pFrame, GAME_GetEditionPath(CHOSEN_ARROW_RIGHT_PATH), CHOSEN_ARROW_RIGHT_SET,
                                          CHOSEN_PAGE_NEXT_BUTTON, 1, 3, x + 22, CHOSEN_ROW_Y, 2, true);
}

std::vector<CDDModeWrld::SChosenPortrait> CDDModeWrld::GetChosenOfficerRow() const
{
    std::vector<SChosenPortrait> row;
    if (!m_pCampaignData)
        return row;
    for (const SArmyOfficerOrder& officer : m_ChosenOfficers)
        if (CPerson* pPerson = m_pCampaignData->FindPerson(officer.nPersonID))
            row.push_back({pPerson, false});
    const CWorldArmy* pArmy = m_pCampaignData->FindWorldArmy(m_nEditedArmyID);
    const CCastle* pHome = pArmy ? pArmy->GetBaseCastle() : nullptr;
    if (!pHome)
        return row;
    CPersonList persons;
    pHome->CollectPersons(persons, false, true, -1, true, false, true);
    for (CPerson* pPerson : persons)
        if (pPerson && pPerson->m_nWorldArmyID == pArmy->GetID() && !pArmy->m_Officers.FindByID(pPerson->GetID()) &&
            std::none_of(m_ChosenOfficers.begin(), m_ChosenOfficers.end(),
                         [pPerson](const SArmyOfficerOrder& officer) { return officer.nPersonID == pPerson->GetID(); }))
            row.push_back({pPerson, true});
    return row;
}

int32_t CDDModeWrld::GetChosenOfficerPageCount() const
{
    const int32_t nCount = static_cast<int32_t>(GetChosenOfficerRow().size());
    return std::max(1, (nCount + CHOSEN_PORTRAITS_SHOWN - 1) / CHOSEN_PORTRAITS_SHOWN);
}

void CDDModeWrld::TurnChosenOfficerPage(int32_t nStep)
{
    m_nMarshalPage = std::clamp(m_nMarshalPage + nStep, 0, GetChosenOfficerPageCount() - 1);
    UpdateArmyPanelPortraits(true);
}

void CDDModeWrld::UpdateArmyPanelPortraits(bool bShow)
{
    CDDScrollScene* pScene = GetScrollScene();
    CDDSprite* pFrame = pScene ? pScene->GetSprite(ARMY_PANEL_FRAME_SPRITE) : nullptr;
    if (!pFrame || !m_pCampaignData)
        return;
    // Those put aside leave the row: every portrait of the row goes first.
    for (const CPerson* pPerson : m_pCampaignData->GetPersonList())
        if (CDDSprite* pPortrait =
                pPerson ? pScene->GetSprite(CHOSEN_OFFICER_PORTRAIT_BASE + pPerson->GetID()) : nullptr)
            pPortrait->SetVisible(false);
    const std::vector<SChosenPortrait> row = GetChosenOfficerRow();
    const int32_t nPages =
        std::max(1, (static_cast<int32_t>(row.size()) + CHOSEN_PORTRAITS_SHOWN - 1) / CHOSEN_PORTRAITS_SHOWN);
    m_nMarshalPage = std::clamp(m_nMarshalPage, 0, nPages - 1);
    for (size_t i = 0; i < row.size(); ++i)
    {
        CPerson* pPerson = row[i].pPerson;
        CDDImageSet* pSet = GetTinyPortraitImageSet(*pPerson);
        if (!pSet)
            continue;
        const int32_t nID = CHOSEN_OFFICER_PORTRAIT_BASE + pPerson->GetID();
        CDDSprite* pPortrait = pScene->GetSprite(nID);
        const int32_t nSlot = static_cast<int32_t>(i) % CHOSEN_PORTRAITS_SHOWN;
        if (!pPortrait)
            pPortrait = pScene->NewOverlaySlaveSprite1(pFrame, pSet->GetID(), nID, CHOSEN_ROW_X + nSlot * CHOSEN_STEP,
                                                       CHOSEN_ROW_Y, 3);
        if (!pPortrait)
            continue;
        pPortrait->MoveTo(CPoint2i(pFrame->m_nX + CHOSEN_ROW_X + nSlot * CHOSEN_STEP, pFrame->m_nY + CHOSEN_ROW_Y),
                          false);
        pPortrait->SetVisible(bShow && static_cast<int32_t>(i) / CHOSEN_PORTRAITS_SHOWN == m_nMarshalPage);
        // The officer being equipped stands out of the row; those on their way are fainter still.
        const bool bEdited = !row[i].bOnTheWay && pPerson->GetID() == m_nEditedOfficerID;
        pPortrait->SetTranslucent(!bEdited, false);
        pPortrait->SetAlpha(bEdited ? 1.0f : row[i].bOnTheWay ? CHOSEN_ON_THE_WAY_ALPHA : CHOSEN_DIM_ALPHA);
    }
    const bool bPaged = bShow && nPages > 1;
    if (CDDSprite* pPrevious = pScene->GetSprite(CHOSEN_PAGE_PREVIOUS_BUTTON))
        pPrevious->SetVisible(bPaged && m_nMarshalPage > 0);
    if (CDDSprite* pNext = pScene->GetSprite(CHOSEN_PAGE_NEXT_BUTTON))
        pNext->SetVisible(bPaged && m_nMarshalPage < nPages - 1);
}

int32_t CDDModeWrld::GetChosenOfficerAtPortrait(int32_t nSpriteID) const
{
    const int32_t nPersonID = nSpriteID - CHOSEN_OFFICER_PORTRAIT_BASE;
    const bool bChosen = nPersonID >= 0 && nPersonID < PORTRAIT_FAMILY_SIZE &&
                         std::any_of(m_ChosenOfficers.begin(), m_ChosenOfficers.end(),
                                     [&](const SArmyOfficerOrder& officer) { return officer.nPersonID == nPersonID; });
    return bChosen ? nPersonID : -1;
}
