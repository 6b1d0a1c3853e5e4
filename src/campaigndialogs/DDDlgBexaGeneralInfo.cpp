/*
 * Drives the general-info pop-up for this edition: it hands the shared base its ids and label
 * tags, switches between the six pages and turns clicks into changes on the person. ShowPage shows
 * one page and hides the others, then sizes the scroll and the list window from the rows that page
 * has. A press only records or lights a button; a division type is chosen on release, while skill
 * points move through ApplyStep, which may repeat while the button is held. The row list, the
 * scroll state, the glide and the skill floors are shared with the page builders, so rows must
 * exist before they are counted, placed and clipped.
 */
#include "campaigndialogs/DDDlgBexaGeneralInfo.h"

#include "campaigndialogs/ButtonCells.h"
#include "campaigndialogs/YarvGeneralInfoLayout.h"
#include "persons/Person.h"
#include "ui/TextBlock.h"

#include <string>

namespace
{
// Rows glide this many pixels a frame in this pop-up.
constexpr int32_t BEXA_SCROLL_PIXELS = 25;

// Indexed by page number minus one, in the same order as the row sets below; it differs from the
// order of the constructor's page switches.
constexpr const char* BEXA_CATEGORY_WORDS[CGeneralInfoPages::PAGE_COUNT] = {
    "BIOGRAPHY", "DIVISION_TYPE", "GENERALS_KILLED", "SPECIAL_ABILITIES", "SPECIAL_ITEMS", "LEVEL_UP"};

// The category buttons' row-height picture sets, pages 2 to 6 (the biography has no rows).
constexpr int32_t BEXA_ROW_SETS[CGeneralInfoPages::PAGE_COUNT] = {0, 50010, 50027, 50016, 50047, 50554};

// The plus and minus buttons of the five skill rows, which repeat their step while held.
bool IsSkillButton(int32_t nID)
{
    const int32_t nOffset = nID - CDDDlgBexaGeneralInfo::SPRITE_FIRST_SKILL_ICON;
    // The third skill row has its icon at 1201100, so its plus is offset 9 and its minus offset
    // 10, leaving remainders 1 and 2. Remainder 0 is the icon and 3 is unused.
    return nOffset >= 0 && nOffset < CDDDlgBexaGeneralInfo::TYPE_COUNT * CDDDlgBexaGeneralInfo::SKILL_ROW_STEP &&
           (nOffset % CDDDlgBexaGeneralInfo::SKILL_ROW_STEP == 1 ||
            nOffset % CDDDlgBexaGeneralInfo::SKILL_ROW_STEP == 2);
}
} // namespace

CDDDlgBexaGeneralInfo::CDDDlgBexaGeneralInfo(const CPoint2i& position, CPerson* pPerson, const CPersonList& persons,
                                             CCampaignData* pCampaign, const CGeneralInfoPages::Switches& pages)
    : CGeneralInfoPopup(position, pPerson, persons, pCampaign, pages, BEXA_SCROLL_PIXELS, GetFrame(), GetAbilityIDs(),
                        GetItemsLayout())
{
    // Called here rather than in the base constructor, because virtual calls reach this class's
    // overrides only once the base part is built.
    Init();
}

CDDDlgBexaGeneralInfo::~CDDDlgBexaGeneralInfo() = default;

