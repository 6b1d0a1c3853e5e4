/*
 * Creates and drives the widgets of a confirmation screen, keeping no state of its own: the scene
 * holds the objects and the functions find them by id or get them as pointers. The creating
 * functions leave their buttons at alpha 0, and repeated calls of CMENU_FadeIn then bring them up.
 * For the difficulty, CMENU_DifficultyAt turns a point into a choice and CMENU_ShowDifficulty
 * displays it; remembering the choice is left to the caller. Missing pictures or texts are skipped
 * rather than treated as errors.
 */
#include "frontend/CMenuConfirmPieces.h"

#include "dialogs/DialogHelpers.h"
#include "shell/EditionPaths.h"
#include "ui/DDCmdBtn.h"
#include "ui/DDSprite.h"
#include "ui/Scene.h"
#include "ui/TextBlock.h"

#include <algorithm>
#include <string>

namespace
{
const CPoint2i CMENU_LABEL_AT(2, 2);
const CPoint2i CMENU_OK_AT(720, 708);
const CPoint2i CMENU_TITLE_AT(50, 30);
const CPoint2i CMENU_HARD_AT(50, 80);
const CPoint2i CMENU_NORMAL_AT(50, 50);
// The radio labels stand 30 pixels right of their buttons and 5 lower.
const CPoint2i CMENU_RADIO_LABEL_OFFSET(30, 5);
// The cell column of the pressed look, which hovering must not replace.
constexpr int32_t CMENU_PRESSED_COLUMN = 2;
} // namespace

bool CMENU_FadeIn(CDDSprite* pSprite, float fStep)
{
    // An absent sprite counts as finished, so a caller waiting for several pieces is not held up
    // by it.
    if (!pSprite)
        return true;
    // Capped at opaque: 0.9 plus a step of 0.25 gives 1.0, not 1.15.
    const float fAlpha = std::min(1.0f, pSprite->GetAlpha() + fStep);
    pSprite->SetAlpha(fAlpha);
    if (CRenderObj* pLabel = pSprite->GetLabel())
        pLabel->SetAlpha(fAlpha);
    return fAlpha >= 1.0f;
}

void CMENU_MakeTranslucent(CDDSprite* pSprite)
{
    if (!pSprite)
        return;
    pSprite->SetTranslucent(true, true);
    pSprite->SetAlpha(0.0f);
    // The label has its own alpha; left alone, it could show before its sprite does.
    if (CRenderObj* pLabel = pSprite->GetLabel())
        pLabel->SetAlpha(0.0f);
}

CDDCmdBtn* CMENU_CreateReturnButton(CScene* pScene, int32_t nImageSet, int32_t nDepth)
{
    CDDImageSet* pSet =
        pScene->NewImageSet(GAME_GetEditionPath("images\\cmn\\cmn_btn_Return.bmp"), nImageSet, 1, 2, nullptr, true);
    CDDCmdBtn* pButton = pSet ? pScene->NewCmb1(pSet, 0, 0, 0, nDepth) : nullptr;
    // Takes null, so a missing picture needs no check here and the caller receives null.
    CMENU_MakeTranslucent(pButton);
    return pButton;
}

CDDRolloverCmdBtn* CMENU_CreateOkButton(CScene* pScene, int32_t nImageSet, int32_t nSprite, int32_t nText,
                                        const char* pLabelTag, int32_t nDepth)
{
    CDDImageSet* pSet =
        pScene->NewImageSet(GAME_GetEditionPath("images\\cmn\\cmn_btn_ok.bmp"), nImageSet, 1, 3, nullptr, true);
    CDDRolloverCmdBtn* pButton =
        pSet ? pScene->NewRolloverCmb(pSet, nSprite, CMENU_OK_AT.x, CMENU_OK_AT.y, nDepth, false, CMENU_LABEL_AT)
             : nullptr;
    if (!pButton)
        return nullptr;
    if (const CTextBlock* pTemplate = DLG_GetTextTemplate(pLabelTag))
    {
        // The label is a copy because its width and alignment are changed next, and the template
        // is const and looked up by tag for others too.
        CTextBlock* pLabel = DLG_CopyTextBlock(pTemplate, nText, CMENU_LABEL_AT, pButton->m_nDepth + 1);
        // Centring works across the block's width, so the label takes the button's.
        pLabel->m_nWidth = pButton->m_nWidth;
        pLabel->m_nAlignment = TEXT_ALIGN_CENTRE;
        // One block serves as both labels passed here.
        DLG_SetButtonLabels(pButton, pLabel, pLabel);
        pButton->SetRefPoint(CMENU_LABEL_AT);
    }
    // Comes after the labels are attached, since it reaches a label through its sprite.
    CMENU_MakeTranslucent(pButton);
    return pButton;
}

