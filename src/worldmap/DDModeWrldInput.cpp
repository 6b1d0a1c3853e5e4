// The player's keys and wheel on the world map: castle cycling with the arrow keys, zoom with the
// wheel and the keypad, the mini-map's clicks, Shift and Ctrl held, the help pages on F1.
#include "worldmap/DDModeWrld.h"

#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "castles/CastleList.h"
#include "dialogs/DialogHelpers.h"
#include "dialogs/DlgHelp.h"
#include "nations/Nation.h"
#include "platform/VirtualKeys.h"
#include "platform/Window.h"
#include "ui/DDScrollScene.h"
#include "ui/DDSprite.h"
#include "ui/TextBlock.h"

#include <algorithm>
#include <vector>

namespace
{
constexpr double ZOOM_STEP = 0.05;
constexpr int32_t WHEEL_NOTCH = 120;
} // namespace

LRESULT CDDModeWrld::SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    CDDScrollScene* pScene = GetScrollScene();
    if (m_bInitFailed || !pScene || !m_pCampaignData)
        return PLAT_DefWindowProc(hWnd, nMessage, wParam, lParam);
    switch (nMessage)
    {
    case WM_MOUSEMOVE:
        return HandleMouseMove(hWnd, nMessage, wParam, lParam);
    case WM_LBUTTONDOWN:
        return HandleLButtonDown(hWnd, nMessage, wParam, lParam);
    case WM_LBUTTONUP:
        return HandleLButtonUp(hWnd, nMessage, wParam, lParam);
    case WM_RBUTTONDOWN:
        return HandleRButtonDown(hWnd, nMessage, wParam, lParam);
    case WM_CHAR:
        // C opens and closes the castle's management panel.
        if ((wParam == 'C' || wParam == 'c') && !m_bCityPanelMoving)
        {
            if (IsCityPanelActive())
                CloseCityPanel();
            else
                OpenCityPanel();
        }
        // Shift+S asks to write the running campaign as a start list of its own, then does what
        // T does.
        if (wParam == 'S')
            AskToSaveCampaignAsStartList();
        // T shows or hides the castles' names on the map.
        if (wParam == 'T' || wParam == 't' || wParam == 'S')
            ToggleCastleNames();
        // P opens the palace.
        if (wParam == 'P' || wParam == 'p')
            OpenPalace();
        // N opens the negotiation with the nation of the castle chosen.
        if (wParam == 'N' || wParam == 'n')
            OpenTreatyNegotiationAtSelectedCastle();
        // W sets out for the sub-campaign of the second world map (the Bexa edition's).
        if (wParam == 'W' || wParam == 'w')
            SetOutForSubCampaign();
        // A opens and closes the castle's army panel.
        if (wParam == 'A' || wParam == 'a')
        {
            if (m_bArmyPanelOpen)
                CloseArmyPanel();
            else if (!m_bCityPanelMoving)
                OpenArmyPanel();
        }
        break;
    case WM_KEYDOWN:
        switch (static_cast<int32_t>(wParam))
        {
        case VK_SHIFT:
            m_bShiftDown = true;
            break;
        case VK_CONTROL:
            m_bCtrlDown = true;
            break;
        case VK_ADD:
            if (m_bCtrlDown)
                pScene->SetZoom(SCROLL_ZOOM_LARGEST);
            else if (m_bShiftDown)
                pScene->SetZoom(SCROLL_ZOOM_HALFWAY);
            else
                pScene->Zoom(ZOOM_STEP);
            break;
        case VK_RETURN:
            EndPlayerTurn();
            break;
        case VK_F1:
            m_DialogQueue.push_back(new CDlgHelp(CDlgHelp::HELP_WORLD_MAP, true));
            break;
        case VK_F2:
            ShowAdvisor();
            break;
        case VK_F7:
            // The designers' two tables of the running campaign: its listed persons' abilities and
            // its castles' outputs.
            if (m_pCampaignData)
                m_pCampaignData->WriteDebugDumps();
            break;
        case VK_ESCAPE:
            // While the management panel is up, Esc puts it away.
            if (IsCityPanelActive())
                CloseCityPanel();
            else if (m_bArmyPanelOpen)
                CloseArmyPanel();
            break;
        case VK_LEFT:
        case VK_RIGHT:
            // The army panel's tabs turn as the key goes down; on the free map the castle arrow
            // shows pressed until the key comes up.
            if (IsArmyPanelActive())
                wParam == VK_RIGHT ? NextArmyPanelTab() : PrevArmyPanelTab();
            if (IsMapFree())
                ShowCastleArrowKeyLook(static_cast<int32_t>(wParam), true);
            break;
        case VK_SUBTRACT:
            if (m_bCtrlDown)
                pScene->SetZoom(SCROLL_ZOOM_SMALLEST);
            else
                pScene->Zoom(-ZOOM_STEP);
            break;
        default:
            HandleWorldMapKeyDown(static_cast<int32_t>(wParam));
            break;
        }
        break;
    case WM_KEYUP:
        switch (static_cast<int32_t>(wParam))
        {
        case VK_SHIFT:
            m_bShiftDown = false;
            break;
        case VK_CONTROL:
            m_bCtrlDown = false;
            break;
        case VK_LEFT:
        case VK_RIGHT:
            // The castle turns when the key comes up, as its button does when released.
            if (IsMapFree())
                CycleCastles(wParam == VK_RIGHT);
            ShowCastleArrowKeyLook(static_cast<int32_t>(wParam), false);
            break;
        default:
            HandleWorldMapKeyUp(static_cast<int32_t>(wParam));
            break;
        }
        break;
    case WM_MOUSEWHEEL:
        if (IsMapFree())
        {
            const int32_t nNotches = static_cast<int16_t>(HIWORD(static_cast<DWORD>(wParam))) / WHEEL_NOTCH;
            pScene->Zoom(nNotches * ZOOM_STEP);
        }
        break;
    default:
        break;
    }
    return PLAT_DefWindowProc(hWnd, nMessage, wParam, lParam);
}

