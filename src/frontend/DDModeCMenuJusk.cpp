/*
 * Builds a campaign choice screen whose three panels drop in from above and rise out again, in one
 * of two layouts picked by the edition. Init creates the scene and notes the start time;
 * UpdatePopUp then derives each panel's height from the time elapsed. Mouse messages only change
 * looks and the description here, then go on to the base class. Once all panels are at rest,
 * UpdatePopUp carries out the pending action. Ids are computed from the panel index, so creation
 * and lookup must use the same bases.
 */
#include "frontend/DDModeCMenuJusk.h"

#include "dialogs/DialogHelpers.h"
#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "foundation/SysClock.h"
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
constexpr int32_t OK_IMAGE_SET = 0;
constexpr int32_t RETURN_IMAGE_SET = 1;
// The panels take sets 2, 3 and 4 (this base plus the index), so the next free number is 5, which
// the description box uses.
constexpr int32_t FIRST_PANEL_IMAGE_SET = 2;
constexpr int32_t DESCRIPTION_IMAGE_SET = 5;
constexpr int32_t PANEL_DEPTH = 3;
constexpr int32_t PANEL_GAP = 15;
constexpr int32_t PANELS_LEFT = 24;
constexpr int32_t TEXT_DEPTH = 10;
const CPoint2i RETURN_AT(880, 742);
const CPoint2i DESCRIPTION_BOX_AT(24, 612);
const CPoint2i DESCRIPTION_AT(54, 642);
constexpr int32_t DESCRIPTION_WIDTH = 780;
const CPoint2i OK_IN_PANEL(218, 608);
const CPoint2i TITLE_IN_PANEL(30, 120);

const char* const FLAGGED_PANELS[CMENU_PANEL_COUNT] = {"images\\menu\\Menu_CampaignPopuppanel1.bmp",
                                                       "images\\menu\\Menu_CampaignPopuppanel2.bmp",
                                                       "images\\menu\\Menu_CampaignPopuppanel3.bmp"};
const char* const CLAN_PANELS[CMENU_PANEL_COUNT] = {"images\\menu\\Menu_ChampaginPopupVarosa.BMP",
                                                    "images\\menu\\Menu_ChampaginPopupHesk.BMP",
                                                    "images\\menu\\Menu_ChampaginPopupUlvreth.BMP"};
const char* const CLAN_TITLES[CMENU_PANEL_COUNT] = {"LOCALTEXT_Jusk_CMPG1TITLE", "LOCALTEXT_Jusk_CMPG2TITLE",
                                                    "LOCALTEXT_Jusk_CMPG3TITLE"};

bool IsFlagged()
{
    const EEdition edition = GAME_GetEdition();
    return edition == EDITION_CIRN || edition == EDITION_DOLV;
}
} // namespace

const char* CDDModeCMenuJusk::GetDescriptionTag(int32_t nPanel)
{
    // The Cirn tags serve both flagged editions.
    static const char* const s_apTags[CMENU_PANEL_COUNT + 1] = {
        "LOCALTEXT_Cirn_CAMPAIGN_NONE_DESCRIPTION", "LOCALTEXT_Cirn_CAMPAIGN1_DESCRIPTION",
        "LOCALTEXT_Cirn_CAMPAIGN2_DESCRIPTION", "LOCALTEXT_Cirn_CAMPAIGN3_DESCRIPTION"};
    // A number outside 0 to 3 falls back to the text for no campaign, so 4 or -1 never reads past
    // the table.
    return nPanel >= 0 && nPanel <= CMENU_PANEL_COUNT ? s_apTags[nPanel] : s_apTags[0];
}

void CDDModeCMenuJusk::SignalModeChange(int32_t nMode)
{
    // A refused change must leave before any data is built, or the record would be filled for a
    // change that does not happen.
    if (!m_bAcceptsModeChange)
        return;
    // A game loaded through the Esc menu is already in the record and goes on as it is.
    if (nMode == MODE_MISSION && m_pInterModeData && !m_pInterModeData->m_pData)
        BuildHandOverData();
    CDDModeCMenu::SignalModeChange(nMode);
}

int32_t CDDModeCMenuJusk::Init()
{
    auto* pScene = new CDDStaticScene;
    m_pScene = pScene;
    if (!pScene->NewBackground(GAME_GetEditionPath("images\\menu\\Menu_Bkgnd.bmp")))
        return E_FAIL;
    const bool bFlagged = IsFlagged();
    CreateReturnButton(bFlagged);
    if (bFlagged)
        CreateDescription();
    CreatePanels(bFlagged);
    // Taken after the pictures are loaded, so that loading time does not use up part of the entry
    // movement.
    m_dwPopUpStartTime = SYS_GetTime();
    if (g_pSoundManager)
        g_pSoundManager->NewSound(GAME_GetEditionPath("sound\\cmn\\effects\\cmnl_sfx_AnimatedPopUpFinishMoving.wav"),
                                  CMENU_ARRIVAL_SOUND_ID);
    LOG_Message(200, "CDDModeCMenu: the campaign menu opens\n");
    return 0;
}

