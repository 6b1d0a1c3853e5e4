// Covert missions from the palace: the portrait of one of the nation's agents dropped on another
// nation's castle flag, or on a foreign army in the armies view, opens the menu of the missions
// against it. The chosen mission goes through the nation's own step (the one its computer rivals
// use): the capital pays, the mission is carried out at once, and a picture tells its report.
#include "palace/DDDlgPalace.h"

#include "campaign/CampaignData.h"
#include "campaign/WorldArmy.h"
#include "castles/Castle.h"
#include "dialogs/DDDlgClickableImage.h"
#include "dialogs/DDDlgMessageWithOptions.h"
#include "dialogs/DialogHelpers.h"
#include "nations/Job.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "shell/EditionPaths.h"
#include "shell/FileCatalogue.h"
#include "ui/LocalTextManager.h"

#include <vector>

namespace
{
const CPoint2i PALACE_MISSION_AT(213, 171);
const CPoint2i PALACE_MISSION_OPTIONS_AT(273, 281);
const CPoint2i PALACE_MISSION_OK_AT(333, 298);
const CPoint2i PALACE_MISSION_CANCEL_AT(433, 298);
const CPoint2i PALACE_MISSION_MESSAGE_AT(65, 27);
const CPoint2i PALACE_MISSION_REPORT_AT(213, 171);
const CPoint2i PALACE_MISSION_REPORT_TEXT_AT(65, 155);
constexpr int32_t PALACE_MISSION_ROW_GAP = 28;
constexpr int32_t PALACE_MISSION_LABELS_OK_CANCEL = 0x1800;

// One row of a mission menu: the tag of its label and the action code handed to LaunchMission. A
// row's place in its table is also its option number, so label and code move together when a table
// is reordered.
struct SPalaceMission
{
    const char* pTag;
    DWORD dwType;
};
constexpr SPalaceMission PALACE_CASTLE_MISSIONS[] = {
    {"LOCALTEXT_PALACE_MISSION_SPY", NINJA_ACTION_CASTLE_SPY},
    {"LOCALTEXT_PALACE_MISSION_DAMAGE", NINJA_ACTION_CASTLE_DAMAGE},
    {"LOCALTEXT_PALACE_MISSION_RUMOUR", NINJA_ACTION_CASTLE_RUMOUR},
};
constexpr SPalaceMission PALACE_ARMY_MISSIONS[] = {
    {"LOCALTEXT_PALACE_MISSION_DELAY", NINJA_ACTION_ARMY_DELAY},
    {"LOCALTEXT_PALACE_MISSION_FALSE_NEWS", NINJA_ACTION_ARMY_FALSE_NEWS},
    {"LOCALTEXT_PALACE_MISSION_BURN_SUPPLIES", NINJA_ACTION_ARMY_BURN_SUPPLIES},
    {"LOCALTEXT_PALACE_MISSION_ASSASSINATION", NINJA_ACTION_ARMY_ASSASSINATION},
};

// Builds the menu for one of the tables and leaves opening it to the caller. N is deduced from the
// array, so the option count given to the dialog follows the table when a mission is added.
template <size_t N>
CDDDialog* PalaceNewMissionMenu(const char* pTitle, const SPalaceMission (&missions)[N], int32_t nID)
{
    CIntList texts;
    for (const SPalaceMission& mission : missions)
        texts.Add(g_pLocalTextManager ? g_pLocalTextManager->GetTextIndex(mission.pTag) : -1);
    auto* pMenu = new CDDDlgMessageWithOptions(
        PALACE_MISSION_AT, pTitle, &texts, FILE_GetFileName(FILEID_DIALOG_BACKGROUND_DEFAULT),
        PALACE_MISSION_OPTIONS_AT, PALACE_MISSION_ROW_GAP, nullptr, static_cast<int32_t>(N), PALACE_MISSION_OK_AT,
        PALACE_MISSION_CANCEL_AT, true, true, 0, PALACE_MISSION_MESSAGE_AT, 1, PALACE_MISSION_LABELS_OK_CANCEL);
    // By this id CarryOutCovertMission tells a castle menu from an army menu, and so which table
    // the chosen option indexes.
    pMenu->m_nTextID = nID;
    return pMenu;
}

const char* PalaceMissionRefusal(EMissionLaunch eResult)
{
    switch (eResult)
    {
    case EMissionLaunch::CannotAfford:
        return "LOCALTEXT_PALACE_MISSION_CANNOT_AFFORD";
    case EMissionLaunch::AlreadyDone:
        return "LOCALTEXT_PALACE_MISSION_ALREADY_DONE";
    // This text also serves a launch that reports Sent but hands back no job, since the caller
    // treats that as a refusal too.
    default:
        return "LOCALTEXT_PALACE_MISSION_NO_TARGET";
    }
}
} // namespace

