/*
 * Builds the panel for one division and fills it with figures read once, when the panel is built.
 * The constructor lays the background and the stamp, then BuildPanel finds the unit's division,
 * adds the portrait and hangs the bars or the order picture on it as slave sprites, and AddLines
 * writes the labels with their values. The edition flags choose the layout and the bars, while the
 * BTTL3D functions hold the arithmetic for places, columns and values. After that the message
 * handler only waits for a button press to ask for closing.
 */
#include "battle/DDModeBattle3DDivisionInfo.h"

#include "battle/BattlePortraitIcons.h"
#include "castles/Castle.h"
#include "dialogs/DialogHelpers.h"
#include "dialogs/PersonPortraitCardHook.h"
#include "divisions/Division.h"
#include "foundation/Edition.h"
#include "foundation/FlagWords.h"
#include "persons/Person.h"
#include "shell/EditionPaths.h"
#include "shell/FilePath.h"
#include "ui/DDSprite.h"
#include "ui/GameFont.h"
#include "ui/RenderObjFactory.h"
#include "ui/TextBlock.h"
#include "units/Unit.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{
constexpr const char* GENERIC_CAPTAIN = "images\\cmn\\portraits\\cmn_icon_Portrait_Generic_Captain.bmp";
// The place of each name counts, since GetOrderPictureIndex gives an index into the sets loaded in
// this order. The name becomes part of the file name, as in bttl_btn_IfcDivOrdersMoveBig.bmp.
constexpr const char* ORDER_PICTURES[] = {"Move",    "Charge",  "Attack",  "StandGround",
                                          "Defense", "Regroup", "Retreat", "Formation"};
// Kept in the order of GetDivisionInfoValues: AddLines pairs label k with value k, so a change to
// one list needs the same change in the other.
constexpr const char* LINE_TAGS[BTTL3D::DIVISION_INFO_LINES] = {
    "LOCALTEXT_JUSK_DLGBTTLDIVINFO_MORALE",   "LOCALTEXT_JUSK_DLGBTTLDIVINFO_FATIGUE",
    "LOCALTEXT_JUSK_DLGBTTLDIVINFO_READNESS", "LOCALTEXT_JUSK_DLGBTTLDIVINFO_NUM_UNITS",
    "LOCALTEXT_JUSK_DLGBTTLDIVINFO_STRENGTH", "LOCALTEXT_JUSK_DLGBTTLDIVINFO_HP"};
constexpr int32_t PORTRAIT_FONT = 30;
constexpr int32_t VALUE_FONT = 28;
constexpr int32_t HEALTH_FULL = 1000;
const CPoint2i PORTRAIT_LABEL_OFFSET(4, 81);
const CPoint2i DIVISION_INFO_STAMP_AT(30, 25);

bool IsFlagged()
{
    return (g_dwEditionFlags & EDITION_MASK_OWN_FEATURES) != 0;
}

bool HasThreeBars()
{
    return (g_dwEditionFlags & EDITION_MASK_BEXA_FAMILY) != 0;
}
} // namespace

namespace BTTL3D
{
CPoint2i GetDivisionInfoPosition(bool bFlagged, CPoint2i screen)
{
    if (!bFlagged)
        return CPoint2i(213, 171);
    // On a 1024 x 768 screen this gives (1024 - 554) / 2 = 235 and (768 - 185) / 2 - 100 = 191.
    return CPoint2i((screen.x - DIVISION_INFO_WIDTH) / 2, (screen.y - DIVISION_INFO_HEIGHT) / 2 - 100);
}

// The columns run from full to empty, so a leader with no hit points shows the same last column as
// a division without a leader.
int32_t GetInfoHealthColumn(bool bHasLeader, int32_t nHitPoints, int32_t nColumns)
{
    if (nColumns <= 0)
        return 0;
    if (!bHasLeader)
        return nColumns - 1;
    // With 20 columns, 500 hit points give 19 - 500 * 19 / 1000 = 19 - 9 = column 10. The clamp
    // keeps hit points above 1000 or below 0 inside the picture.
    return std::clamp((nColumns - 1) - nHitPoints * (nColumns - 1) / HEALTH_FULL, 0, nColumns - 1);
}

// Takes the division by non-const reference because the strength is asked for through
// UpdateStrength. The values in the braces are evaluated from left to right, so that call comes
// before CalculateHealth.
std::array<int32_t, DIVISION_INFO_LINES> GetDivisionInfoValues(CDivision& division)
{
    return {division.CalculateMorale() / 30,
            division.CalculateFatigue() / 50,
            static_cast<int32_t>(division.CalculateReadiness() * 100.0),
            division.GetUnitCount(false, true),
            division.UpdateStrength(),
            division.CalculateHealth()};
}
} // namespace BTTL3D

