// The engagement the player commands: the command-battle question, the battle's hand-over to the
// preparation screen and, back from the results screen, the outcome handed to the campaign. The
// rules are the campaign's (CampaignDataBattleHandOver.cpp); the screen asks and carries.
#include "worldmap/DDModeWrld.h"
#include "worldmap/WrldCampaignDialogHooks.h"
#include "worldmap/WrldEventHooks.h"

#include "campaign/CampaignData.h"
#include "campaign/WorldArmyList.h"
#include "castles/Castle.h"
#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "nations/Nation.h"
#include "shell/DDInterModeData.h"
#include "shell/ModeNumbers.h"
#include "ui/DDDialog.h"
#include "ui/DDScrollScene.h"
#include "ui/LocalTextManager.h"
#include "worldmap/WrldBattleHooks.h"
#include "worldmap/WrldNoticeHooks.h"

namespace
{
const CPoint2i QUESTION_AT(213, 171);
constexpr const char* QUESTION_TEXT = "LOCALTEXT_STD_WRLD_COMMAND_BTTLE";
// Yes and No with the flagged editions' button faces; the plain pair elsewhere.
constexpr int32_t FLAGGED_BUTTON_STYLE = 0x603;
constexpr int32_t PLAIN_BUTTON_STYLE = 3;
constexpr DWORD FLAGGED_EDITIONS = EDITION_FLAG_CIRN | EDITION_FLAG_BEXA | EDITION_FLAG_DOLV;
// The battle's log keeps only lines above this level.
constexpr DWORD BATTLE_LOG_THRESHOLD = 101;

// The copy keeps the list's order, and an empty list gives an empty vector.
std::vector<int32_t> ToIDs(const CIntList& list)
{
    return std::vector<int32_t>(list.begin(), list.end());
}
} // namespace

// Puts the command question before the player and returns true once the dialog is opened; the
// battle itself is settled later, when HandleDialogClosing receives the answer. False means that
// nothing was asked, because a builder, the campaign or the scene is lacking, a mode change is
// already pending, or the builder made no dialog.
bool CDDModeWrld::OnPlayerEngagement(const CWorldArmyList& attackers, const CWorldArmyList& defenders,
                                     const CCastle* pCastle)
{
    const CommandBattleDialogBuilder pBuilder = WRLD_GetCommandBattleDialogBuilder();
    if (!pBuilder || !m_pCampaignData || !m_pScene || IsModeChangePending())
        return false;
    SCommandBattleQuestion question;
    question.ptAt = QUESTION_AT;
    question.pPlayerNation = m_pCampaignData->FindNation(GetPlayerNationID());
    question.pFirstArmies = &attackers;
    question.pSecondArmies = &defenders;
    // Without a text manager the message index is -1.
    question.nMessageTextID = g_pLocalTextManager ? g_pLocalTextManager->GetTextIndex(QUESTION_TEXT) : -1;
    // The castle is looked up again by its ID in this screen's campaign; an engagement without a
    // castle passes null on.
    question.pCastle = pCastle ? m_pCampaignData->FindCastle(pCastle->m_nCastleID) : nullptr;
    question.nCommanderID = 0;
    // One of the three edition bits is enough. The style and the flag change together: 0x603 with
    // 1, or 3 with 0.
    const bool bFlagged = (g_dwEditionFlags & FLAGGED_EDITIONS) != 0;
    question.nButtonStyle = bFlagged ? FLAGGED_BUTTON_STYLE : PLAIN_BUTTON_STYLE;
    question.nFlag = bFlagged ? 1 : 0;
    CDDDialog* pDialog = pBuilder(question);
    if (!pDialog)
        return false;
    // HandleDialogClosing acts on the answer only if it finds this ID, so it has to be set before
    // the dialog is handed over.
    pDialog->m_nDialogID = COMMAND_BATTLE_DIALOG_KIND;
    NewDialog(pDialog);
    return true;
}

