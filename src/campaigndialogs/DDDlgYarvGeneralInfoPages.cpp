// The general-info pop-up's card and pages: the portrait and name, the stats panel with its bars,
// the biography, the division page and the level-up page.
#include "campaign/CampaignData.h"
#include "campaigndialogs/CampaignDialogFonts.h"
#include "campaigndialogs/DDDlgYarvGeneralInfo.h"
#include "campaigndialogs/GeneralInfoStats.h"
#include "campaigndialogs/ShortWideText.h"
#include "campaigndialogs/YarvGeneralInfoLayout.h"
#include "castles/Castle.h"
#include "dialogs/DialogHelpers.h"
#include "persons/Person.h"
#include "shell/EditionPaths.h"
#include "ui/TextBlock.h"

#include <iterator>
#include <string>

namespace
{
constexpr int32_t VALUE_FONT = 28;
constexpr int32_t BONUS_FONT = 25;
constexpr int32_t CONTROL_DEPTH = 8;
const CPoint2i PORTRAIT_AT(62, 20);
const CPoint2i NAME_AT(10, 104);
constexpr int32_t NAME_WIDTH = 175;
constexpr int32_t STATS_TOP = 130;
constexpr int32_t STATS_STEP = 20;
constexpr int32_t BARS_TOP = 262;
constexpr int32_t BARS_STEP = 26;
constexpr int32_t BAR_X = 100;
constexpr int32_t TYPE_ROW_STEP = 2;
constexpr int32_t LEVEL_ROW_STEP = 44;
// The sprites of a level-up row: its icon, plus and minus.
constexpr int32_t LEVEL_ROW_SPRITES = 3;

constexpr const char* STATS_LABELS[] = {"LOCALTEXT_Yarv_GENERAL_INFO_STATS_LABEL_LEVEL",
                                        "LOCALTEXT_Cirn_GENERAL_INFO_STATS_LABEL_BRAVERY_POINTS",
                                        "LOCALTEXT_Yarv_GENERAL_INFO_STATS_LABEL_COMBAT_SKILL",
                                        "LOCALTEXT_Yarv_GENERAL_INFO_STATS_LABEL_INTELLIGENCE",
                                        "LOCALTEXT_Yarv_GENERAL_INFO_STATS_LABEL_LEADERSHIP",
                                        "LOCALTEXT_Yarv_GENERAL_INFO_STATS_LABEL_BATTLES_FOUGHT",
                                        "LOCALTEXT_Yarv_GENERAL_INFO_STATS_LABEL_BATTLES_LINF",
                                        "LOCALTEXT_Yarv_GENERAL_INFO_STATS_LABEL_BATTLES_HINF",
                                        "LOCALTEXT_Yarv_GENERAL_INFO_STATS_LABEL_BATTLES_ARCHER",
                                        "LOCALTEXT_Yarv_GENERAL_INFO_STATS_LABEL_BATTLES_CAVALRY"};
// The bars' division types, top to bottom, and the item bonus each adds.
constexpr int32_t BAR_TYPES[] = {0, 1, 4, 2};
constexpr int32_t BAR_BONUSES[] = {CGeneralInfoStats::BONUS_LIGHT_INFANTRY, CGeneralInfoStats::BONUS_HEAVY_INFANTRY,
                                   CGeneralInfoStats::BONUS_ARCHERS, CGeneralInfoStats::BONUS_CAVALRY};

// The type buttons 38 to 41 with their pictures, types, texts and descriptions.
struct STypeRow
{
    const char* pImage;
    int32_t nType;
    const char* pAvailableTag;
    const char* pDescriptionTag;
};
constexpr STypeRow TYPE_ROWS[] = {
    {"general_info_popup_unitTypeSpear_panel.bmp", 0, "LOCALTEXT_Yarv_GENERAL_INFO_DIV_TYPE_LABEL_AVAILABLE_LIGHT_INF",
     "LOCALTEXT_Yarv_GENERAL_INFO_DIV_TYPE_DESCRIPTION_LINF"},
    {"general_info_popup_unitTypeSword_panel.bmp", 1, "LOCALTEXT_Yarv_GENERAL_INFO_DIV_TYPE_LABEL_AVAILABLE_HEAVY_INF",
     "LOCALTEXT_Yarv_GENERAL_INFO_DIV_TYPE_DESCRIPTION_HINF"},
    {"general_info_popup_unitTypeArcher_panel.bmp", 4, "LOCALTEXT_Yarv_GENERAL_INFO_DIV_TYPE_LABEL_AVAILABLE_ARCHERS",
     "LOCALTEXT_Yarv_GENERAL_INFO_DIV_TYPE_DESCRIPTION_ARCHER"},
    {"general_info_popup_unitTypeCavalry_panel.bmp", 2, "LOCALTEXT_Yarv_GENERAL_INFO_DIV_TYPE_LABEL_AVAILABLE_CAVALRY",
     "LOCALTEXT_Yarv_GENERAL_INFO_DIV_TYPE_DESCRIPTION_CAVALRY"}};

// The level-up rows: icon, plus, minus, label, value, description.
struct SLevelRow
{
    int32_t nIcon;
    int32_t nSet;
    const char* pImage;
    int32_t nLabel;
    const char* pLabelTag;
    int32_t nValue;
    const char* pDescriptionTag;
};
constexpr SLevelRow LEVEL_ROWS[] = {
    {CDDDlgYarvGeneralInfo::SPRITE_POINTS_ICON, 51044, "general_info_popUp_levelUp_points.bmp", 50095,
     "LOCALTEXT_Yarv_GENERAL_INFO_LEVEL_UP_AVAILABLE_LEVEL_UP_POINTS_LABEL", CDDDlgYarvGeneralInfo::TEXT_POINTS,
     "LOCALTEXT_Yarv_GENERAL_INFO_STATS_DESCRIPTION_AVAILABLE_POINTS"},
    {1801081, 51045, "general_info_popUp_levelUp_combatskill.bmp", 50096,
     "LOCALTEXT_Yarv_GENERAL_INFO_LEVEL_UP_COMBAT_SKILL_LABEL", CDDDlgYarvGeneralInfo::TEXT_LEVEL_UP_COMBAT,
     "LOCALTEXT_Yarv_GENERAL_INFO_STATS_DESCRIPTION_COMBAT_SKILL"},
    {1801085, 51046, "general_info_popUp_levelUp_intelligence.bmp", 50097,
     "LOCALTEXT_Yarv_GENERAL_INFO_LEVEL_UP_INTELLIGENCE_LABEL", CDDDlgYarvGeneralInfo::TEXT_LEVEL_UP_INTELLIGENCE,
     "LOCALTEXT_Yarv_GENERAL_INFO_STATS_DESCRIPTION_INTELLIGENCE"},
    {1801089, 51047, "general_info_popUp_levelUp_leadership.bmp", 50098,
     "LOCALTEXT_Yarv_GENERAL_INFO_LEVEL_UP_LEADERSHIP_LABEL", CDDDlgYarvGeneralInfo::TEXT_LEVEL_UP_LEADERSHIP,
     "LOCALTEXT_Yarv_GENERAL_INFO_STATS_DESCRIPTION_LEADERSHIP"}};
// A description the hover copies into the box: created hidden, never shown itself.
void HideTemplate(CTextBlock* pTemplate)
{
    if (pTemplate)
        pTemplate->SetVisible(false);
}
} // namespace

