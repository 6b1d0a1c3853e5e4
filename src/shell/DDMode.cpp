#include "shell/DDMode.h"

#include "foundation/Log.h"
#include "platform/KeyState.h"
#include "platform/VirtualKeys.h"
#include "platform/Window.h"
#include "shell/Cursors.h"
#include "shell/FilePath.h"
#include "shell/Game.h"
#include "shell/ModeFactory.h"
#include "shell/ModeNumbers.h"
#include "shell/OptionsInfo.h"
#include "shell/SoundX.h"
#include "ui/DDDialog.h"
#include "ui/MyImage.h"
#include "ui/Renderer.h"
#include "ui/Scene.h"

#include <cstdio>

CDDMode::CDDMode() : m_Movie(*this), m_pInterModeData(new CDDInterModeData)
{
    m_Movie.m_nColourDepth = g_pRenderer ? g_pRenderer->GetBitDepth() : 0;
}

CDDMode::~CDDMode()
{
    FreeHostList();
    // The screen owns its record until a mode change takes it on to the next screen (or the
    // quit and shutdown paths free it); a screen deleted any other way frees it here.
    delete m_pInterModeData;
    m_pInterModeData = nullptr;
}

CRenderer* CDDMode::GetMovieRenderer()
{
    return g_pRenderer;
}

CDDInterModeData* CDDMode::TakeInterModeData()
{
    CDDInterModeData* pRecord = m_pInterModeData;
    m_pInterModeData = nullptr;
    return pRecord;
}

HRESULT CDDMode::HandleDirectPlayMessage(DWORD, void*, DPNID)
{
    return 0;
}

void CDDMode::PrepareScene()
{
    if (m_pScene)
        m_pScene->PrepareForRendering();
}

void CDDMode::SignalModeChange(int32_t nMode)
{
    if (!m_bAcceptsModeChange)
        return; // only the first request of a screen's life counts
    if (m_pInterModeData)
        m_pInterModeData->m_nNextMode = nMode;
    m_bModeChangePending = 1;
    m_bAcceptsModeChange = 0;
}

void CDDMode::SetModeType(int32_t nMode)
{
    m_nModeType = nMode;
    if (m_pInterModeData)
        m_pInterModeData->m_nPrevMode = nMode;
    g_nCurrentModeType = nMode;
}

HRESULT CDDMode::Render()
{
    if (!g_pRenderer)
        return E_FAIL;
    if (!m_pScene)
    {
        // A screen without a scene shows a black frame, not what the screen before it left.
        g_pRenderer->m_bPresentImageBuffer = true;
        if (CMyImage* pBuffer = g_pRenderer->GetImageBuffer())
            pBuffer->Clear();
        return g_pRenderer->Clear(0);
    }
    return g_pRenderer->Render(m_pScene);
}

int32_t CDDMode::SpecificAction()
{
    if (m_pScene)
    {
        m_pScene->GetSpriteAtPoint(m_ptMouse, false, nullptr, false, false);
        m_pScene->UpdateRolloverButtons(m_ptMouse);
    }
    return 0;
}

LRESULT CDDMode::SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    if (m_pScene)
    {
        CPoint2i point(LOWORD(static_cast<DWORD>(lParam)), HIWORD(static_cast<DWORD>(lParam)));
        CDDSprite* pHit = m_pScene->GetSpriteAtPoint(point, false, nullptr, false, false);
        if (nMessage == WM_LBUTTONDOWN)
        {
            m_pScene->PressButton(pHit);
        }
        else if (nMessage == WM_LBUTTONUP)
        {
            m_pScene->ReleaseButton(pHit);
            m_bClickOnSprite = pHit ? 1 : 0;
        }
    }
    return PLAT_DefWindowProc(hWnd, nMessage, wParam, lParam);
}

int32_t CDDMode::HandleDialogClosing(CDDDialog*)
{
    return 0;
}