// Sorts a closing dialog by the answer interface it implements; a dialog that implements none
// passes through the casts untouched. The battle answer comes first and may hand the campaign
// away, leaving m_pCampaignData null, which is why the later branches test it again.
int32_t CDDModeWrld::HandleDialogClosing(CDDDialog* pDialog)
{
    // Both the type and the ID must match before the answer counts as one to the command question.
    if (const auto* pAnswer = dynamic_cast<const CWrldCommandBattleAnswer*>(pDialog);
        pAnswer && pDialog->m_nDialogID == COMMAND_BATTLE_DIALOG_KIND)
        HandleCommandBattleAnswer(pAnswer->PlayerCommands(), pAnswer->GetSelectedArmyID(), pAnswer->GetCommanderID());
    // A story event's question: the player's answer goes to the campaign.
    if (const auto* pEventAnswer = dynamic_cast<const CWrldEventAnswer*>(pDialog); pEventAnswer && m_pCampaignData)
        pEventAnswer->ApplyAnswer(*m_pCampaignData);
    if (const auto* pStoryAnswer = dynamic_cast<const CWrldStoryAnswer*>(pDialog); pStoryAnswer && m_pCampaignData)
        HandleStoryAnswer(*pStoryAnswer);
    if (const auto* pCaptured = dynamic_cast<const CWrldCapturedPersonnelAnswer*>(pDialog);
        pCaptured && m_pCampaignData)
        m_pCampaignData->AnswerCapturedPersonnel(pCaptured->GetCapturedCastleID(), pCaptured->GetCapturedChoice());
    // These four get the dialog whatever its kind, and also after a battle answer has let the
    // campaign go.
    HandleArmyMenuDialogClosing(pDialog);
    OnPalaceClosed(pDialog);
    HandleStartListDialogClosing(pDialog);
    HandleMoraleBoostClosing(pDialog);
    // The successor the player chose (or none: the nation's rule) takes the throne.
    if (const auto* pSuccessor = dynamic_cast<const CWrldSuccessorAnswer*>(pDialog); pSuccessor && m_pCampaignData)
    {
        // Chosen on the map, the successor continues the campaign: the fallen ruler's reign does
        // not end it any more.
        if (m_pCampaignData->AppointSuccessor(pSuccessor->GetChosenPersonID()))
            m_pCampaignData->ReleaseFallenPlayerRuler();
    }
    // The month's save that waited is taken once the last notice or question is answered.
    if (m_bAutoSaveWaiting)
        AutoSave(pDialog);
    return CDDMode::HandleDialogClosing(pDialog);
}

// Settles the pending engagement by battle or by reckoning; an answer that finds none pending is
// ignored.
void CDDModeWrld::HandleCommandBattleAnswer(bool bCommands, int32_t nSelectedArmyID, int32_t nCommanderID)
{
    if (!m_pCampaignData || !m_pCampaignData->HasPendingEngagement())
        return;
    // The leader is set before the paths part, so the choice holds for a commanded battle and a
    // reckoned one alike.
    m_pCampaignData->SetEngagementLeader(nSelectedArmyID, nCommanderID);
    // After a successful hand-over m_pCampaignData is null, so the return must come before the
    // reckoning below. A hand-over that fails still has the campaign and falls through to it.
    if (bCommands && HandleEngagement())
        return;
    m_pCampaignData->ReckonPendingEngagement();
}

