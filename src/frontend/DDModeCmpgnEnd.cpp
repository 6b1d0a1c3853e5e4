/*
 * Ends a campaign: it reports on the final ruler, may play an ending movie and then decides where
 * the player goes next. The constructor takes the campaign out of the record, and from then on the
 * screen owns it until a successor carries it to the world map or Release deletes it. A click on
 * the exit sprite reaches ConfirmExit, which goes straight to another mode or opens a dialog; the
 * dialog's answer comes back through HandleDialogClosing. These ways out meet in
 * ChangeModeWithSuccessor, which does nothing when a change is already pending.
 */
#include "frontend/DDModeCmpgnEnd.h"

#include "campaign/TournamentInfo.h"
#include "campaigndialogs/DDDlgSuccessorSel.h"
#include "dialogs/DDDlgMessageWithOptions.h"
#include "foundation/Log.h"
#include "persons/Person.h"
#include "persons/PersonCauses.h"
#include "platform/Window.h"
#include "shell/FileCatalogue.h"
#include "shell/Game.h"
#include "shell/ModeNumbers.h"
#include "ui/DDDialog.h"
#include "ui/DDSprite.h"
#include "ui/LocalTextManager.h"
#include "ui/Renderer.h"
#include "ui/Scene.h"
#include "ui/TextBlock.h"
#include "worldmap/CmpgnEndInfo.h"
#include "worldmap/WorldInfo.h"

#include "frontend/RulerReport.h"

namespace
{
// The message that the campaign is over: where it stands and how it is laid out.
constexpr int32_t CMPGNEND_EXIT_MESSAGE_ID = 0x43454D; // the dialog's kind, by which its answer is known
const CPoint2i CMPGNEND_MESSAGE_AT(213, 171);
const CPoint2i CMPGNEND_MESSAGE_OPTIONS_AT(275, 275);
constexpr int32_t CMPGNEND_MESSAGE_ROW_GAP = 10;
constexpr int32_t CMPGNEND_MESSAGE_ROWS = 10;
const CPoint2i CMPGNEND_MESSAGE_OK_AT(333, 298);
const CPoint2i CMPGNEND_MESSAGE_CANCEL_AT(433, 298);
constexpr int32_t CMPGNEND_MESSAGE_COLUMN_STEP = 195;
const CPoint2i CMPGNEND_MESSAGE_TEXT_AT(65, 27);
constexpr int32_t CMPGNEND_MESSAGE_OPTION_STYLE = 2;
constexpr int32_t CMPGNEND_MESSAGE_LABELS = 0x1800;
constexpr int32_t CMPGNEND_MESSAGE_BACKGROUND_FILE = 3457;

// Splits the packed mouse position: 0x00C80064 gives x = 100 from the low half and y = 200 from
// the high half.
CPoint2i CmpgnEndPoint(LPARAM lParam)
{
    return CPoint2i(LOWORD(static_cast<DWORD>(lParam)), HIWORD(static_cast<DWORD>(lParam)));
}
} // namespace

CDDModeCmpgnEnd::CDDModeCmpgnEnd(CDDInterModeData* pRecord)
{
    SetModeType(MODE_CMPGNEND);
    if (auto* pInfo = pRecord ? dynamic_cast<CCmpgnEndInfo*>(pRecord->m_pData) : nullptr)
    {
        m_bEndRequested = pInfo->m_bEndRequested;
        m_bVictory = pInfo->m_bVictory;
        m_nGameKind = pInfo->m_nGameKind;
        // The campaign has to leave the record before the delete below, because Release later
        // deletes it on its own.
        m_pCampaignData = pInfo->TakeCampaign();
    }
    else
        LOG_Message(100, "CDDModeCmpgnEnd: entered without a campaign; only the way to the main menu is left\n");
    delete pRecord;
}

CDDModeCmpgnEnd::~CDDModeCmpgnEnd()
{
    CDDModeCmpgnEnd::Release();
}

void CDDModeCmpgnEnd::Release()
{
    // The scene owns the open dialog (the successor choice, which reads the campaign); without a
    // scene the dialog is the screen's to free. Both go before the campaign.
    if (m_pScene)
        delete m_pScene;
    else
        delete m_pDialog;
    // With the pointers cleared, a second call, such as the destructor's after an explicit
    // Release, deletes only null, which does nothing.
    m_pScene = nullptr;
    m_pDialog = nullptr;
    m_bDialogOpen = 0;
    // The campaign goes with the screen unless it was handed on.
    delete m_pCampaignData;
    m_pCampaignData = nullptr;
    m_Successors.Clear(false);
}

// Null without a campaign; callers that get a ruler may therefore use m_pCampaignData without
// testing it.
CPerson* CDDModeCmpgnEnd::GetFinalRuler() const
{
    return m_pCampaignData ? m_pCampaignData->FindFinalRuler() : nullptr;
}

