// The Bexa general-info pop-up's card and editing pages: the portrait and name, the stats panel with
// the bars of the five division types, the biography, the division page (the type he leads) and
// the level-up page (points spent on the five division-type skills).
#include "campaigndialogs/CampaignDialogFonts.h"
#include "campaigndialogs/DDDlgBexaGeneralInfo.h"
#include "campaigndialogs/GeneralInfoEdits.h"
#include "campaigndialogs/GeneralInfoStats.h"
#include "campaigndialogs/ShortWideText.h"
#include "campaigndialogs/YarvGeneralInfoLayout.h"
#include "dialogs/DialogHelpers.h"
#include "persons/Person.h"
#include "shell/EditionPaths.h"
#include "ui/TextBlock.h"

#include <algorithm>
#include <string>

namespace
{
constexpr int32_t BEXA_VALUE_FONT = 28;
constexpr int32_t BEXA_BONUS_FONT = 27;
constexpr int32_t BEXA_NAME_FONT = 30;
constexpr int32_t BEXA_CONTROL_DEPTH = 8;
constexpr int32_t BEXA_ICON_DEPTH = 4;
const CPoint2i BEXA_PORTRAIT_AT(62, 20);
const CPoint2i BEXA_NAME_AT(14, 104);
constexpr int32_t BEXA_STATS_TOP = 128;
constexpr int32_t BEXA_STATS_STEP = 19;
// Each bar under its label.
constexpr int32_t BEXA_BARS_TOP = 256;
constexpr int32_t BEXA_BARS_STEP = 28;
constexpr int32_t BEXA_BAR_X = 16;
constexpr int32_t BEXA_BAR_UNDER_LABEL = 17;
constexpr int32_t BEXA_TYPE_ROW_GAP = 2;
constexpr int32_t BEXA_LEVEL_ROW_STEP = 44;
// The division size's label and value, on the row of the type they are placed for.
const CPoint2i BEXA_SIZE_LABEL_IN_ROW(12, 28);
const CPoint2i BEXA_SIZE_VALUE_IN_ROW(110, 28);
// Each type panel's name, the level-up page's word for the type.
const CPoint2i BEXA_TYPE_NAME_IN_ROW(12, 6);
constexpr int32_t BEXA_FIRST_TYPE_NAME = 45;

constexpr const char* BEXA_STATS_WORDS[] = {"LEVEL",          "BRAVERY_POINTS",  "COMBAT_SKILL", "INTELLIGENCE",
                                            "LEADERSHIP",     "BATTLES_FOUGHT",  "BATTLES_LINF", "BATTLES_HINF",
                                            "BATTLES_ARCHER", "BATTLES_CAVALRY", "BATTLES_RIFLE"};
// The type buttons' pictures, in the rows' order: light infantry, heavy infantry, archers, cavalry,
// rifles.
constexpr const char* BEXA_TYPE_PANELS[CDDDlgBexaGeneralInfo::TYPE_COUNT] = {
    "general_info_popup_unitTypeSpear_panel.bmp", "general_info_popup_unitTypeSword_panel.bmp",
    "general_info_popup_unitTypeArcher_panel.bmp", "general_info_popup_unitTypeCavalry_panel.bmp",
    "general_info_popup_unitTypeRifle_panel.bmp"};
constexpr const char* BEXA_TYPE_WORDS[CDDDlgBexaGeneralInfo::TYPE_COUNT] = {"LINF", "HINF", "ARCHER", "CAVALRY",
                                                                            "RIFLE"};

// The level-up page's skill rows, in the rows' order.
struct SBexaSkillRow
{
    int32_t nSet;
    const char* pImage;
    const char* pWord;
};
constexpr SBexaSkillRow BEXA_SKILL_ROWS[CDDDlgBexaGeneralInfo::TYPE_COUNT] = {
    {50558, "general_info_popUp_levelUp_LinfSkill.bmp", "LIGHT_INFANTRY_SKILL"},
    {50559, "general_info_popUp_levelUp_HinfSkill.bmp", "HEAVY_INFANTRY_SKILL"},
    {50560, "general_info_popUp_levelUp_ArcSkill.bmp", "ARCHER_SKILL"},
    {50561, "general_info_popUp_levelUp_CavSkill.bmp", "CAVALRY_SKILL"},
    {50562, "general_info_popUp_levelUp_RifleSkill.bmp", "RIFLEMEN_SKILL"}};
// The skills' label texts start at 50099 and their descriptions at 50119; the points' at 50095 and
// 50115.
constexpr int32_t BEXA_POINTS_LABEL = 50095;
constexpr int32_t BEXA_POINTS_DESCRIPTION = 50115;
constexpr int32_t BEXA_FIRST_SKILL_LABEL = 50099;
constexpr int32_t BEXA_FIRST_SKILL_DESCRIPTION = 50119;

const CTextBlock* BexaTemplate(const std::string& tag)
{
    return DLG_GetTextTemplate(tag.c_str());
}

size_t RowOfType(int32_t nType)
{
    for (size_t i = 0; i < CDDDlgBexaGeneralInfo::TYPES_IN_ROWS.size(); ++i)
        if (CDDDlgBexaGeneralInfo::TYPES_IN_ROWS[i] == nType)
            return i;
    return 0;
}
} // namespace