int32_t CDDMode::HandleEscMenuClosing(CDDDialog* pEscMenu)
{
    // The menu's pointer was popped by CloseDialog, which called this.
    if (g_pRenderer && g_pOptionsInfo)
    {
        // The video switches may have changed in the menu; the renderer follows them.
        g_pRenderer->m_bAnisotropicFiltering = g_pOptionsInfo->m_bAnisotropicFiltering != 0;
        g_pRenderer->m_bFogEnabled = g_pOptionsInfo->m_bFog != 0;
        g_pRenderer->m_bFireEffects = g_pOptionsInfo->m_bFire != 0;
        g_pRenderer->m_bDustEffects = g_pOptionsInfo->m_bDust != 0;
        g_pRenderer->m_bPrecipitationEffects = g_pOptionsInfo->m_bPrecipitation != 0;
        g_pRenderer->m_bSortBillboardsByView = g_pOptionsInfo->m_bSortBillboardsByView != 0;
        g_pRenderer->m_bFullSizeTextures = g_pOptionsInfo->m_bHighDetailTextures != 0;
        g_pRenderer->m_bNoTextureCompression = g_pOptionsInfo->m_bTextureCompression == 0;
    }
    auto* pResult = dynamic_cast<CEscMenuResult*>(pEscMenu);
    if (!pResult)
        return 0;
    if (pResult->WantsMainMenu())
    {
        SignalModeChange(MODE_MENU);
    }
    else if (CDDInterModeDataObj* pCampaign = pResult->TakeLoadedCampaign())
    {
        HandOver(pCampaign);
        SignalModeChange(MODE_WRLD);
    }
    else if (CDDInterModeDataObj* pMission = pResult->TakeLoadedMission())
    {
        HandOver(pMission);
        SignalModeChange(MODE_MISSION);
    }
    return 0;
}

void CDDMode::HandOver(CDDInterModeDataObj* pPayload)
{
    if (!m_pInterModeData)
    {
        delete pPayload;
        return;
    }
    if (m_pInterModeData->m_pData != pPayload)
        delete m_pInterModeData->m_pData;
    m_pInterModeData->m_pData = pPayload;
}

int32_t CDDMode::Action()
{
    LOG_Message(25, "Entering CDDMode::Action()\n");
    m_Movie.Action();
    if (m_pDialog)
    {
        int32_t nResult = m_pDialog->Action();
        if (m_pDialog->m_bCloseRequested)
            CloseDialog();
        else if (m_pDialog->m_bModal)
            return nResult;
        if (m_bModeChangePending)
            return nResult;
    }
    if (g_pSoundManager)
        g_pSoundManager->Update();
    RecordScreenshot();
    UpdateRolloverSprite();
    return SpecificAction();
}

void CDDMode::RecordScreenshot()
{
    if (!m_bRecordScreenshots || !g_pRenderer)
        return;
    char szPath[260];
    snprintf(szPath, sizeof(szPath), "screenshots\\screen_%s-frame%d.bmp", GetModeName(), m_nScreenshotFrame);
    // The folder must exist already; a frame that cannot be written is lost.
    g_pRenderer->SaveScreenshot(FILE_GetPath(szPath).c_str());
    ++m_nScreenshotFrame;
}

void CDDMode::HandleEscKey()
{
    if (m_Movie.IsPlaying())
    {
        StopMovie();
        return;
    }
    if (m_bEscLocked || !m_bEscMenuAllowed || m_pDialog)
        return;
    int32_t nCurrent = g_pCurrentMode ? g_pCurrentMode->m_nModeType : m_nModeType;
    if (nCurrent == MODE_EXIT)
        return;
    OpenEscMenu(nCurrent == MODE_WRLD, false, 1);
}

LRESULT CDDMode::HandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    LOG_Message(25, "Entering CDDMode::HandleMessage\n");
    switch (nMessage)
    {
    case WM_KEYDOWN:
        if (LOBYTE(static_cast<DWORD>(wParam)) == VK_ESCAPE)
        {
            if (m_nModeType != MODE_BTTL3D || !HandleBattleEscKey())
                HandleEscKey();
        }
        break;
    case WM_MOUSEMOVE:
        m_ptPrevMouse = m_ptMouse;
        m_ptMouse = CPoint2i(LOWORD(static_cast<DWORD>(lParam)), HIWORD(static_cast<DWORD>(lParam)));
        break;
    case WM_LBUTTONDOWN:
    case WM_PAINT:
        m_Movie.HandleMessage(nMessage, wParam, lParam);
        break;
    case WM_CHAR:
        if (LOBYTE(static_cast<DWORD>(wParam)) == 'r' || LOBYTE(static_cast<DWORD>(wParam)) == 'R')
            m_bRecordScreenshots = !m_bRecordScreenshots;
        break;
    default:
        break;
    }
    if (m_pDialog)
    {
        bool bPassOn = false;
        LRESULT nResult = m_pDialog->HandleMessage(hWnd, nMessage, wParam, lParam, bPassOn);
        if (!bPassOn)
            return nResult;
    }
    return SpecificHandleMessage(hWnd, nMessage, wParam, lParam);
}