std::string CDDModeCmpgnEnd::GetRulerDescriptionKey() const
{
    CPerson* pRuler = GetFinalRuler();
    if (!pRuler)
        return std::string();
    const std::string prefix = std::string(GetKeyPrefix()) + "RULER_DESC_";
    return CRulerReport(*m_pCampaignData, *pRuler).GetDescriptionKey(prefix.c_str());
}

std::u16string CDDModeCmpgnEnd::GetRulerDescriptionText() const
{
    const std::string key = GetRulerDescriptionKey();
    // A missing key, manager or text all give an empty string; an index of 0 or below counts as
    // not found.
    if (key.empty() || !g_pLocalTextManager || g_pLocalTextManager->GetTextIndex(key.c_str()) <= 0)
        return std::u16string();
    const CTextBlock* pBlock = g_pLocalTextManager->GetTextBlockByTag(key.c_str());
    return pBlock ? pBlock->GetTextString() : std::u16string();
}

void CDDModeCmpgnEnd::CloseReignRecord()
{
    if (CPerson* pRuler = GetFinalRuler())
        m_pCampaignData->CloseReign(*pRuler);
}

void CDDModeCmpgnEnd::PlayEndingMovie()
{
    // ConfirmExit reads this flag together with m_bVictory: after the victory movie no successor
    // is offered.
    m_bMovieStarted = 1;
    PlayMovie(m_bVictory ? CMPGNEND_MOVIE_VICTORY : CMPGNEND_MOVIE_DEATH, true);
}

CDDSprite* CDDModeCmpgnEnd::GetExitSprite() const
{
    const int32_t nID = GetExitSpriteID();
    return m_pScene && nID != -1 ? m_pScene->GetSprite(nID) : nullptr;
}

LRESULT CDDModeCmpgnEnd::SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    const CPoint2i point = CmpgnEndPoint(lParam);
    CDDSprite* pExit = GetExitSprite();
    const bool bOnExit = pExit && pExit->ContainsPoint(point, false, false, false);
    // The first press anywhere brings up the report, even when it lands on the exit sprite; it
    // does not press that sprite, so leaving takes a further click.
    if (nMessage == WM_LBUTTONDOWN && !m_bReportShown)
        ShowRulerReport();
    else if (nMessage == WM_LBUTTONDOWN && bOnExit)
        pExit->SetCellColumn(1);
    else if (nMessage == WM_LBUTTONUP && pExit)
    {
        // Only a press that began on the sprite and ends on it leads out.
        const bool bPressed = pExit->m_nColumn == 1;
        // The column is the only record of the press, so it is read before this resets it. A
        // release elsewhere also restores the normal look.
        pExit->SetCellColumn(0);
        if (bPressed && bOnExit)
            ConfirmExit();
    }
    return CDDMode::SpecificHandleMessage(hWnd, nMessage, wParam, lParam);
}

void CDDModeCmpgnEnd::CollectSuccessors()
{
    m_Successors.Clear(false);
    CPerson* pRuler = GetFinalRuler();
    if (!pRuler)
        return;
    m_pCampaignData->CollectCampaignEndSuccessors(*pRuler, GetSuccessorRules(), m_Successors);
    for (CPerson* pCandidate : m_Successors)
    {
        // The children are needed only for their number. The list borrows persons of the campaign,
        // so it is emptied without deleting them.
        CPersonList children;
        const int32_t nChildren = pCandidate->CollectChildren(&children);
        // A negative count is stored as 0, as the map holds unsigned values and -1 would turn into
        // 4294967295.
        m_ChildCountMap.Set(static_cast<DWORD>(pCandidate->GetID()), static_cast<DWORD>(nChildren < 0 ? 0 : nChildren));
        m_SpouseFlagMap.Set(static_cast<DWORD>(pCandidate->GetID()), pCandidate->m_nSpouseID != -1 ? 1 : 0);
        children.Clear(false);
    }
}

void CDDModeCmpgnEnd::ConfirmExit()
{
    // A further click while a dialog is open or a change is under way must not open a second
    // dialog.
    if (IsModeChangePending() || m_pDialog)
        return;
    // Past this test m_pCampaignData is not null, which OpenSuccessorChoice relies on when it
    // dereferences it.
    if ((m_bMovieStarted && m_bVictory) || !m_pCampaignData)
    {
        ChangeModeWithSuccessor(MODE_MENU, nullptr);
        return;
    }
    // A tournament is no reign to continue: nobody succeeds on the world map, and the way leads
    // back to the tournament, which begins anew.
    if (m_nGameKind == CCmpgnEndInfo::GAME_KIND_TOURNAMENT)
    {
        ChangeModeWithSuccessor(MODE_TOURNAMENT, nullptr);
        return;
    }
    // Nor is the second world map's sub-campaign: its land has no place on the first world map,
    // which a successor would continue on, and the second map reads no world-map record.
    if (m_nGameKind == CCmpgnEndInfo::GAME_KIND_SUB_CAMPAIGN)
    {
        ChangeModeWithSuccessor(MODE_MENU, nullptr);
        return;
    }
    CollectSuccessors();
    if (m_Successors.GetCount() > 0)
        OpenSuccessorChoice();
    else
        OpenExitMessage();
}

