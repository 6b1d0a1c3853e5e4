// The messenger's missions from the diplomacy tab: once a foreign nation is chosen, its castles are
// listed as rows; a castle chosen, the buttons offer what the player's relation allows (an ally's
// castle only hears a rumour; spying, damage, rumour and corruption elsewhere, corruption only where
// there is a governor or a ruler to corrupt and the messenger knows how). OK asks first; on Yes the
// mission is the campaign's job, refused before it is made where it would be pointless, run at once
// by the job's own rules, and its result shown.
#include "palace/DDDlgPalace.h"

#include "campaign/CampaignData.h"
#include "campaign/MessengerMission.h"
#include "castles/Castle.h"
#include "castles/CastleList.h"
#include "dialogs/DDDlgConfirm.h"
#include "dialogs/DialogHelpers.h"
#include "nations/Job.h"
#include "nations/Nation.h"
#include "palace/PalaceText.h"
#include "persons/Person.h"
#include "shell/EditionPaths.h"
#include "shell/FileCatalogue.h"
#include "worldmap/DDModeWrld.h"

#include <algorithm>

namespace
{
constexpr const char* MISSION_ROW_PICTURE = "Images\\wrld\\wrld_btn_selection_button.BMP";
constexpr int32_t MISSION_ROW_SET = 256259;
const CPoint2i MISSION_ROWS_AT(628, 440);
constexpr int32_t MISSION_ROW_COLUMN_WIDTH = 185;
constexpr int32_t MISSION_ROWS_PER_COLUMN = 3;
constexpr int32_t MISSION_ROWS_SHOWN = 2 * MISSION_ROWS_PER_COLUMN;
const CPoint2i MISSION_ROW_LABEL_AT(30, 5);
constexpr int32_t MISSION_ROW_DEPTH = 5;
constexpr int32_t MISSION_CHOSEN = 2;
constexpr int32_t MISSION_ABILITY_CORRUPTION = 0x800;
const CPoint2i MISSION_QUESTION_AT(213, 171);
const CPoint2i MISSION_QUESTION_TEXT_AT(65, 27);
const CPoint2i MISSION_YES_AT(333, 298);
const CPoint2i MISSION_NO_AT(433, 298);

constexpr const char* MISSION_CASTLE_TAGS[] = {"LOCALTEXT_PALACE_MESSENGER_SPY", "LOCALTEXT_PALACE_MESSENGER_DAMAGE",
                                               "LOCALTEXT_PALACE_MESSENGER_RUMOUR",
                                               "LOCALTEXT_PALACE_MESSENGER_CORRUPTION"};

// Each mission: its question, its job, and what the messenger reports of success and failure.
struct SMessengerMission
{
    int32_t nConfirmID;
    DWORD dwMission;
    const char* pQuestionTag;
    const char* pSuccessTag;
    const char* pFailureTag;
};
constexpr SMessengerMission MESSENGER_MISSIONS[] = {
    {CDDDlgPalace::CONFIRM_SPY, NINJA_ACTION_CASTLE_SPY,
     "LOCALTEXT_Cirn_PALACE_DIPLOMACYMODE_MESSENGER_CONFIRM_CASTLE_ACTION_SPY_MAIN_MSG",
     "LOCALTEXT_Cirn_PALACE_DIPLOMACYMODE_MESSENGER_RESULT_CASTLE_ACTION_SPY_SUCC_MESSENGER_SPEECH",
     "LOCALTEXT_Cirn_PALACE_DIPLOMACYMODE_MESSENGER_RESULT_CASTLE_ACTION_SPY_FAIL_MESSENGER_SPEECH"},
    {CDDDlgPalace::CONFIRM_DAMAGE, NINJA_ACTION_CASTLE_DAMAGE,
     "LOCALTEXT_Cirn_PALACE_DIPLOMACYMODE_MESSENGER_CONFIRM_CASTLE_ACTION_DAMAGE_MAIN_MSG",
     "LOCALTEXT_Cirn_PALACE_DIPLOMACYMODE_MESSENGER_RESULT_CASTLE_ACTION_DAMAGE_SUCC_MESSENGER_SPEECH",
     "LOCALTEXT_Cirn_PALACE_DIPLOMACYMODE_MESSENGER_RESULT_CASTLE_ACTION_DAMAGE_FAIL_MESSENGER_SPEECH"},
    {CDDDlgPalace::CONFIRM_RUMOUR, NINJA_ACTION_CASTLE_RUMOUR,
     "LOCALTEXT_Cirn_PALACE_DIPLOMACYMODE_MESSENGER_CONFIRM_CASTLE_ACTION_RUMOUR_MAIN_MSG",
     "LOCALTEXT_Cirn_PALACE_DIPLOMACYMODE_MESSENGER_RESULT_CASTLE_ACTION_RUMOUR_SUCC_MESSENGER_SPEECH",
     "LOCALTEXT_Cirn_PALACE_DIPLOMACYMODE_MESSENGER_RESULT_CASTLE_ACTION_RUMOUR_FAIL_MESSENGER_SPEECH"},
    {CDDDlgPalace::CONFIRM_CORRUPTION_RULER, NINJA_ACTION_CASTLE_CORRUPTION,
     "LOCALTEXT_PALACE_DIPLOMACYMODE_CONFIRM_CORRUPTION_RULER",
     "LOCALTEXT_Cirn_PALACE_DIPLOMACYMODE_MESSENGER_RESULT_CASTLE_ACTION_CORRUPTION_SUCC_MESSENGER_SPEECH",
     "LOCALTEXT_Cirn_PALACE_DIPLOMACYMODE_MESSENGER_RESULT_CASTLE_ACTION_CORRUPTION_FAIL_MESSENGER_SPEECH"},
    {CDDDlgPalace::CONFIRM_CORRUPTION_GOVERNOR, NINJA_ACTION_CASTLE_CORRUPTION,
     "LOCALTEXT_PALACE_DIPLOMACYMODE_CONFIRM_CORRUPTION_GOVERNOR",
     "LOCALTEXT_Cirn_PALACE_DIPLOMACYMODE_MESSENGER_RESULT_CASTLE_ACTION_CORRUPTION_SUCC_MESSENGER_SPEECH",
     "LOCALTEXT_Cirn_PALACE_DIPLOMACYMODE_MESSENGER_RESULT_CASTLE_ACTION_CORRUPTION_FAIL_MESSENGER_SPEECH"},
};

const SMessengerMission* MissionFind(int32_t nConfirmID)
{
    for (const SMessengerMission& mission : MESSENGER_MISSIONS)
        if (mission.nConfirmID == nConfirmID)
            return &mission;
    return nullptr;
}

const SMessengerMission* MissionOf(DWORD dwMission)
{
    for (const SMessengerMission& mission : MESSENGER_MISSIONS)
        if (mission.dwMission == dwMission)
            return &mission;
    return nullptr;
}
} // namespace

