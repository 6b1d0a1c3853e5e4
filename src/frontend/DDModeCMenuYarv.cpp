#include "frontend/DDModeCMenuYarv.h"

#include "campaign/CampaignData.h"
#include "dialogs/DialogHelpers.h"
#include "foundation/Log.h"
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

#include <algorithm>

namespace
{
constexpr int32_t CMENU_YARV_OK_SET = 0;
constexpr int32_t CMENU_YARV_RETURN_SET = 1;
constexpr int32_t CMENU_YARV_BACK_PANEL_SET = 7;
constexpr int32_t CMENU_YARV_BACKDROP_SET = 8;
constexpr int32_t CMENU_YARV_RADIO_SET = 9;
constexpr int32_t CMENU_YARV_MENU_MUSIC = 40;
constexpr float CMENU_YARV_PIECE_FADE = 0.015f;
constexpr float CMENU_YARV_BACKDROP_FADE = 0.03f;
const CPoint2i CMENU_YARV_OK_AT(720, 708);
const CPoint2i CMENU_YARV_LABEL_AT(2, 2);
const CPoint2i CMENU_YARV_TITLE_AT(50, 30);
const CPoint2i CMENU_YARV_HARD_AT(50, 80);
const CPoint2i CMENU_YARV_NORMAL_AT(50, 50);
// The radio labels stand 30 pixels right of their buttons and 5 lower.
const CPoint2i CMENU_YARV_RADIO_LABEL_OFFSET(30, 5);

// Adds 0.015 of alpha to the sprite (and its label); true when it is opaque.
bool CMENU_YARV_FadeIn(CDDSprite* pSprite, float fStep)
{
    if (!pSprite)
        return true;
    const float fAlpha = std::min(1.0f, pSprite->GetAlpha() + fStep);
    pSprite->SetAlpha(fAlpha);
    if (CRenderObj* pLabel = pSprite->GetLabel())
        pLabel->SetAlpha(fAlpha);
    return fAlpha >= 1.0f;
}

void CMENU_YARV_MakeTranslucent(CDDSprite* pSprite)
{
    if (!pSprite)
        return;
    pSprite->SetTranslucent(true, true);
    pSprite->SetAlpha(0.0f);
    if (CRenderObj* pLabel = pSprite->GetLabel())
        pLabel->SetAlpha(0.0f);
}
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
    CMENU_YARV_MakeTranslucent(m_pScene->NewImageSetSprite(GAME_GetEditionPath("images\\menu\\CMenu_Bkgrnd.bmp"),
                                                           CMENU_YARV_BACK_PANEL_SET, CMENU_YARV_SPRITE_BACK_PANEL, 1,
                                                           1, 0, 0, 2, false));
    CreateButtons();
    CreateBackdrop();
    CreateDifficulty();
    if (g_pSoundManager)
        g_pSoundManager->NewSound(GAME_GetEditionPath("sound\\cmn\\effects\\cmnl_sfx_AnimatedPopUpFinishMoving.wav"),
                                  CMENU_ARRIVAL_SOUND_ID);
    LOG_Message(200, "CDDModeCMenuYarv: the mission series' menu opens\n");
    return 0;
}

