/*
 * Runs a campaign menu whose panels enter one after another and whose OK button leads straight to
 * the world map. Each SpecificAction advances the entry by one step, then the base class calls
 * UpdatePopUp, which carries out a waiting Return or Esc. Mouse input is handled here first and
 * then passed to the base class, which deals with Return. OK sets the nation and signals the world
 * map; SignalModeChange then builds the payload and writes the chosen difficulty into its
 * campaign.
 */
#include "frontend/DDModeCMenuBexa.h"

#include "campaign/CampaignData.h"
#include "foundation/Log.h"
#include "frontend/CMenuConfirmPieces.h"
#include "shell/EditionPaths.h"
#include "shell/Game.h"
#include "shell/ModeFactory.h"
#include "shell/ModeNumbers.h"
#include "shell/SoundX.h"
#include "ui/DDCmdBtn.h"
#include "ui/DDSprite.h"
#include "ui/Scene.h"
#include "ui/TextBlock.h"
#include "worldmap/WorldInfo.h"

#include <algorithm>

namespace
{
constexpr int32_t CMENU_BEXA_OK_SET = 0;
constexpr int32_t CMENU_BEXA_RETURN_SET = 1;
constexpr int32_t CMENU_BEXA_BACK_PANEL_SET = 7;
constexpr int32_t CMENU_BEXA_LOWER_PANEL_SET = 8;
constexpr int32_t CMENU_BEXA_LEFT_PANEL_SET = 9;
constexpr int32_t CMENU_BEXA_FRONT_PANEL_SET = 10;
constexpr int32_t CMENU_BEXA_BACKDROP_SET = 11;
constexpr int32_t CMENU_BEXA_CONTROL_DEPTH = 6;
constexpr int32_t CMENU_BEXA_BACK_START_Y = -1024;
constexpr int32_t CMENU_BEXA_LOWER_START_Y = 768;
constexpr int32_t CMENU_BEXA_LEFT_START_X = -820;
constexpr int32_t CMENU_BEXA_BACK_STEP = 700;
constexpr int32_t CMENU_BEXA_LOWER_STEP = 50;
constexpr int32_t CMENU_BEXA_LEFT_STEP = 150;
constexpr float CMENU_BEXA_FADE = 0.015f;
// One table of ids serves creating, hit-testing and displaying the difficulty controls, so all
// three refer to the same sprites and texts.
const SCMenuDifficultyIDs CMENU_BEXA_DIFFICULTY = {12,
                                                   CMENU_BEXA_SPRITE_HARD,
                                                   CMENU_BEXA_SPRITE_NORMAL,
                                                   CMENU_BEXA_TEXT_HARD,
                                                   CMENU_BEXA_TEXT_NORMAL,
                                                   CMENU_BEXA_TEXT_TITLE,
                                                   CMENU_BEXA_CONTROL_DEPTH};
} // namespace

CDDModeCMenuBexa::CDDModeCMenuBexa(CDDInterModeData* pRecord) : CDDModeCMenu(pRecord)
{
    // The screen does not slide away: Esc and Return act on the next frame.
    m_bOpening = true;
}

// Lets through only the world map and the main menu; any other mode number is ignored.
void CDDModeCMenuBexa::SignalModeChange(int32_t nMode)
{
    // Tested here as well as in the base class, so that a refused change does not build a payload
    // first.
    if (!m_bAcceptsModeChange)
        return;
    if (nMode == MODE_WRLD)
    {
        // A game loaded through the Esc menu is already in the record and goes on as it is.
        if (m_pInterModeData && !m_pInterModeData->m_pData)
        {
            BuildHandOverData();
            // The payload has to be built before the difficulty can be written into it. The cast
            // gives null when there is no payload, so the difficulty is set only where a campaign
            // is really present.
            auto* pWorld = dynamic_cast<CWorldInfo*>(m_pInterModeData->m_pData);
            if (CCampaignData* pCampaign = pWorld ? pWorld->GetCampaign() : nullptr)
                pCampaign->SetDifficulty(m_nDifficulty);
        }
        CDDModeCMenu::SignalModeChange(nMode);
    }
    else if (nMode == MODE_MENU)
        CDDModeCMenu::SignalModeChange(nMode);
}