// Returns true once the drop is dealt with, be it by a menu or by the message about the player's
// own castle or army. False means the portrait was no agent of the player's, or that no castle or
// army lay under it.
bool CDDDlgPalace::DropAgentOnTarget(const CPoint2i& point)
{
    CCampaignData* pCampaign = GetCampaign();
    const CPerson* pAgent =
        pCampaign && m_pDraggedSprite ? pCampaign->FindPerson(m_pDraggedSprite->m_nID - DRAG_PORTRAIT_BASE) : nullptr;
    if (!pAgent || !pAgent->IsNinja() || !m_pPlayerNation || pAgent->GetNationID() != m_pPlayerNation->GetID())
        return false;
    // The portrait hangs at the pointer, so it is hidden before the lookup; otherwise the lookup
    // could find the portrait instead of the flag beneath it.
    m_pDraggedSprite->SetVisible(false);
    const CDDSprite* pHit = GetSpriteAtPoint(point, false, false, false);
    // A castle is its flag, or its governor's portrait in the city view.
    int32_t nCastleID = pHit ? pHit->m_nID - CASTLE_FLAG_BASE : -1;
    // A sprite's id is a base plus the id of what it stands for: CASTLE_FLAG_BASE + 12 is the flag
    // of castle 12. An id outside the flags' range is tried as a portrait, and the range check
    // below rejects it if it is neither.
    if (pHit && (nCastleID < 0 || nCastleID >= OBJECT_RANGE))
        nCastleID = pHit->m_nID - MAP_GOVERNOR_PORTRAIT_BASE;
    const int32_t nArmyID = pHit ? pHit->m_nID - ARMY_ICON_BASE : -1;
    const CCastle* pCastle = nCastleID >= 0 && nCastleID < OBJECT_RANGE ? pCampaign->FindCastle(nCastleID) : nullptr;
    const CWorldArmy* pArmy = nArmyID >= 0 && nArmyID < ARMY_RANGE ? pCampaign->FindWorldArmy(nArmyID) : nullptr;
    // The drag ends whether or not a target was found. The sprite hit has already been turned into
    // ids and is not read again.
    DropDraggedSprite();
    if (!pCastle && !pArmy)
        return false;
    const int32_t nTargetNation = pCastle ? pCastle->GetNationID() : pArmy->GetNationID();
    if (nTargetNation == m_pPlayerNation->GetID())
    {
        ShowPictureMessage(pCastle ? "LOCALTEXT_PALACE_MISSION_OWN_CASTLE" : "LOCALTEXT_PALACE_MISSION_OWN_ARMY", -1,
                           false);
        return true;
    }
    // A castle aimed at becomes the map's chosen castle, and its trade routes are shown.
    if (pCastle)
    {
        m_nSelectedCastleID = pCastle->m_nCastleID;
        PaintTradeRoutes();
    }
    // The menu is answered later, so ids are kept instead of pointers; CarryOutCovertMission looks
    // the agent up again and stops if he is gone.
    m_nMissionAgentID = pAgent->GetID();
    m_nMissionTargetID = pCastle ? pCastle->m_nCastleID : pArmy->GetID();
    SetSubDialog(pCastle ? PalaceNewMissionMenu("LOCALTEXT_Jusk_PALACE_NINJAMODE_CASTLE_ACTION_MAIN_MSG",
                                                PALACE_CASTLE_MISSIONS, MENU_CASTLE_MISSION)
                         : PalaceNewMissionMenu("LOCALTEXT_Jusk_PALACE_NINJAMODE_ARMY_ACTION_MAIN_MSG",
                                                PALACE_ARMY_MISSIONS, MENU_ARMY_MISSION));
    return true;
}

