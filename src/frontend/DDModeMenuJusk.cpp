/*
 * Runs a menu whose buttons ride on a sliding panel. Init loads the pictures and places the panel,
 * and CreateButtons puts the buttons on it with two labels each. StepMenuButtons then works out
 * the panel's x from the clock, moves the buttons along with it, and carries out the chosen item
 * once the panel has reached the end of its slide. Closing the options dialog sends the panel back
 * to the left and starts the slide again.
 */
#include "frontend/DDModeMenuJusk.h"

#include "dialogs/DDDlgLoadGame.h"

#include "dialogs/DDDlgOptionsJusk.h"
#include "dialogs/DialogHelpers.h"
#include "foundation/SysClock.h"
#include "shell/EditionPaths.h"
#include "shell/Game.h"
#include "shell/ModeFactory.h"
#include "shell/SoundX.h"
#include "ui/DDCmdBtn.h"
#include "ui/DDSprite.h"
#include "ui/Scene.h"
#include "ui/TextBlock.h"

namespace
{
constexpr int32_t OK_IMAGE_SET = 0;
constexpr int32_t ITEM_IMAGE_SET = 1;
constexpr int32_t PANEL_IMAGE_SET = 2;
constexpr int32_t PANEL_DEPTH = 1;
constexpr int32_t BUTTONS_TOP = 100; // below the panel's top edge
constexpr int32_t BUTTON_PITCH = 70;
// Inactive labels take IDs 0 to 5 and active ones 7 to 12, so the two sets do not meet.
constexpr int32_t ACTIVE_LABEL_ID_BASE = 7;
const CPoint2i LABEL_OFFSET(0, 5);

const char* const s_apInactiveTags[MENU_BUTTON_COUNT] = {
    "LOCALTEXT_Jusk_MENU_NEWCAMPAIGN_UP", "LOCALTEXT_Jusk_MENU_LOAD_UP",    "LOCALTEXT_Jusk_MENU_REPLAYS_UP",
    "LOCALTEXT_Jusk_MENU_OPTIONS_UP",     "LOCALTEXT_Jusk_MENU_CREDITS_UP", "LOCALTEXT_Jusk_MENU_EXIT_UP"};
const char* const s_apActiveTags[MENU_BUTTON_COUNT] = {
    "LOCALTEXT_Jusk_MENU_NEWCAMPAIGN_DN", "LOCALTEXT_Jusk_MENU_LOAD_DN",    "LOCALTEXT_Jusk_MENU_REPLAYS_DN",
    "LOCALTEXT_Jusk_MENU_OPTIONS_DN",     "LOCALTEXT_Jusk_MENU_CREDITS_DN", "LOCALTEXT_Jusk_MENU_EXIT_DN"};
} // namespace

CDDModeMenuJusk::CDDModeMenuJusk(CDDInterModeData* pRecord) : CDDModeMenu(pRecord) {}

int32_t CDDModeMenuJusk::Init()
{
    m_MenuInfo.m_nGameType = 1;
    auto* pScene = new CDDStaticScene;
    m_pScene = pScene;
    if (!pScene->NewBackground(GAME_GetEditionPath("images\\menu\\Menu_Bkgnd.bmp")))
        return E_FAIL;
    m_pScene->NewImageSet(GAME_GetEditionPath("images\\menu\\Menu_btn_menuItem.bmp"), ITEM_IMAGE_SET, 1, 2, nullptr,
                          false);
    m_pScene->NewImageSet(GAME_GetEditionPath("images\\cmn\\cmn_btn_ok.bmp"), OK_IMAGE_SET, 1, 2, nullptr, false);
    // A slide in starts at 0 - 800 = -800; otherwise the panel is created at its resting place.
    int32_t nPanelX = m_bSlidingIn ? MENU_JUSK_PANEL_X - static_cast<int32_t>(MENU_JUSK_SLIDE_MS) : MENU_JUSK_PANEL_X;
    CDDSprite* pPanel =
        m_pScene->NewImageSetSprite(GAME_GetEditionPath("images\\menu\\Menu_Main.bmp"), PANEL_IMAGE_SET,
                                    MENU_JUSK_PANEL_SPRITE, 1, 1, nPanelX, MENU_JUSK_PANEL_Y, PANEL_DEPTH, false);
    // A missing panel picture does not stop the menu from starting, but there are then no buttons,
    // and StepMenuButtons returns at once.
    if (pPanel)
        CreateButtons(pPanel);
    FinishInit();
    return 0;
}

