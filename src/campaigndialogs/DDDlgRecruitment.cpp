/*
 * Lets the player choose a division type and a soldier count for one person, paid for either in
 * gold or from a castle's stock. The constructor used decides the mode: m_Stock holds a value in
 * stock mode and is empty in gold mode, and the methods branch on that. Mouse messages change the
 * active model, after which the knob, texts and highlight are redrawn from GetType and GetCount,
 * so the screen follows what the model accepted. The person, the castle and the caller's gold stay
 * untouched until Leave writes to them.
 */
#include "campaigndialogs/DDDlgRecruitment.h"

#include "campaign/WorldArmy.h"
#include "campaigndialogs/CampaignDialogFonts.h"
#include "campaigndialogs/ShortWideText.h"
#include "castles/Castle.h"
#include "dialogs/DialogHelpers.h"
#include "foundation/Edition.h"
#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "persons/Person.h"
#include "shell/EditionPaths.h"
#include "ui/DDBkgnd.h"
#include "ui/TextBlock.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace
{
// A row's index plus FIRST_TYPE_BUTTON is the button's id, while nType is the division type given
// to the models. The two orders differ: row 0 is type 1 and row 2 is type 4.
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
const CPoint2i STOCK_SLIDER_AT(110, 130);
constexpr int32_t GOLD_BUTTON_DX = 15;
// The least room between OK and Cancel, and between Cancel and the sheet's edge.
constexpr int32_t ANSWER_GAP = 8;
constexpr int32_t GOLD_BUTTON_Y = 40;
constexpr int32_t STOCK_BUTTON_DX = 20;
constexpr int32_t STOCK_BUTTON_Y = 30;
constexpr float DISABLED_ALPHA = 0.5f;
constexpr int32_t BAR_SET = 10;
constexpr int32_t KNOB_SET = 9;
constexpr int32_t BAR_DEPTH = 15;
constexpr int32_t KNOB_DEPTH = 16;
constexpr int32_t RECRUIT_BUTTON_DEPTH = 20;
constexpr int32_t BUTTON_GAP = 20;
} // namespace

// The model works on a copy of the caller's gold, so *pGold keeps its value while the dialog is
// open. Without a person the model starts with type 0 and one soldier; without gold it starts with
// a balance of 0.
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

// m_Gold is built here too because it is not optional, but it stays idle: GetType and GetCount
// prefer m_Stock, and m_pGold remains null, so Leave writes no gold.
CDDDlgRecruitment::CDDDlgRecruitment(const char* pBackground, const CPoint2i& position, const CPoint2i& ptOk,
                                     const CPoint2i& ptCancel, CPerson* pPerson, CCastle* pCastle)
    : CDDDialog(position, DIALOG_TYPE, false), m_pPerson(pPerson),
      m_Gold(CRecruitmentGold::ForCivilization(pPerson ? pPerson->GetUnitType() : 0, pPerson ? pPerson->GetTroops() : 1,
                                               0, 9)),
      m_pCastle(pCastle), m_ptSlider(STOCK_SLIDER_AT)
{
    // All entries start at zero, and without a castle they stay so.
    CRecruitmentStock::Stock stock = {};
    // The last entry (type 8) is not taken from the castle.
    for (int32_t i = 0; pCastle && i < CRecruitmentStock::STOCK_ENTRIES - 1; ++i)
        stock[static_cast<size_t>(i)] = pCastle->GetSoldiersOfDivType(CRecruitmentStock::GetDivTypeOfIndex(i));
    // The stock model must exist before BuildDialog runs, since the button places, the price
    // texts, the gold text and the enabling of the buttons all depend on whether m_Stock is set.
    m_Stock.emplace(CRecruitmentStock::ForCastleRules(pPerson ? pPerson->GetUnitType() : 0,
                                                      pPerson ? pPerson->GetTroops() : 1, stock));
    BuildDialog(pBackground, ptOk, ptCancel);
}

// Button 4 gives index 2 and so type 4. Ids 1 and 7 give -1 and 5, both outside the table, and
// fall back to type 1.
int32_t CDDDlgRecruitment::GetDivTypeOfButton(int32_t nID)
{
    const int32_t i = nID - FIRST_TYPE_BUTTON;
    return i >= 0 && i < TYPE_BUTTONS ? TYPE_BUTTON_TABLE[i].nType : 1;
}