void CDDModeCmpgnEnd::OpenSuccessorChoice()
{
    LOG_Message(100, "CDDModeCmpgnEnd: %d persons may continue the campaign\n", m_Successors.GetCount());
    NewDialog(new CDDDlgSuccessorSel(m_Successors, *m_pCampaignData));
}

void CDDModeCmpgnEnd::OpenExitMessage()
{
    const CPerson* pRuler = GetFinalRuler();
    const bool bTakenOver = pRuler && pRuler->m_nKillCause == KILL_CAUSE_TAKEOVER;
    const std::string prefix = GetKeyPrefix();
    const std::string key =
        prefix + (bTakenOver ? "DLGCONFIRMEXIT_NATION_TAKEN_OVER" : "DLGCONFIRMEXIT_MAIN_NOCHILDREN");
    CIntList options;
    options.Add(g_pLocalTextManager ? g_pLocalTextManager->GetTextIndex((prefix + "DLGCONFIRMEXIT_EXIT").c_str()) : -1);
    auto* pMessage = new CDDDlgMessageWithOptions(
        CMPGNEND_MESSAGE_AT, key.c_str(), &options, FILE_GetFileName(CMPGNEND_MESSAGE_BACKGROUND_FILE),
        CMPGNEND_MESSAGE_OPTIONS_AT, CMPGNEND_MESSAGE_ROW_GAP, nullptr, CMPGNEND_MESSAGE_ROWS, CMPGNEND_MESSAGE_OK_AT,
        CMPGNEND_MESSAGE_CANCEL_AT, true, true, CMPGNEND_MESSAGE_COLUMN_STEP, CMPGNEND_MESSAGE_TEXT_AT,
        CMPGNEND_MESSAGE_OPTION_STYLE, CMPGNEND_MESSAGE_LABELS);
    // HandleDialogClosing knows the message by this number, so it is set before the dialog opens.
    pMessage->m_nDialogID = CMPGNEND_EXIT_MESSAGE_ID;
    NewDialog(pMessage);
}

int32_t CDDModeCmpgnEnd::HandleDialogClosing(CDDDialog* pDialog)
{
    if (const auto* pChoice = dynamic_cast<const CDDDlgSuccessorSel*>(pDialog))
    {
        const int32_t nChosen = pChoice->GetChosenPersonID();
        // -1 means nobody was chosen. An id that is not in the list gives null as well, and both
        // lead to the main menu.
        CPerson* pSuccessor = nChosen != -1 ? m_Successors.FindByID(nChosen) : nullptr;
        if (pSuccessor)
            ChangeModeWithSuccessor(MODE_WRLD, pSuccessor);
        else
            ChangeModeWithSuccessor(MODE_MENU, nullptr);
        return 0;
    }
    const auto* pMessage = dynamic_cast<const CDDDlgMessageWithOptions*>(pDialog);
    // The message offers a single option, the exit, and 1 is its number here; any other answer
    // changes no mode.
    if (pMessage && pDialog->m_nDialogID == CMPGNEND_EXIT_MESSAGE_ID && pMessage->m_nChosenOption == 1)
        ChangeModeWithSuccessor(MODE_MENU, nullptr);
    return 0;
}

void CDDModeCmpgnEnd::ChangeModeWithSuccessor(int32_t nMode, CPerson* pSuccessor)
{
    // Without this guard a second call could hand on a campaign that has already gone.
    if (IsModeChangePending() || !m_bAcceptsModeChange)
        return;
    if (nMode == MODE_WRLD)
    {
        // The tests run left to right, so ContinueWithSuccessor is called only with both a
        // successor and a campaign. If it fails, the mode becomes the main menu and the campaign
        // stays here for Release to delete.
        if (!pSuccessor || !m_pCampaignData ||
            !m_pCampaignData->ContinueWithSuccessor(*pSuccessor, CourtReactsToSuccession()))
        {
            LOG_Message(100, "CDDModeCmpgnEnd: the campaign cannot go on; back to the main menu\n");
            nMode = MODE_MENU;
        }
        else
        {
            m_Successors.Clear(false);
            CCampaignData* pCampaign = m_pCampaignData;
            // Ownership passes with the hand-over: if the member kept its value, Release would
            // delete the campaign under the world map.
            m_pCampaignData = nullptr;
            HandOver(CWorldInfo::ContinueCampaign(pCampaign, pCampaign->GetCampaignID()));
            if (g_pRenderer)
                g_pRenderer->ShowLoading(true);
        }
    }
    else if (nMode == MODE_TOURNAMENT)
    {
        // The tournament starts from its start list again: the ended campaign goes with this screen.
        auto* pInfo = new CTournamentInfo;
        pInfo->m_nGameKind = m_nGameKind;
        pInfo->m_bRestart = true;
        HandOver(pInfo);
    }
    SignalModeChange(nMode);
}