int32_t CDDModeCMenuBexa::Init()
{
    m_nDifficulty = CMENU_DIFFICULTY_NORMAL;
    auto* pScene = new CDDStaticScene;
    // Stored before the background is loaded, so that DeleteScene frees the scene even when Init
    // fails on the next step.
    m_pScene = pScene;
    if (!pScene->NewBackground(GAME_GetEditionPath("images\\menu\\Menu_Bkgnd.bmp")))
        return E_FAIL;
    CreatePanels();
    m_pReturnButton = CMENU_CreateReturnButton(m_pScene, CMENU_BEXA_RETURN_SET, CMENU_BEXA_CONTROL_DEPTH);
    m_pOkButton = CMENU_CreateOkButton(m_pScene, CMENU_BEXA_OK_SET, CMENU_BEXA_SPRITE_OK, CMENU_BEXA_TEXT_OK,
                                       "LOCALTEXT_STD_BUTTON_LABEL_CONFIRM_OK", CMENU_BEXA_CONTROL_DEPTH);
    CMENU_CreateDifficulty(m_pScene, CMENU_BEXA_DIFFICULTY);
    // The title fades in with the front panel.
    if (CTextBlock* pTitle = m_pScene->GetTextBlock(CMENU_BEXA_TEXT_TITLE))
    {
        pTitle->m_dwFlags |= RENDER_FLAG_TRANSLUCENT;
        pTitle->SetAlpha(0.0f);
    }
    if (g_pSoundManager)
        g_pSoundManager->NewSound(GAME_GetEditionPath("sound\\cmn\\effects\\cmnl_sfx_AnimatedPopUpFinishMoving.wav"),
                                  CMENU_ARRIVAL_SOUND_ID);
    LOG_Message(200, "CDDModeCMenuBexa: the campaign menu opens\n");
    return 0;
}

void CDDModeCMenuBexa::CreatePanels()
{
    // The sprites are made at their starting positions, which the entry steps build on: each step
    // adds to the sprite's current coordinate instead of reading a clock, so the speed follows the
    // number of SpecificAction calls.
    m_pScene->NewImageSetSprite(GAME_GetEditionPath("images\\menu\\CMenu_Bkgrnd.bmp"), CMENU_BEXA_BACK_PANEL_SET,
                                CMENU_BEXA_SPRITE_BACK_PANEL, 1, 1, 0, CMENU_BEXA_BACK_START_Y, 2, false);
    if (CDDSprite* pLower =
            m_pScene->NewImageSetSprite(GAME_GetEditionPath("images\\menu\\Cmenu1_3.BMP"), CMENU_BEXA_LOWER_PANEL_SET,
                                        CMENU_BEXA_SPRITE_LOWER_PANEL, 1, 1, 0, CMENU_BEXA_LOWER_START_Y, 5, true))
        pLower->SetVisible(false);
    m_pScene->NewImageSetSprite(GAME_GetEditionPath("images\\menu\\Cmenu1_1.BMP"), CMENU_BEXA_LEFT_PANEL_SET,
                                CMENU_BEXA_SPRITE_LEFT_PANEL, 1, 1, CMENU_BEXA_LEFT_START_X, 0, 4, true);
    CMENU_MakeTranslucent(m_pScene->NewImageSetSprite(GAME_GetEditionPath("images\\menu\\Cmenu1_2.BMP"),
                                                      CMENU_BEXA_FRONT_PANEL_SET, CMENU_BEXA_SPRITE_FRONT_PANEL, 1, 1,
                                                      0, 0, 5, true));
    CDDSprite* pBackdrop =
        m_pScene->NewImageSetSprite(GAME_GetEditionPath("images\\menu\\avi_bkgrnd.bmp"), CMENU_BEXA_BACKDROP_SET,
                                    CMENU_BEXA_SPRITE_BACKDROP, 1, 1, 0, 0, 7, false);
    CMENU_MakeTranslucent(pBackdrop);
    if (pBackdrop)
        pBackdrop->SetVisible(false);
}

int32_t CDDModeCMenuBexa::SpecificAction()
{
    if (m_pScene)
        AnimateEntry();
    return CDDModeCMenu::SpecificAction();
}

// One step a frame, each after the one before.
void CDDModeCMenuBexa::AnimateEntry()
{
    // Once a flag is set its step no longer runs, so the chain moves one way and stops after the
    // fourth stage. Closing the Esc menu leaves these flags alone and does not replay the entry.
    if (!m_bBackPanelDown)
        DropBackPanel();
    else if (!m_bLowerPanelUp)
        RaiseLowerPanel();
    else if (!m_bLeftPanelIn)
        SlideLeftPanel();
    else if (!m_bFrontPanelShown)
        FadeInFront();
}

void CDDModeCMenuBexa::DropBackPanel()
{
    CDDSprite* pPanel = m_pScene->GetSprite(CMENU_BEXA_SPRITE_BACK_PANEL);
    // Two steps bring the panel home: -1024 + 700 = -324, then 376, which is past 0 and is
    // replaced by 0. A missing sprite counts as arrived, so the later panels still get their turn.
    const int32_t y = pPanel ? pPanel->m_nY + CMENU_BEXA_BACK_STEP : 0;
    m_bBackPanelDown = y >= 0;
    if (pPanel)
        pPanel->SetPosition(pPanel->m_nX, m_bBackPanelDown ? 0 : y, false);
}

