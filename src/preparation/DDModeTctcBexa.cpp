#include "preparation/DDModeTctcBexa.h"

#include "battlefield/Battlefield.h"
#include "campaign/CampaignData.h"
#include "campaign/WorldArmy.h"
#include "dialogs/DDDlgClickableMessage.h"
#include "dialogs/DialogHelpers.h"
#include "foundation/Log.h"
#include "persons/Person.h"
#include "shell/Cursors.h"
#include "shell/FileCatalogue.h"
#include "shell/Game.h"
#include "shell/ModeFactory.h"
#include "shell/ModeNumbers.h"
#include "ui/DDDialog.h"
#include "ui/Renderer.h"
#include "ui/Scene.h"

namespace
{
constexpr int32_t GAME_TYPE_NETWORK = 2;
constexpr int32_t TIME_MORNING = 1;
const CPoint2i MESSAGE_AT(213, 171);
const CPoint2i MESSAGE_TEXT_AT(65, 27);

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
    m_nWeatherAtEntry = m_TctcInfo.m_nWeather;
}

CDDModeTctcBexa::~CDDModeTctcBexa()
{
    // Dialogs still waiting were never shown: nobody else holds them.
    while (CDDDialog* pDialog = m_DialogQueue.PopFront())
        delete pDialog;
}

int32_t CDDModeTctcBexa::Init()
{
    LOG_Message(100, "Entering CDDModeTctcBexa::Init()\n");
    if (!HasSetup())
    {
        RefuseWithoutSetup();
        return 0;
    }
    GAME_SetCursorStyle(CURSOR_STYLE_WAIT, true);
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
    // The army the world map sent is the attacker's: when it is not the player's, the enemy chose
    // the hour.
    const CWorldArmy* pAttacker =
        m_TctcInfo.m_pCampaignData ? m_TctcInfo.m_pCampaignData->m_WorldArmyList.FindByID(m_TctcInfo.m_nOwnWorldArmyID)
                                   : nullptr;
    if (pAttacker && pAttacker->GetNationID() != m_TctcInfo.m_pCampaignData->m_nPlayerNationID)
    {
        m_bAttackTimeByEnemy = true;
        m_nAttackTimeChoice = ChooseEnemyAttackTime();
    }
    else
        m_nAttackTimeChoice = TIME_MORNING;
    CreateDivisionSlots();
    ShowWeatherReport();
    CreateMapWidget();
    CreateCastFogButton();
    SelectArmyFormation(ChooseStartFormation());
    ShowGeneralPage(true);
    QueueGreetingDialogs();
    PopWaitCursor();
    LOG_Message(200, "CDDModeTctcBexa: the preparation screen opens on \"%s\", army %d, %d generals\n",
                m_TctcInfo.m_strBattleMapName.GetText(), m_nOwnArmy, m_nGeneralCount);
    return 0;
}

void CDDModeTctcBexa::QueueGreetingDialogs()
{
    // The items and recruits handed over with the battle have no list dialogs in this program yet;
    // the queue opens whatever the screen puts in it, one after another.
    if (m_TctcInfo.m_lstSpecialItemTypes.GetCount() > 0 || m_TctcInfo.m_lstRecruitPersonIDs.GetCount() > 0)
        LOG_Message(100, "CDDModeTctcBexa: %d items and %d recruits came with the battle; no list dialog shows them\n",
                    m_TctcInfo.m_lstSpecialItemTypes.GetCount(), m_TctcInfo.m_lstRecruitPersonIDs.GetCount());
}

int32_t CDDModeTctcBexa::SpecificAction()
{
    if (!GetDialog() && m_DialogQueue.GetFirst())
        NewDialog(m_DialogQueue.PopFront());
    return CDDModeTctc::SpecificAction();
}

void CDDModeTctcBexa::SignalModeChange(int32_t nMode)
{
    // Only the first request counts; a second one changes nothing.
    if (!m_bAcceptsModeChange)
        return;
    CDDModeTctc::SignalModeChange(nMode);
}

int32_t CDDModeTctcBexa::HandleDialogClosing(CDDDialog* pDialog)
{
    return CDDModeTctc::HandleDialogClosing(pDialog);
}

void CDDModeTctcBexa::ShowMessage(const char* pTag)
{
    m_strLastMessage = pTag ? pTag : "";
    LOG_Message(50, "CDDModeTctcBexa: message %s\n", m_strLastMessage.c_str());
    const std::string background = FILE_GetFileName(FILEID_DIALOG_BACKGROUND_DEFAULT);
    auto* pMessage = new CDDDlgClickableMessage(MESSAGE_AT, pTag, background.c_str(), MESSAGE_TEXT_AT);
    if (GetDialog())
        m_DialogQueue.Add(pMessage);
    else
        NewDialog(pMessage);
}

int32_t CDDModeTctcBexa::FindOwnArmy() const
{
    int32_t nOwn = -1;
    for (int32_t i = 0; i < CTctcInfo::ARMY_COUNT; ++i)
    {
        const CPlayer& player = m_TctcInfo.m_PlayerSet.m_aPlayers[i];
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
const SModeClassRegistration s_registration("CDDModeTctcBexa", BuildTctcBexa);
} // namespace
