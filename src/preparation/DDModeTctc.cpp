/*
 * Runs the common part of the battle preparation screen: taking over the tactics record, getting
 * the battlefield ready, routing input and freeing everything at the end. The constructor copies
 * the record into m_TctcInfo and sets m_bHasSetup, on which the battlefield and the network
 * exchange depend. Messages then turn into dragging, moving, hovering or deploying, while
 * SpecificAction does the work of each frame. m_TctcInfo and the screen share the battlefield
 * pointer, so Release clears both.
 */
#include "preparation/DDModeTctc.h"

#include "battlefield/Battlefield.h"
#include "campaign/CampaignData.h"
#include "dialogs/DDDlgConfirm.h"
#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "foundation/SafeFileWrite.h"
#include "platform/MessageBox.h"
#include "platform/VirtualKeys.h"
#include "platform/Window.h"
#include "preparation/TctcScreenConstants.h"
#include "shell/DPlayManager.h"
#include "shell/FileCatalogue.h"
#include "shell/ModeNumbers.h"
#include "ui/DDCmdBtn.h"
#include "ui/DDSprite.h"
#include "ui/Scene.h"

namespace
{
// The editions that keep the tactics record in the autosave file.
bool KeepsTacticsAutosave()
{
    // One of the three flags is enough; the others may be clear.
    return (g_dwEditionFlags & (EDITION_FLAG_YARV | EDITION_FLAG_BEXA | EDITION_FLAG_CIRN)) != 0;
}

// A tournament allows this many divisions on a map the screen loads itself.
constexpr int32_t TOURNAMENT_DIVISION_LIMIT = 12;
constexpr int32_t GAME_TYPE_TOURNAMENT = 4;
} // namespace

// Consumes pRecord: the payload taken out of it and the record itself are both deleted here, so
// the caller must touch neither afterwards. A null pRecord is accepted and leaves the screen
// without a set-up, with previous mode 0.
CDDModeTctc::CDDModeTctc(CDDInterModeData* pRecord)
{
    LOG_Message(100, "Entering CDDModeTctc::CDDModeTctc()\n");
    CDDInterModeDataObj* pPayload = pRecord ? pRecord->TakeData() : nullptr;
    m_nPreviousMode = pRecord ? pRecord->m_nPrevMode : 0;
    if (auto* pTctc = dynamic_cast<CTctcInfo*>(pPayload))
    {
        // The campaign data and the battlefield the giver's record names are this screen's now.
        m_TctcInfo.CopyFrom(*pTctc);
        m_bHasSetup = true;
        if (KeepsTacticsAutosave())
        {
            const char* pPath = FILE_GetFileName(FILE_TACTICS_AUTOSAVE);
            if (!pPath || !STREAM_WriteFileSafely(pPath, [this](CFileStream& s) { return m_TctcInfo.Write(s); }))
                LOG_Message(100, "CDDModeTctc: the tactics autosave cannot be written\n");
        }
    }
    else if (pPayload)
        LOG_Message(100, "CDDModeTctc: the hand-over holds no tactics record\n");
    // Entered without a record, the screen never restores the autosave: it would be another
    // battle's. Init says so and goes back.
    delete pPayload;
    delete pRecord;
    if (m_bHasSetup)
        PrepareBattlefield();
    // A network battle's screens exchange their deployments before the battle.
    if (m_bHasSetup && m_TctcInfo.m_nGameType == GAME_TYPE_NETWORK && g_pDPlayManager)
        m_pExchange = std::make_unique<CTctcNetworkExchange>(m_TctcInfo.m_MultiSetupInfo);
    SetModeType(MODE_TCTC);
    LOG_Message(100, "Exiting CDDModeTctc::CDDModeTctc()\n");
}

CDDModeTctc::~CDDModeTctc()
{
    Release();
}