void CDDDlgPalace::CarryOutCovertMission(CDDDialog* pDialog)
{
    auto* pMenu = dynamic_cast<CDDDlgMessageWithOptions*>(pDialog);
    CCampaignData* pCampaign = GetCampaign();
    CPerson* pAgent = pCampaign ? pCampaign->FindPerson(m_nMissionAgentID) : nullptr;
    const int32_t nTargetID = m_nMissionTargetID;
    // Cleared before the checks, so that a cancelled menu leaves no agent or target behind either.
    // That is why the target is copied first.
    m_nMissionAgentID = m_nMissionTargetID = -1;
    if (!pMenu || !pMenu->m_bAccepted || !pAgent || !m_pPlayerNation)
        return;
    const bool bCastle = pMenu->m_nTextID == MENU_CASTLE_MISSION;
    const int32_t nOption = pMenu->m_nChosenOption;
    const int32_t nCount = bCastle ? static_cast<int32_t>(std::size(PALACE_CASTLE_MISSIONS))
                                   : static_cast<int32_t>(std::size(PALACE_ARMY_MISSIONS));
    // Options count from 1: option 2 of the castle menu reads row 1, NINJA_ACTION_CASTLE_DAMAGE,
    // while 0 or 4 starts nothing there.
    if (nOption < 1 || nOption > nCount)
        return;
    const DWORD dwType =
        bCastle ? PALACE_CASTLE_MISSIONS[nOption - 1].dwType : PALACE_ARMY_MISSIONS[nOption - 1].dwType;
    CJob* pJob = nullptr;
    const EMissionLaunch eResult = m_pPlayerNation->LaunchMission(*pAgent, dwType, nTargetID, &pJob);
    if (eResult != EMissionLaunch::Sent || !pJob)
        ShowPictureMessage(PalaceMissionRefusal(eResult), -1, false);
    else
    {
        // The mission's report is the job's own: what it did, whom it killed, how the agent fared.
        const std::vector<int32_t> lines(pJob->m_listDialogueTextIDs.begin(), pJob->m_listDialogueTextIDs.end());
        if (!lines.empty())
            ShowOrQueue(CDDDlgClickableImage::ConstructLayout7(FILE_GetFileName(FILEID_DIALOG_BACKGROUND_DEFAULT),
                                                               PALACE_MISSION_REPORT_AT, &lines,
                                                               PALACE_MISSION_REPORT_TEXT_AT));
        else
        {
            // A job without report lines is told by its result flags. Success is tested first, so
            // an agent caught on a failed mission gets the plain failure text; being caught is
            // mentioned only beside a success.
            const int32_t nResult = pJob->GetResultKind();
            ShowPictureMessage((nResult & JOB_MISSION_SUCCEEDED) == 0 ? "LOCALTEXT_PALACE_MISSION_FAILED"
                               : (nResult & JOB_RESULTS_CAUGHT) != 0  ? "LOCALTEXT_PALACE_MISSION_SUCCEEDED_CAUGHT"
                                                                      : "LOCALTEXT_PALACE_MISSION_SUCCEEDED",
                               -1, false);
        }
    }
    // Reached after a refusal as well as after a launch. The list is rebuilt because the mission
    // may have changed the agent it shows.
    RefreshPersonList(m_nPersonSortOrder);
    ShowTabPanels(true, true);
}