CDlgBttlDivisionInfo::CDlgBttlDivisionInfo(CUnit* pUnit, const char* pBackground, const CPoint2i& position)
    : CDDDialog(position, DIALOG_TYPE_CLICKABLE_IMAGE, false)
{
    // The battle goes on under the panel.
    m_bModal = false;
    NewBackground(FILE_GetPath(pBackground).c_str());
    // The picture dialogs' stamp, in the editions that stamp them.
    if (g_dwEditionFlags & EDITION_MASK_BEXA_FAMILY)
        NewImageSetSprite(GAME_GetEditionPath(DIALOG_STAMP_IMAGE), STAMP_ID, STAMP_ID, 1, 1, DIVISION_INFO_STAMP_AT.x,
                          DIVISION_INFO_STAMP_AT.y, 1, true);
    BuildPanel(pUnit);
}

LRESULT CDlgBttlDivisionInfo::SpecificHandleMessage(HWND /*hWnd*/, UINT nMessage, WPARAM /*wParam*/, LPARAM /*lParam*/,
                                                    bool& bPassOn)
{
    // A press of either button closes the panel and goes no further; keys and moves still reach
    // the battle, so that the camera stays the player's while he reads.
    bPassOn = !(nMessage == WM_LBUTTONDOWN || nMessage == WM_RBUTTONDOWN || nMessage == WM_LBUTTONUP ||
                nMessage == WM_RBUTTONUP);
    // Only a press closes the panel. A release is kept from the battle as well but leaves the
    // panel open, so letting go of a button after opening it does not shut it.
    if (nMessage == WM_LBUTTONDOWN || nMessage == WM_RBUTTONDOWN)
        m_bCloseRequested = true;
    return 0;
}

int32_t CDlgBttlDivisionInfo::BuildPanel(CUnit* pUnit)
{
    // The cast gives null when the unit's group is not a CDivision, and the panel then stays with
    // its background and stamp alone.
    auto* pDivision = pUnit ? dynamic_cast<CDivision*>(pUnit->GetDivision()) : nullptr;
    if (!pDivision)
        return 0;
    const bool bFlagged = IsFlagged();
    CDDSprite* pPortrait = AddPortrait(*pDivision, bFlagged ? CPoint2i(60, 20) : CPoint2i(40, 40));
    // The order pictures share ids with the portrait's marks: each element keeps the set loaded
    // for it.
    CDDImageSet* apOrderSets[8] = {};
    // The eight sets take the ids 20 to 27, below the bar sets at 29 to 31. They are loaded in
    // every edition, though only the unflagged ones show one of them.
    for (int32_t k = 0; k < 8; ++k)
    {
        const std::string file =
            std::string("images\\bttl\\interface\\bttl_btn_IfcDivOrders") + ORDER_PICTURES[k] + "Big.bmp";
        apOrderSets[k] =
            NewImageSet(FILE_GetPath(GAME_GetEditionPath(file.c_str())).c_str(), ORDER_SET_FIRST + k, 1, 1, true);
    }
    // The bars and the order icon are slaves of the portrait and placed relative to it, so without
    // a portrait they are left out while the lines still appear. The Cirn flag is tested before
    // the Bexa flag and wins if both are set.
    if (pPortrait)
    {
        // The editions without portrait bars (Dolv among them) show what the division was told.
        if (!bFlagged)
            NewSlaveSprite2(pPortrait, apOrderSets[BTTL3D::GetOrderPictureIndex(pDivision->GetOrderType())],
                            ORDER_ICON_ID, 46, 46, 1);
        else if (g_dwEditionFlags & EDITION_FLAG_CIRN)
            AddBars(*pDivision, *pPortrait, true);
        else if (g_dwEditionFlags & EDITION_FLAG_BEXA)
            AddBars(*pDivision, *pPortrait, false);
        else
            AddStrengthBar(*pDivision, *pPortrait, CPoint2i(2, pPortrait->m_nHeight - 29), 20);
    }
    AddLines(*pDivision);
    return 0;
}