// Afterwards m_pBattlefield and the record's m_pPreparedBattlefield point to the same object,
// whether the giver made it or it was created here. A map that does not load is only logged, and
// the battlefield object stays in use.
void CDDModeTctc::PrepareBattlefield()
{
    if (m_TctcInfo.m_pPreparedBattlefield)
    {
        m_pBattlefield = m_TctcInfo.m_pPreparedBattlefield;
        return;
    }
    m_pBattlefield = new CBattlefield;
    if (!m_pBattlefield->Init(m_TctcInfo.m_strBattleMapName.GetText()))
        LOG_Message(100, "CDDModeTctc: the battle map \"%s\" does not load\n", m_TctcInfo.m_strBattleMapName.GetText());
    m_pBattlefield->SetMapID(m_TctcInfo.m_nBattleMapID);
    if (m_TctcInfo.m_nGameType == GAME_TYPE_TOURNAMENT)
        for (CBattleSideOptions& side : m_pBattlefield->GetBattlefieldInfo().m_aSideOptions)
            side.m_nCount = TOURNAMENT_DIVISION_LIMIT;
    m_TctcInfo.m_pPreparedBattlefield = m_pBattlefield;
}

void CDDModeTctc::RefuseWithoutSetup()
{
    LOG_Message(100, "CDDModeTctc: entered without a battle set-up; back to mode %d\n", m_nPreviousMode);
    PLAT_MessageBox(nullptr, "No battle was set up.", "Battle preparation", MB_OK | MB_ICONERROR);
    // Going back to this same mode would only refuse again, and 0 means no previous mode is known.
    // Both cases lead to the menu; a previous mode of 3, for example, is returned to directly.
    const bool bKnown = m_nPreviousMode > 0 && m_nPreviousMode != MODE_TCTC;
    SignalModeChange(bKnown ? m_nPreviousMode : MODE_MENU);
}

// The destructor calls this as well, so each deleted pointer is set to null and a second run finds
// nothing left to free. Called from the destructor, it is this class's version that runs, even for
// a derived edition.
void CDDModeTctc::Release()
{
    // The battle persons leave the roster before it is cleared. Otherwise a roster that owns its
    // persons would delete them too.
    for (CPerson* pPerson : m_lstBattlePersons)
        m_lstGenerals.Remove(pPerson, false);
    m_lstBattlePersons.Clear(false);
    delete m_TctcInfo.m_pCampaignData;
    m_TctcInfo.m_pCampaignData = nullptr;
    m_lstGenerals.Clear(m_bOwnsGenerals);
    m_lstCustomFormations.DeleteAll(false);
    delete m_pScene;
    m_pScene = nullptr;
    // The scene is already gone, so the sprite pointers in the entries, slots and dots are only
    // cleared, not deleted. A pointer left behind here would dangle.
    for (CGeneralEntry& entry : m_aGeneralEntries)
        entry = CGeneralEntry();
    for (CDivisionSlotEntry& slot : m_aDivisionSlots)
        slot.m_pIconSprite = slot.m_pPortraitSprite = nullptr;
    for (auto& slotDots : m_aUnitDots)
        for (CDDSprite*& pDot : slotDots)
            pDot = nullptr;
    m_pOKButton = m_pLeaveButton = m_pReplayButton = nullptr;
    // The battlefield is the screen's until the battle set-up takes it.
    if (m_TctcInfo.m_pPreparedBattlefield == m_pBattlefield)
        m_TctcInfo.m_pPreparedBattlefield = nullptr;
    // The record's pointer to the same battlefield was cleared just before, so nothing can reach
    // the deleted object through m_TctcInfo.
    delete m_pBattlefield;
    m_pBattlefield = nullptr;
    delete m_pMapWidget;
    m_pMapWidget = nullptr;
    m_ArmyFormation.m_BattleConditions.DeleteAll(true);
}