CGeneralInfoPopup::SFrame CDDDlgBexaGeneralInfo::GetFrame()
{
    SFrame frame;
    frame.pBackground = "general_info_popup_bkgnd2.bmp";
    frame.nFirstCategory = SPRITE_FIRST_CATEGORY;
    frame.nOk = SPRITE_OK;
    frame.nNext = SPRITE_NEXT;
    frame.nPrevious = SPRITE_PREVIOUS;
    frame.nOkLabel = 50127;
    frame.okLabelTag = "LOCALTEXT_Bexa_BUTTON_LABEL_CONFIRM_OK";
    // The frame's array sets the bound, so it must not hold more entries than there are category
    // words.
    for (size_t i = 0; i < frame.categoryLabelTags.size(); ++i)
    {
        frame.categoryLabelTags[i] =
            std::string("LOCALTEXT_Bexa_GENERAL_INFO_CATEGORY_LABEL_") + BEXA_CATEGORY_WORDS[i];
        frame.categoryDescriptionTags[i] =
            std::string("LOCALTEXT_Bexa_GENERAL_INFO_CATEGORY_DESCRIPTION_") + BEXA_CATEGORY_WORDS[i];
    }
    frame.nLevelUpArrow = SPRITE_LEVEL_UP_ARROW;
    frame.nLevelUpArrowSet = SET_LEVEL_UP_ARROW;
    frame.pLogLine = "CDDDlgBexaGeneralInfo::SpecificHandleMessage\n";
    // Descriptions take the template's font as well as its words, in every edition.
    frame.dwOwnFontEditions = 0;
    frame.dwOwnAbilityFontEditions = 0;
    return frame;
}

CGeneralInfoPopup::SAbilityIDs CDDDlgBexaGeneralInfo::GetAbilityIDs()
{
    SAbilityIDs ids;
    // Names and descriptions start eleven ids apart, as do this set and the slain generals' row
    // set at 50027; a longer run would overlap the next one.
    ids.nFirstSet = 50016;
    ids.nFirstIcon = FIRST_ABILITY_ICON;
    ids.nFirstName = 65;
    ids.nFirstDescription = 76;
    ids.nNone = TEXT_NO_ABILITIES;
    ids.pNoneTag = "LOCALTEXT_Bexa_GENERAL_INFO_SPECIAL_ABILITIES_NONE";
    ids.noneAt = CPoint2i(244, 100);
    return ids;
}

int32_t CDDDlgBexaGeneralInfo::GetVisibleRowsOfPage(int32_t nPage)
{
    switch (nPage)
    {
    case CGeneralInfoPages::PAGE_DIVISION:
    case CGeneralInfoPages::PAGE_ABILITIES:
        return 5;
    case CGeneralInfoPages::PAGE_GENERALS_KILLED:
        return 6;
    case CGeneralInfoPages::PAGE_ITEMS:
        return 3;
    default:
        return 4;
    }
}

void CDDDlgBexaGeneralInfo::ShowPage(int32_t nPage)
{
    BeginPage(nPage);
    // Each helper runs on every page change, since it also hides its controls. ShowDivisionPage
    // appends its rows to m_lstRows, so the rows can be counted only after these calls.
    ShowText(TEXT_BIOGRAPHY, nPage == CGeneralInfoPages::PAGE_BIOGRAPHY);
    ShowDivisionPage(nPage == CGeneralInfoPages::PAGE_DIVISION);
    ShowKilledPage(nPage == CGeneralInfoPages::PAGE_GENERALS_KILLED);
    ShowAbilitiesPage(nPage == CGeneralInfoPages::PAGE_ABILITIES);
    ShowLevelUpPage(nPage == CGeneralInfoPages::PAGE_LEVEL_UP);
    // Pages count from 1: page 2 reads entry 1, set 50010. The biography and numbers out of range
    // give 0, hence no set and a row height of 0.
    const int32_t nSet = nPage >= 1 && nPage <= CGeneralInfoPages::PAGE_COUNT ? BEXA_ROW_SETS[nPage - 1] : 0;
    const CDDImageSet* pRowSet = nSet ? GetImageSet(nSet) : nullptr;
    const bool bItems = nPage == CGeneralInfoPages::PAGE_ITEMS;
    m_Scroll.SetRows(bItems ? m_ItemsPage.GetRowCount() : static_cast<int32_t>(m_lstRows.size()),
                     GetVisibleRowsOfPage(nPage), pRowSet ? pRowSet->GetCellHeight() : 0);
    m_nGlide = 0;
    m_ItemsPage.Show(bItems, m_Scroll);
    if (IsListPage(nPage))
    {
        const CPoint2i origin = GetTopLeft() + GetListOrigin();
        const int32_t nHeight = GetVisibleRowsOfPage(nPage) * (pRowSet ? pRowSet->GetCellHeight() : 0);
        const CDDSprite* pFirst = m_lstRows.empty() ? nullptr : GetSprite(m_lstRows.front());
        // Set before ClipRows, which tests the rows against it. An empty list gives a window of no
        // width.
        m_rcListWindow = CRect2i(origin.x, origin.y, origin.x + (pFirst ? pFirst->m_nWidth : 0), origin.y + nHeight);
        LayoutRows(0);
        ClipRows();
    }
    EndPage();
}