int32_t CDDDlgBexaGeneralInfo::GetTypeButton(int32_t nType)
{
    return SPRITE_FIRST_TYPE_BUTTON + static_cast<int32_t>(RowOfType(nType));
}

int32_t CDDDlgBexaGeneralInfo::GetTypeDescription(int32_t nType)
{
    return TEXT_FIRST_TYPE_DESCRIPTION + static_cast<int32_t>(RowOfType(nType));
}

int32_t CDDDlgBexaGeneralInfo::GetStoredSkill(const CPerson& person, int32_t nType)
{
    return person.GetDivisionTypeSkill(nType);
}

void CDDDlgBexaGeneralInfo::AddDivisionSkill(CPerson& person, int32_t nType, int32_t nAmount)
{
    // The skills table names its first two members the other way round from the types that read
    // them (light infantry, type 0, is kept in the heavy infantry's member): each row raises the
    // member its own type reads, so that the skill shown is the skill raised.
    switch (nType)
    {
    case 0:
        person.AddSkillHeavyInfantry(nAmount);
        return;
    case 1:
        person.AddSkillLightInfantry(nAmount);
        return;
    case 2:
        person.AddSkillCavalry(nAmount);
        return;
    case 3:
        person.AddSkillRifle(nAmount);
        return;
    case 4:
        person.AddSkillArcher(nAmount);
        return;
    default:
        return;
    }
}

bool CDDDlgBexaGeneralInfo::SpendPointsOnDivisionSkill(CPerson& person, int32_t nType, int32_t nStep, int32_t nFloor)
{
    const int32_t nPoints = person.GetLevelUpPoints();
    const int32_t nSkill = GetStoredSkill(person, nType);
    if (nSkill < 0 || nSkill + nStep < nFloor || (nPoints <= 0 && nStep > 0))
        return false;
    // A skill that would reach 100 stops at 99; one already there (an event may have raised it to
    // 100) is not lowered by a plus, which would hand the player a point for it.
    if (nSkill + nStep >= 100)
        nStep = std::max(99 - nSkill, 0);
    nStep = std::min(nStep, nPoints);
    if (nStep == 0)
        return false;
    AddDivisionSkill(person, nType, nStep);
    person.SetLevelUpPoints(nPoints - nStep);
    return true;
}

void CDDDlgBexaGeneralInfo::BuildStatsPanel()
{
    PutOnTop(NewTextBlockFromText(TEXT_NAME, BEXA_NAME_FONT, u"", BEXA_NAME_AT));
    SStatsLayout layout;
    layout.nFirstValue = TEXT_LEVEL;
    layout.nFirstBonus = TEXT_FIRST_BONUS;
    layout.nTop = BEXA_STATS_TOP;
    layout.nStep = BEXA_STATS_STEP;
    layout.nBonusFont = BEXA_BONUS_FONT;
    layout.nBars = TYPE_COUNT;
    layout.nFirstYellowBar = SPRITE_FIRST_YELLOW_BAR;
    layout.nFirstRedBar = SPRITE_FIRST_RED_BAR;
    layout.nYellowSet = 50565;
    layout.nRedSet = 50566;
    layout.nBarsTop = BEXA_BARS_TOP;
    layout.nBarsStep = BEXA_BARS_STEP;
    layout.nBarX = BEXA_BAR_X;
    layout.nBarUnderLabel = BEXA_BAR_UNDER_LABEL;
    for (const char* pWord : BEXA_STATS_WORDS)
        layout.labelTags.push_back(std::string("LOCALTEXT_Bexa_GENERAL_INFO_STATS_LABEL_") + pWord);
    BuildStatsRows(layout);
}

