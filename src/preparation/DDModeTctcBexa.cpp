/*
 * Opens one edition's preparation screen on top of CDDModeTctc and controls which dialogs the
 * player sees, and when. Init loads the army, builds the scene and its controls, selects a
 * starting formation and then prepares the help, item and recruit dialogs. Dialogs that cannot
 * open at once wait in m_DialogQueue, from which SpecificAction takes the next one when none is
 * open. Mode changes pass through a gate here before they reach the base class. A static
 * registration at the end ties the class name to its builder.
 */
#include "preparation/DDModeTctcBexa.h"

#include "battlefield/Battlefield.h"
#include "campaign/CampaignData.h"
#include "campaign/WorldArmy.h"
#include "campaigndialogs/DDDlgPersonsList.h"
#include "campaigndialogs/DDDlgSpecialItemsList.h"
#include "dialogs/DDDlgClickableMessage.h"
#include "dialogs/DialogHelpers.h"
#include "dialogs/DlgHelp.h"
#include "foundation/Log.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "persons/PersonList.h"
#include "persons/SpecialItem.h"
#include "persons/SpecialItemList.h"
#include "preparation/TctcScreenConstants.h"
#include "shell/Cursors.h"
#include "shell/EditionPaths.h"
#include "shell/FileCatalogue.h"
#include "shell/Game.h"
#include "shell/ModeFactory.h"
#include "shell/ModeNumbers.h"
#include "shell/OptionsFile.h"
#include "shell/OptionsInfo.h"
#include "ui/DDDialog.h"
#include "ui/Renderer.h"
#include "ui/Scene.h"

#include <cstring>
#include <string>

namespace
{
const CPoint2i MESSAGE_AT(213, 171);
const CPoint2i MESSAGE_TEXT_AT(65, 27);
// The list dialogs of the items won before the battle and of the persons offered as recruits.
const CPoint2i ITEMS_LIST_AT(213, 171);
const CPoint2i ITEMS_TITLE_AT(65, 35);
const CPoint2i RECRUITS_LIST_AT(72, 211);
const CPoint2i RECRUITS_TITLE_AT(CDDDlgPersonsList::TITLE_X, CDDDlgPersonsList::TITLE_Y);

// Counterpart of the wait cursor set in Init, which has to call this on every way out after
// setting it, or the wait cursor would stay. Without a renderer it does nothing.
void PopWaitCursor()
{
    if (g_pRenderer)
        g_pRenderer->PopCursor();
}
} // namespace

CDDModeTctcBexa::CDDModeTctcBexa(CDDInterModeData* pRecord) : CDDModeTctc(pRecord)
{
    LOG_Message(100, "CDDModeTctcBexa::CDDModeTctcBexa()\n");
    m_nInitBehaviourMode = 0;
    // The base constructor has already filled m_TctcInfo, so this keeps the weather as the record
    // brought it, before Init can change anything.
    m_nWeatherAtEntry = m_TctcInfo.m_nWeather;
}

CDDModeTctcBexa::~CDDModeTctcBexa()
{
    // Dialogs still waiting were never shown: nobody else holds them.
    while (CDDDialog* pDialog = m_DialogQueue.PopFront())
        delete pDialog;
}

// Returns 0 on the refused paths as well as on success, so the result does not tell a caller
// whether the screen opened; a refusal shows itself through the requested mode change.
int32_t CDDModeTctcBexa::Init()
{
    LOG_Message(100, "Entering CDDModeTctcBexa::Init()\n");
    if (!HasSetup())
    {
        RefuseWithoutSetup();
        return 0;
    }
    GAME_SetCursorStyle(CURSOR_STYLE_WAIT, true);
    // Must come before the test below: m_nGeneralCount starts at 0, and an army that was not
    // loaded would look like one without a lord.
    LoadArmySetup();
    if (m_nGeneralCount == 0)
    {
        // No lord to command the army: nothing to deploy.
        PopWaitCursor();
        LOG_Message(100, "CDDModeTctcBexa: the army set-up found no lord; back to mode %d\n", m_nPreviousMode);
        RefuseWithoutSetup();
        return 0;
    }
    CreateScene();
    CreateInterface();
    if (m_pLayout->bWeatherAndTime)
        ChooseAttackTime();
    CreateDivisionSlots();
    // Without the weather report the record's hour and weather go on to the battle untouched.
    if (m_pLayout->bWeatherAndTime)
        ShowWeatherReport();
    CreateMapWidget();
    if (m_pLayout->bWeatherAndTime)
        CreateCastFogButton();
    SelectArmyFormation(ChooseStartFormation());
    ShowGeneralPage(true);
    // Entry 0 is the lord and slot 0 the headquarters. He is placed only once SelectArmyFormation
    // has chosen the formation he is to stand in.
    if (m_pLayout->bLordHoldsHQ && m_aGeneralEntries[0].m_pPerson)
        AssignGeneralToSlot(0, 0);
    // The help, when due, opens directly, while the greetings are only queued. They therefore
    // appear after the player has closed the help.
    ShowFirstVisitHelp();
    QueueGreetingDialogs();
    PopWaitCursor();
    LOG_Message(200, "CDDModeTctcBexa: the preparation screen opens on \"%s\", army %d, %d generals\n",
                m_TctcInfo.m_strBattleMapName.GetText(), m_nOwnArmy, m_nGeneralCount);
    return 0;
}

