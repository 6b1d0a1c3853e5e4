// The messenger's missions from the diplomacy tab: once a foreign nation is chosen, its castles are
// listed as rows; a castle chosen, the buttons offer what the player's relation allows (an ally's
// castle only hears a rumour; spying, damage, rumour and corruption elsewhere, corruption only where
// there is a governor or a ruler to corrupt and the messenger knows how). OK asks first; on Yes the
// mission is the campaign's job, refused before it is made where it would be pointless, run at once
// by the job's own rules, and its result shown.
#include "palace/DDDlgPalace.h"

#include "campaign/CampaignData.h"
#include "campaign/MessengerMission.h"
#include "campaign/WorldArmy.h"
#include "castles/Castle.h"
#include "castles/CastleList.h"
#include "dialogs/DDDlgConfirm.h"
#include "dialogs/DialogHelpers.h"
#include "events/DDDlgClickableImage.h"
#include "nations/Job.h"
#include "nations/Nation.h"
#include "palace/PalaceText.h"
#include "persons/Person.h"
#include "shell/EditionPaths.h"
#include "shell/FileCatalogue.h"
#include "worldmap/DDModeWrld.h"
#include "worldmap/WrldPortraitQuestionHook.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{
constexpr int32_t MISSION_ABILITY_CORRUPTION = 0x800;
const CPoint2i MISSION_QUESTION_AT(213, 171);
const CPoint2i MISSION_QUESTION_TEXT_AT(65, 27);
const CPoint2i MISSION_YES_AT(333, 298);
const CPoint2i MISSION_NO_AT(433, 298);
// The report: the job's lines on the left, the messenger's portrait and his speech on the right.
constexpr const char* MISSION_SPEECH_PICTURE = "images\\wrld\\dlgEventWithOptions_DialogRight.bmp";
const CPoint2i MISSION_SPEECH_PICTURE_AT(245, 60);
const CPoint2i MISSION_SPEAKER_AT(36, 65);
const CPoint2i MISSION_SPEECH_TEXT_AT(281, 70);
// The question: the messenger on the left, the person his errand aims at below his words.
// His words in a panel short enough to leave room for the person aimed at below it.
constexpr const char* MISSION_QUESTION_SPEECH_PICTURE = "images\\wrld\\dlgPalace_messenger_speech.BMP";
constexpr const char* MISSION_QUESTION_BACKGROUND = "Images\\wrld\\dlgEngageArmy_bkgnd.bmp";
const CPoint2i MISSION_AIMED_AT(504, 162);

constexpr const char* MISSION_CASTLE_TAGS[] = {"LOCALTEXT_PALACE_MESSENGER_SPY", "LOCALTEXT_PALACE_MESSENGER_DAMAGE",
                                               "LOCALTEXT_PALACE_MESSENGER_RUMOUR",
                                               "LOCALTEXT_PALACE_MESSENGER_CORRUPTION"};