int32_t CDDDlgPalace::GetActionCount(int32_t nGroup)
{
    if (nGroup == GROUP_CASTLE_ALLY)
        return 1;
    return nGroup >= 0 && nGroup < ACTION_GROUPS ? 4 : 0;
}

const char* CDDDlgPalace::GetCastleActionTag(int32_t nGroup, int32_t nIndex)
{
    if (nGroup == GROUP_CASTLE_ALLY)
        return nIndex == 0 ? MISSION_CASTLE_TAGS[ACTION_RUMOUR] : nullptr;
    return nIndex >= 0 && nIndex < 4 ? MISSION_CASTLE_TAGS[nIndex] : nullptr;
}

bool CDDDlgPalace::IsActionOffered(int32_t nGroup, int32_t nIndex, const CCastle* pCastle) const
{
    if (nGroup == GROUP_CASTLE_ALLY || nIndex != ACTION_CORRUPTION || nGroup < GROUP_CASTLE_ENEMY)
        return true;
    const CPerson* pMessenger = GetMessenger();
    return pCastle && pMessenger && (pCastle->GetGovernor() || pCastle->IsCapital()) &&
           (pMessenger->GetAbilityFlags() & MISSION_ABILITY_CORRUPTION) != 0;
}

CCastle* CDDDlgPalace::GetTargetCastle() const
{
    const CCampaignData* pCampaign = GetCampaign();
    const CNation* pNation = GetDiplomacyNation();
    CCastle* pCastle = pCampaign && m_nSelectedCastleSpriteID >= 0
                           ? pCampaign->FindCastle(m_nSelectedCastleSpriteID - CASTLE_ROW_BASE)
                           : nullptr;
    // Only a castle of the chosen nation is a target.
    return pCastle && pNation && pCastle->GetNationID() == pNation->GetID() ? pCastle : nullptr;
}