// The order matters: the background's width is needed to place the answer buttons, the knob can be
// placed once both slider sprites exist, and highlighting and enabling look up the type buttons by
// id.
void CDDDlgRecruitment::BuildDialog(const char* pBackground, const CPoint2i& ptOk, const CPoint2i& ptCancel)
{
    NewBackground(pBackground);
    CDDRolloverCmdBtn* pOk = NewRolloverCmb3(GAME_GetEditionPath("images\\cmn\\cmn_btn_Ok.bmp"), 0, ID_OK, ptOk.x,
                                             ptOk.y, RECRUIT_BUTTON_DEPTH, true, false, CPoint2i(2, 2));
    CDDRolloverCmdBtn* pCancel =
        NewRolloverCmb3(GAME_GetEditionPath("images\\cmn\\cmn_btn_cancel.bmp"), 1, ID_CANCEL, ptCancel.x, ptCancel.y,
                        RECRUIT_BUTTON_DEPTH, true, false, CPoint2i(2, 2));
    // The sprites stand where the dialog's factory put them: the given place plus the dialog's
    // origin, if it adds one.
    if (pOk && m_pBackground)
        SeparateAnswerButtons(pOk, pCancel, pOk->m_nX - ptOk.x + m_pBackground->GetWidth());
    CDDImageSet* pBar =
        NewImageSet(GAME_GetEditionPath("images\\multi\\cmn_Horizontal_sliding_bar.bmp"), BAR_SET, 1, 1, false);
    CDDImageSet* pKnob =
        NewImageSet(GAME_GetEditionPath("images\\multi\\cmn_Horizontal_Slider.BMP"), KNOB_SET, 1, 1, false);
    BuildTypeButtons();
    NewSprite2(pBar, SPRITE_BAR, m_ptSlider.x + 75, m_ptSlider.y + 32, BAR_DEPTH);
    // The knob starts at the bar's left end; PlaceSliderKnob below moves it to the starting count.
    NewCmb1(pKnob, SPRITE_KNOB, m_ptSlider.x + 75, m_ptSlider.y + 22, KNOB_DEPTH);
    ShowValues();
    PlaceSliderKnob();
    HighlightDivTypeButton();
    if (m_Stock)
        EnableStockButtons();
}

// Positions are compared after creation because the pictures' widths are not known before. Buttons
// that already have ANSWER_GAP between them are left alone.
void CDDDlgRecruitment::SeparateAnswerButtons(CDDSprite* pOk, CDDSprite* pCancel, int32_t nSheetRight)
{
    if (!pOk || !pCancel || pOk->GetRect().right + ANSWER_GAP <= pCancel->GetRect().left)
        return;
    // Buttons wider than the places given for them: Cancel keeps inside the sheet's right edge and
    // OK stands left of it, so that neither covers the other.
    const int32_t nCancelX = std::min(pCancel->m_nX, nSheetRight - pCancel->m_nWidth - ANSWER_GAP);
    // std::min lets both buttons move left but not right. With a sheet edge at 600 and both
    // buttons 100 wide, OK at 400 and Cancel at 480 overlap: Cancel stays at min(480, 492) = 480
    // and OK goes to min(400, 372) = 372, which ends 8 short of Cancel.
    pCancel->SetPosition(nCancelX, pCancel->m_nY, false);
    pOk->SetPosition(std::min(pOk->m_nX, nCancelX - pOk->m_nWidth - ANSWER_GAP), pOk->m_nY, false);
}