void CDDModeCMenuYarv::CreateButtons()
{
    // Our Return picture has two looks (normal, pressed) and carries its arrow, so it needs no
    // label: a plain button.
    if (CDDImageSet* pReturn = m_pScene->NewImageSet(GAME_GetEditionPath("images\\cmn\\cmn_btn_Return.bmp"),
                                                     CMENU_YARV_RETURN_SET, 1, 2, nullptr, true))
        m_pReturnButton = m_pScene->NewCmb1(pReturn, CMENU_SPRITE_RETURN, 0, 0, 3);
    CMENU_YARV_MakeTranslucent(m_pReturnButton);
    CDDImageSet* pSet = m_pScene->NewImageSet(GAME_GetEditionPath("images\\cmn\\cmn_btn_ok.bmp"), CMENU_YARV_OK_SET, 1,
                                              3, nullptr, true);
    m_pOkButton = pSet ? m_pScene->NewRolloverCmb(pSet, CMENU_YARV_SPRITE_OK, CMENU_YARV_OK_AT.x, CMENU_YARV_OK_AT.y, 3,
                                                  false, CMENU_YARV_LABEL_AT)
                       : nullptr;
    if (!m_pOkButton)
        return;
    if (const CTextBlock* pTemplate = DLG_GetTextTemplate("LOCALTEXT_Yarv_BUTTON_LABEL_CONFIRM_OK"))
    {
        CTextBlock* pLabel =
            DLG_CopyTextBlock(pTemplate, CMENU_YARV_TEXT_OK, CMENU_YARV_LABEL_AT, m_pOkButton->m_nDepth + 1);
        pLabel->m_nWidth = m_pOkButton->m_nWidth;
        pLabel->m_nAlignment = TEXT_ALIGN_CENTRE;
        DLG_SetButtonLabels(m_pOkButton, pLabel, pLabel);
        m_pOkButton->SetRefPoint(CMENU_YARV_LABEL_AT);
    }
    CMENU_YARV_MakeTranslucent(m_pOkButton);
}

void CDDModeCMenuYarv::CreateBackdrop()
{
    CDDSprite* pBackdrop =
        m_pScene->NewImageSetSprite(GAME_GetEditionPath("images\\menu\\avi_bkgrnd.bmp"), CMENU_YARV_BACKDROP_SET,
                                    CMENU_YARV_SPRITE_BACKDROP, 1, 1, 0, 0, 4, false);
    CMENU_YARV_MakeTranslucent(pBackdrop);
    if (pBackdrop)
        pBackdrop->SetVisible(false);
}

void CDDModeCMenuYarv::CreateDifficulty()
{
    if (CTextBlock* pTitle = m_pScene->NewTextBlock(CMENU_YARV_TEXT_TITLE,
                                                    DLG_GetTextTemplate("LOCALTEXT_Yarv_CMENU_TITLE_DIFFICULTY_LABEL"),
                                                    CMENU_YARV_TITLE_AT))
        pTitle->m_nDepth = 3;
    const std::string radioPath = std::string(GAME_GetEditionDir()) + "Images\\wrld\\wrld_btn_selection_button.BMP";
    m_pScene->NewImageSet(radioPath.c_str(), CMENU_YARV_RADIO_SET, 1, 2, nullptr, true);
    struct SRadio
    {
        int32_t nSprite;
        CPoint2i at;
        const char* pTag;
        int32_t nText;
    };
    const SRadio radios[] = {
        {CMENU_YARV_SPRITE_HARD, CMENU_YARV_HARD_AT, "LOCALTEXT_Yarv_CMENU_RADIO_BUTTON_DIFFICULTY_HARD_LABEL",
         CMENU_YARV_TEXT_HARD},
        {CMENU_YARV_SPRITE_NORMAL, CMENU_YARV_NORMAL_AT, "LOCALTEXT_Yarv_CMENU_RADIO_BUTTON_DIFFICULTY_NORMAL_LABEL",
         CMENU_YARV_TEXT_NORMAL},
    };
    for (const SRadio& r : radios)
    {
        CDDSprite* pRadio =
            m_pScene->NewSprite2(m_pScene->GetImageSet(CMENU_YARV_RADIO_SET), r.nSprite, r.at.x, r.at.y, 3);
        if (!pRadio)
            continue;
        if (const CTextBlock* pTemplate = DLG_GetTextTemplate(r.pTag))
            pRadio->SetLabel(DLG_CopyTextBlock(pTemplate, r.nText, CMENU_YARV_RADIO_LABEL_OFFSET, 4));
        CMENU_YARV_MakeTranslucent(pRadio);
    }
    ChooseDifficulty(2);
}

void CDDModeCMenuYarv::ChooseDifficulty(int32_t nDifficulty)
{
    m_nDifficulty = nDifficulty;
    if (CDDSprite* pHard = m_pScene->GetSprite(CMENU_YARV_SPRITE_HARD))
        pHard->SetCellColumn(nDifficulty == 3 ? 1 : 0);
    if (CDDSprite* pNormal = m_pScene->GetSprite(CMENU_YARV_SPRITE_NORMAL))
        pNormal->SetCellColumn(nDifficulty == 3 ? 0 : 1);
}