void CDDModeCMenuBexa::RaiseLowerPanel()
{
    CDDSprite* pPanel = m_pScene->GetSprite(CMENU_BEXA_SPRITE_LOWER_PANEL);
    // From 768 the panel goes to 718, 668 and so on; the step that reaches or passes the rest line
    // is replaced by the line itself. Without a sprite the stage ends at once.
    const int32_t y = pPanel ? pPanel->m_nY - CMENU_BEXA_LOWER_STEP : CMENU_BEXA_LOWER_REST_Y;
    m_bLowerPanelUp = y <= CMENU_BEXA_LOWER_REST_Y;
    if (!pPanel)
        return;
    pPanel->SetVisible(true);
    pPanel->SetPosition(pPanel->m_nX, m_bLowerPanelUp ? CMENU_BEXA_LOWER_REST_Y : y, false);
}

void CDDModeCMenuBexa::SlideLeftPanel()
{
    CDDSprite* pPanel = m_pScene->GetSprite(CMENU_BEXA_SPRITE_LEFT_PANEL);
    // Moves right from -820 to -670, -520 and on, with the last step cut to the rest position in
    // the same way.
    const int32_t x = pPanel ? pPanel->m_nX + CMENU_BEXA_LEFT_STEP : CMENU_BEXA_LEFT_REST_X;
    m_bLeftPanelIn = x >= CMENU_BEXA_LEFT_REST_X;
    if (pPanel)
        pPanel->SetPosition(m_bLeftPanelIn ? CMENU_BEXA_LEFT_REST_X : x, pPanel->m_nY, false);
}

// The front panel and, with it, the controls and their texts.
void CDDModeCMenuBexa::FadeInFront()
{
    // Only the front panel's result ends the fade. The results for the controls are ignored, so a
    // missing control cannot hold it up.
    m_bFrontPanelShown = CMENU_FadeIn(m_pScene->GetSprite(CMENU_BEXA_SPRITE_FRONT_PANEL), CMENU_BEXA_FADE);
    for (int32_t nID : {CMENU_SPRITE_RETURN, CMENU_BEXA_SPRITE_OK, CMENU_BEXA_SPRITE_HARD, CMENU_BEXA_SPRITE_NORMAL})
        CMENU_FadeIn(m_pScene->GetSprite(nID), CMENU_BEXA_FADE);
    // Adding 0.015 each time gives about 0.99 after 66 steps, and the cap keeps the 67th from
    // passing 1.0.
    if (CTextBlock* pTitle = m_pScene->GetTextBlock(CMENU_BEXA_TEXT_TITLE))
        pTitle->SetAlpha(std::min(1.0f, pTitle->GetAlpha() + CMENU_BEXA_FADE));
}

LRESULT CDDModeCMenuBexa::SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    LOG_Message(25, "CDDModeCMenuBexa::HandleMessage\n");
    if (!m_pScene)
        return CDDModeCMenu::SpecificHandleMessage(hWnd, nMessage, wParam, lParam);
    const CPoint2i point(LOWORD(static_cast<DWORD>(lParam)), HIWORD(static_cast<DWORD>(lParam)));
    CDDCmdBtn* const apButtons[] = {m_pOkButton, m_pReturnButton};
    if (nMessage == WM_MOUSEMOVE)
        CMENU_HoverButtons(apButtons, 2, point);
    else if (nMessage == WM_LBUTTONDOWN)
    {
        CMENU_PressButtons(apButtons, 2, point);
        // A result of 0 means that the point is on no difficulty control, and the present choice
        // stays.
        if (const int32_t nDifficulty = CMENU_DifficultyAt(m_pScene, CMENU_BEXA_DIFFICULTY, point))
        {
            m_nDifficulty = nDifficulty;
            CMENU_ShowDifficulty(m_pScene, CMENU_BEXA_DIFFICULTY, nDifficulty);
        }
    }
    else if (nMessage == WM_LBUTTONUP && m_pOkButton && m_pOkButton->ContainsPoint(point, false, false, false))
    {
        if (g_pSoundManager)
            g_pSoundManager->StopAndFreeSound(CMENU_MENU_MUSIC_SOUND_ID, true);
        m_pOkButton->SetActive(false);
        // The nation must be set before the signal, because SignalModeChange builds the payload at
        // once and BuildHandOverData reads the nation there.
        m_nChosenNation = CMENU_BEXA_NATION;
        // The buttons exist from the start, so OK is taken during the entry animation too.
        SignalModeChange(MODE_WRLD);
    }
    // Messages handled above go on to the base class too, since a release on Return is turned into
    // an action only there.
    return CDDModeCMenu::SpecificHandleMessage(hWnd, nMessage, wParam, lParam);
}

int32_t CDDModeCMenuBexa::HandleMovieFinished()
{
    SignalModeChange(MODE_WRLD);
    return 0;
}

void CDDModeCMenuBexa::UpdatePopUp()
{
    CarryOutPendingAction();
}

namespace
{
CDDMode* BuildCMenuBexa(CDDInterModeData* pRecord)
{
    return new CDDModeCMenuBexa(pRecord);
}
// Constructing this static object ties the class name to BuildCMenuBexa, which no other line here
// uses; without it the function would have no user.
const SModeClassRegistration s_cmenuBexaRegistration("CDDModeCMenuBexa", BuildCMenuBexa);
} // namespace