void CDDModeWrld::ShowCastleArrowKeyLook(int32_t nKey, bool bPressed)
{
    constexpr int32_t KEY_LOOK_NORMAL = 0;
    constexpr int32_t KEY_LOOK_PRESSED = 2;
    const int32_t nID = nKey == VK_RIGHT ? NEXT_CASTLE_BUTTON : PREVIOUS_CASTLE_BUTTON;
    if (CDDSprite* pButton = m_pScene ? m_pScene->GetSprite(nID) : nullptr)
        pButton->SetCellColumn(bPressed ? KEY_LOOK_PRESSED : KEY_LOOK_NORMAL);
}

void CDDModeWrld::CycleCastles(bool bForward)
{
    // The nation's castles in the campaign's order, which no decision of the round reorders: after
    // the last comes the first.
    CCastleList castles;
    for (CCastle* pCastle : m_pCampaignData->GetCastleList())
        if (pCastle && pCastle->GetNationID() == GetPlayerNationID())
            castles.Add(pCastle);
    const CCastle* pSelected = castles.FindByID(m_nSelectedCastleID);
    if (!pSelected)
        return;
    const CCastle* pCastle = bForward ? castles.GetNextWrapped(pSelected) : castles.GetPrevWrapped(pSelected);
    if (!pCastle)
        return;
    GetScrollScene()->CenterOn(pCastle->GetMapPoint());
    m_ptViewCenter = pCastle->GetMapPoint();
    SelectCastle(pCastle->m_nCastleID);
}

void CDDModeWrld::SelectCastle(int32_t nCastleID)
{
    // A castle chosen puts the army selection away.
    SelectWorldArmy(nullptr);
    m_nSelectedCastleID = nCastleID;
    m_pSelectedCastle = m_pCampaignData->FindCastle(nCastleID);
    m_nAppointableCount = CountAppointablePersons(m_pSelectedCastle);
    ShowCastlePicture(m_pSelectedCastle);
    ShowFlipButtons(m_pSelectedCastle);
    if (!m_pSelectedCastle)
        return;
    // The news waiting at the castle comes first; else a person of the castle may step forward
    // (the castle's figures come after his words).
    if (!ReleaseCastleEventDialogs(nCastleID) && InvitesCastleTalk(*m_pSelectedCastle))
        CheckForCastleTalk(nCastleID);
    if (m_pSelectedCastle->IsVisibleTo(m_pCampaignData->FindNation(GetPlayerNationID())))
        UpdateCityInfoPanel(m_pSelectedCastle);
    else
        ShowForeignCastleInfo(m_pSelectedCastle);
    if (CDDSprite* pTitle = m_pScene->GetSprite(CITY_NAME_SPRITE))
    {
        SetPanelText(CITY_NAME_SPRITE, GetCastleDisplayName(*m_pSelectedCastle));
        pTitle->SetVisible(true);
    }
    SetPolicyButtons(m_pSelectedCastle);
}

void CDDModeWrld::ToggleCastleNames()
{
    for (int32_t nID = CASTLE_NAME_SPRITE_BASE; nID <= CASTLE_NAME_SPRITE_BASE + HIGHEST_CASTLE_NAME_ID; ++nID)
        if (CDDSprite* pName = m_pScene->GetSprite(nID))
            pName->SetVisible(!pName->IsVisible());
}