int32_t CDDModeTctc::SpecificAction()
{
    if (m_pScene)
        if (CDDSprite* pDelete = m_pScene->GetSprite(SPRITE_DELETE_FORMATION))
        {
            // Repeated at every call, so any dimming the delete sprite received in between does
            // not last.
            pDelete->SetTranslucent(false, true);
            pDelete->SetAlpha(1.0f);
        }
    RunNetworkFrame();
    return CDDMode::SpecificAction();
}

LRESULT CDDModeTctc::SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    LOG_Message(25, "CDDModeTctc::HandleMessage\n");
    // Frozen input bypasses the base class too: neither this screen's handling nor that of CDDMode
    // sees the message.
    if (m_bInputFrozen)
        return PLAT_DefWindowProc(hWnd, nMessage, wParam, lParam);
    // The low word is x and the high word is y: an lParam of 0x00C80064 gives (100, 200). The
    // value is a mouse position only for mouse messages, and only those cases use it.
    const CPoint2i ptMouse(LOWORD(static_cast<DWORD>(lParam)), HIWORD(static_cast<DWORD>(lParam)));
    switch (nMessage)
    {
    case WM_CHAR:
        // WM_CHAR carries the typed character, so a capital D does not toggle the setting.
        if (wParam == 'd' && m_TctcInfo.m_nGameType != GAME_TYPE_NETWORK)
            m_bComputerDeploysOwnArmy = !m_bComputerDeploysOwnArmy;
        break;
    case WM_MOUSEMOVE:
        RaiseNearestSlot(ptMouse);
        // The index is -1 while no general is dragged, so it has to be tested before it is used on
        // the array.
        if (m_nDraggedGeneral >= 0 && m_aGeneralEntries[m_nDraggedGeneral].m_pDragSprite)
        {
            m_aGeneralEntries[m_nDraggedGeneral].m_pDragSprite->MoveTo(ptMouse, true);
            DimSprite(m_aGeneralEntries[m_nDraggedGeneral].m_pDragSprite);
        }
        // While a division follows the mouse, hover updates are left out.
        if (m_bMovingDivision)
            MoveDivision(ptMouse);
        else
            UpdateHover(ptMouse);
        break;
    case WM_LBUTTONDOWN:
        PickUp(ptMouse);
        break;
    case WM_LBUTTONUP:
        HandleLeftButtonUp(ptMouse);
        break;
    default:
        break;
    }
    ShowGeneralPage(true);
    return CDDMode::SpecificHandleMessage(hWnd, nMessage, wParam, lParam);
}

void CDDModeTctc::HandleLeftButtonUp(const CPoint2i& ptMouse)
{
    if (m_pLeaveButton && m_pLeaveButton->ContainsPoint(ptMouse, true, false, false))
        SignalModeChange(MODE_MENU);
    if (m_pScene)
        if (CDDSprite* pAuto = m_pScene->GetSprite(SPRITE_AUTO_DEPLOY);
            pAuto && pAuto->ContainsPoint(ptMouse, true, false, false))
            AutoDeploy();
    // Releasing the button ends a move wherever the mouse is, even outside every button; without
    // this the division would go on following the mouse.
    m_bMovingDivision = false;
}

// Both checks come before the base class handles the closing. Once m_bNetworkAborted is set, the
// network is released first and the change to the menu is requested after it.
int32_t CDDModeTctc::HandleDialogClosing(CDDDialog* pDialog)
{
    // The question the editions ask before a custom formation is deleted.
    if (auto* pConfirm = dynamic_cast<CDDDlgConfirm*>(pDialog); pConfirm && pConfirm->m_bYes)
        DeleteCurrentFormation();
    // The notice that the network game was aborted leads back to the main menu.
    if (m_bNetworkAborted)
    {
        GAME_FreeDirectPlay();
        SignalModeChange(MODE_MENU);
    }
    return CDDMode::HandleDialogClosing(pDialog);
}

CPerson* CDDModeTctc::FindGeneral(int32_t nPersonID) const
{
    return m_lstGenerals.FindByID(nPersonID);
}