// Falls back in steps: a nameless generic captain without a general, the card from the hook if one
// is registered, else the general's plain picture with his name. The result may be null, which
// BuildPanel checks for.
CDDSprite* CDlgBttlDivisionInfo::AddPortrait(CDivision& division, CPoint2i ptPortrait)
{
    CPerson* pGeneral = division.GetGeneral();
    if (!pGeneral)
        return NewLabeledImageSprite(FILE_GetPath(GENERIC_CAPTAIN).c_str(), u"", PORTRAIT_ID, PORTRAIT_ID,
                                     PORTRAIT_FONT, 1, 1, ptPortrait.x, ptPortrait.y, -1, false, PORTRAIT_LABEL_OFFSET,
                                     true);
    // The general's card with his marks, as the campaign's dialogs draw it.
    if (PersonPortraitCardBuilder pCard = DLG_GetPersonPortraitCardBuilder())
        return pCard(*this, *pGeneral, ptPortrait, PORTRAIT_ID, PORTRAIT_ID, ICON_FIRST_ID, ICON_FIRST_ID);
    return NewLabeledImageSprite(FILE_GetPath(pGeneral->GetPortraitFileName(true)).c_str(), pGeneral->GetName(),
                                 PORTRAIT_ID, PORTRAIT_ID, PORTRAIT_FONT, 1, 1, ptPortrait.x, ptPortrait.y, -1, false,
                                 PORTRAIT_LABEL_OFFSET, true);
}

// nRows is the number of rows the picture is cut into and also picks the style: 20 rows show
// strength alone, any other number shows morale in the column too.
void CDlgBttlDivisionInfo::AddStrengthBar(CDivision& division, CDDSprite& portrait, CPoint2i ptBar, int32_t nRows)
{
    CDDImageSet* pSet = NewImageSet(
        FILE_GetPath(GAME_GetEditionPath("images\\bttl\\interface\\bttl_icon_IfcMoraleStrengthBar.bmp")).c_str(),
        STRENGTH_BAR_SET, nRows, 5, false);
    CDDSprite* pBar = NewSlaveSprite2(&portrait, pSet, STRENGTH_BAR_ID, ptBar.x, ptBar.y, 2);
    if (!pBar)
        return;
    const CPerson* pGeneral = division.GetGeneral();
    // The strength comes from the general's troop count for his unit type against that type's full
    // strength. Without a general both are 0.
    const int32_t nTroops = pGeneral ? pGeneral->GetUnitTroopCount(pGeneral->GetUnitType()) : 0;
    const int32_t nFull = pGeneral ? CCastle::GetDivisionFullStrength(pGeneral->GetUnitType()) : 0;
    pBar->SetCellRow(BTTL3D::GetStrengthRow(nTroops, nFull, pSet->GetRows()));
    pBar->SetCellColumn(nRows == 20 ? 0 : BTTL3D::GetMoraleColumn(true, division.m_nMorale, 0.0));
}