// Needs a campaign, which the caller has checked. On false the campaign and the inter-mode data's
// old contents stay in place, so the engagement can still be reckoned.
bool CDDModeWrld::HandleEngagement()
{
    LOG_Message(100, "CDDModeWrld::HandleEngagement - start\n");
    // The view is written into the campaign, so this has to happen before the pointer is cleared
    // below.
    KeepViewForBattle();
    const EngagementRecordBuilder pBuilder = WRLD_GetEngagementRecordBuilder();
    CDDInterModeDataObj* pRecord = pBuilder && m_pInterModeData ? pBuilder(*m_pCampaignData) : nullptr;
    if (!pRecord)
    {
        LOG_Message(100, "CDDModeWrld::HandleEngagement - the battle cannot be set up: reckoned on the map\n");
        return false;
    }
    // The old data is deleted only now that its replacement exists.
    delete m_pInterModeData->m_pData;
    m_pInterModeData->m_pData = pRecord;
    // The record carries the campaign on: this screen lets go of it.
    m_pCampaignData->SetCampaignInterface(nullptr, false);
    m_pCampaignData = nullptr;
    m_WorldInfo.Clear();
    m_WorldInfo.m_pCampaign = nullptr;
    // The moving army and the selected castle belong to the campaign just let go, so these
    // pointers are dropped with it.
    m_pMovingArmy = nullptr;
    m_pSelectedCastle = nullptr;
    LOG_SetThreshold(BATTLE_LOG_THRESHOLD);
    SignalModeChange(MODE_TCTC);
    LOG_Message(100, "CDDModeWrld::HandleEngagement - end (go to battle)\n");
    return true;
}

void CDDModeWrld::KeepViewForBattle()
{
    const CDDScrollScene* pScene = GetScrollScene();
    if (!pScene || !m_pCampaignData)
        return;
    m_pCampaignData->m_ptWorldViewCenter = pScene->m_rcView.GetCenter();
    m_pCampaignData->m_dWorldViewZoom = pScene->m_dZoom;
}

// A stored zoom above zero marks a kept view; with zero or less the current view stays as it is.
void CDDModeWrld::RestoreViewAfterBattle()
{
    CDDScrollScene* pScene = GetScrollScene();
    if (!pScene || !m_pCampaignData || m_pCampaignData->m_dWorldViewZoom <= 0.0)
        return;
    pScene->SetZoom(m_pCampaignData->m_dWorldViewZoom);
    m_ptViewCenter = m_pCampaignData->m_ptWorldViewCenter;
    pScene->CenterOn(m_ptViewCenter);
    // Clearing the zoom makes the restore happen once: a kept zoom of 0.5 is applied by the first
    // call, and a second call finds 0.0 and returns early.
    m_pCampaignData->m_dWorldViewZoom = 0.0;
}

// Passes the battle's result to the campaign as plain values and ID lists. False covers both
// having no result to apply and the campaign refusing it; only the refusal is logged.
bool CDDModeWrld::ApplyBattleResultToCampaign()
{
    const CWorldBattleResult* pResult = m_WorldInfo.m_pBattleResult;
    if (m_WorldInfo.m_nType != CWorldInfo::TYPE_AFTER_BATTLE || !pResult || !m_pCampaignData)
        return false;
    SEngagementOutcome outcome;
    outcome.bPlayerWon = pResult->m_bVictory != 0;
    outcome.nCastleID = pResult->m_nCastleID;
    outcome.ownCommanderIDs = ToIDs(pResult->m_lstOwnSideCommanderIDs);
    outcome.enemyCommanderIDs = ToIDs(pResult->m_lstEnemySideCommanderIDs);
    outcome.killedCaptiveIDs = ToIDs(pResult->m_lstKilledCaptiveIDs);
    outcome.hiredCaptiveIDs = ToIDs(pResult->m_lstHiredCaptiveIDs);
    const bool bApplied = m_pCampaignData->ApplyEngagementBattleOutcome(outcome);
    if (!bApplied)
        LOG_Message(100, "CDDModeWrld::Init - the battle's result does not match the campaign: the map goes on "
                         "without it\n");
    return bApplied;
}

// The name depends on the castle's ID alone; the point of the engagement plays no part.
std::string CDDModeWrld::GetCastleBattlefieldName(int32_t nCastleID, const CPoint2i& /*ptEngagement*/) const
{
    return CCampaignData::GetCastleBattlefieldName(nCastleID);
}

// Without a campaign the name is empty.
std::string CDDModeWrld::GetFieldBattlefieldName(const CPoint2i& pt)
{
    return m_pCampaignData ? m_pCampaignData->GetFieldBattlefieldName(pt) : std::string();
}
