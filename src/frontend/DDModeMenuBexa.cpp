#include "frontend/DDModeMenuBexa.h"

#include "foundation/Log.h"
#include "foundation/RandStream.h"
#include "foundation/SysClock.h"
#include "platform/Window.h"
#include "shell/Cursors.h"
#include "shell/EditionPaths.h"
#include "shell/Game.h"
#include "shell/GameFlags.h"
#include "shell/ModeFactory.h"
#include "shell/ModeNumbers.h"
#include "shell/SoundX.h"
#include "ui/DDSprite.h"
#include "ui/ImageSet.h"
#include "ui/LocalTextManager.h"
#include "ui/Scene.h"
#include "ui/TextBlock.h"

#include <ctime>

namespace
{
constexpr int32_t LABEL_TEXT_ID_BASE = 100;
const CPoint2i LABEL_AT_REST(30, 7);
const CPoint2i LABEL_PRESSED(32, 9);
constexpr int32_t COLUMN_NORMAL = 0;
constexpr int32_t COLUMN_HOVER = 1;
constexpr int32_t COLUMN_PRESSED = 2;
constexpr int32_t TITLE_IMAGE_SET = 6;
constexpr int32_t TITLE_BACKGROUND_IMAGE_SET = 7;
constexpr int32_t TITLE_SPRITE = 10;
constexpr int32_t TITLE_BACKGROUND_SPRITE = 11;
constexpr int32_t TITLE_HOLD_FRAMES = 80;
constexpr int32_t CLICK_SOUND_ID = 19;

const char* const s_apLabelTags[MENU_BUTTON_COUNT] = {
    "LOCALTEXT_Yarv_MENU_NEWCAMPAIGN_UP", "LOCALTEXT_Yarv_MENU_LOAD_UP",    "LOCALTEXT_Yarv_MENU_MULTIPLAY_UP",
    "LOCALTEXT_Yarv_MENU_OPTIONS_UP",     "LOCALTEXT_Yarv_MENU_CREDITS_UP", "LOCALTEXT_Yarv_MENU_EXIT_UP"};

// The title's frame index carries on from one visit of the menu to the next.
int32_t s_nTitleFrameIndex = -1;

bool IsButtonId(const CDDSprite* pSprite) { return pSprite && pSprite->m_nID >= 0 && pSprite->m_nID <= 6; }
} // namespace

CDDModeMenuBexa::CDDModeMenuBexa(CDDInterModeData* pRecord) : CDDModeMenu(pRecord) {}

int32_t CDDModeMenuBexa::Init()
{
    time_t now = time(nullptr);
    struct tm local = {};
    localtime_r(&now, &local);
    MATH_SeedRandomStream(0, local.tm_sec);
    m_MenuInfo.m_nGameType = 1;

    auto* pScene = new CDDStaticScene;
    m_pScene = pScene;
    if (!pScene->NewBackground(GAME_GetEditionPath("images\\menu\\Menu_Bkgnd.bmp")))
        return E_FAIL;
    CreateButtons();
    CreateTitle();
    if (g_pSoundManager)
    {
        g_pSoundManager->NewSound(GAME_GetEditionPath("Sound\\menu\\music\\menu_bkgnd_track1.wav"),
                                  MENU_MUSIC_SOUND_ID);
        g_pSoundManager->Play(MENU_MUSIC_SOUND_ID, 1, 10000, 10000, CPoint2i());
    }
    FreeHostList();
    CreateVersionTexts();
    UpdateFormationSetFile();
    m_dwSlideStartTime = SYS_GetTime();
    GAME_SetCursorStyle(0, true);
    return 0;
}

void CDDModeMenuBexa::CreateButtons()
{
    CDDImageSet* pSheet = m_pScene->NewImageSet(GAME_GetEditionPath("Images\\menu\\Menu_button.bmp"),
                                                MENU_BUTTON_IMAGE_SET, 1, 3, nullptr, false);
    if (!pSheet)
        return;
    for (int32_t i = 0; i < MENU_BUTTON_COUNT; ++i)
    {
        CDDSprite* pButton = m_pScene->NewSprite2(pSheet, i, MENU_BUTTON_X, MENU_BUTTON_OUT_Y, 1);
        if (!pButton)
            continue;
        const CTextBlock* pTemplate =
            g_pLocalTextManager ? g_pLocalTextManager->GetTextBlockByTag(s_apLabelTags[i]) : nullptr;
        if (pTemplate)
        {
            int32_t nTextId = LABEL_TEXT_ID_BASE + i;
            if (CTextBlock* pLabel = m_pScene->NewTextBlock(nTextId, pTemplate, LABEL_AT_REST))
            {
                m_pScene->RemoveTextBlock(nTextId, false); // the button owns its label
                pLabel->m_nX = LABEL_AT_REST.x;
                pLabel->m_nY = LABEL_AT_REST.y;
                pLabel->m_nDepth = pButton->m_nDepth + 1;
                pButton->SetLabel(pLabel);
            }
        }
        if (!IsItemAvailable(GetButtonItem(i)))
        {
            // Greyed: its screen is not part of the program, so it takes no clicks.
            pButton->SetTranslucent(true, true);
            pButton->SetAlpha(0.5f);
        }
    }
}