bool CDDModeCMenuYarv::IsOnOpaquePixel(int32_t nID, const CPoint2i& point) const
{
    const CDDSprite* pSprite = m_pScene ? m_pScene->GetSprite(nID) : nullptr;
    return pSprite && pSprite->IsVisible() && pSprite->ContainsPoint(point, false, false, false);
}

int32_t CDDModeCMenuYarv::SpecificAction()
{
    if (m_pScene)
    {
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
        CMENU_YARV_FadeIn(m_pScene->GetSprite(nID), CMENU_YARV_PIECE_FADE);
}

void CDDModeCMenuYarv::FadeInBackdrop()
{
    CDDSprite* pBackdrop = m_pScene->GetSprite(CMENU_YARV_SPRITE_BACKDROP);
    if (pBackdrop)
        pBackdrop->SetVisible(true);
    if (!CMENU_YARV_FadeIn(pBackdrop, CMENU_YARV_BACKDROP_FADE) || m_bMovieStarted)
        return;
    for (int32_t nID : {CMENU_SPRITE_RETURN, CMENU_YARV_SPRITE_OK, CMENU_YARV_SPRITE_HARD, CMENU_YARV_SPRITE_NORMAL})
        if (CDDSprite* pSprite = m_pScene->GetSprite(nID))
            pSprite->SetVisible(false);
    if (CTextBlock* pTitle = m_pScene->GetTextBlock(CMENU_YARV_TEXT_TITLE))
        pTitle->SetVisible(false);
    m_bMovieStarted = true;
    LOG_Message(200, "CDDModeCMenuYarv: the mission series' movie starts (difficulty %d)\n", m_nDifficulty);
    // A movie that cannot be had ends at once, and the briefing follows all the same.
    PlayMovie(CMENU_YARV_MOVIE_FILE_ID, true);
}

LRESULT CDDModeCMenuYarv::SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    LOG_Message(25, "CDDModeCMenuYarv::HandleMessage\n");
    if (!m_pScene || m_bOkClicked)
        return CDDModeCMenu::SpecificHandleMessage(hWnd, nMessage, wParam, lParam);
    const CPoint2i point(LOWORD(static_cast<DWORD>(lParam)), HIWORD(static_cast<DWORD>(lParam)));
    CDDCmdBtn* const apButtons[] = {m_pOkButton, m_pReturnButton};
    if (nMessage == WM_MOUSEMOVE)
    {
        for (CDDCmdBtn* pButton : apButtons)
        {
            if (!pButton)
                continue;
            if (!pButton->ContainsPoint(point, false, false, false))
                pButton->SetActive(false);
            else if (pButton->m_nColumn != 2)
                pButton->SetHighlight(true);
        }
    }
    else if (nMessage == WM_LBUTTONDOWN)
    {
        for (CDDCmdBtn* pButton : apButtons)
            if (pButton)
                pButton->SetActive(pButton->GetRect().Contains(point));
        if (IsOnOpaquePixel(CMENU_YARV_SPRITE_HARD, point))
            ChooseDifficulty(3);
        else if (IsOnOpaquePixel(CMENU_YARV_SPRITE_NORMAL, point))
            ChooseDifficulty(2);
    }
    else if (nMessage == WM_LBUTTONUP && m_pOkButton && m_pOkButton->ContainsPoint(point, false, false, false))
    {
        if (g_pSoundManager)
            g_pSoundManager->StopAndFreeSound(CMENU_YARV_MENU_MUSIC, true);
        m_pOkButton->SetActive(false);
        m_bOkClicked = true;
        m_nChosenNation = CMENU_YARV_MISSION_NATION;
    }
    return CDDModeCMenu::SpecificHandleMessage(hWnd, nMessage, wParam, lParam);
}

int32_t CDDModeCMenuYarv::HandleMovieFinished()
{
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