void CDDModeTctcBexa::ChooseAttackTime()
{
    // The army the world map sent is the attacker's: when it is not the player's, the enemy chose
    // the hour.
    const CWorldArmy* pAttacker =
        m_TctcInfo.m_pCampaignData ? m_TctcInfo.m_pCampaignData->m_WorldArmyList.FindByID(m_TctcInfo.m_nOwnWorldArmyID)
                                   : nullptr;
    // A non-null pAttacker implies that the campaign data exists, so it can be read here without
    // another test. With no campaign, or no army of that id, the choice falls to morning, just as
    // when the player attacks.
    if (pAttacker && pAttacker->GetNationID() != m_TctcInfo.m_pCampaignData->m_nPlayerNationID)
    {
        m_bAttackTimeByEnemy = true;
        m_nAttackTimeChoice = ChooseEnemyAttackTime();
    }
    else
        m_nAttackTimeChoice = TIME_MORNING;
}

void CDDModeTctcBexa::OpenHelp()
{
    NewDialog(new CDlgHelp(CDlgHelp::HELP_PREPARATION, true));
}

// Without loaded options there is no record of earlier visits, and the help does not open by
// itself.
void CDDModeTctcBexa::ShowFirstVisitHelp()
{
    if (!g_pOptionsInfo || g_pOptionsInfo->m_abHelpShown[CDlgHelp::HELP_PREPARATION])
        return;
    LOG_Message(200, "CDDModeTctcBexa: the help pages open on the first visit\n");
    OpenHelp();
    // Marked and written to the options as soon as the help is opened, not when it is closed, so
    // leaving the game with the pages still open counts as a visit.
    g_pOptionsInfo->m_abHelpShown[CDlgHelp::HELP_PREPARATION] = 1;
    GAME_WriteOptions();
}

void CDDModeTctcBexa::QueueGreetingDialogs()
{
    QueueItemsDialog();
    QueueRecruitDialog();
}

void CDDModeTctcBexa::QueueItemsDialog()
{
    CCampaignData* pCampaign = m_TctcInfo.m_pCampaignData;
    if (m_TctcInfo.m_lstSpecialItemTypes.GetCount() == 0 || !pCampaign)
        return;
    CSpecialItemList items;
    // A type for which the campaign has no item is passed over: of three types with one unknown,
    // two items are listed. If none is found, no dialog is queued.
    for (int32_t nType : m_TctcInfo.m_lstSpecialItemTypes)
        if (CSpecialItem* pItem = pCampaign->GetSpecialItems()->FindByType(nType))
            items.Add(pItem);
    // The items go to the lord's nation; without a lord or nation nobody receives them.
    const CPerson* pLord = m_aGeneralEntries[0].m_pPerson;
    const CNation* pNation = pLord ? pLord->GetNation() : nullptr;
    if (!pNation || items.GetCount() == 0)
        return;
    // The nation receives the items now, during Init, while the dialog listing them still waits in
    // the queue. Ownership in the game therefore does not depend on the player seeing or closing
    // that dialog.
    for (int32_t i = 0; i < items.GetCount(); ++i)
        items.GetAt(i)->GiveToNation(pNation->GetID());
    // The title is the record's own text, kept within its buffer.
    const std::string title(m_TctcInfo.m_szSpecialItemsTitle,
                            strnlen(m_TctcInfo.m_szSpecialItemsTitle, sizeof(m_TctcInfo.m_szSpecialItemsTitle)));
    const std::string background = std::string(GAME_GetEditionDir()) + "Images\\wrld\\dlgEngageArmy_bkgnd.bmp";
    m_DialogQueue.Add(
        new CDDDlgSpecialItemsList(ITEMS_LIST_AT, items, background.c_str(), "", title.c_str(), ITEMS_TITLE_AT));
    LOG_Message(100, "CDDModeTctcBexa: %d items came with the battle\n", items.GetCount());
}