void CMENU_CreateDifficulty(CScene* pScene, const SCMenuDifficultyIDs& ids)
{
    if (CTextBlock* pTitle = pScene->NewTextBlock(
            ids.nTitleText, DLG_GetTextTemplate("LOCALTEXT_Yarv_CMENU_TITLE_DIFFICULTY_LABEL"), CMENU_TITLE_AT))
        pTitle->m_nDepth = ids.nDepth;
    const std::string radioPath = std::string(GAME_GetEditionDir()) + "Images\\wrld\\wrld_btn_selection_button.BMP";
    // The pointer is not kept; the loop below fetches the set by its id, so both radio buttons
    // share it.
    pScene->NewImageSet(radioPath.c_str(), ids.nRadioSet, 1, 2, nullptr, true);
    struct SRadio
    {
        int32_t nSprite;
        CPoint2i at;
        const char* pTag;
        int32_t nText;
    };
    // Ties each button's sprite id, place, text tag and text id together, so the loop treats both
    // alike.
    const SRadio radios[] = {
        {ids.nHardSprite, CMENU_HARD_AT, "LOCALTEXT_Yarv_CMENU_RADIO_BUTTON_DIFFICULTY_HARD_LABEL", ids.nHardText},
        {ids.nNormalSprite, CMENU_NORMAL_AT, "LOCALTEXT_Yarv_CMENU_RADIO_BUTTON_DIFFICULTY_NORMAL_LABEL",
         ids.nNormalText},
    };
    for (const SRadio& r : radios)
    {
        CDDSprite* pRadio =
            pScene->NewSprite2(pScene->GetImageSet(ids.nRadioSet), r.nSprite, r.at.x, r.at.y, ids.nDepth);
        if (!pRadio)
            continue;
        // The offset counts from the button: the hard button at (50, 80) has its label at (80,
        // 85).
        if (const CTextBlock* pTemplate = DLG_GetTextTemplate(r.pTag))
            pRadio->SetLabel(DLG_CopyTextBlock(pTemplate, r.nText, CMENU_RADIO_LABEL_OFFSET, ids.nDepth + 1));
        CMENU_MakeTranslucent(pRadio);
    }
    // Must follow the loop, because it looks the radio sprites up by id.
    CMENU_ShowDifficulty(pScene, ids, CMENU_DIFFICULTY_NORMAL);
}

void CMENU_ShowDifficulty(CScene* pScene, const SCMenuDifficultyIDs& ids, int32_t nDifficulty)
{
    // A value other than hard shows normal as chosen, so exactly one button is marked. Column 1 is
    // the chosen look, 0 the other.
    const bool bHard = nDifficulty == CMENU_DIFFICULTY_HARD;
    if (CDDSprite* pHard = pScene->GetSprite(ids.nHardSprite))
        pHard->SetCellColumn(bHard ? 1 : 0);
    if (CDDSprite* pNormal = pScene->GetSprite(ids.nNormalSprite))
        pNormal->SetCellColumn(bHard ? 0 : 1);
}

int32_t CMENU_DifficultyAt(CScene* pScene, const SCMenuDifficultyIDs& ids, const CPoint2i& point)
{
    auto isOn = [&](int32_t nID)
    {
        const CDDSprite* pSprite = pScene->GetSprite(nID);
        // A hidden button cannot be hit.
        return pSprite && pSprite->IsVisible() && pSprite->ContainsPoint(point, false, false, false);
    };
    // Hard is tested first and would win if the two buttons overlapped.
    if (isOn(ids.nHardSprite))
        return CMENU_DIFFICULTY_HARD;
    if (isOn(ids.nNormalSprite))
        return CMENU_DIFFICULTY_NORMAL;
    return 0;
}

void CMENU_HoverButtons(CDDCmdBtn* const* apButtons, int nCount, const CPoint2i& point)
{
    for (int i = 0; i < nCount; ++i)
    {
        CDDCmdBtn* pButton = apButtons[i];
        if (!pButton)
            continue;
        // A button the mouse has left loses its pressed look too, so dragging off it cancels the
        // press.
        if (!pButton->ContainsPoint(point, false, false, false))
            pButton->SetActive(false);
        else if (pButton->m_nColumn != CMENU_PRESSED_COLUMN)
            pButton->SetHighlight(true);
    }
}

void CMENU_PressButtons(CDDCmdBtn* const* apButtons, int nCount, const CPoint2i& point)
{
    // Buttons the point misses are switched off in the same pass, which clears an earlier press.
    for (int i = 0; i < nCount; ++i)
        if (apButtons[i])
            apButtons[i]->SetActive(apButtons[i]->GetRect().Contains(point));
}
