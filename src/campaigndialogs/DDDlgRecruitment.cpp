#include "campaigndialogs/DDDlgRecruitment.h"

#include "castles/Castle.h"
#include "dialogs/DialogHelpers.h"
#include "foundation/Edition.h"
#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "foundation/StringConversion.h"
#include "persons/Person.h"
#include "shell/EditionPaths.h"
#include "ui/TextBlock.h"

#include <cstdio>
#include <string>

namespace
{
struct STypeButton
{
    const char* pImage;
    int32_t nType;
};
// Buttons 2 to 6: heavy infantry, light infantry, archers, cavalry, mounted archers.
constexpr STypeButton TYPE_BUTTON_TABLE[] = {{"images\\multi\\dlgRecruit_btn_HInf.bmp", 1},
                                             {"images\\multi\\dlgRecruit_btn_LInf.bmp", 0},
                                             {"images\\multi\\dlgRecruit_btn_Arc.bmp", 4},
                                             {"images\\multi\\dlgRecruit_btn_Cav.bmp", 2},
                                             {"images\\multi\\dlgRecruit_btn_ACav.bmp", 3}};
const CPoint2i SLIDER_AT(110, 110);
constexpr int32_t BAR_SET = 10;
constexpr int32_t KNOB_SET = 9;
constexpr int32_t BAR_DEPTH = 15;
constexpr int32_t KNOB_DEPTH = 16;
constexpr int32_t BUTTON_DEPTH = 20;
constexpr int32_t NUMBER_FONT = 28;
constexpr int32_t BUTTON_GAP = 20;

std::u16string Widen(const std::string& text)
{
    WCHAR buffer[64] = {};
    STR_NarrowToWide(buffer, text.c_str(), 63);
    return buffer;
}
} // namespace

CDDDlgRecruitment::CDDDlgRecruitment(const char* pBackground, const CPoint2i& position, const CPoint2i& ptOk,
                                     const CPoint2i& ptCancel, CPerson* pPerson, int32_t* pGold, int32_t nCivilization,
                                     bool bChargeOnCancel)
    : CDDDialog(position, DIALOG_TYPE, false), m_pPerson(pPerson), m_pGold(pGold), m_nCivilization(nCivilization),
      m_bChargeOnCancel(bChargeOnCancel),
      m_Gold(CRecruitmentGold::ForCivilization(pPerson ? pPerson->GetUnitType() : 0, pPerson ? pPerson->GetTroops() : 1,
                                               pGold ? *pGold : 0, nCivilization))
{
    BuildDialog(pBackground, ptOk, ptCancel);
}

int32_t CDDDlgRecruitment::GetDivTypeOfButton(int32_t nID)
{
    const int32_t i = nID - FIRST_TYPE_BUTTON;
    return i >= 0 && i < TYPE_BUTTONS ? TYPE_BUTTON_TABLE[i].nType : 1;
}

void CDDDlgRecruitment::BuildDialog(const char* pBackground, const CPoint2i& ptOk, const CPoint2i& ptCancel)
{
    NewBackground(pBackground);
    NewRolloverCmb3(GAME_GetEditionPath("images\\cmn\\cmn_btn_Ok.bmp"), 0, ID_OK, ptOk.x, ptOk.y, BUTTON_DEPTH, true,
                    false, CPoint2i(2, 2));
    NewRolloverCmb3(GAME_GetEditionPath("images\\cmn\\cmn_btn_cancel.bmp"), 1, ID_CANCEL, ptCancel.x, ptCancel.y,
                    BUTTON_DEPTH, true, false, CPoint2i(2, 2));
    CDDImageSet* pBar =
        NewImageSet(GAME_GetEditionPath("images\\multi\\cmn_Horizontal_sliding_bar.bmp"), BAR_SET, 1, 1, false);
    CDDImageSet* pKnob =
        NewImageSet(GAME_GetEditionPath("images\\multi\\cmn_Horizontal_Slider.BMP"), KNOB_SET, 1, 1, false);
    BuildTypeButtons();
    NewSprite2(pBar, SPRITE_BAR, SLIDER_AT.x + 75, SLIDER_AT.y + 32, BAR_DEPTH);
    NewCmb1(pKnob, SPRITE_KNOB, SLIDER_AT.x + 75, SLIDER_AT.y + 22, KNOB_DEPTH);
    ShowValues();
    PlaceSliderKnob();
    HighlightDivTypeButton();
}

void CDDDlgRecruitment::BuildTypeButtons()
{
    const CTextBlock* pCostStyle = DLG_GetTextTemplate("LOCALTEXT_RECRUITMENT_COST_PER_UNIT");
    const int32_t nFont = pCostStyle ? pCostStyle->m_nFontID : 0;
    // The editions with their own features recruit at no price per soldier shown.
    const bool bPriced = (g_dwEditionFlags & EDITION_MASK_ROOTED) == 0;
    for (int32_t i = 0; i < TYPE_BUTTONS; ++i)
    {
        CDDCmdBtn* pButton = NewCmb3(GAME_GetEditionPath(TYPE_BUTTON_TABLE[i].pImage), FIRST_TYPE_BUTTON + i,
                                     FIRST_TYPE_BUTTON + i, 0, 40, BUTTON_DEPTH, false);
        if (!pButton)
            continue;
        const int32_t x = 100 + i * (pButton->m_nWidth + BUTTON_GAP);
        pButton->SetPosition(GetTopLeft().x + x + 15, GetTopLeft().y + 40, false);
        const int32_t nCost = bPriced ? CCastle::GetSoldierCost(TYPE_BUTTON_TABLE[i].nType, m_nCivilization) : 0;
        const std::u16string text = Widen(std::to_string(nCost));
        NewTextBlockFromText(FIRST_COST_TEXT + i, nFont, text.c_str(), CPoint2i(x + 15, 48 + pButton->m_nHeight));
    }
}