// Adds strength with morale, health and fatigue. bAnyLeader only changes which leader
// GetLeaderUnit looks for, and with it whose hit points the health bar shows.
void CDlgBttlDivisionInfo::AddBars(CDivision& division, CDDSprite& portrait, bool bAnyLeader)
{
    // The strength and fatigue bars are measured up from the portrait's lower edge, so they follow
    // portraits of different heights; the health bar is placed from the top.
    const int32_t h = portrait.m_nHeight;
    const CPoint2i ptBar = HasThreeBars() ? CPoint2i(25, h - 22) : CPoint2i(0, h - 29);
    AddStrengthBar(division, portrait, ptBar, 30);
    CDDImageSet* pHealthSet =
        NewImageSet(FILE_GetPath(GAME_GetEditionPath("images\\bttl\\interface\\bttl_icon_IfcHealthBar.bmp")).c_str(),
                    HEALTH_BAR_SET, 1, 20, false);
    if (CDDSprite* pHealth = NewSlaveSprite2(&portrait, pHealthSet, HEALTH_BAR_ID, 1, 24, 1))
    {
        const CUnit* pLeader = division.GetLeaderUnit(bAnyLeader, !bAnyLeader, bAnyLeader);
        pHealth->SetCellColumn(BTTL3D::GetInfoHealthColumn(pLeader != nullptr, pLeader ? pLeader->GetHealth() : 0,
                                                           pHealthSet->GetColumns()));
    }
    CDDImageSet* pFatigueSet =
        NewImageSet(FILE_GetPath(GAME_GetEditionPath("images\\bttl\\interface\\bttl_icon_IfcFatigueBar.BMP")).c_str(),
                    FATIGUE_BAR_SET, 29, 1, false);
    if (CDDSprite* pFatigue = NewSlaveSprite2(&portrait, pFatigueSet, FATIGUE_BAR_ID, 25, h - 19, 2))
        pFatigue->SetCellRow(BTTL3D::GetFatigueRow(division.m_nFatigue, pFatigueSet->GetRows()));
}

// Writes each label and its value as a pair of text blocks with neighbouring ids: 1001 and 1002
// for the first line, 1011 and 1012 for the last.
void CDlgBttlDivisionInfo::AddLines(CDivision& division)
{
    const std::array<int32_t, BTTL3D::DIVISION_INFO_LINES> values = BTTL3D::GetDivisionInfoValues(division);
    CPoint2i ptLabel(HasThreeBars() ? 165 : 135, IsFlagged() ? 20 : 40);
    // Used until a label has been measured. It lives outside the loop, so a label whose font is
    // not found takes over the size of the line before it.
    CSize2i size(50, 50);
    std::vector<WCHAR> buffer(512);
    for (int32_t k = 0; k < BTTL3D::DIVISION_INFO_LINES; ++k)
    {
        const CTextBlock* pTemplate = DLG_GetTextTemplate(LINE_TAGS[k]);
        CTextBlock* pLabel = pTemplate ? NewTextBlock(LABEL_FIRST_ID + 2 * k, pTemplate, ptLabel)
                                       : NewTextBlockFromText(LABEL_FIRST_ID + 2 * k, VALUE_FONT, u"", ptLabel);
        // The value follows the label's words, the next line the label's lines.
        if (const CGameFont* pFont = pLabel ? UI_GetFont(pLabel->m_nFontID) : nullptr)
        {
            // The label is measured as wrapped to its own width, so a label of two lines pushes
            // the next one further down. The length passed is one less than the buffer, which
            // leaves room for the closing zero.
            pFont->WrapText(pLabel->GetText(), buffer.data(), static_cast<int32_t>(buffer.size()) - 1,
                            pLabel->m_nWidth);
            size = pFont->GetTextSize(buffer.data(), 1);
        }
        // The digits and a minus sign are plain ASCII, so copying them one by one into 16-bit
        // characters is a full conversion.
        const std::string digits = std::to_string(values[static_cast<size_t>(k)]);
        const std::u16string value(digits.begin(), digits.end());
        NewTextBlockFromText(LABEL_FIRST_ID + 2 * k + 1, VALUE_FONT, value.c_str(),
                             CPoint2i(ptLabel.x + size.cx + 10, ptLabel.y));
        ptLabel.y += size.cy + 5;
    }
}
