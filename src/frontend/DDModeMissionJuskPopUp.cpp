// The briefing of the edition without a flag: the clan's background, and over it a pop-up that
// slides down from 1000 pixels above at a pixel a millisecond, carrying the clan's story and the
// OK and Return buttons. OK plays the start sound and Return goes back, each once the pop-up has
// slid up out of sight again.
#include "frontend/DDModeMissionJusk.h"

#include "dialogs/DialogHelpers.h"
#include "foundation/SysClock.h"
#include "shell/EditionPaths.h"
#include "shell/Game.h"
#include "shell/ModeNumbers.h"
#include "shell/SoundX.h"
#include "ui/DDCmdBtn.h"
#include "ui/DDSprite.h"
#include "ui/Renderer.h"
#include "ui/Scene.h"
#include "ui/TextBlock.h"

#include <utility>

namespace
{
constexpr int32_t POPUP_SET = 4;
constexpr int32_t POPUP_OK_SET = 1;
constexpr int32_t POPUP_RETURN_SET = 2;
// Serves as both the time in milliseconds and the start height in pixels, so a new value changes
// the length of the way and the duration together while the speed stays the same.
constexpr int32_t POPUP_SLIDE_MS = 1000;
constexpr int32_t POPUP_REST_Y = 0;
constexpr int32_t POPUP_ARRIVAL_SOUND_ID = 19;
const CPoint2i POPUP_OK_AT(815, 720);
const CPoint2i POPUP_RETURN_AT(916, 0);
const CPoint2i POPUP_TEXT_AT(98, 610);
constexpr int32_t POPUP_TEXT_WIDTH = 841;
} // namespace

// Any nation other than 9 and 22 gets the Velmark picture, so the result is never null.
// GetDescriptionText splits on the same two numbers, and picture and story must stay paired.
const char* CDDModeMissionJusk::GetBackgroundPath(int32_t nNationID)
{
    if (nNationID == 9)
        return "images\\mission\\mission_BkgndAllies.bmp";
    if (nNationID == 22)
        return "images\\mission\\mission_BkgndKarvosk.bmp";
    return "images\\mission\\mission_BkgndVelmark.bmp";
}

const char* CDDModeMissionJusk::GetDescriptionText(int32_t nNationID)
{
    if (nNationID == 9)
        return "LOCALTEXT_Jusk_CMPG2_DESCRIPTION";
    if (nNationID == 22)
        return "LOCALTEXT_Jusk_CMPG3_DESCRIPTION";
    return "LOCALTEXT_Jusk_CMPG1_DESCRIPTION";
}

int32_t CDDModeMissionJusk::InitPopUp()
{
    auto* pScene = new CDDStaticScene;
    m_pScene = pScene;
    if (!pScene->NewBackground(GAME_GetEditionPath(GetBackgroundPath(m_Info.m_nNationID))))
        return E_FAIL;
    m_nDifficulty = MISSION_DIFFICULTY_NORMAL;
    m_pScene->NewImageSet(GAME_GetEditionPath("images\\cmn\\cmn_btn_ok.bmp"), POPUP_OK_SET, 1, 2, nullptr, true);
    m_pScene->NewImageSet(GAME_GetEditionPath("images\\cmn\\cmn_btn_Return.bmp"), POPUP_RETURN_SET, 1, 2, nullptr,
                          true);
    // Everything on the pop-up is created with this offset. When opening it is 0 - 1000 = -1000,
    // so the OK button starts at 720 - 1000 = -280 and the story at 610 - 1000 = -390.
    const int32_t y = m_bOpening ? POPUP_REST_Y - POPUP_SLIDE_MS : POPUP_REST_Y;
    m_pScene->NewImageSetSprite(GAME_GetEditionPath("images\\mission\\mission_menu.bmp"), POPUP_SET,
                                MISSION_SPRITE_POPUP, 1, 1, 0, y, 1, true);
    m_pScene->NewCmb1(m_pScene->GetImageSet(POPUP_OK_SET), MISSION_SPRITE_OK, POPUP_OK_AT.x, POPUP_OK_AT.y + y, 2);
    m_pScene->NewCmb1(m_pScene->GetImageSet(POPUP_RETURN_SET), MISSION_SPRITE_RETURN, POPUP_RETURN_AT.x,
                      POPUP_RETURN_AT.y + y, 2);
    if (CTextBlock* pText = m_pScene->NewTextBlock(MISSION_TEXT_DESCRIPTION,
                                                   DLG_GetTextTemplate(GetDescriptionText(m_Info.m_nNationID)),
                                                   POPUP_TEXT_AT + CPoint2i(0, y)))
    {
        pText->m_nWidth = POPUP_TEXT_WIDTH;
        pText->m_nDepth = 3;
    }
    // The clock starts after the pictures are loaded, so loading time is not taken off the slide.
    m_dwPopUpStartTime = SYS_GetTime();
    if (g_pRenderer)
        g_pRenderer->PopCursor();
    return 0;
}