// Each mission: its question, its job, and what the messenger reports of success and failure.
struct SMessengerMission
{
    int32_t nConfirmID;
    DWORD dwMission;
    const char* pQuestionTag;
    const char* pSpeechTag;
    const char* pSuccessTag;
    const char* pFailureTag;
};
constexpr SMessengerMission MESSENGER_MISSIONS[] = {
    {CDDDlgPalace::CONFIRM_SPY, NINJA_ACTION_CASTLE_SPY,
     "LOCALTEXT_Cirn_PALACE_DIPLOMACYMODE_MESSENGER_CONFIRM_CASTLE_ACTION_SPY_MAIN_MSG",
     "LOCALTEXT_Cirn_PALACE_DIPLOMACYMODE_MESSENGER_CONFIRM_CASTLE_ACTION_SPY_MESSENGER_SPEECH",
     "LOCALTEXT_Cirn_PALACE_DIPLOMACYMODE_MESSENGER_RESULT_CASTLE_ACTION_SPY_SUCC_MESSENGER_SPEECH",
     "LOCALTEXT_Cirn_PALACE_DIPLOMACYMODE_MESSENGER_RESULT_CASTLE_ACTION_SPY_FAIL_MESSENGER_SPEECH"},
    {CDDDlgPalace::CONFIRM_DAMAGE, NINJA_ACTION_CASTLE_DAMAGE,
     "LOCALTEXT_Cirn_PALACE_DIPLOMACYMODE_MESSENGER_CONFIRM_CASTLE_ACTION_DAMAGE_MAIN_MSG",
     "LOCALTEXT_Cirn_PALACE_DIPLOMACYMODE_MESSENGER_CONFIRM_CASTLE_ACTION_DAMAGE_MESSENGER_SPEECH",
     "LOCALTEXT_Cirn_PALACE_DIPLOMACYMODE_MESSENGER_RESULT_CASTLE_ACTION_DAMAGE_SUCC_MESSENGER_SPEECH",
     "LOCALTEXT_Cirn_PALACE_DIPLOMACYMODE_MESSENGER_RESULT_CASTLE_ACTION_DAMAGE_FAIL_MESSENGER_SPEECH"},
    {CDDDlgPalace::CONFIRM_RUMOUR, NINJA_ACTION_CASTLE_RUMOUR,
     "LOCALTEXT_Cirn_PALACE_DIPLOMACYMODE_MESSENGER_CONFIRM_CASTLE_ACTION_RUMOUR_MAIN_MSG",
     "LOCALTEXT_Cirn_PALACE_DIPLOMACYMODE_MESSENGER_CONFIRM_CASTLE_ACTION_RUMOUR_MESSENGER_SPEECH",
     "LOCALTEXT_Cirn_PALACE_DIPLOMACYMODE_MESSENGER_RESULT_CASTLE_ACTION_RUMOUR_SUCC_MESSENGER_SPEECH",
     "LOCALTEXT_Cirn_PALACE_DIPLOMACYMODE_MESSENGER_RESULT_CASTLE_ACTION_RUMOUR_FAIL_MESSENGER_SPEECH"},
    {CDDDlgPalace::CONFIRM_CORRUPTION_RULER, NINJA_ACTION_CASTLE_CORRUPTION,
     "LOCALTEXT_PALACE_DIPLOMACYMODE_CONFIRM_CORRUPTION_RULER",
     "LOCALTEXT_Cirn_PALACE_DIPLOMACYMODE_MESSENGER_CONFIRM_CASTLE_ACTION_CORRUPTION_MESSENGER_SPEECH",
     "LOCALTEXT_Cirn_PALACE_DIPLOMACYMODE_MESSENGER_RESULT_CASTLE_ACTION_CORRUPTION_SUCC_MESSENGER_SPEECH",
     "LOCALTEXT_Cirn_PALACE_DIPLOMACYMODE_MESSENGER_RESULT_CASTLE_ACTION_CORRUPTION_FAIL_MESSENGER_SPEECH"},
    {CDDDlgPalace::CONFIRM_CORRUPTION_GOVERNOR, NINJA_ACTION_CASTLE_CORRUPTION,
     "LOCALTEXT_PALACE_DIPLOMACYMODE_CONFIRM_CORRUPTION_GOVERNOR",
     "LOCALTEXT_Cirn_PALACE_DIPLOMACYMODE_MESSENGER_CONFIRM_CASTLE_ACTION_CORRUPTION_MESSENGER_SPEECH",
     "LOCALTEXT_Cirn_PALACE_DIPLOMACYMODE_MESSENGER_RESULT_CASTLE_ACTION_CORRUPTION_SUCC_MESSENGER_SPEECH",
     "LOCALTEXT_Cirn_PALACE_DIPLOMACYMODE_MESSENGER_RESULT_CASTLE_ACTION_CORRUPTION_FAIL_MESSENGER_SPEECH"},
    {CDDDlgPalace::CONFIRM_DELAY, NINJA_ACTION_ARMY_DELAY,
     "LOCALTEXT_Cirn_PALACE_DIPLOMACYMODE_MESSENGER_CONFIRM_ARMY_ACTION_DELAY_MAIN_MSG",
     "LOCALTEXT_Cirn_PALACE_DIPLOMACYMODE_MESSENGER_CONFIRM_ARMY_ACTION_DELAY_MESSENGER_SPEECH",
     "LOCALTEXT_Cirn_PALACE_DIPLOMACYMODE_MESSENGER_RESULT_ARMY_ACTION_DELAY_SUCC_MESSENGER_SPEECH",
     "LOCALTEXT_Cirn_PALACE_DIPLOMACYMODE_MESSENGER_RESULT_ARMY_ACTION_DELAY_FAIL_MESSENGER_SPEECH"},
    {CDDDlgPalace::CONFIRM_FALSE_NEWS, NINJA_ACTION_ARMY_FALSE_NEWS,
     "LOCALTEXT_Cirn_PALACE_DIPLOMACYMODE_MESSENGER_CONFIRM_ARMY_ACTION_FALSE_NEWS_MAIN_MSG",
     "LOCALTEXT_Cirn_PALACE_DIPLOMACYMODE_MESSENGER_CONFIRM_ARMY_ACTION_FALSE_NEWS_MESSENGER_SPEECH",
     "LOCALTEXT_Cirn_PALACE_DIPLOMACYMODE_MESSENGER_RESULT_ARMY_ACTION_FALSE_NEWS_SUCC_MESSENGER_SPEECH",
     "LOCALTEXT_Cirn_PALACE_DIPLOMACYMODE_MESSENGER_RESULT_ARMY_ACTION_FALSE_NEWS_FAIL_MESSENGER_SPEECH"},
    {CDDDlgPalace::CONFIRM_BURN_SUPPLIES, NINJA_ACTION_ARMY_BURN_SUPPLIES,
     "LOCALTEXT_Cirn_PALACE_DIPLOMACYMODE_MESSENGER_CONFIRM_ARMY_ACTION_BURN_SUPPLIES_MAIN_MSG",
     "LOCALTEXT_Cirn_PALACE_DIPLOMACYMODE_MESSENGER_CONFIRM_ARMY_ACTION_BURN_SUPPLIES_MESSENGER_SPEECH",
     "LOCALTEXT_Cirn_PALACE_DIPLOMACYMODE_MESSENGER_RESULT_ARMY_ACTION_BURN_SUPPLIES_SUCC_MESSENGER_SPEECH",
     "LOCALTEXT_Cirn_PALACE_DIPLOMACYMODE_MESSENGER_RESULT_ARMY_ACTION_BURN_SUPPLIES_FAIL_MESSENGER_SPEECH"},
};