void CDDDlgYarvGeneralInfo::BuildStatsPanel()
{
    if (CTextBlock* pName = NewTextBlockFromText(TEXT_NAME, NAME_FONT, u"", NAME_AT))
    {
        pName->m_nWidth = NAME_WIDTH;
        pName->m_nAlignment = TEXT_ALIGN_CENTRE;
        pName->m_nDepth = LABEL_DEPTH;
    }
    SStatsLayout layout;
    layout.nFirstValue = TEXT_LEVEL;
    layout.nFirstBonus = TEXT_FIRST_BONUS;
    layout.nTop = STATS_TOP;
    layout.nStep = STATS_STEP;
    layout.nBonusFont = BONUS_FONT;
    layout.nBars = 4;
    layout.nFirstYellowBar = SPRITE_FIRST_YELLOW_BAR;
    layout.nFirstRedBar = SPRITE_FIRST_RED_BAR;
    layout.nYellowSet = 51050;
    layout.nRedSet = 51051;
    layout.nBarsTop = BARS_TOP;
    layout.nBarsStep = BARS_STEP;
    layout.nBarX = BAR_X;
    layout.nBarUnderLabel = 16;
    layout.labelTags.assign(std::begin(STATS_LABELS), std::end(STATS_LABELS));
    BuildStatsRows(layout);
}