void CDDModeCMenuJusk::CreateReturnButton(bool bFlagged)
{
    // The edition's Return picture has two looks (normal, pressed) and carries its arrow, so it
    // needs no label.
    (void)bFlagged;
    CDDImageSet* pSet = m_pScene->NewImageSet(GAME_GetEditionPath("images\\cmn\\cmn_btn_Return.bmp"), RETURN_IMAGE_SET,
                                              1, 2, nullptr, true);
    m_pReturnButton = pSet ? m_pScene->NewCmb1(pSet, CMENU_SPRITE_RETURN, RETURN_AT.x, RETURN_AT.y, 1) : nullptr;
}

void CDDModeCMenuJusk::CreateDescription()
{
    m_pScene->NewImageSetSprite(GAME_GetEditionPath("images\\menu\\Menu_DescriptionPopup.BMP"), DESCRIPTION_IMAGE_SET,
                                CMENU_SPRITE_DESCRIPTION_BOX, 1, 1, DESCRIPTION_BOX_AT.x, DESCRIPTION_BOX_AT.y, 1,
                                false);
    CTextBlock* pText =
        m_pScene->NewTextBlock(CMENU_TEXT_DESCRIPTION, DLG_GetTextTemplate(GetDescriptionTag(0)), DESCRIPTION_AT);
    if (pText)
    {
        pText->m_nDepth = TEXT_DEPTH;
        pText->m_nWidth = DESCRIPTION_WIDTH;
    }
}

void CDDModeCMenuJusk::CreatePanels(bool bFlagged)
{
    // Flagged pictures hold three looks side by side (column 0 normal, 1 highlighted, 2 pressed),
    // clan pictures just one, as their OK button shows the press.
    for (int32_t i = 0; i < CMENU_PANEL_COUNT; ++i)
        m_pScene->NewImageSet(GAME_GetEditionPath(bFlagged ? FLAGGED_PANELS[i] : CLAN_PANELS[i]),
                              FIRST_PANEL_IMAGE_SET + i, 1, bFlagged ? 3 : 1, nullptr, true);
    CDDImageSet* pOk = bFlagged ? nullptr
                                : m_pScene->NewImageSet(GAME_GetEditionPath("images\\cmn\\cmn_btn_ok.bmp"),
                                                        OK_IMAGE_SET, 1, 2, nullptr, true);
    int32_t x = PANELS_LEFT;
    for (int32_t i = 0; i < CMENU_PANEL_COUNT; ++i)
    {
        // The duration doubles as the distance, one pixel per time unit: with a duration of 600
        // the panel starts 600 above its rest. StepPanel computes the same height for an elapsed
        // time of 0, so the first frame does not jump.
        const int32_t y = CMENU_PANEL_REST_Y - (m_bOpening ? static_cast<int32_t>(m_adwPanelDuration[i]) : 0);
        CDDSprite* pPanel = m_pScene->NewSprite2(m_pScene->GetImageSet(FIRST_PANEL_IMAGE_SET + i),
                                                 CMENU_SPRITE_FIRST_PANEL + i, x, y, PANEL_DEPTH);
        if (!pPanel)
            continue;
        if (!bFlagged)
        {
            if (pOk)
                m_pScene->NewSlaveSprite2(pPanel, pOk, CMENU_SPRITE_FIRST_OK + i, OK_IN_PANEL.x, OK_IN_PANEL.y, 1);
            // The title is a text block of its own, placed in screen coordinates with the panel
            // index as its id; StepPanel finds it by that id and moves it along.
            if (CTextBlock* pTitle = m_pScene->NewTextBlock(i, DLG_GetTextTemplate(CLAN_TITLES[i]),
                                                            pPanel->GetPosition() + TITLE_IN_PANEL))
                pTitle->m_nDepth = TEXT_DEPTH;
        }
        // Flagged panels 300 wide would stand at 24, 339 and 654; clan panels touch, at 24, 324
        // and 624.
        x += pPanel->m_nWidth + (bFlagged ? PANEL_GAP : 0);
    }
}

void CDDModeCMenuJusk::ShowDescription(int32_t nPanel)
{
    CTextBlock* pText = m_pScene->GetTextBlock(CMENU_TEXT_DESCRIPTION);
    if (!pText)
        return;
    const CTextBlock* pTemplate = DLG_GetTextTemplate(GetDescriptionTag(nPanel));
    pText->SetText(pTemplate ? pTemplate->GetText() : u"");
}