constexpr const char* MISSION_ARMY_TAGS[] = {"LOCALTEXT_PALACE_MESSENGER_DELAY",
                                             "LOCALTEXT_PALACE_MESSENGER_FALSE_NEWS",
                                             "LOCALTEXT_PALACE_MESSENGER_BURN_SUPPLIES"};
constexpr int32_t MISSION_ARMY_ACTIONS = 3;

// The question of each army action by its button.
constexpr int32_t MISSION_ARMY_CONFIRMS[MISSION_ARMY_ACTIONS] = {
    CDDDlgPalace::CONFIRM_DELAY, CDDDlgPalace::CONFIRM_FALSE_NEWS, CDDDlgPalace::CONFIRM_BURN_SUPPLIES};

// The messenger asks with his portrait and his own words, and the person his errand aims at beside
// them; without the campaign dialogs the question is asked plainly.
CDDDlgConfirm* MissionNewQuestion(const SMessengerMission& mission, CCampaignData& campaign, CPerson& messenger,
                                  CPerson* pAimedAt)
{
    SPortraitQuestion question;
    question.eKind = SPortraitQuestion::EKind::Card;
    question.pPerson = &messenger;
    question.pMessageTag = mission.pQuestionTag;
    question.pBackground = MISSION_QUESTION_BACKGROUND;
    question.position = MISSION_QUESTION_AT;
    question.ptMessage = MISSION_QUESTION_TEXT_AT;
    question.ptYes = MISSION_YES_AT;
    question.ptNo = MISSION_NO_AT;
    question.pCardPicture = MISSION_QUESTION_SPEECH_PICTURE;
    question.pCardTag = mission.pSpeechTag;
    question.ptCard = MISSION_SPEECH_PICTURE_AT;
    question.pTarget = pAimedAt;
    question.ptTarget = MISSION_AIMED_AT;
    CDDDlgConfirm* pQuestion = nullptr;
    if (PortraitQuestionBuilder pBuilder = WRLD_GetPortraitQuestionBuilder())
        pQuestion = pBuilder(question, campaign);
    if (!pQuestion)
        pQuestion =
            new CDDDlgConfirm(MISSION_QUESTION_AT, FILE_GetFileName(FILEID_DIALOG_BACKGROUND_DEFAULT),
                              FILE_GetFileName(FILEID_BUTTON_OK_SMALL), FILE_GetFileName(FILEID_BUTTON_CANCEL_SMALL),
                              MISSION_QUESTION_TEXT_AT, MISSION_YES_AT, MISSION_NO_AT, mission.pQuestionTag, false,
                              CONFIRM_FLAGS_YES_NO, true);
    pQuestion->m_nDialogID = CDDDlgPalace::KIND_CONFIRM;
    pQuestion->m_nTextID = mission.nConfirmID;
    return pQuestion;
}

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
    // A friend's army may only be held up, an ally's castle only hear a rumour.
    if (nGroup == GROUP_CASTLE_ALLY || nGroup == GROUP_ARMY_FRIEND)
        return 1;
    if (nGroup == GROUP_ARMY_ENEMY || nGroup == GROUP_ARMY_NEUTRAL)
        return MISSION_ARMY_ACTIONS;
    return nGroup >= 0 && nGroup < ACTION_GROUPS ? 4 : 0;
}

const char* CDDDlgPalace::GetCastleActionTag(int32_t nGroup, int32_t nIndex)
{
    if (nGroup >= GROUP_ARMY_ENEMY)
        return nIndex >= 0 && nIndex < GetActionCount(nGroup) ? MISSION_ARMY_TAGS[nIndex] : nullptr;
    if (nGroup == GROUP_CASTLE_ALLY)
        return nIndex == 0 ? MISSION_CASTLE_TAGS[ACTION_RUMOUR] : nullptr;
    return nIndex >= 0 && nIndex < 4 ? MISSION_CASTLE_TAGS[nIndex] : nullptr;
}