void CDDDlgYarvGeneralInfo::BuildDivisionPage()
{
    int32_t y = LIST_AT.y;
    for (int32_t i = 0; i < 4; ++i)
    {
        CDDImageSet* pSet = NewImageSet(GetCmnImagePath(TYPE_ROWS[i].pImage), 50010 + i, 1, 3, false);
        CDDSprite* pButton = NewCmb1(pSet, SPRITE_FIRST_TYPE_BUTTON + i, LIST_AT.x, y, PAGE_DEPTH);
        const int32_t nHeight = pButton ? pButton->m_nHeight : 50;
        PutOnTop(NewTextBlock(44 + i, DLG_GetTextTemplate(TYPE_ROWS[i].pAvailableTag),
                              CPoint2i(LIST_AT.x + 8, y + nHeight - 20)));
        PutOnTop(
            NewTextBlockFromText(TEXT_FIRST_POOL + i, VALUE_FONT, u"", CPoint2i(LIST_AT.x + 140, y + nHeight - 20)));
        HideTemplate(NewTextBlock(TEXT_FIRST_TYPE_DESCRIPTION + i, DLG_GetTextTemplate(TYPE_ROWS[i].pDescriptionTag),
                                  CPoint2i(0, 0)));
        y += nHeight + TYPE_ROW_STEP;
    }
    NewCmb1(NewImageSet(GetCmnImagePath("cmn_btn_plus.bmp"), 50529, 1, 3, false), SPRITE_TROOPS_PLUS, 0, 0,
            CONTROL_DEPTH);
    NewCmb1(NewImageSet(GetCmnImagePath("cmn_btn_minus.bmp"), 50530, 1, 3, false), SPRITE_TROOPS_MINUS, 0, 0,
            CONTROL_DEPTH);
    PutOnTop(
        NewTextBlock(42, DLG_GetTextTemplate("LOCALTEXT_Yarv_GENERAL_INFO_CURRENT_DIV_SIZE_LABEL"), CPoint2i(0, 0)));
    PutOnTop(NewTextBlockFromText(TEXT_DIVISION_SIZE, VALUE_FONT, u"", CPoint2i(0, 0)));
}

void CDDDlgYarvGeneralInfo::BuildLevelUpPage()
{
    for (int32_t i = 0; i < 4; ++i)
    {
        const SLevelRow& row = LEVEL_ROWS[i];
        const int32_t y = LIST_AT.y + 10 + i * LEVEL_ROW_STEP;
        NewImageSetSprite(GetCmnImagePath(row.pImage), row.nSet, row.nIcon, 1, 1, LIST_AT.x, y, PAGE_DEPTH, true);
        PutOnTop(NewTextBlock(row.nLabel, DLG_GetTextTemplate(row.pLabelTag), CPoint2i(LIST_AT.x + 44, y + 8)));
        PutOnTop(NewTextBlockFromText(row.nValue, VALUE_FONT, u"", CPoint2i(LIST_AT.x + 250, y + 8)));
        HideTemplate(NewTextBlock(TEXT_FIRST_LEVEL_UP_DESCRIPTION + i, DLG_GetTextTemplate(row.pDescriptionTag),
                                  CPoint2i(0, 0)));
        if (i == 0)
            continue;
        NewCmb1(GetImageSet(50529), row.nIcon + 1, LIST_AT.x + 290, y + 4, CONTROL_DEPTH);
        NewCmb1(GetImageSet(50530), row.nIcon + 2, LIST_AT.x + 320, y + 4, CONTROL_DEPTH);
    }
}