LRESULT CDDModeCMenuJusk::SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    LOG_Message(25, "CDDModeCMenuJusk::HandleMessage\n");
    if (!m_pScene)
        return CDDModeCMenu::SpecificHandleMessage(hWnd, nMessage, wParam, lParam);
    const CPoint2i point(LOWORD(static_cast<DWORD>(lParam)), HIWORD(static_cast<DWORD>(lParam)));
    const bool bFlagged = IsFlagged();
    if (nMessage == WM_MOUSEMOVE && bFlagged)
    {
        CDDSprite* pHit = m_pScene->GetSpriteAtPoint(point, false, nullptr, false, false);
        // Turns the sprite id into a panel number from 1 to 3; 0 means no panel, which is also the
        // tag number for no campaign.
        const int32_t nPanel = pHit && pHit->m_nID >= CMENU_SPRITE_FIRST_PANEL &&
                                       pHit->m_nID < CMENU_SPRITE_FIRST_PANEL + CMENU_PANEL_COUNT
                                   ? pHit->m_nID - CMENU_SPRITE_FIRST_PANEL + 1
                                   : 0;
        ShowChoicesNormal();
        if (nPanel > 0)
            pHit->SetCellColumn(1);
        ShowDescription(nPanel);
    }
    else if (nMessage == WM_LBUTTONDOWN)
    {
        if (m_pReturnButton)
            m_pReturnButton->SetActive(m_pReturnButton->GetRect().Contains(point));
        for (int32_t n = 1; n <= CMENU_PANEL_COUNT; ++n)
        {
            CDDSprite* pChoice = m_pScene->GetSprite(GetChoiceSpriteID(n));
            if (pChoice && pChoice->GetRect().Contains(point))
            {
                // The pressed look is column 2 of a flagged panel's three but column 1 of an OK
                // button's two.
                pChoice->SetCellColumn(bFlagged ? 2 : 1);
                break;
            }
        }
    }
    return CDDModeCMenu::SpecificHandleMessage(hWnd, nMessage, wParam, lParam);
}

bool CDDModeCMenuJusk::StepPanel(int32_t n, DWORD dwElapsed)
{
    CDDSprite* pPanel = m_pScene->GetSprite(CMENU_SPRITE_FIRST_PANEL + n - 1);
    // A panel that could not be created counts as at rest; otherwise UpdatePopUp would wait for it
    // for ever.
    if (!pPanel)
        return true;
    const int32_t nRest = CMENU_PANEL_REST_Y;
    // Gone means raised by the panel's own height: with a height of 700 it ends 700 above its
    // rest.
    const int32_t nGone = nRest - pPanel->m_nHeight;
    const DWORD dwDuration = m_adwPanelDuration[n - 1];
    if ((m_bOpening && pPanel->m_nY >= nRest) || (!m_bOpening && pPanel->m_nY <= nGone))
    {
        // The rest position is found again on every later frame, so the flag keeps the sound to
        // one playing per panel.
        if (g_pSoundManager && !m_abArrivalSoundPlayed[n - 1])
            g_pSoundManager->Play(CMENU_ARRIVAL_SOUND_ID, 0, 10000, 10000, CPoint2i());
        m_abArrivalSoundPlayed[n - 1] = true;
        return true;
    }
    int32_t y = 0;
    // Opening with a duration of 600, the panel stands 400 above its rest at time 200; closing, it
    // stands 200 above it at that time. Past the duration it is set exactly on the end position,
    // which lets the test above succeed on the next frame.
    if (m_bOpening)
        y = dwElapsed < dwDuration ? nRest - static_cast<int32_t>(dwDuration) + static_cast<int32_t>(dwElapsed) : nRest;
    else
        y = dwElapsed < dwDuration ? nRest - static_cast<int32_t>(dwElapsed) : nGone;
    pPanel->SetPosition(pPanel->m_nX, y, false);
    if (CTextBlock* pTitle = IsFlagged() ? nullptr : m_pScene->GetTextBlock(n - 1))
        pTitle->m_nY = y + TITLE_IN_PANEL.y;
    return false;
}

void CDDModeCMenuJusk::UpdatePopUp()
{
    if (!m_pScene)
        return;
    const DWORD dwElapsed = SYS_GetTime() - m_dwPopUpStartTime;
    bool bAllAtRest = true;
    // StepPanel stands left of && so that it is called for each panel; the other way round, the
    // first moving panel would hold up the ones after it.
    for (int32_t n = 1; n <= CMENU_PANEL_COUNT; ++n)
        bAllAtRest = StepPanel(n, dwElapsed) && bAllAtRest;
    // A panel moved this frame counts as moving; the next frame finds it at rest.
    if (!bAllAtRest)
        return;
    if (m_nPendingAction == CMENU_ACTION_BRIEFING)
        SignalModeChange(MODE_MISSION);
    else
        CarryOutPendingAction();
}

namespace
{
CDDMode* BuildCMenuJusk(CDDInterModeData* pRecord)
{
    return new CDDModeCMenuJusk(pRecord);
}
SModeClassRegistration s_registration("CDDModeCMenuJusk", BuildCMenuJusk);
} // namespace