void CDDModeMenuBexa::CreateTitle()
{
    // 0-16, frame 17 held fifty times, then 18-26.
    m_aTitleFrames.clear();
    for (int32_t n = 0; n <= 16; ++n)
        m_aTitleFrames.push_back(n);
    m_aTitleFrames.insert(m_aTitleFrames.end(), 50, 17);
    for (int32_t n = 18; n <= 26; ++n)
        m_aTitleFrames.push_back(n);
    m_nTitleFrameCount = static_cast<int32_t>(m_aTitleFrames.size());
    if (!(g_dwEditionFlags & 0x200000))
        return;
    m_pScene->NewImageSetSprite(GAME_GetEditionPath("Images\\menu\\Menu_game_title_bkgnd.JPG"),
                                TITLE_BACKGROUND_IMAGE_SET, TITLE_BACKGROUND_SPRITE, 1, 26, 0, 60, 1, false);
    m_pScene->NewImageSetSprite(GAME_GetEditionPath("Images\\menu\\Menu_game_title.bmp"), TITLE_IMAGE_SET,
                                TITLE_SPRITE, 1, 1, 158, 40, 2, false);
}

void CDDModeMenuBexa::SignalModeChange(int32_t nMode)
{
    if (!m_bAcceptsModeChange)
        return;
    bool bStopsMusic = nMode == MODE_TCTC || nMode == MODE_WRLD || nMode == MODE_EXIT || nMode == MODE_DEBRIEF ||
                       nMode == MODE_TOURNAMENT;
    if (bStopsMusic && g_pSoundManager)
        g_pSoundManager->StopAndFreeSound(MENU_MUSIC_SOUND_ID, true);
    CDDModeMenu::SignalModeChange(nMode);
}

int32_t CDDModeMenuBexa::SpecificAction()
{
    AnimateTitle();
    return CDDModeMenu::SpecificAction();
}

int32_t CDDModeMenuBexa::GetButtonCellHeight() const
{
    CDDImageSet* pSheet = m_pScene ? m_pScene->GetImageSet(MENU_BUTTON_IMAGE_SET) : nullptr;
    return pSheet ? pSheet->GetCellHeight() : 0;
}

bool CDDModeMenuBexa::AreButtonsInPlace() const
{
    int32_t h = GetButtonCellHeight();
    for (int32_t i = 0; i < MENU_BUTTON_COUNT; ++i)
    {
        CDDSprite* pButton = m_pScene ? m_pScene->GetSprite(i) : nullptr;
        if (pButton && pButton->m_nY > MENU_BUTTON_TOP + i * h)
            return false;
    }
    return true;
}

void CDDModeMenuBexa::StepMenuButtons()
{
    if (!m_pScene)
        return;
    int32_t h = GetButtonCellHeight();
    if ((m_bSlidingIn && AreButtonsInPlace()) || (!m_bSlidingIn && AreButtonsOut()))
    {
        CarryOutItem(m_nChosenItem);
        return;
    }
    DWORD dwElapsed = SYS_GetTime() - m_dwSlideStartTime;
    if (m_bSlidingIn)
    {
        for (int32_t i = 0; i < MENU_BUTTON_COUNT; ++i)
        {
            CDDSprite* pButton = m_pScene->GetSprite(i);
            if (!pButton || dwElapsed < MENU_BUTTON_STAGGER_MS * i)
                continue;
            int32_t nTarget = MENU_BUTTON_TOP + i * h;
            if (pButton->m_nY > nTarget)
            {
                int32_t y = pButton->m_nY - MENU_BUTTON_STEP;
                pButton->SetY(y < nTarget ? nTarget : y);
            }
            else
            {
                pButton->SetCellColumn(COLUMN_NORMAL);
                if (g_pSoundManager)
                    g_pSoundManager->Play(CLICK_SOUND_ID, 0, 10000, 10000, CPoint2i());
            }
        }
        return;
    }
    m_bFinishSoundPlayed = 0;
    for (int32_t i = MENU_BUTTON_COUNT - 1; i >= 0; --i)
    {
        CDDSprite* pButton = m_pScene->GetSprite(i);
        if (!pButton || dwElapsed < MENU_BUTTON_STAGGER_MS * (MENU_BUTTON_COUNT - 1 - i) ||
            pButton->m_nY >= MENU_BUTTON_OUT_Y)
            continue;
        int32_t y = pButton->m_nY + MENU_BUTTON_STEP;
        pButton->SetY(y > MENU_BUTTON_OUT_Y ? MENU_BUTTON_OUT_Y : y);
    }
}