void CDDDlgYarvGeneralInfo::ShowPerson()
{
    if (!m_pPerson)
        return;
    m_Pages.ShowPerson(m_pPerson);
    UpdateStats();
    ShowNameAndPortrait(TEXT_NAME, PORTRAIT_AT);
    ShowBiography("LOCALTEXT_Jusk_PERSON_FICTIONAL_DESC");
    FillDivisionValues();
    UpdateItemSlots();
    FillLevelUpValues();
    ShowLevelUpArrow();
    ShowActionButtons();
    UpdateCategoryButtons();
}

void CDDDlgYarvGeneralInfo::UpdateStats()
{
    m_Edits.SetFloors(*m_pPerson);
    const CGeneralInfoStats::Bonuses bonuses = FillStatsValues(TEXT_LEVEL, TEXT_FIRST_BONUS);
    for (int32_t i = 0; i < 4; ++i)
    {
        const int32_t nSkill = m_pPerson->GetDivisionTypeSkill(BAR_TYPES[i]);
        if (CDDSprite* pYellow = GetSprite(SPRITE_FIRST_YELLOW_BAR + i))
            pYellow->SetCellRow(CGeneralInfoStats::GetYellowBarRow(nSkill));
        if (CDDSprite* pRed = GetSprite(SPRITE_FIRST_RED_BAR + i))
            pRed->SetCellRow(CGeneralInfoStats::GetRedBarRow(nSkill, bonuses[static_cast<size_t>(BAR_BONUSES[i])]));
    }
}

void CDDDlgYarvGeneralInfo::FillDivisionValues()
{
    const int32_t nType = m_pPerson->GetUnitType();
    if (CTextBlock* pSize = GetTextBlock(TEXT_DIVISION_SIZE))
        pSize->SetText(Widen(std::to_string(m_pPerson->GetTroops()) + " / " +
                             std::to_string(CGeneralInfoEdits::GetFiguresPerUnit(*m_pPerson, nType))));
    const CCastle* pCastle = m_pPerson->GetCastle();
    for (int32_t i = 0; i < 4; ++i)
        SetNumber(TEXT_FIRST_POOL + i, pCastle ? CGeneralInfoEdits::GetPool(*pCastle, TYPE_ROWS[i].nType) : 0);
    for (int32_t i = 0; i < 4; ++i)
        SetCell(SPRITE_FIRST_TYPE_BUTTON + i, TYPE_ROWS[i].nType == nType ? 2 : 0);
    PlaceTroopControls();
}

void CDDDlgYarvGeneralInfo::PlaceTroopControls()
{
    int32_t nRow = 0;
    for (int32_t i = 0; i < 4; ++i)
        if (TYPE_ROWS[i].nType == m_pPerson->GetUnitType())
            nRow = i;
    const CDDSprite* pButton = GetSprite(SPRITE_FIRST_TYPE_BUTTON + nRow);
    if (!pButton)
        return;
    const CPoint2i at(pButton->m_nX - GetTopLeft().x, pButton->m_nY - GetTopLeft().y);
    const CPoint2i origin = GetTopLeft();
    if (CTextBlock* pLabel = GetTextBlock(42))
    {
        pLabel->m_nX = origin.x + at.x + 8;
        pLabel->m_nY = origin.y + at.y + 6;
    }
    if (CTextBlock* pSize = GetTextBlock(TEXT_DIVISION_SIZE))
    {
        pSize->m_nX = origin.x + at.x + 140;
        pSize->m_nY = origin.y + at.y + 6;
    }
    if (CDDSprite* pPlus = GetSprite(SPRITE_TROOPS_PLUS))
        pPlus->SetPosition(origin.x + at.x + pButton->m_nWidth + 6, origin.y + at.y + 2, false);
    if (CDDSprite* pMinus = GetSprite(SPRITE_TROOPS_MINUS))
        pMinus->SetPosition(origin.x + at.x + pButton->m_nWidth + 6, origin.y + at.y + 26, false);
}