int32_t CDDMode::NewDialog(CDDDialog* pDialog)
{
    LOG_Message(25, "Entering CDDMode::NewDialog\n");
    // The dialog before goes first and takes its pointer with it; the new one pushes its own, so
    // that every dialog pushes the pointer once and pops it once, and the screen's cursor comes
    // back when the last one closes however many were opened.
    CloseDialog();
    GAME_SetCursorStyle(CURSOR_STYLE_POINTER_1, true);
    m_pDialog = pDialog;
    m_bDialogOpen = 1;
    if (m_pScene)
        m_pScene->SetDialog(pDialog);
    return 0;
}

void CDDMode::CloseDialog()
{
    if (!m_pDialog || m_bClosingDialog)
        return;
    m_bClosingDialog = 1;
    CDDDialog* pDialog = m_pDialog;
    // The pointer the dialog pushed goes before the handlers run: a handler that opens the next
    // dialog pushes that one's pointer over the screen's cursor.
    if (g_pRenderer)
    {
        g_pRenderer->PopCursor();
        g_pRenderer->ReleaseObjectTextures(pDialog);
    }
    if (m_pScene)
        m_pScene->ClearDialog();
    if (pDialog->m_nDialogID == DIALOG_ID_ESC_MENU)
        HandleEscMenuClosing(pDialog);
    else
        HandleDialogClosing(pDialog);
    if (m_pDialog == pDialog)
    {
        // A handler may already have opened the next dialog.
        m_pDialog = nullptr;
        m_bDialogOpen = 0;
    }
    delete pDialog;
    m_bClosingDialog = 0;
}

int32_t CDDMode::OpenEscMenu(bool bFirst, bool bSecond, int32_t nLoadKind)
{
    if (!m_pScene)
        return 0;
    int32_t nCurrent = g_pCurrentMode ? g_pCurrentMode->m_nModeType : m_nModeType;
    SEscMenuChoice choice = GAME_GetEscMenuChoice(nCurrent);
    EscMenuBuilder pBuilder = GAME_FindEscMenuBuilder(choice.pClassName);
    if (!pBuilder)
    {
        LOG_Message(100, "The Esc menu %s is not part of this program yet\n", choice.pClassName);
        return 0;
    }
    void* pData = nullptr;
    if (choice.bWithData)
        pData = choice.nContext == 0 ? static_cast<void*>(this) : GetEscMenuData();
    CDDDialog* pMenu = pBuilder(bFirst, bSecond, pData, choice.nContext, nLoadKind);
    if (!pMenu)
        return 0;
    NewDialog(pMenu);
    return HandleEscMenuOpening();
}

void CDDMode::UpdateRolloverSprite()
{
    if (!m_pScene)
        return;
    CDDSprite* pHit = m_pScene->GetSpriteAtPoint(m_ptMouse, false, nullptr, false, false);
    if (pHit == m_pRolloverTarget)
        return;
    // The tip shown is the previous target's overlay. It is hidden through the scene, which
    // forgets it when its sprite goes: the previous target itself may have been deleted since.
    m_pScene->HideToolTip();
    m_pRolloverTarget = pHit;
    if (pHit && pHit->GetOverlay() && pHit->m_bToolTipEnabled)
        m_pScene->ShowToolTip(pHit->GetOverlay());
}

int32_t CDDMode::GetImageId(const char* pName)
{
    int32_t nId = 0;
    if (m_ImageIds.Get(pName, nId))
        return nId;
    nId = m_ImageIds.GetCount();
    m_ImageIds.Set(pName, nId);
    return nId;
}

const char* CDDMode::GetModeName() const
{
    return GetModeName(m_nModeType);
}

const char* CDDMode::GetModeName(int32_t nMode)
{
    switch (nMode)
    {
    case MODE_INTRO:
        return "intro";
    case MODE_BTTL:
        return "bttl";
    case MODE_BTTL3D:
        return "bttl3D";
    case MODE_TCTC:
        return "tctc";
    case MODE_WRLD:
        return "wrld";
    case MODE_AFBT:
        return "afbt";
    case MODE_CLOAD:
        return "cload";
    case MODE_DUAL:
        return "dual";
    case MODE_CREDITS:
        return "credits";
    case MODE_CMENU:
        return "cmenu";
    case MODE_DMENU:
        return "dmenu";
    case MODE_MENU:
        return "menu";
    case MODE_CMPGNEND:
        return "cmpgnend";
    case MODE_MCONN:
        return "mconn";
    case MODE_MCREATEGAME:
        return "mcreategame";
    case MODE_MISSION:
        return "mission";
    case MODE_EVENT:
        return "event";
    case MODE_DEBRIEF:
        return "debrief";
    default:
        return "UnknownMode";
    }
}
