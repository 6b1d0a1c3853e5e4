/*
 * Runs a single confirmation screen with two difficulties, whose movement is all fading.
 * SpecificAction fades the pieces in frame by frame; a release on OK sets m_bOkClicked, after
 * which the same step also fades in the backdrop and then starts the movie. The movie's end asks
 * for the mission, and SignalModeChange builds the data to hand over and writes the chosen
 * difficulty into its campaign. From OK on, the mouse handling of this class is passed over, so
 * the difficulty stays as it was at that moment.
 */
#include "frontend/DDModeCMenuYarv.h"

#include "campaign/CampaignData.h"
#include "foundation/Log.h"
#include "frontend/CMenuConfirmPieces.h"
#include "frontend/MenuInfo.h"
#include "frontend/MissionInfo.h"
#include "shell/EditionPaths.h"
#include "shell/Game.h"
#include "shell/ModeFactory.h"
#include "shell/ModeNumbers.h"
#include "shell/SoundX.h"
#include "ui/DDCmdBtn.h"
#include "ui/DDSprite.h"
#include "ui/Scene.h"
#include "ui/TextBlock.h"

namespace
{
constexpr int32_t CMENU_YARV_OK_SET = 0;
constexpr int32_t CMENU_YARV_RETURN_SET = 1;
constexpr int32_t CMENU_YARV_BACK_PANEL_SET = 7;
constexpr int32_t CMENU_YARV_BACKDROP_SET = 8;
constexpr int32_t CMENU_YARV_PIECE_DEPTH = 3;
constexpr float CMENU_YARV_PIECE_FADE = 0.015f;
constexpr float CMENU_YARV_BACKDROP_FADE = 0.03f;
// Creation, display and hit test all receive this one bundle, so they address the same sprites and
// texts.
const SCMenuDifficultyIDs CMENU_YARV_DIFFICULTY = {9,
                                                   CMENU_YARV_SPRITE_HARD,
                                                   CMENU_YARV_SPRITE_NORMAL,
                                                   CMENU_YARV_TEXT_HARD,
                                                   CMENU_YARV_TEXT_NORMAL,
                                                   CMENU_YARV_TEXT_TITLE,
                                                   CMENU_YARV_PIECE_DEPTH};
} // namespace

CDDModeCMenuYarv::CDDModeCMenuYarv(CDDInterModeData* pRecord) : CDDModeCMenu(pRecord)
{
    // The screen does not slide: Esc and Return act on the next frame.
    m_bOpening = true;
}

void CDDModeCMenuYarv::SignalModeChange(int32_t nMode)
{
    if (!m_bAcceptsModeChange)
        return;
    // A game loaded through the Esc menu is already in the record and goes on as it is.
    if (nMode == MODE_MISSION && m_pInterModeData && !m_pInterModeData->m_pData)
    {
        BuildHandOverData();
        // The payload was empty before BuildHandOverData, so a mission found here is the one just
        // built and a loaded game's difficulty is not touched. The cast gives null for an empty
        // payload or one of another type.
        auto* pMission = m_pInterModeData ? dynamic_cast<CMissionInfo*>(m_pInterModeData->m_pData) : nullptr;
        if (pMission && pMission->m_pCampaignData)
            pMission->m_pCampaignData->SetDifficulty(m_nDifficulty);
    }
    CDDModeCMenu::SignalModeChange(nMode);
}

int32_t CDDModeCMenuYarv::Init()
{
    m_nDifficulty = 2;
    auto* pScene = new CDDStaticScene;
    m_pScene = pScene;
    if (!pScene->NewBackground(GAME_GetEditionPath("images\\menu\\Menu_Bkgnd.bmp")))
        return E_FAIL;
    // The depths rank the layers: back panel 2, buttons and difficulty 3, backdrop 4 on top of
    // them.
    CMENU_MakeTranslucent(m_pScene->NewImageSetSprite(GAME_GetEditionPath("images\\menu\\CMenu_Bkgrnd.bmp"),
                                                      CMENU_YARV_BACK_PANEL_SET, CMENU_YARV_SPRITE_BACK_PANEL, 1, 1, 0,
                                                      0, 2, false));
    m_pReturnButton = CMENU_CreateReturnButton(m_pScene, CMENU_YARV_RETURN_SET, CMENU_YARV_PIECE_DEPTH);
    m_pOkButton = CMENU_CreateOkButton(m_pScene, CMENU_YARV_OK_SET, CMENU_YARV_SPRITE_OK, CMENU_YARV_TEXT_OK,
                                       "LOCALTEXT_Yarv_BUTTON_LABEL_CONFIRM_OK", CMENU_YARV_PIECE_DEPTH);
    CreateBackdrop();
    CMENU_CreateDifficulty(m_pScene, CMENU_YARV_DIFFICULTY);
    if (g_pSoundManager)
        g_pSoundManager->NewSound(GAME_GetEditionPath("sound\\cmn\\effects\\cmnl_sfx_AnimatedPopUpFinishMoving.wav"),
                                  CMENU_ARRIVAL_SOUND_ID);
    LOG_Message(200, "CDDModeCMenuYarv: the mission series' menu opens\n");
    return 0;
}