// Unlike the items, the recruits are not given to a nation here; the persons are only gathered for
// the list. Ids that the campaign's person list does not know are left out.
void CDDModeTctcBexa::QueueRecruitDialog()
{
    CCampaignData* pCampaign = m_TctcInfo.m_pCampaignData;
    if (m_TctcInfo.m_lstRecruitPersonIDs.GetCount() == 0 || !pCampaign)
        return;
    CPersonList recruits;
    for (int32_t nID : m_TctcInfo.m_lstRecruitPersonIDs)
        if (CPerson* pPerson = pCampaign->GetPersonList().FindByID(nID))
            recruits.Add(pPerson);
    const std::string background = std::string(GAME_GetEditionDir()) + "Images\\wrld\\dlg_bkgnd_default.bmp";
    const std::string upper = std::string(GAME_GetEditionDir()) + "Images\\cmn\\dlg_special_items_upper_layer_big.bmp";
    m_DialogQueue.Add(new CDDDlgPersonsList(RECRUITS_LIST_AT, recruits, background.c_str(), upper.c_str(),
                                            "LOCALTEXT_Yarv_DIALOG_PERSON_LIST_LABEL_RECRUIT", RECRUITS_TITLE_AT));
    LOG_Message(100, "CDDModeTctcBexa: %d recruits offered\n", recruits.GetCount());
}

int32_t CDDModeTctcBexa::SpecificAction()
{
    // One dialog is opened per call, and only when none is showing. The queue is first in, first
    // out, so the items come before the recruits. PopFront takes the dialog out of the queue,
    // which keeps the destructor from deleting one that was already shown.
    if (!GetDialog() && m_DialogQueue.GetFirst())
        NewDialog(m_DialogQueue.PopFront());
    return CDDModeTctc::SpecificAction();
}

// Being virtual, this also receives the requests the base class makes, such as those of the leave
// button, the refusal without a set-up and the aborted network game.
void CDDModeTctcBexa::SignalModeChange(int32_t nMode)
{
    // Only the first request counts; a second one changes nothing.
    if (!m_bAcceptsModeChange)
        return;
    CDDModeTctc::SignalModeChange(nMode);
}

// The dialog's id is read and the portraits are refreshed before the base class handles the
// closing. Roster entries without a person are skipped.
int32_t CDDModeTctcBexa::HandleDialogClosing(CDDDialog* pDialog)
{
    // What the player changed in the general-info pop-up (levels, items, rewards) shows on the
    // strip's portraits at once.
    if (pDialog && pDialog->m_nDialogID == CDDDlgYarvGeneralInfo::DIALOG_TYPE)
        for (int32_t nEntry = 0; nEntry < ROSTER_SIZE; ++nEntry)
            if (CGeneralEntry& entry = m_aGeneralEntries[nEntry]; entry.m_pPerson)
                UpdatePortraitIcons(entry.m_pRosterSprite, nEntry, entry.m_pPerson, false);
    return CDDModeTctc::HandleDialogClosing(pDialog);
}

void CDDModeTctcBexa::ShowMessage(const char* pTag)
{
    m_strLastMessage = pTag ? pTag : "";
    LOG_Message(50, "CDDModeTctcBexa: message %s\n", m_strLastMessage.c_str());
    const std::string background = FILE_GetFileName(FILEID_DIALOG_BACKGROUND_DEFAULT);
    auto* pMessage = new CDDDlgClickableMessage(MESSAGE_AT, pTag, background.c_str(), MESSAGE_TEXT_AT);
    // A message never replaces an open dialog. It joins the end of the queue, behind any greetings
    // still waiting, and SpecificAction shows it in its turn.
    if (GetDialog())
        m_DialogQueue.Add(pMessage);
    else
        NewDialog(pMessage);
}

void CDDModeTctcBexa::ShowNetworkNotice(const char* pTag)
{
    ShowMessage(pTag);
    if (CDDDialog* pShown = GetDialog())
        pShown->m_bModal = false;
}

// Finds the army this player commands, in three steps: a human player on this machine, then any
// human player, then army 0. A nation id of -1 marks an army that takes no part.
int32_t CDDModeTctcBexa::FindOwnArmy() const
{
    int32_t nOwn = -1;
    for (int32_t i = 0; i < CTctcInfo::ARMY_COUNT; ++i)
    {
        const CPlayer& player = m_TctcInfo.m_PlayerSet.m_aPlayers[i];
        // The loop does not stop at a match, so the last one wins: if armies 0 and 1 both have
        // local human players, the result is 1. The fallback below takes the first match instead.
        if (m_TctcInfo.m_aNationID[i] != -1 && player.IsHuman() && player.IsLocalPlayer())
            nOwn = i;
    }
    if (nOwn != -1)
        return nOwn;
    // A record whose human player is not this machine's (a fixture): the first human army.
    for (int32_t i = 0; i < CTctcInfo::ARMY_COUNT; ++i)
        if (m_TctcInfo.m_aNationID[i] != -1 && m_TctcInfo.m_PlayerSet.m_aPlayers[i].IsHuman())
            return i;
    return 0;
}

namespace
{
CDDMode* BuildTctcBexa(CDDInterModeData* pRecord)
{
    return new CDDModeTctcBexa(pRecord);
}
// Constructed during static initialisation, so the builder is registered under this name before
// main runs and the class can be created without its header being included elsewhere.
const SModeClassRegistration s_registration("CDDModeTctcBexa", BuildTctcBexa);
} // namespace