void CDDDlgBexaGeneralInfo::BuildDivisionPage()
{
    int32_t y = LIST_AT.y;
    for (int32_t i = 0; i < TYPE_COUNT; ++i)
    {
        CDDImageSet* pSet = NewImageSet(GetCmnImagePath(BEXA_TYPE_PANELS[i]), 50010 + i, 1, 3, false);
        CDDSprite* pButton = NewCmb1(pSet, SPRITE_FIRST_TYPE_BUTTON + i, LIST_AT.x, y, PAGE_DEPTH);
        PutOnTop(NewTextBlock(
            BEXA_FIRST_TYPE_NAME + i,
            BexaTemplate(std::string("LOCALTEXT_Bexa_GENERAL_INFO_LEVEL_UP_") + BEXA_SKILL_ROWS[i].pWord + "_LABEL"),
            CPoint2i(LIST_AT.x, y) + BEXA_TYPE_NAME_IN_ROW));
        y += (pButton ? pButton->m_nHeight : 50) + BEXA_TYPE_ROW_GAP;
        if (CTextBlock* pDescription = NewTextBlock(
                TEXT_FIRST_TYPE_DESCRIPTION + i,
                BexaTemplate(std::string("LOCALTEXT_Bexa_GENERAL_INFO_DIV_TYPE_DESCRIPTION_") + BEXA_TYPE_WORDS[i]),
                CPoint2i(0, 0)))
            pDescription->SetVisible(false);
    }
    PutOnTop(NewTextBlock(TEXT_DIVISION_SIZE_LABEL, BexaTemplate("LOCALTEXT_Bexa_GENERAL_INFO_CURRENT_DIV_SIZE_LABEL"),
                          CPoint2i(0, 0)));
    PutOnTop(NewTextBlockFromText(TEXT_DIVISION_SIZE, BEXA_VALUE_FONT, u"", CPoint2i(0, 0)));
}

void CDDDlgBexaGeneralInfo::BuildLevelUpPage()
{
    const int32_t y0 = LIST_AT.y + 6;
    NewImageSet(GetCmnImagePath("cmn_btn_plus.bmp"), 50038, 1, 3, false);
    NewImageSet(GetCmnImagePath("cmn_btn_minus.bmp"), 50039, 1, 3, false);
    NewImageSetSprite(GetCmnImagePath("general_info_popUp_levelUp_points.bmp"), 50554, SPRITE_POINTS_ICON, 1, 1,
                      LIST_AT.x, y0, BEXA_ICON_DEPTH, true);
    PutOnTop(NewTextBlock(BEXA_POINTS_LABEL,
                          BexaTemplate("LOCALTEXT_Bexa_GENERAL_INFO_LEVEL_UP_AVAILABLE_LEVEL_UP_POINTS_LABEL"),
                          CPoint2i(LIST_AT.x + 44, y0 + 8)));
    PutOnTop(NewTextBlockFromText(TEXT_POINTS, BEXA_VALUE_FONT, u"", CPoint2i(LIST_AT.x + 250, y0 + 8)));
    if (CTextBlock* pDescription = NewTextBlock(
            BEXA_POINTS_DESCRIPTION, BexaTemplate("LOCALTEXT_Bexa_GENERAL_INFO_STATS_DESCRIPTION_AVAILABLE_POINTS"),
            CPoint2i(0, 0)))
        pDescription->SetVisible(false);
    for (int32_t i = 0; i < TYPE_COUNT; ++i)
    {
        const SBexaSkillRow& row = BEXA_SKILL_ROWS[i];
        const int32_t y = y0 + (i + 1) * BEXA_LEVEL_ROW_STEP;
        const int32_t nIcon = SPRITE_FIRST_SKILL_ICON + i * SKILL_ROW_STEP;
        NewImageSetSprite(GetCmnImagePath(row.pImage), row.nSet, nIcon, 1, 1, LIST_AT.x, y, BEXA_ICON_DEPTH, true);
        PutOnTop(NewTextBlock(BEXA_FIRST_SKILL_LABEL + i,
                              BexaTemplate(std::string("LOCALTEXT_Bexa_GENERAL_INFO_LEVEL_UP_") + row.pWord + "_LABEL"),
                              CPoint2i(LIST_AT.x + 44, y + 8)));
        PutOnTop(NewTextBlockFromText(TEXT_FIRST_SKILL + i, BEXA_VALUE_FONT, u"", CPoint2i(LIST_AT.x + 250, y + 8)));
        NewCmb1(GetImageSet(50038), nIcon + 1, LIST_AT.x + 290, y + 4, BEXA_CONTROL_DEPTH);
        NewCmb1(GetImageSet(50039), nIcon + 2, LIST_AT.x + 320, y + 4, BEXA_CONTROL_DEPTH);
        if (CTextBlock* pDescription =
                NewTextBlock(BEXA_FIRST_SKILL_DESCRIPTION + i,
                             BexaTemplate(std::string("LOCALTEXT_Bexa_GENERAL_INFO_STATS_DESCRIPTION_") + row.pWord),
                             CPoint2i(0, 0)))
            pDescription->SetVisible(false);
    }
}