void CDDModeMenuJusk::CreateButtons(CDDSprite* pPanel)
{
    CDDImageSet* pItems = m_pScene->GetImageSet(ITEM_IMAGE_SET);
    for (int32_t i = 0; i < MENU_BUTTON_COUNT; ++i)
    {
        // Sprite ID i is how PlaceButtons finds the button later. With the panel at y 12 the tops
        // are 112, 182, 252 and so on.
        CDDCmdBtn* pButton = m_pScene->NewCmb1(pItems, i, pPanel->m_nX, pPanel->m_nY + BUTTONS_TOP + BUTTON_PITCH * i,
                                               pPanel->m_nDepth + 1);
        if (!pButton)
            continue;
        // The labels belong to the button, not to the scene.
        CTextBlock* pInactive =
            DLG_CopyTextBlock(DLG_GetTextTemplate(s_apInactiveTags[i]), i, LABEL_OFFSET, pButton->m_nDepth + 1);
        CTextBlock* pActive = DLG_CopyTextBlock(DLG_GetTextTemplate(s_apActiveTags[i]), i + ACTIVE_LABEL_ID_BASE,
                                                LABEL_OFFSET, pButton->m_nDepth + 1);
        DLG_SetButtonLabels(pButton, pActive, pInactive);
        pButton->SetActive(false);
        // An item without a screen is shown at half strength.
        if (!IsItemAvailable(GetButtonItem(i)))
        {
            pButton->SetTranslucent(true, true);
            pButton->SetAlpha(0.5f);
        }
    }
}

void CDDModeMenuJusk::PlaceButtons(int32_t nPanelX)
{
    for (int32_t i = 0; i < MENU_BUTTON_COUNT; ++i)
        if (CDDSprite* pButton = m_pScene->GetSprite(i))
            pButton->SetX(nPanelX + MENU_JUSK_BUTTON_DX);
}

CDDDialog* CDDModeMenuJusk::NewOptionsDialog()
{
    return new CDDDlgOptionsJusk();
}

void CDDModeMenuJusk::StepMenuButtons()
{
    CDDSprite* pPanel = m_pScene ? m_pScene->GetSprite(MENU_JUSK_PANEL_SPRITE) : nullptr;
    if (!pPanel)
        return;
    // Tested before the panel is moved, so the item is carried out on the step after the one that
    // put the panel at its end. Sliding out ends as soon as the whole width is left of the resting
    // place, which a panel narrower than 800 pixels reaches before the 800 ms are over.
    if ((m_bSlidingIn && pPanel->m_nX >= MENU_JUSK_PANEL_X) ||
        (!m_bSlidingIn && pPanel->m_nX <= MENU_JUSK_PANEL_X - pPanel->m_nWidth))
    {
        CarryOutItem(m_nChosenItem);
        return;
    }
    // Placed by the time since the slide began, so the panel takes 800 ms at any frame rate.
    DWORD dwElapsed = SYS_GetTime() - m_dwSlideStartTime;
    int32_t x = 0;
    if (m_bSlidingIn)
    {
        // After 300 ms x is 300 - 800 = -500, and from 800 ms on it is the resting place. The sum
        // fits only because MENU_JUSK_PANEL_X is 0.
        x = dwElapsed < MENU_JUSK_SLIDE_MS ? static_cast<int32_t>(dwElapsed) - static_cast<int32_t>(MENU_JUSK_SLIDE_MS)
                                           : MENU_JUSK_PANEL_X;
        // The flag holds the sound to one playing per slide in; sliding out clears it again.
        if (x == MENU_JUSK_PANEL_X && !m_bFinishSoundPlayed)
        {
            if (g_pSoundManager)
            {
                g_pSoundManager->NewSound(
                    GAME_GetEditionPath("sound\\cmn\\effects\\cmnl_sfx_AnimatedPopUpFinishMoving.wav"),
                    MENU_JUSK_FINISH_SOUND_ID);
                g_pSoundManager->Play(MENU_JUSK_FINISH_SOUND_ID, 0, 10000, 10000, CPoint2i());
            }
            m_bFinishSoundPlayed = 1;
        }
    }
    else
    {
        m_bFinishSoundPlayed = 0;
        x = dwElapsed < MENU_JUSK_SLIDE_MS ? MENU_JUSK_PANEL_X - static_cast<int32_t>(dwElapsed)
                                           : MENU_JUSK_PANEL_X - pPanel->m_nWidth;
    }
    pPanel->SetX(x);
    // Moved in the same step as the panel, so the buttons do not trail behind it.
    PlaceButtons(x);
}

int32_t CDDModeMenuJusk::HandleDialogClosing(CDDDialog* pDialog)
{
    m_bCtrlDown = 0;
    m_bShiftDown = 0;
    // The cast gives null for a null dialog, so that case falls through to the check below.
    if (auto* pLoad = dynamic_cast<CDDDlgLoadGame*>(pDialog))
    {
        CloseLoadDialog(*pLoad);
        return 0;
    }
    if (pDialog && pDialog->m_nDialogID == DIALOG_TYPE_OPTIONS)
    {
        // Has to come before the slide: a panel still at its resting place would count as arrived
        // in StepMenuButtons, and no movement would be seen.
        if (CDDSprite* pPanel = m_pScene ? m_pScene->GetSprite(MENU_JUSK_PANEL_SPRITE) : nullptr)
            pPanel->SetPosition(MENU_JUSK_PANEL_X - static_cast<int32_t>(MENU_JUSK_SLIDE_MS), MENU_JUSK_PANEL_Y, false);
        SlideIn();
    }
    return 0;
}

namespace
{
CDDMode* BuildMenuJusk(CDDInterModeData* pRecord)
{
    return new CDDModeMenuJusk(pRecord);
}
const SModeClassRegistration s_menuJuskRegistration("CDDModeMenuJusk", BuildMenuJusk);
} // namespace