void CDDDlgRecruitment::BuildTypeButtons()
{
    const CTextBlock* pCostStyle = DLG_GetTextTemplate("LOCALTEXT_RECRUITMENT_COST_PER_UNIT");
    const int32_t nFont = pCostStyle ? pCostStyle->m_nFontID : 0;
    // The editions with their own features recruit at no price per soldier shown.
    const bool bPriced = (g_dwEditionFlags & EDITION_MASK_ROOTED) == 0;
    // The price of a soldier is the castle's for its civilization; any castle of it asks the same.
    CCastle blankCastle;
    blankCastle.m_nCivilization = m_nCivilization;
    for (int32_t i = 0; i < TYPE_BUTTONS; ++i)
    {
        // The place given here is provisional: the final x depends on the loaded picture's width.
        CDDCmdBtn* pButton = NewCmb3(GAME_GetEditionPath(TYPE_BUTTON_TABLE[i].pImage), FIRST_TYPE_BUTTON + i,
                                     FIRST_TYPE_BUTTON + i, 0, 40, RECRUIT_BUTTON_DEPTH, false);
        if (!pButton)
            continue;
        // Buttons 50 wide start 70 apart, at 100, 170, 240 and so on. As x comes from i, a button
        // that failed to load leaves a gap and the others keep their places.
        const int32_t x = 100 + i * (pButton->m_nWidth + BUTTON_GAP);
        const bool bStock = m_Stock.has_value();
        pButton->SetPosition(GetTopLeft().x + x + (bStock ? STOCK_BUTTON_DX : GOLD_BUTTON_DX),
                             GetTopLeft().y + (bStock ? STOCK_BUTTON_Y : GOLD_BUTTON_Y), false);
        if (bStock)
            continue;
        const int32_t nCost = bPriced ? blankCastle.GetRecruitCost(TYPE_BUTTON_TABLE[i].nType) : 0;
        const std::u16string text = Widen(std::to_string(nCost));
        // The offsets follow the button's: 15 equals GOLD_BUTTON_DX, and 48 is GOLD_BUTTON_Y plus
        // 8, so the price stands just below its button.
        NewTextBlockFromText(FIRST_COST_TEXT + i, nFont, text.c_str(), CPoint2i(x + 15, 48 + pButton->m_nHeight));
    }
}

// Translucency is more than a look: SpecificHandleMessage ignores a press on a translucent type
// button. The method reads m_Stock unchecked, so call it in stock mode only.
void CDDDlgRecruitment::EnableStockButtons()
{
    const bool bBusy = IsArmyBusy();
    for (int32_t i = 0; i < TYPE_BUTTONS; ++i)
    {
        auto* pButton = dynamic_cast<CDDCmdBtn*>(GetSprite(FIRST_TYPE_BUTTON + i));
        if (!pButton)
            continue;
        const int32_t nType = TYPE_BUTTON_TABLE[i].nType;
        const bool bUsable =
            !bBusy && m_pCastle && m_pCastle->IsDivTypeAvailable(nType) && m_Stock->GetStockOfType(nType) > 0;
        pButton->SetTranslucentAlpha(!bUsable, DISABLED_ALPHA);
    }
}

// The castle's own list is searched first and the person's lookup is the fallback. A state other
// than 0 counts as busy; no person or no army counts as free.
bool CDDDlgRecruitment::IsArmyBusy() const
{
    if (!m_pPerson)
        return false;
    const CWorldArmy* pArmy = m_pCastle ? m_pCastle->m_WorldArmyList.FindByOfficer(m_pPerson->GetID()) : nullptr;
    if (!pArmy)
        pArmy = m_pPerson->FindWorldArmy();
    return pArmy && pArmy->m_nState != 0;
}

void CDDDlgRecruitment::SwitchType(int32_t nType)
{
    if (!m_Stock)
        return SwitchDivTypeWithGold(nType);
    m_Stock->SwitchDivType(nType);
    ShowSwitchedType();
    // Changing the type can change what is left of the types in stock, so the buttons are judged
    // again.
    EnableStockButtons();
}

// The model may refuse a type the gold cannot pay. The redraw reads the model back, so after a
// refusal the old type and count simply appear again.
void CDDDlgRecruitment::SwitchDivTypeWithGold(int32_t nType)
{
    m_Gold.SwitchDivType(nType);
    ShowSwitchedType();
}

void CDDDlgRecruitment::ShowSwitchedType()
{
    PlaceSliderKnob();
    ShowValues();
    HighlightDivTypeButton();
}

// The first call creates the text blocks and later calls replace their text. In stock mode the
// gold text is never created.
void CDDDlgRecruitment::ShowValues()
{
    char gold[24];
    // The number is padded on the left to nine characters, so 1250 gets five spaces before it.
    std::snprintf(gold, sizeof(gold), "%9ld", static_cast<long>(m_Gold.GetGold()));
    const CTextBlock* pCostStyle = DLG_GetTextTemplate("LOCALTEXT_RECRUITMENT_COST_PER_UNIT");
    const int32_t nFont = pCostStyle ? pCostStyle->m_nFontID : 0;
    const std::u16string goldText = Widen(gold);
    const std::u16string countText = Widen(std::to_string(GetCount()));
    if (CTextBlock* pGold = GetTextBlock(TEXT_GOLD))
        pGold->SetText(goldText);
    else if (!m_Stock)
        NewTextBlockFromText(TEXT_GOLD, nFont, goldText.c_str(), CPoint2i(300, 10));
    if (CTextBlock* pCount = GetTextBlock(TEXT_COUNT))
        pCount->SetText(countText);
    else
        NewTextBlockFromText(TEXT_COUNT, NUMBER_FONT, countText.c_str(), CPoint2i(m_ptSlider.x + 75, m_ptSlider.y));
}