bool CDDDlgBexaGeneralInfo::DescribeSprite(int32_t nSpriteID)
{
    if (nSpriteID >= SPRITE_FIRST_TYPE_BUTTON && nSpriteID < SPRITE_FIRST_TYPE_BUTTON + TYPE_COUNT)
    {
        // Button 40 is the third row, which holds type 4, and its text is 59.
        DescribeWith(GetTypeDescription(TYPES_IN_ROWS[static_cast<size_t>(nSpriteID - SPRITE_FIRST_TYPE_BUTTON)]));
        return true;
    }
    return DescribeLevelUp(nSpriteID);
}

bool CDDDlgBexaGeneralInfo::IsRepeating(int32_t nSpriteID) const
{
    return IsSkillButton(nSpriteID);
}

void CDDDlgBexaGeneralInfo::Press(int32_t nSpriteID)
{
    if (IsCategoryButton(nSpriteID))
    {
        SetCell(nSpriteID, CELL_PRESSED);
        return;
    }
    // Category buttons have returned above, so they never become the pressed sprite here. A type
    // button is recorded but keeps its cell.
    m_nPressedSprite = nSpriteID;
    if (ReleasesOnItself(nSpriteID))
        SetCell(nSpriteID, CELL_PRESSED);
}

// The scroll buttons, next, previous and the skills' plus and minus show pressed while held.
bool CDDDlgBexaGeneralInfo::ReleasesOnItself(int32_t nSpriteID) const
{
    return nSpriteID == SPRITE_SCROLL_UP || nSpriteID == SPRITE_SCROLL_DOWN || nSpriteID == SPRITE_NEXT ||
           nSpriteID == SPRITE_PREVIOUS || IsSkillButton(nSpriteID);
}

void CDDDlgBexaGeneralInfo::Release(int32_t nSpriteID)
{
    if (nSpriteID >= SPRITE_FIRST_TYPE_BUTTON && nSpriteID < SPRITE_FIRST_TYPE_BUTTON + TYPE_COUNT)
        ChooseDivisionType(TYPES_IN_ROWS[static_cast<size_t>(nSpriteID - SPRITE_FIRST_TYPE_BUTTON)]);
}

void CDDDlgBexaGeneralInfo::ApplyStep(int32_t nSpriteID)
{
    if (!m_pPerson || !IsSkillButton(nSpriteID))
        return;
    const int32_t nOffset = nSpriteID - SPRITE_FIRST_SKILL_ICON;
    const size_t nRow = static_cast<size_t>(nOffset / SKILL_ROW_STEP);
    // A minus on sprite 1201102 has offset 10: row 2, type 4, step -1. If that skill was 40 when
    // the person was shown and is 42 now, two steps give points back and the third is refused.
    SpendPointsOnDivisionSkill(*m_pPerson, TYPES_IN_ROWS[nRow], nOffset % SKILL_ROW_STEP == 1 ? 1 : -1,
                               m_aMinDivisionSkill[nRow]);
    // Refreshes the numbers and bars but puts the floors back afterwards; calling UpdateStats
    // alone would raise the floors to the new skills and block any refund.
    FillLevelUpValues();
}

// The rows are laid out and clipped at once; the glide then moves them.
void CDDDlgBexaGeneralInfo::ScrollRows(int32_t n)
{
    m_Scroll.Scroll(n);
    m_Scroll.LayoutRows(m_Scroll.GetTargetRow());
    LayoutRows(m_nGlide);
    ClipRows();
}

void CDDDlgBexaGeneralInfo::PlaceListRows(int32_t nGlide)
{
    // Placing comes before clipping, because whether a row shows depends on where it now lies.
    LayoutRows(nGlide);
    ClipRows();
}