void CDDModeMenuBexa::AnimateTitle()
{
    if (m_nTitleFrameCount <= 0)
        return;
    if (s_nTitleFrameIndex < 0 || s_nTitleFrameIndex >= m_nTitleFrameCount)
        s_nTitleFrameIndex = s_nTitleFrameIndex < 0 ? m_nTitleFrameCount - 1 : 0;
    int32_t nFrame = m_aTitleFrames[s_nTitleFrameIndex];
    if (g_dwEditionFlags & 0x200000)
    {
        if (CDDSprite* pTitle = m_pScene ? m_pScene->GetSprite(TITLE_BACKGROUND_SPRITE) : nullptr)
        {
            CDDImageSet* pSet = pTitle->GetImageSet();
            if (pSet && nFrame >= pSet->GetColumns())
                nFrame = 0;
            pTitle->SetCellColumn(nFrame);
        }
    }
    if (s_nTitleFrameIndex == m_nTitleFrameCount - 1)
    {
        if (++m_nTitleHoldCount >= TITLE_HOLD_FRAMES)
        {
            m_nTitleHoldCount = 0;
            s_nTitleFrameIndex = 0;
        }
        return;
    }
    if (m_nTitleHoldCount % 2 == 0)
    {
        ++s_nTitleFrameIndex;
        m_nTitleHoldCount = 0;
    }
    ++m_nTitleHoldCount;
}

void CDDModeMenuBexa::ShowButtonLooks(CDDSprite* pHit, int32_t nColumn, const CPoint2i& labelOffset)
{
    for (int32_t i = 0; i < MENU_BUTTON_COUNT; ++i)
    {
        CDDSprite* pButton = m_pScene->GetSprite(i);
        if (!pButton)
            continue;
        bool bThis = pButton == pHit && IsItemAvailable(GetButtonItem(i));
        pButton->SetCellColumn(bThis ? nColumn : COLUMN_NORMAL);
        if (CRenderObj* pLabel = pButton->GetLabel())
        {
            pLabel->m_nX = bThis ? labelOffset.x : LABEL_AT_REST.x;
            pLabel->m_nY = bThis ? labelOffset.y : LABEL_AT_REST.y;
        }
    }
}

LRESULT CDDModeMenuBexa::SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    bool bKeyOrClick = nMessage == WM_KEYDOWN || nMessage == WM_KEYUP || nMessage == WM_LBUTTONDOWN ||
                       nMessage == WM_LBUTTONUP;
    if (bKeyOrClick && !AreButtonsInPlace())
        return PLAT_DefWindowProc(hWnd, nMessage, wParam, lParam);
    if (m_pScene && (nMessage == WM_MOUSEMOVE || nMessage == WM_LBUTTONDOWN || nMessage == WM_LBUTTONUP))
    {
        CPoint2i point(LOWORD(static_cast<DWORD>(lParam)), HIWORD(static_cast<DWORD>(lParam)));
        CDDSprite* pHit = m_pScene->GetSpriteAtPoint(point, false, nullptr, false, false);
        if (!IsButtonId(pHit))
            pHit = nullptr;
        if (nMessage == WM_MOUSEMOVE)
            ShowButtonLooks(pHit, COLUMN_HOVER, LABEL_AT_REST);
        else if (nMessage == WM_LBUTTONDOWN)
        {
            if (pHit)
                ShowButtonLooks(pHit, COLUMN_PRESSED, LABEL_PRESSED);
        }
        else if (pHit || !m_pScene->GetSpriteAtPoint(point, false, nullptr, false, false))
            ShowButtonLooks(pHit, COLUMN_HOVER, LABEL_AT_REST);
    }
    // The quick-battle prompt (Ctrl+L), the replay picker (Ctrl+R) and the world-map shortcut (W)
    // lead to screens that are not part of the program yet.
    return CDDModeMenu::SpecificHandleMessage(hWnd, nMessage, wParam, lParam);
}

int32_t CDDModeMenuBexa::HandleDialogClosing(CDDDialog*)
{
    // The menu opens no dialogs of its own while the load and options dialogs are missing.
    return 0;
}

namespace
{
CDDMode* BuildMenuBexa(CDDInterModeData* pRecord) { return new CDDModeMenuBexa(pRecord); }
const SModeClassRegistration s_registration("CDDModeMenuBexa", BuildMenuBexa);
} // namespace