void CDDDlgRecruitment::ShowValues()
{
    char gold[24];
    std::snprintf(gold, sizeof(gold), "%9ld", static_cast<long>(m_Gold.GetGold()));
    const CTextBlock* pCostStyle = DLG_GetTextTemplate("LOCALTEXT_RECRUITMENT_COST_PER_UNIT");
    const int32_t nFont = pCostStyle ? pCostStyle->m_nFontID : 0;
    const std::u16string goldText = Widen(gold);
    const std::u16string countText = Widen(std::to_string(m_Gold.GetCount()));
    if (CTextBlock* pGold = GetTextBlock(TEXT_GOLD))
        pGold->SetText(goldText);
    else
        NewTextBlockFromText(TEXT_GOLD, nFont, goldText.c_str(), CPoint2i(300, 10));
    if (CTextBlock* pCount = GetTextBlock(TEXT_COUNT))
        pCount->SetText(countText);
    else
        NewTextBlockFromText(TEXT_COUNT, NUMBER_FONT, countText.c_str(), CPoint2i(SLIDER_AT.x + 75, SLIDER_AT.y));
}

void CDDDlgRecruitment::PlaceSliderKnob()
{
    CDDSprite* pBar = GetSprite(SPRITE_BAR);
    CDDSprite* pKnob = GetSprite(SPRITE_KNOB);
    if (!pBar || !pKnob)
        return;
    pKnob->SetX(CRecruitmentGold::GetKnobX(m_Gold.GetCount(), pBar->m_nX, pBar->m_nWidth, pKnob->m_nWidth));
}

void CDDDlgRecruitment::HighlightDivTypeButton()
{
    for (int32_t i = 0; i < TYPE_BUTTONS; ++i)
        if (CDDSprite* pButton = GetSprite(FIRST_TYPE_BUTTON + i))
            pButton->SetCellColumn(TYPE_BUTTON_TABLE[i].nType == m_Gold.GetType() ? 1 : 0);
}

void CDDDlgRecruitment::DragKnob(const CPoint2i& point)
{
    const CDDSprite* pBar = GetSprite(SPRITE_BAR);
    if (!pBar || !GetSprite(SPRITE_KNOB))
    {
        LOG_Message(
            75, "CDDDlgRecruitment::HorizSliderIsDraggedOutOfRange- Slider bar number %d sprite does not exist.\n", 0);
        return;
    }
    m_Gold.DragTo(CRecruitmentGold::GetSliderCount(point.x, pBar->m_nX, pBar->m_nWidth));
    PlaceSliderKnob();
    ShowValues();
}

void CDDDlgRecruitment::Leave(bool bOk)
{
    m_bResult = bOk;
    m_bCloseRequested = true;
    if (bOk)
    {
        if (m_pPerson)
        {
            m_pPerson->SetTroopCount(m_Gold.GetCount());
            m_pPerson->SetUnitType(m_Gold.GetType());
        }
        if (m_pGold)
            *m_pGold = m_Gold.GetGold();
        return;
    }
    // Cancel with the charge: the soldiers he holds are paid at the chosen type from the caller's gold.
    if (m_bChargeOnCancel && m_pGold && m_pPerson)
    {
        CRecruitmentGold charged(
            m_Gold.GetType(), 0, *m_pGold, [this](int32_t t) { return CCastle::GetSoldierCost(t, m_nCivilization); },
            [](int32_t t) { return CCastle::GetDivisionFullStrength(t); });
        charged.BuyCount(m_pPerson->GetTroops(), false);
        *m_pGold = charged.GetGold();
    }
}

LRESULT CDDDlgRecruitment::SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, bool& bPassOn)
{
    bPassOn = false;
    const CPoint2i point = DLG_PointOf(lParam);
    CDDSprite* pOk = GetSprite(ID_OK);
    CDDSprite* pCancel = GetSprite(ID_CANCEL);
    if (nMessage == WM_MOUSEMOVE && m_bDragging)
        DragKnob(point);
    else if (nMessage == WM_LBUTTONDOWN)
    {
        const CDDSprite* pSprite = GetSpriteAtPoint(point, true, false, false);
        const int32_t nID = pSprite ? pSprite->m_nID : -1;
        if (nID == SPRITE_KNOB)
            m_bDragging = true;
        else if (nID >= FIRST_TYPE_BUTTON && nID < FIRST_TYPE_BUTTON + TYPE_BUTTONS && !pSprite->IsTranslucent())
        {
            m_Gold.SwitchDivType(GetDivTypeOfButton(nID));
            PlaceSliderKnob();
            ShowValues();
            HighlightDivTypeButton();
        }
    }
    else if (nMessage == WM_LBUTTONUP)
    {
        if (pOk && pOk->ContainsPoint(point, false, false, false))
            Leave(true);
        else if (pCancel && pCancel->ContainsPoint(point, false, false, false))
            Leave(false);
        m_bDragging = false;
    }
    bool bBasePassOn = false;
    const LRESULT nResult = CDDDialog::SpecificHandleMessage(hWnd, nMessage, wParam, lParam, bBasePassOn);
    bPassOn = bBasePassOn;
    return nResult;
}