void CDDDlgBexaGeneralInfo::ShowPerson()
{
    if (!m_pPerson)
        return;
    m_Pages.ShowPerson(m_pPerson);
    UpdateStats();
    ShowNameAndPortrait(TEXT_NAME, BEXA_PORTRAIT_AT);
    // The biography is always the local text of the person's own tag, an empty one too.
    ShowBiography(nullptr);
    FillDivisionSize();
    PlaceDivisionSize(m_pPerson->GetUnitType());
    UpdateItemSlots();
    FillLevelUpValues();
    ShowLevelUpArrow();
    UpdateCategoryButtons();
}

void CDDDlgBexaGeneralInfo::UpdateStats()
{
    const CGeneralInfoStats::Bonuses bonuses = FillStatsValues(TEXT_LEVEL, TEXT_FIRST_BONUS);
    // Every yellow bar takes off the light infantry's item bonus: the bars show the skills as the
    // person holds them without it, the red ones as stored.
    const int32_t nBonus = bonuses[CGeneralInfoStats::BONUS_LIGHT_INFANTRY];
    for (size_t i = 0; i < TYPES_IN_ROWS.size(); ++i)
    {
        const int32_t nSkill = GetStoredSkill(*m_pPerson, TYPES_IN_ROWS[i]);
        m_aMinDivisionSkill[i] = nSkill;
        if (CDDSprite* pYellow = GetSprite(SPRITE_FIRST_YELLOW_BAR + static_cast<int32_t>(i)))
            pYellow->SetCellRow(CGeneralInfoStats::GetRedBarRow(nSkill, -nBonus));
        if (CDDSprite* pRed = GetSprite(SPRITE_FIRST_RED_BAR + static_cast<int32_t>(i)))
            pRed->SetCellRow(CGeneralInfoStats::GetYellowBarRow(nSkill));
    }
}

void CDDDlgBexaGeneralInfo::FillDivisionSize()
{
    const int32_t nType = m_pPerson->GetUnitType();
    // Away from a castle of the campaign the full strength is not known: the count stands alone.
    const int32_t nFull = CGeneralInfoEdits::GetFiguresPerUnit(*m_pPerson, nType);
    if (CTextBlock* pSize = GetTextBlock(TEXT_DIVISION_SIZE))
        pSize->SetText(Widen(std::to_string(m_pPerson->GetUnitTroopCount(nType)) +
                             (nFull >= 0 ? " / " + std::to_string(nFull) : std::string())));
    for (int32_t i = 0; i < TYPE_COUNT; ++i)
        SetCell(SPRITE_FIRST_TYPE_BUTTON + i, TYPES_IN_ROWS[static_cast<size_t>(i)] == nType ? 2 : 0);
}

