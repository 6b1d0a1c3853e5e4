// The officers the player has chosen for an army, as a row of small portraits on the army panel,
// twelve to a page: the one being equipped stands out, the others are dimmed, and a press on a
// portrait equips that officer. The row's pages turn with two arrows once more than twelve are
// chosen; the names and troops are written beside the row.
#include "worldmap/DDModeWrld.h"

#include "campaign/CampaignData.h"
#include "persons/Person.h"
#include "shell/EditionPaths.h"
#include "ui/DDScrollScene.h"
#include "ui/DDSprite.h"
#include "ui/ImageSet.h"

#include <algorithm>
#include <string>

namespace
{
constexpr const char* CHOSEN_ARROW_LEFT_PATH = "images\\wrld\\wrld_btn_ArmyListUp.bmp";
constexpr const char* CHOSEN_ARROW_RIGHT_PATH = "images\\wrld\\wrld_btn_ArmyListDown.bmp";
constexpr int32_t CHOSEN_ARROW_LEFT_SET = 203311;
constexpr int32_t CHOSEN_ARROW_RIGHT_SET = 203312;
constexpr int32_t CHOSEN_ROW_X = 110;
constexpr int32_t CHOSEN_ROW_Y = 292;
constexpr int32_t CHOSEN_STEP = 26;
constexpr float CHOSEN_DIM_ALPHA = 0.55f;
} // namespace

void CDDModeWrld::BuildChosenOfficerArrows(CDDSprite* pFrame)
{
    CDDScrollScene* pScene = GetScrollScene();
    const int32_t x = CHOSEN_ROW_X + OFFICER_SLOTS_SHOWN * CHOSEN_STEP;
    pScene->NewOverlayImageSetSlaveSprite(pFrame, GAME_GetEditionPath(CHOSEN_ARROW_LEFT_PATH), CHOSEN_ARROW_LEFT_SET,
                                          CHOSEN_PAGE_PREVIOUS_BUTTON, 1, 3, x, CHOSEN_ROW_Y + 4, 2, true);
    pScene->NewOverlayImageSetSlaveSprite(pFrame, GAME_GetEditionPath(CHOSEN_ARROW_RIGHT_PATH), CHOSEN_ARROW_RIGHT_SET,
                                          CHOSEN_PAGE_NEXT_BUTTON, 1, 3, x + 26, CHOSEN_ROW_Y + 4, 2, true);
}

int32_t CDDModeWrld::GetChosenOfficerPageCount() const
{
    const int32_t nCount = static_cast<int32_t>(m_ChosenOfficers.size());
    return std::max(1, (nCount + OFFICER_SLOTS_SHOWN - 1) / OFFICER_SLOTS_SHOWN);
}

void CDDModeWrld::TurnChosenOfficerPage(int32_t nStep)
{
    m_nMarshalPage = std::clamp(m_nMarshalPage + nStep, 0, GetChosenOfficerPageCount() - 1);
    ShowChosenOfficerPortraits(true);
}

void CDDModeWrld::ShowChosenOfficerPortraits(bool bShow)
{
    CDDScrollScene* pScene = GetScrollScene();
    CDDSprite* pFrame = pScene ? pScene->GetSprite(ARMY_PANEL_FRAME_SPRITE) : nullptr;
    if (!pFrame)
        return;
    // Those put aside leave the row: every portrait of the castle's persons goes first.
    for (const CPerson* pPerson : m_PersonList)
        if (CDDSprite* pPortrait =
                pPerson ? pScene->GetSprite(CHOSEN_OFFICER_PORTRAIT_BASE + pPerson->GetID()) : nullptr)
            pPortrait->SetVisible(false);
    m_nMarshalPage = std::clamp(m_nMarshalPage, 0, GetChosenOfficerPageCount() - 1);
    for (size_t i = 0; i < m_ChosenOfficers.size(); ++i)
    {
        CPerson* pPerson = m_pCampaignData ? m_pCampaignData->FindPerson(m_ChosenOfficers[i].nPersonID) : nullptr;
        CDDImageSet* pSet = pPerson ? GetTinyPortraitImageSet(*pPerson) : nullptr;
        if (!pSet)
            continue;
        const int32_t nID = CHOSEN_OFFICER_PORTRAIT_BASE + pPerson->GetID();
        CDDSprite* pPortrait = pScene->GetSprite(nID);
        const int32_t nSlot = static_cast<int32_t>(i) % OFFICER_SLOTS_SHOWN;
        if (!pPortrait)
            pPortrait = pScene->NewOverlaySlaveSprite1(pFrame, pSet->GetID(), nID, CHOSEN_ROW_X + nSlot * CHOSEN_STEP,
                                                       CHOSEN_ROW_Y, 3);
        if (!pPortrait)
            continue;
        pPortrait->MoveTo(CPoint2i(pFrame->m_nX + CHOSEN_ROW_X + nSlot * CHOSEN_STEP, pFrame->m_nY + CHOSEN_ROW_Y),
                          false);
        pPortrait->SetVisible(bShow && static_cast<int32_t>(i) / OFFICER_SLOTS_SHOWN == m_nMarshalPage);
        // The officer being equipped stands out of the row.
        const bool bEdited = pPerson->GetID() == m_nEditedOfficerID;
        pPortrait->SetTranslucent(!bEdited, false);
        pPortrait->SetAlpha(bEdited ? 1.0f : CHOSEN_DIM_ALPHA);
    }
    const bool bPaged = bShow && GetChosenOfficerPageCount() > 1;
    if (CDDSprite* pPrevious = pScene->GetSprite(CHOSEN_PAGE_PREVIOUS_BUTTON))
        pPrevious->SetVisible(bPaged && m_nMarshalPage > 0);
    if (CDDSprite* pNext = pScene->GetSprite(CHOSEN_PAGE_NEXT_BUTTON))
        pNext->SetVisible(bPaged && m_nMarshalPage < GetChosenOfficerPageCount() - 1);
}

int32_t CDDModeWrld::GetChosenOfficerAtPortrait(int32_t nSpriteID) const
{
    const int32_t nPersonID = nSpriteID - CHOSEN_OFFICER_PORTRAIT_BASE;
    const bool bChosen = nPersonID >= 0 && nPersonID < PORTRAIT_FAMILY_SIZE &&
                         std::any_of(m_ChosenOfficers.begin(), m_ChosenOfficers.end(),
                                     [&](const SArmyOfficerOrder& officer) { return officer.nPersonID == nPersonID; });
    return bChosen ? nPersonID : -1;
}