// Works from the fixed resting places plus y instead of moving by a difference, so no error adds
// up over many steps. With y = -400 the OK button stands at 720 - 400 = 320.
void CDDModeMissionJusk::PlacePopUpChildren(int32_t y)
{
    // The buttons and the story ride on the pop-up.
    if (CDDSprite* pOk = m_pScene->GetSprite(MISSION_SPRITE_OK))
        pOk->SetPosition(POPUP_OK_AT.x, POPUP_OK_AT.y + y, false);
    if (CDDSprite* pReturn = m_pScene->GetSprite(MISSION_SPRITE_RETURN))
        pReturn->SetPosition(POPUP_RETURN_AT.x, POPUP_RETURN_AT.y + y, false);
    if (CTextBlock* pText = m_pScene->GetTextBlock(MISSION_TEXT_DESCRIPTION))
    {
        pText->m_nX = POPUP_TEXT_AT.x;
        pText->m_nY = POPUP_TEXT_AT.y + y;
    }
}

void CDDModeMissionJusk::SlidePopUp()
{
    CDDSprite* pPopUp = m_pScene ? m_pScene->GetSprite(MISSION_SPRITE_POPUP) : nullptr;
    if (!pPopUp)
        return;
    const int32_t y = pPopUp->m_nY;
    const int32_t h = pPopUp->m_nHeight;
    // Opening ends at 0, closing ends once the whole height is above the screen: a pop-up 768 high
    // is out at -768.
    const bool bAtRest = m_bOpening ? y >= POPUP_REST_Y : y <= POPUP_REST_Y - h;
    if (bAtRest)
    {
        // The exchange clears the action as it is read, so later calls at rest do not signal the
        // change again. An action left pending while the pop-up stands open is carried out here
        // too, without a slide.
        const int32_t nAction = std::exchange(m_nPendingAction, MISSION_ACTION_NONE);
        if (nAction == MISSION_ACTION_CAMPAIGN_MENU)
            SignalModeChange(MODE_CMENU);
        else if (nAction == MISSION_ACTION_WORLD_MAP)
            SignalModeChange(MODE_WRLD);
        else if (nAction == MISSION_ACTION_ESC_MENU)
            OpenEscMenu(false, false, 1);
        else if (nAction == MISSION_ACTION_STORY_EVENT)
            SignalModeChange(MODE_EVENT);
        return;
    }
    const int32_t t = static_cast<int32_t>(SYS_GetTime() - m_dwPopUpStartTime);
    int32_t nNewY = 0;
    // The height follows from the time passed, not from the number of calls. After 250 ms an
    // opening pop-up is at -1000 + 250 = -750 and a closing one at -250; from 1000 ms on it is put
    // at its end position.
    if (m_bOpening)
        nNewY = t < POPUP_SLIDE_MS ? POPUP_REST_Y - POPUP_SLIDE_MS + t : POPUP_REST_Y;
    else
        nNewY = t < POPUP_SLIDE_MS ? POPUP_REST_Y - t : POPUP_REST_Y - h;
    // The flag limits the sound to the first arrival; without it a slide-out whose first step
    // falls on 0 ms would play it again.
    if (nNewY == POPUP_REST_Y && !m_bArrivalSoundPlayed && g_pSoundManager)
    {
        g_pSoundManager->NewSound(GAME_GetEditionPath("sound\\cmn\\effects\\cmnl_sfx_AnimatedPopUpFinishMoving.wav"),
                                  POPUP_ARRIVAL_SOUND_ID);
        g_pSoundManager->Play(POPUP_ARRIVAL_SOUND_ID, 0, 10000, 10000, CPoint2i());
        m_bArrivalSoundPlayed = true;
    }
    pPopUp->SetPosition(pPopUp->m_nX, nNewY, false);
    PlacePopUpChildren(nNewY);
}

// Only notes the action and turns the direction; SlidePopUp carries the action out at the end. The
// clock must restart here, or the time since the opening would count and the pop-up would jump
// straight out of sight.
void CDDModeMissionJusk::StartSlideOut(int32_t nAction)
{
    m_nPendingAction = nAction;
    m_bOpening = false;
    m_dwPopUpStartTime = SYS_GetTime();
}