// The position comes from the model's count and not from the mouse, so a dragged knob settles
// where the model allows.
void CDDDlgRecruitment::PlaceSliderKnob()
{
    CDDSprite* pBar = GetSprite(SPRITE_BAR);
    CDDSprite* pKnob = GetSprite(SPRITE_KNOB);
    if (!pBar || !pKnob)
        return;
    pKnob->SetX(CRecruitmentGold::GetKnobX(GetCount(), pBar->m_nX, pBar->m_nWidth, pKnob->m_nWidth));
}

// Cell column 1 shows the chosen type, column 0 the others.
void CDDDlgRecruitment::HighlightDivTypeButton()
{
    for (int32_t i = 0; i < TYPE_BUTTONS; ++i)
        if (CDDSprite* pButton = GetSprite(FIRST_TYPE_BUTTON + i))
            pButton->SetCellColumn(TYPE_BUTTON_TABLE[i].nType == GetType() ? 1 : 0);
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
    // Only the x of the mouse counts, so the pointer may leave the bar vertically during a drag.
    const int32_t n = CRecruitmentGold::GetSliderCount(point.x, pBar->m_nX, pBar->m_nWidth);
    if (m_Stock)
        m_Stock->DragTo(n);
    else
        m_Gold.DragTo(n);
    PlaceSliderKnob();
    ShowValues();
}

// OK writes the results out and returns early; the code after that branch belongs to Cancel alone.
void CDDDlgRecruitment::Leave(bool bOk)
{
    m_bResult = bOk;
    m_bCloseRequested = true;
    if (bOk)
    {
        if (m_pPerson)
        {
            m_pPerson->SetTroopCount(GetCount());
            m_pPerson->SetUnitType(GetType());
        }
        if (m_Stock && m_pCastle)
            for (int32_t i = 0; i < CRecruitmentStock::STOCK_ENTRIES - 1; ++i)
            {
                const int32_t nType = CRecruitmentStock::GetDivTypeOfIndex(i);
                // The castle takes changes, not totals, so the difference is added: with 120
                // soldiers in the castle and 90 left in the model, -30 is passed. The last entry
                // is left out here as it was when the stock was read.
                m_pCastle->AddSoldiersOfDivType(nType, m_Stock->GetStock()[static_cast<size_t>(i)] -
                                                           m_pCastle->GetSoldiersOfDivType(nType));
            }
        if (m_pGold)
            *m_pGold = m_Gold.GetGold();
        return;
    }
    // Cancel with the charge: the soldiers he holds are paid at the chosen type from the caller's gold.
    if (m_bChargeOnCancel && m_pGold && m_pPerson)
    {
        // A fresh model starting from 0 soldiers makes the whole troop count payable, not just a
        // difference. It uses the caller's untouched gold and the type selected at this moment;
        // the person's own type and count are not changed.
        CRecruitmentGold charged(
            m_Gold.GetType(), 0, *m_pGold, [this](int32_t t) { return CCastle::GetSoldierCost(t, m_nCivilization); },
            [](int32_t t) { return CCastle::GetDivisionFullStrength(t); });
        charged.BuyCount(m_pPerson->GetTroops(), false);
        *m_pGold = charged.GetGold();
    }
}

// A press on the knob starts a drag, moves carry it on and any release ends it. The base class
// gets each message afterwards, and its pass-on answer is the one returned.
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
        // With no sprite under the mouse the id is -1, which fails both tests below, so pSprite is
        // not dereferenced when null.
        const int32_t nID = pSprite ? pSprite->m_nID : -1;
        if (nID == SPRITE_KNOB)
            m_bDragging = true;
        else if (nID >= FIRST_TYPE_BUTTON && nID < FIRST_TYPE_BUTTON + TYPE_BUTTONS && !pSprite->IsTranslucent())
            SwitchType(GetDivTypeOfButton(nID));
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