int32_t CDDDlgPalace::GetCastleActionGroup(const CCastle* pCastle) const
{
    const CCampaignData* pCampaign = GetCampaign();
    const CNation* pOwner = pCastle && pCampaign ? pCampaign->FindNation(pCastle->GetNationID()) : nullptr;
    if (!pOwner || !m_pPlayerNation || pOwner == m_pPlayerNation)
        return -1;
    if (m_pPlayerNation->HasMilitaryTreatyWith(pOwner))
        return GROUP_CASTLE_ALLY;
    if (!m_pPlayerNation->IsAtWarWithNation(pOwner))
        return GROUP_CASTLE_NEUTRAL;
    return GROUP_CASTLE_ENEMY;
}

void CDDDlgPalace::ShowTargetCastleRows(bool bShow)
{
    const CCampaignData* pCampaign = GetCampaign();
    const CNation* pNation = GetDiplomacyNation();
    if (!pCampaign)
        return;
    CDDImageSet* pSet = GetImageSet(MISSION_ROW_SET);
    int32_t k = 0;
    for (CCastle* pCastle : pCampaign->GetCastleList())
    {
        const int32_t c = pCastle->m_nCastleID;
        CDDSprite* pRow = GetSprite(CASTLE_ROW_BASE + c);
        const bool bListed = bShow && pNation && pCastle->GetNationID() == pNation->GetID();
        if (bListed && !pRow && pSet && c >= 0 && c < OBJECT_RANGE)
        {
            pRow = NewSprite2(pSet, CASTLE_ROW_BASE + c, 0, 0, MISSION_ROW_DEPTH);
            if (pRow)
                if (CTextBlock* pLabel =
                        DLG_CopyTextBlock(DLG_GetTextTemplate("LOCALTEXT_PALACE_MESSENGER_TARGET_NAME"), 0,
                                          MISSION_ROW_LABEL_AT, pRow->m_nDepth + 1))
                {
                    pLabel->SetText(CDDModeWrld::GetCastleDisplayName(*pCastle));
                    pRow->SetLabel(pLabel);
                }
        }
        if (!pRow)
            continue;
        // Six castles at a time, in two columns.
        const bool bShown = bListed && k < MISSION_ROWS_SHOWN;
        if (bShown)
            pRow->SetPosition(
                GetTopLeft().x + MISSION_ROWS_AT.x + (k / MISSION_ROWS_PER_COLUMN) * MISSION_ROW_COLUMN_WIDTH,
                GetTopLeft().y + MISSION_ROWS_AT.y + (k % MISSION_ROWS_PER_COLUMN) * pRow->m_nHeight, false);
        pRow->SetVisible(bShown);
        pRow->SetCellColumn(pRow->m_nID == m_nSelectedCastleSpriteID ? 1 : 0);
        k += bListed ? 1 : 0;
    }
}