bool CDDDlgPalace::IsActionOffered(int32_t nGroup, int32_t nIndex, const CCastle* pCastle) const
{
    if (nGroup == GROUP_CASTLE_ALLY || nIndex != ACTION_CORRUPTION || nGroup < GROUP_CASTLE_ENEMY ||
        nGroup >= GROUP_ARMY_ENEMY)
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
    ConfirmCastleAction(pMessenger, pCastle, nConfirmID);
}

void CDDDlgPalace::ConfirmCastleAction(CPerson* pMessenger, CCastle* pCastle, int32_t nConfirmID)
{
    const SMessengerMission* pMission = MissionFind(nConfirmID);
    if (!pMission || !pMessenger || !pCastle || (pMission->dwMission & NINJA_ACTION_CASTLE_MISSION) == 0)
        return;
    // The errand aims at the ruler of a capital, else at the governor; corruption needs him, and
    // a capital without a ruler is no one's to work on.
    CCampaignData* pCampaign = GetCampaign();
    CNation* pOwner = pCampaign ? pCampaign->FindNation(pCastle->GetNationID()) : nullptr;
    CPerson* pAimedAt = pCastle->IsCapital() ? (pOwner ? pOwner->GetRuler(false) : nullptr) : pCastle->GetGovernor();
    const bool bCorruption = pMission->dwMission == NINJA_ACTION_CASTLE_CORRUPTION;
    if (!pCampaign || (!pAimedAt && (pCastle->IsCapital() || bCorruption)))
        return;
    m_nParam1 = pCastle->m_nCastleID;
    m_nParam2 = pMessenger->GetID();
    SetSubDialog(MissionNewQuestion(*pMission, *pCampaign, *pMessenger, pAimedAt));
}

void CDDDlgPalace::StartArmyMission(CPerson* pMessenger, CWorldArmy* pArmy)
{
    const int32_t nGroup = GetArmyActionGroup(pArmy);
    if (!pMessenger || nGroup < 0 || m_nSelectedActionSpriteID < 0)
        return;
    const int32_t nIndex = m_nSelectedActionSpriteID - (ACTION_BUTTON_BASE + ACTION_GROUP_STEP * nGroup);
    if (nIndex < 0 || nIndex >= GetActionCount(nGroup))
        return;
    ConfirmArmyAction(pMessenger, pArmy, MISSION_ARMY_CONFIRMS[nIndex]);
}

void CDDDlgPalace::ConfirmArmyAction(CPerson* pMessenger, CWorldArmy* pArmy, int32_t nConfirmID)
{
    const SMessengerMission* pMission = MissionFind(nConfirmID);
    // An army without its commander has no one to mislead or hold up: nothing is asked.
    if (!pMission || !pMessenger || !pArmy || !pArmy->GetCommander() ||
        (pMission->dwMission & NINJA_ACTION_ARMY_MISSION) == 0)
        return;
    CCampaignData* pCampaign = GetCampaign();
    if (!pCampaign)
        return;
    m_nParam1 = pArmy->GetID();
    m_nParam2 = pMessenger->GetID();
    SetSubDialog(MissionNewQuestion(*pMission, *pCampaign, *pMessenger, pArmy->GetCommander()));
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
    if (pMission && pMessenger && pMessenger->m_bAlive)
    {
        const bool bSuccess = (pJob->m_dwResultType & JOB_MISSION_SUCCEEDED) != 0;
        const bool bFailure = (pJob->m_dwResultType & (JOB_RESULTS_FAILURE | JOB_RESULTS_FAILURE_CAUGHT)) != 0;
        const char* pSpeech = bSuccess ? pMission->pSuccessTag : bFailure ? pMission->pFailureTag : nullptr;
        // The job's own lines tell what happened; the messenger speaks his report beside them.
        const std::vector<int32_t> lines(pJob->m_listDialogueTextIDs.begin(), pJob->m_listDialogueTextIDs.end());
        const std::string background = FILE_GetFileName(FILEID_DIALOG_BACKGROUND_DEFAULT);
        const std::string picture = GAME_GetEditionPath(MISSION_SPEECH_PICTURE);
        CDDDialog* pReport = CDDDlgClickableImage::ConstructLayout12(
            background.c_str(), picture.c_str(), MISSION_QUESTION_AT, lines, MISSION_QUESTION_TEXT_AT,
            MISSION_SPEECH_PICTURE_AT, MISSION_SPEAKER_AT, MISSION_SPEECH_TEXT_AT, pSpeech,
            const_cast<CPerson*>(pMessenger), 0, true, false);
        ShowOrQueue(pReport);
    }
    EndMessengerErrand();
}