void CDDDlgBexaGeneralInfo::PlaceDivisionSize(int32_t nType)
{
    const CDDSprite* pButton = GetSprite(GetTypeButton(nType));
    if (!pButton)
        return;
    const CPoint2i at(pButton->m_nX, pButton->m_nY);
    if (CTextBlock* pLabel = GetTextBlock(TEXT_DIVISION_SIZE_LABEL))
    {
        pLabel->m_nX = at.x + BEXA_SIZE_LABEL_IN_ROW.x;
        pLabel->m_nY = at.y + BEXA_SIZE_LABEL_IN_ROW.y;
    }
    if (CTextBlock* pSize = GetTextBlock(TEXT_DIVISION_SIZE))
    {
        pSize->m_nX = at.x + BEXA_SIZE_VALUE_IN_ROW.x;
        pSize->m_nY = at.y + BEXA_SIZE_VALUE_IN_ROW.y;
    }
}

void CDDDlgBexaGeneralInfo::ChooseDivisionType(int32_t nType)
{
    if (!m_pPerson)
        return;
    // Only the type he may lead is taken; no troops move on this page.
    if (m_pPerson->CanLeadUnitType(nType, 0.0, 1))
        m_pPerson->SetUnitType(nType);
    FillDivisionSize();
    PlaceDivisionSize(nType);
    SetCell(GetTypeButton(nType), 2);
    DescribeWith(GetTypeDescription(nType));
}

void CDDDlgBexaGeneralInfo::FillLevelUpValues()
{
    SetNumber(TEXT_POINTS, m_pPerson->GetLevelUpPoints());
    for (size_t i = 0; i < TYPES_IN_ROWS.size(); ++i)
        SetNumber(TEXT_FIRST_SKILL + static_cast<int32_t>(i), GetStoredSkill(*m_pPerson, TYPES_IN_ROWS[i]));
    // The bars follow the skills; the floors stay those of the person's showing.
    const auto floors = m_aMinDivisionSkill;
    UpdateStats();
    m_aMinDivisionSkill = floors;
}

void CDDDlgBexaGeneralInfo::ShowDivisionPage(bool bShow)
{
    for (int32_t i = 0; i < TYPE_COUNT; ++i)
    {
        ShowSprite(SPRITE_FIRST_TYPE_BUTTON + i, bShow);
        ShowText(BEXA_FIRST_TYPE_NAME + i, bShow);
        if (bShow)
            m_lstRows.push_back(SPRITE_FIRST_TYPE_BUTTON + i);
    }
    if (bShow && m_pPerson)
    {
        FillDivisionSize();
        PlaceDivisionSize(m_pPerson->GetUnitType());
    }
    ShowText(TEXT_DIVISION_SIZE_LABEL, bShow);
    ShowText(TEXT_DIVISION_SIZE, bShow);
}

void CDDDlgBexaGeneralInfo::ShowLevelUpPage(bool bShow)
{
    ShowSprite(SPRITE_POINTS_ICON, bShow);
    ShowText(BEXA_POINTS_LABEL, bShow);
    ShowText(TEXT_POINTS, bShow);
    for (int32_t i = 0; i < TYPE_COUNT; ++i)
    {
        const int32_t nIcon = SPRITE_FIRST_SKILL_ICON + i * SKILL_ROW_STEP;
        for (int32_t nID : {nIcon, nIcon + 1, nIcon + 2})
            ShowSprite(nID, bShow);
        ShowText(BEXA_FIRST_SKILL_LABEL + i, bShow);
        ShowText(TEXT_FIRST_SKILL + i, bShow);
    }
}

bool CDDDlgBexaGeneralInfo::DescribeLevelUp(int32_t nSpriteID)
{
    if (nSpriteID == SPRITE_POINTS_ICON)
    {
        DescribeWith(BEXA_POINTS_DESCRIPTION);
        return true;
    }
    const int32_t nOffset = nSpriteID - SPRITE_FIRST_SKILL_ICON;
    if (nOffset < 0 || nOffset >= TYPE_COUNT * SKILL_ROW_STEP || nOffset % SKILL_ROW_STEP == 3)
        return false;
    DescribeWith(BEXA_FIRST_SKILL_DESCRIPTION + nOffset / SKILL_ROW_STEP);
    return true;
}