void CDDDlgYarvGeneralInfo::FillLevelUpValues()
{
    SetNumber(TEXT_POINTS, m_pPerson->GetLevelUpPoints());
    SetNumber(TEXT_LEVEL_UP_COMBAT, m_pPerson->GetCombatSkill(false));
    SetNumber(TEXT_LEVEL_UP_INTELLIGENCE, m_pPerson->m_nIntelligence);
    SetNumber(TEXT_LEVEL_UP_LEADERSHIP, m_pPerson->GetLeadership(false));
    SetNumber(TEXT_COMBAT_SKILL, m_pPerson->GetCombatSkill(false));
    SetNumber(TEXT_INTELLIGENCE, m_pPerson->m_nIntelligence);
    SetNumber(TEXT_LEADERSHIP, m_pPerson->GetLeadership(false));
}

void CDDDlgYarvGeneralInfo::ShowDivisionPage(bool bShow)
{
    const bool bEditable = m_Options.bDivisionEditable || m_Options.bMultiPlay;
    const int32_t nType = m_pPerson ? m_pPerson->GetUnitType() : -1;
    for (int32_t i = 0; i < 4; ++i)
        ShowSprite(SPRITE_FIRST_TYPE_BUTTON + i, bShow && (bEditable || TYPE_ROWS[i].nType == nType));
    ShowSprite(SPRITE_TROOPS_PLUS, bShow && bEditable);
    ShowSprite(SPRITE_TROOPS_MINUS, bShow && bEditable);
    ShowText(42, bShow);
    ShowText(TEXT_DIVISION_SIZE, bShow);
    for (int32_t i = 0; i < 4; ++i)
    {
        ShowText(44 + i, bShow && bEditable);
        ShowText(TEXT_FIRST_POOL + i, bShow && bEditable);
    }
}

void CDDDlgYarvGeneralInfo::ShowLevelUpPage(bool bShow)
{
    for (const SLevelRow& row : LEVEL_ROWS)
    {
        ShowSprite(row.nIcon, bShow);
        ShowText(row.nLabel, bShow);
        ShowText(row.nValue, bShow);
        if (row.nIcon != SPRITE_POINTS_ICON)
        {
            ShowSprite(row.nIcon + 1, bShow);
            ShowSprite(row.nIcon + 2, bShow);
        }
    }
}

int32_t CDDDlgYarvGeneralInfo::GetLevelUpRow(int32_t nSpriteID)
{
    for (int32_t i = 0; i < static_cast<int32_t>(std::size(LEVEL_ROWS)); ++i)
    {
        // The points row has its icon alone; the skills' rows their plus and minus as well.
        const int32_t nSprites = i == 0 ? 1 : LEVEL_ROW_SPRITES;
        if (nSpriteID >= LEVEL_ROWS[i].nIcon && nSpriteID < LEVEL_ROWS[i].nIcon + nSprites)
            return i;
    }
    return -1;
}

bool CDDDlgYarvGeneralInfo::DescribeSprite(int32_t nSpriteID)
{
    if (nSpriteID >= SPRITE_FIRST_TYPE_BUTTON && nSpriteID < SPRITE_FIRST_TYPE_BUTTON + 4)
    {
        DescribeWith(TEXT_FIRST_TYPE_DESCRIPTION + nSpriteID - SPRITE_FIRST_TYPE_BUTTON);
        return true;
    }
    const int32_t nRow = GetLevelUpRow(nSpriteID);
    if (nRow < 0)
        return false;
    DescribeWith(TEXT_FIRST_LEVEL_UP_DESCRIPTION + nRow);
    return true;
}