void CDDModeCMenuYarv::CreateBackdrop()
{
    CDDSprite* pBackdrop =
        m_pScene->NewImageSetSprite(GAME_GetEditionPath("images\\menu\\avi_bkgrnd.bmp"), CMENU_YARV_BACKDROP_SET,
                                    CMENU_YARV_SPRITE_BACKDROP, 1, 1, 0, 0, 4, false);
    CMENU_MakeTranslucent(pBackdrop);
    // Hidden until OK; FadeInBackdrop makes it visible before its first fade step.
    if (pBackdrop)
        pBackdrop->SetVisible(false);
}

void CDDModeCMenuYarv::ChooseDifficulty(int32_t nDifficulty)
{
    m_nDifficulty = nDifficulty;
    CMENU_ShowDifficulty(m_pScene, CMENU_YARV_DIFFICULTY, nDifficulty);
}

int32_t CDDModeCMenuYarv::SpecificAction()
{
    if (m_pScene)
    {
        // The pieces go on fading after OK, so an early click has both fades running side by side.
        FadeInPieces();
        if (m_bOkClicked)
            FadeInBackdrop();
    }
    return CDDModeCMenu::SpecificAction();
}

void CDDModeCMenuYarv::FadeInPieces()
{
    for (int32_t nID : {CMENU_YARV_SPRITE_BACK_PANEL, CMENU_SPRITE_RETURN, CMENU_YARV_SPRITE_OK, CMENU_YARV_SPRITE_HARD,
                        CMENU_YARV_SPRITE_NORMAL})
        CMENU_FadeIn(m_pScene->GetSprite(nID), CMENU_YARV_PIECE_FADE);
}

void CDDModeCMenuYarv::FadeInBackdrop()
{
    CDDSprite* pBackdrop = m_pScene->GetSprite(CMENU_YARV_SPRITE_BACKDROP);
    if (pBackdrop)
        pBackdrop->SetVisible(true);
    // The fade step runs on every frame after OK, so m_bMovieStarted is what keeps the movie from
    // being started again.
    if (!CMENU_FadeIn(pBackdrop, CMENU_YARV_BACKDROP_FADE) || m_bMovieStarted)
        return;
    // The back panel is not among these and stays beneath the backdrop.
    for (int32_t nID : {CMENU_SPRITE_RETURN, CMENU_YARV_SPRITE_OK, CMENU_YARV_SPRITE_HARD, CMENU_YARV_SPRITE_NORMAL})
        if (CDDSprite* pSprite = m_pScene->GetSprite(nID))
            pSprite->SetVisible(false);
    if (CTextBlock* pTitle = m_pScene->GetTextBlock(CMENU_YARV_TEXT_TITLE))
        pTitle->SetVisible(false);
    // Set before PlayMovie, because a movie that ends at once may lead to HandleMovieFinished
    // within that call.
    m_bMovieStarted = true;
    LOG_Message(200, "CDDModeCMenuYarv: the mission series' movie starts (difficulty %d)\n", m_nDifficulty);
    // A movie that cannot be had ends at once, and the briefing follows all the same.
    PlayMovie(CMENU_YARV_MOVIE_FILE_ID, true);
}

LRESULT CDDModeCMenuYarv::SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    LOG_Message(25, "CDDModeCMenuYarv::HandleMessage\n");
    // After OK only the shared handling is left: a second click cannot restart the sequence or
    // alter the difficulty during the fade and the movie.
    if (!m_pScene || m_bOkClicked)
        return CDDModeCMenu::SpecificHandleMessage(hWnd, nMessage, wParam, lParam);
    const CPoint2i point(LOWORD(static_cast<DWORD>(lParam)), HIWORD(static_cast<DWORD>(lParam)));
    CDDCmdBtn* const apButtons[] = {m_pOkButton, m_pReturnButton};
    if (nMessage == WM_MOUSEMOVE)
        CMENU_HoverButtons(apButtons, 2, point);
    else if (nMessage == WM_LBUTTONDOWN)
    {
        CMENU_PressButtons(apButtons, 2, point);
        // 0 means that neither difficulty was hit, and the earlier choice stands.
        if (const int32_t nDifficulty = CMENU_DifficultyAt(m_pScene, CMENU_YARV_DIFFICULTY, point))
            ChooseDifficulty(nDifficulty);
    }
    else if (nMessage == WM_LBUTTONUP && m_pOkButton && m_pOkButton->ContainsPoint(point, false, false, false))
    {
        // The menu music ends at the click, before the backdrop fade, so it does not run on under
        // the movie.
        if (g_pSoundManager)
            g_pSoundManager->StopAndFreeSound(CMENU_MENU_MUSIC_SOUND_ID, true);
        m_pOkButton->SetActive(false);
        m_bOkClicked = true;
        // The nation must be set before the movie ends, since HandleMovieFinished leads to
        // BuildHandOverData.
        m_nChosenNation = CMENU_YARV_MISSION_NATION;
    }
    return CDDModeCMenu::SpecificHandleMessage(hWnd, nMessage, wParam, lParam);
}

int32_t CDDModeCMenuYarv::HandleMovieFinished()
{
    // The change passes through this class's own SignalModeChange, which adds the difficulty
    // before the base class acts.
    SignalModeChange(MODE_MISSION);
    return 0;
}

// Return and Esc act on the next frame: there are no panels to slide away.
void CDDModeCMenuYarv::UpdatePopUp()
{
    CarryOutPendingAction();
}

namespace
{
CDDMode* BuildCMenuYarv(CDDInterModeData* pRecord)
{
    return new CDDModeCMenuYarv(pRecord);
}
const SModeClassRegistration s_cmenuYarvRegistration("CDDModeCMenuYarv", BuildCMenuYarv);
} // namespace