void CDDDlgPalace::StartCastleMission(CPerson* pMessenger, CCastle* pCastle)
{
    const int32_t nGroup = GetCastleActionGroup(pCastle);
    if (!pMessenger || nGroup < 0 || m_nSelectedActionSpriteID < 0)
        return;
    const int32_t nIndex = m_nSelectedActionSpriteID - (ACTION_BUTTON_BASE + ACTION_GROUP_STEP * nGroup);
    if (nIndex < 0 || nIndex >= GetActionCount(nGroup) || !IsActionOffered(nGroup, nIndex, pCastle))
        return;
    const int32_t nAction = nGroup == GROUP_CASTLE_ALLY ? ACTION_RUMOUR : nIndex;
    // Corruption aims at the ruler of a capital or the governor elsewhere.
    const int32_t nConfirmID = nAction == ACTION_SPY      ? CONFIRM_SPY
                               : nAction == ACTION_DAMAGE ? CONFIRM_DAMAGE
                               : nAction == ACTION_RUMOUR ? CONFIRM_RUMOUR
                               : pCastle->IsCapital()     ? CONFIRM_CORRUPTION_RULER
                                                          : CONFIRM_CORRUPTION_GOVERNOR;
    const SMessengerMission* pMission = MissionFind(nConfirmID);
    if (!pMission)
        return;
    m_nParam1 = pCastle->m_nCastleID;
    m_nParam2 = pMessenger->GetID();
    auto* pQuestion =
        new CDDDlgConfirm(MISSION_QUESTION_AT, FILE_GetFileName(FILEID_DIALOG_BACKGROUND_DEFAULT),
                          FILE_GetFileName(FILEID_BUTTON_OK_SMALL), FILE_GetFileName(FILEID_BUTTON_CANCEL_SMALL),
                          MISSION_QUESTION_TEXT_AT, MISSION_YES_AT, MISSION_NO_AT, pMission->pQuestionTag, false,
                          CONFIRM_FLAGS_YES_NO, true);
    pQuestion->m_nTextID = nConfirmID;
    SetSubDialog(pQuestion);
}

bool CDDDlgPalace::IsMissionConfirmation(int32_t nID)
{
    return MissionFind(nID) != nullptr;
}

void CDDDlgPalace::CarryOutMessengerMission(int32_t nConfirmID)
{
    CCampaignData* pCampaign = GetCampaign();
    const SMessengerMission* pMission = MissionFind(nConfirmID);
    CPerson* pMessenger = pCampaign ? pCampaign->FindPerson(m_nParam2) : nullptr;
    if (!pMission || !pMessenger)
        return;
    EMessengerMissionRefusal eRefusal = EMessengerMissionRefusal::None;
    const CJob* pJob = CMessengerMission(*pCampaign).Send(pMessenger, pMission->dwMission, m_nParam1, &eRefusal);
    if (eRefusal == EMessengerMissionRefusal::AlreadySpiedOn)
        ShowResultPicture({"LOCALTEXT_PALACE_MESSENGER_ALREADY_SPYING"});
    else if (eRefusal == EMessengerMissionRefusal::AlreadyDelayed)
        ShowResultPicture({"LOCALTEXT_PALACE_MESSENGER_ALREADY_DELAYED"});
    ShowMessengerResult(pMessenger, pJob);
}

void CDDDlgPalace::ShowMessengerResult(const CPerson* pMessenger, const CJob* pJob)
{
    const SMessengerMission* pMission = pJob ? MissionOf(pJob->m_dwMissionType) : nullptr;
    // A messenger who did not come back tells nothing.
    if (pMission && (!pMessenger || pMessenger->m_bAlive))
    {
        const bool bSuccess = (pJob->m_dwResultType & JOB_MISSION_SUCCEEDED) != 0;
        const bool bFailure = (pJob->m_dwResultType & (JOB_RESULTS_FAILURE | JOB_RESULTS_FAILURE_CAUGHT)) != 0;
        if (bSuccess || bFailure)
            ShowResultPicture({bSuccess ? pMission->pSuccessTag : pMission->pFailureTag});
    }
    EndMessengerErrand();
}
