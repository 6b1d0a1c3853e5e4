#include "campaigndialogs/DDDlgBexaGeneralInfo.h"

#include "campaigndialogs/ButtonCells.h"
#include "campaigndialogs/YarvGeneralInfoLayout.h"
#include "dialogs/DialogHelpers.h"
#include "foundation/Log.h"
#include "foundation/SysClock.h"
#include "persons/Person.h"
#include "platform/VirtualKeys.h"
#include "shell/EditionPaths.h"
#include "ui/TextBlock.h"

#include <algorithm>
#include <string>

namespace
{
constexpr float BEXA_GREYED = 0.5f;
constexpr int32_t BEXA_BUTTON_DEPTH = 6;
const CPoint2i BEXA_FIRST_CATEGORY_AT(232, 18);
constexpr int32_t BEXA_CATEGORY_STEP = 76;
constexpr int32_t BEXA_ARROW_CELLS = 8;
constexpr int32_t BEXA_ARROW_FRAMES = 3;
constexpr int32_t BEXA_ARROW_DEPTH = 8;
const CPoint2i BEXA_LEVEL_UP_ARROW_AT(BEXA_FIRST_CATEGORY_AT.x +
                                          (CGeneralInfoPages::PAGE_LEVEL_UP - 1) * BEXA_CATEGORY_STEP + 52,
                                      BEXA_FIRST_CATEGORY_AT.y - 18);
const CPoint2i BEXA_OK_AT(590, 500);
const CPoint2i BEXA_PREVIOUS_AT(20, 500);
const CPoint2i BEXA_NEXT_AT(110, 500);
const CPoint2i BEXA_SCROLL_UP_AT(620, 100);
const CPoint2i BEXA_SCROLL_DOWN_AT(620, 396);
const CPoint2i BEXA_DESCRIPTION_AT(232, 440);
// Rows glide this many pixels a frame in this pop-up.
constexpr int32_t BEXA_SCROLL_PIXELS = 25;

constexpr const char* BEXA_CATEGORY_WORDS[CGeneralInfoPages::PAGE_COUNT] = {
    "BIOGRAPHY", "DIVISION_TYPE", "GENERALS_KILLED", "SPECIAL_ABILITIES", "SPECIAL_ITEMS", "LEVEL_UP"};

// The category buttons' row-height picture sets, pages 2 to 6 (the biography has no rows).
constexpr int32_t BEXA_ROW_SETS[CGeneralInfoPages::PAGE_COUNT] = {0, 50010, 50027, 50016, 50047, 50554};

bool IsBexaListPage(int32_t nPage)
{
    return nPage == CGeneralInfoPages::PAGE_GENERALS_KILLED || nPage == CGeneralInfoPages::PAGE_ABILITIES;
}

// The plus and minus buttons of the five skill rows, which repeat their step while held.
bool IsSkillButton(int32_t nID)
{
    const int32_t nOffset = nID - CDDDlgBexaGeneralInfo::SPRITE_FIRST_SKILL_ICON;
    return nOffset >= 0 && nOffset < CDDDlgBexaGeneralInfo::TYPE_COUNT * CDDDlgBexaGeneralInfo::SKILL_ROW_STEP &&
           (nOffset % CDDDlgBexaGeneralInfo::SKILL_ROW_STEP == 1 ||
            nOffset % CDDDlgBexaGeneralInfo::SKILL_ROW_STEP == 2);
}
} // namespace

CDDDlgBexaGeneralInfo::CDDDlgBexaGeneralInfo(const CPoint2i& position, CPerson* pPerson, const CPersonList& persons,
                                             CCampaignData* pCampaign, const CGeneralInfoPages::Switches& pages)
    : CDDDialog(position, DIALOG_TYPE, false), m_pPerson(pPerson), m_lstPersons(persons), m_pCampaignData(pCampaign),
      m_Pages(pages), m_Scroll(BEXA_SCROLL_PIXELS), m_ItemsPage(*this, GetItemsLayout())
{
    m_Repeat.Press(SYS_GetTime());
    Init();
}

CDDDlgBexaGeneralInfo::~CDDDlgBexaGeneralInfo()
{
    m_lstPersons.Clear(false);
}

HRESULT CDDDlgBexaGeneralInfo::Init()
{
    m_Pages.ShowPerson(m_pPerson);
    m_nCategory = m_Pages.GetNextPage(CGeneralInfoPages::PAGE_NONE, m_pPerson);
    BuildFrame();
    BuildStatsPanel();
    BuildPages();
    ShowPerson();
    ShowPage(m_nCategory);
    return 0;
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

void CDDDlgBexaGeneralInfo::BuildButton(const char* pImage, int32_t nSetID, int32_t nSpriteID, const CPoint2i& at,
                                        int32_t nDepth)
{
    const std::string path = std::string("images\\cmn\\") + pImage;
    NewCmb1(NewImageSet(GAME_GetEditionPath(path.c_str()), nSetID, 1, 3, false), nSpriteID, at.x, at.y, nDepth);
}

void CDDDlgBexaGeneralInfo::BuildFrame()
{
    NewBackground(GAME_GetEditionPath("images\\cmn\\general_info_popup_bkgnd2.bmp"));
    BuildButton("general_info_btn_scrollUp.bmp", 1, SPRITE_SCROLL_UP, BEXA_SCROLL_UP_AT, BEXA_BUTTON_DEPTH);
    BuildButton("general_info_btn_scrollDn.bmp", 2, SPRITE_SCROLL_DOWN, BEXA_SCROLL_DOWN_AT, BEXA_BUTTON_DEPTH);
    for (int32_t i = 0; i < CGeneralInfoPages::PAGE_COUNT; ++i)
    {
        const CPoint2i at(BEXA_FIRST_CATEGORY_AT.x + i * BEXA_CATEGORY_STEP, BEXA_FIRST_CATEGORY_AT.y);
        BuildButton("general_info_btn_category.bmp", 50006, SPRITE_FIRST_CATEGORY + i, at, BEXA_BUTTON_DEPTH);
        const std::string word = BEXA_CATEGORY_WORDS[i];
        const std::string label = "LOCALTEXT_Bexa_GENERAL_INFO_CATEGORY_LABEL_" + word;
        const std::string description = "LOCALTEXT_Bexa_GENERAL_INFO_CATEGORY_DESCRIPTION_" + word;
        if (CTextBlock* pLabel = NewTextBlock(1 + i, DLG_GetTextTemplate(label.c_str()), at + CPoint2i(4, 7)))
            pLabel->m_nDepth = LABEL_DEPTH;
        if (CTextBlock* pTemplate = NewTextBlock(8 + i, DLG_GetTextTemplate(description.c_str()), BEXA_DESCRIPTION_AT))
            pTemplate->SetVisible(false);
    }
    BuildButton("general_info_btn_ok.bmp", 50007, SPRITE_OK, BEXA_OK_AT, BEXA_BUTTON_DEPTH);
    if (CTextBlock* pOk = NewTextBlock(50127, DLG_GetTextTemplate("LOCALTEXT_Bexa_BUTTON_LABEL_CONFIRM_OK"),
                                       BEXA_OK_AT + CPoint2i(8, 7)))
        pOk->m_nDepth = LABEL_DEPTH;
    BuildButton("general_info_btn_next.bmp", 50008, SPRITE_NEXT, BEXA_NEXT_AT, BEXA_BUTTON_DEPTH);
    BuildButton("general_info_btn_prev.bmp", 50009, SPRITE_PREVIOUS, BEXA_PREVIOUS_AT, BEXA_BUTTON_DEPTH);
    // Browsing a list of one person pages onto him again: the buttons look unusable.
    for (int32_t nID : {SPRITE_NEXT, SPRITE_PREVIOUS})
        if (auto* pButton = dynamic_cast<CDDCmdBtn*>(GetSprite(nID)))
            pButton->SetTranslucentAlpha(m_lstPersons.GetCount() <= 1, BEXA_GREYED);
    if (CTextBlock* pBox = NewTextBlockFromText(TEXT_DESCRIPTION, 0, u"", BEXA_DESCRIPTION_AT))
    {
        pBox->m_nWidth = 384;
        pBox->m_nHeight = 57;
        pBox->m_nDepth = LABEL_DEPTH;
    }
    if (CDDSprite* pArrow = NewImageSetSprite(
            GAME_GetEditionPath("images\\cmn\\general_info_lvlUpArrow.bmp"), SET_LEVEL_UP_ARROW, SPRITE_LEVEL_UP_ARROW,
            1, BEXA_ARROW_CELLS, BEXA_LEVEL_UP_ARROW_AT.x, BEXA_LEVEL_UP_ARROW_AT.y, BEXA_ARROW_DEPTH, true))
        pArrow->SetVisible(false);
}

bool CDDDlgBexaGeneralInfo::IsOpaque(int32_t nSpriteID) const
{
    const CDDSprite* pSprite = GetSprite(nSpriteID);
    return pSprite && pSprite->IsVisible() && !pSprite->IsTranslucent();
}

void CDDDlgBexaGeneralInfo::SetCell(int32_t nSpriteID, int32_t nCell)
{
    if (CDDSprite* pSprite = GetSprite(nSpriteID))
        pSprite->SetCellColumn(nCell);
}

void CDDDlgBexaGeneralInfo::UpdateCategoryButtons()
{
    for (int32_t nPage = 1; nPage <= CGeneralInfoPages::PAGE_COUNT; ++nPage)
        if (auto* pButton = dynamic_cast<CDDCmdBtn*>(GetSprite(SPRITE_FIRST_CATEGORY + nPage - 1)))
        {
            pButton->SetTranslucentAlpha(!m_Pages.IsPageEnabled(nPage), BEXA_GREYED);
            pButton->SetCellColumn(nPage == m_nCategory ? CELL_PRESSED : CELL_NORMAL);
        }
}

void CDDDlgBexaGeneralInfo::ShowPage(int32_t nPage)
{
    m_nCategory = nPage;
    UpdateCategoryButtons();
    m_lstRows.clear();
    ShowText(TEXT_BIOGRAPHY, nPage == CGeneralInfoPages::PAGE_BIOGRAPHY);
    ShowDivisionPage(nPage == CGeneralInfoPages::PAGE_DIVISION);
    ShowKilledPage(nPage == CGeneralInfoPages::PAGE_GENERALS_KILLED);
    ShowAbilitiesPage(nPage == CGeneralInfoPages::PAGE_ABILITIES);
    ShowLevelUpPage(nPage == CGeneralInfoPages::PAGE_LEVEL_UP);
    const int32_t nSet = nPage >= 1 && nPage <= CGeneralInfoPages::PAGE_COUNT ? BEXA_ROW_SETS[nPage - 1] : 0;
    const CDDImageSet* pRowSet = nSet ? GetImageSet(nSet) : nullptr;
    const bool bItems = nPage == CGeneralInfoPages::PAGE_ITEMS;
    m_Scroll.SetRows(bItems ? m_ItemsPage.GetRowCount() : static_cast<int32_t>(m_lstRows.size()),
                     GetVisibleRowsOfPage(nPage), pRowSet ? pRowSet->GetCellHeight() : 0);
    m_nGlide = 0;
    m_ItemsPage.Show(bItems, m_Scroll);
    if (IsBexaListPage(nPage))
    {
        const CPoint2i origin = GetTopLeft() + GetListOrigin();
        const int32_t nHeight = GetVisibleRowsOfPage(nPage) * (pRowSet ? pRowSet->GetCellHeight() : 0);
        const CDDSprite* pFirst = m_lstRows.empty() ? nullptr : GetSprite(m_lstRows.front());
        m_rcListWindow = CRect2i(origin.x, origin.y, origin.x + (pFirst ? pFirst->m_nWidth : 0), origin.y + nHeight);
        LayoutRows(0);
        ClipRows();
    }
    for (int32_t nID : {SPRITE_SCROLL_UP, SPRITE_SCROLL_DOWN})
        if (auto* pButton = dynamic_cast<CDDCmdBtn*>(GetSprite(nID)))
            pButton->SetTranslucentAlpha(!m_Scroll.CanScroll(), BEXA_GREYED);
}

void CDDDlgBexaGeneralInfo::Browse(CPerson* pPerson)
{
    if (!pPerson)
        return;
    m_pPerson = pPerson;
    ShowPerson();
    ShowPage(m_Pages.GetPageAfterBrowsing(m_nCategory, m_pPerson));
}

void CDDDlgBexaGeneralInfo::DescribeWith(int32_t nTextID)
{
    const CTextBlock* pTemplate = GetTextBlock(nTextID);
    CTextBlock* pBox = GetTextBlock(TEXT_DESCRIPTION);
    if (!pTemplate || !pBox)
        return;
    // The description takes the template's font as well as its words.
    pBox->SetText(pTemplate->GetTextString());
    pBox->m_nFontID = pTemplate->m_nFontID;
}

void CDDDlgBexaGeneralInfo::Describe(const CPoint2i& point)
{
    if (CTextBlock* pBox = GetTextBlock(TEXT_DESCRIPTION))
        pBox->SetText(u"");
    const CDDSprite* pSprite = GetSpriteAtPoint(point, true, false, false);
    const int32_t nID = pSprite ? pSprite->m_nID : -1;
    HoverKilledRow(nID);
    if (nID >= SPRITE_FIRST_CATEGORY && nID < SPRITE_FIRST_CATEGORY + CGeneralInfoPages::PAGE_COUNT)
        DescribeWith(8 + nID - SPRITE_FIRST_CATEGORY);
    else if (nID >= SPRITE_FIRST_TYPE_BUTTON && nID < SPRITE_FIRST_TYPE_BUTTON + TYPE_COUNT)
        DescribeWith(GetTypeDescription(TYPES_IN_ROWS[static_cast<size_t>(nID - SPRITE_FIRST_TYPE_BUTTON)]));
    else if (!DescribeAbility(nID) && !DescribeLevelUp(nID))
        m_ItemsPage.Describe(nID, GetTextBlock(TEXT_DESCRIPTION));
}

void CDDDlgBexaGeneralInfo::OnLButtonDown(const CPoint2i& point)
{
    m_Repeat.Press(SYS_GetTime());
    // Items are dragged in this pop-up in every edition.
    m_ItemsPage.StartDrag(point, m_nCategory == CGeneralInfoPages::PAGE_ITEMS);
    const CDDSprite* pSprite = GetSpriteAtPoint(point, true, false, false);
    if (!pSprite || !IsOpaque(pSprite->m_nID))
        return;
    const int32_t nID = pSprite->m_nID;
    if (nID >= SPRITE_FIRST_CATEGORY && nID < SPRITE_FIRST_CATEGORY + CGeneralInfoPages::PAGE_COUNT)
    {
        SetCell(nID, CELL_PRESSED);
        return;
    }
    m_nPressedSprite = nID;
    if (nID == SPRITE_SCROLL_UP || nID == SPRITE_SCROLL_DOWN || nID == SPRITE_NEXT || nID == SPRITE_PREVIOUS ||
        IsSkillButton(nID))
        SetCell(nID, CELL_PRESSED);
}

void CDDDlgBexaGeneralInfo::ApplyStep(int32_t nSpriteID)
{
    if (!m_pPerson || !IsSkillButton(nSpriteID))
        return;
    const int32_t nOffset = nSpriteID - SPRITE_FIRST_SKILL_ICON;
    const size_t nRow = static_cast<size_t>(nOffset / SKILL_ROW_STEP);
    SpendPointsOnDivisionSkill(*m_pPerson, TYPES_IN_ROWS[nRow], nOffset % SKILL_ROW_STEP == 1 ? 1 : -1,
                               m_aMinDivisionSkill[nRow]);
    FillLevelUpValues();
}

void CDDDlgBexaGeneralInfo::ScrollRows(int32_t n)
{
    m_Scroll.Scroll(n);
    m_Scroll.LayoutRows(m_Scroll.GetTargetRow());
    LayoutRows(m_nGlide);
    ClipRows();
}

void CDDDlgBexaGeneralInfo::OnLButtonUp(const CPoint2i& point)
{
    if (m_ItemsPage.EndDrag(point, m_pPerson, m_nCategory == CGeneralInfoPages::PAGE_ITEMS))
        UpdateItemSlots();
    const CDDSprite* pSprite = GetSpriteAtPoint(point, true, false, false);
    const int32_t nID = pSprite && IsOpaque(pSprite->m_nID) ? pSprite->m_nID : -1;
    if (nID >= SPRITE_FIRST_CATEGORY && nID < SPRITE_FIRST_CATEGORY + CGeneralInfoPages::PAGE_COUNT)
        ShowPage(nID - SPRITE_FIRST_CATEGORY + 1);
    else if (nID == SPRITE_OK)
        m_bCloseRequested = true;
    else if (nID == SPRITE_SCROLL_UP || nID == SPRITE_SCROLL_DOWN)
        ScrollRows(nID == SPRITE_SCROLL_UP ? -1 : 1);
    else if (nID == SPRITE_NEXT)
        Browse(CGeneralInfoPages::GetNextPerson(m_lstPersons, m_pPerson));
    else if (nID == SPRITE_PREVIOUS)
        Browse(CGeneralInfoPages::GetPreviousPerson(m_lstPersons, m_pPerson));
    else if (nID >= SPRITE_FIRST_TYPE_BUTTON && nID < SPRITE_FIRST_TYPE_BUTTON + TYPE_COUNT)
        ChooseDivisionType(TYPES_IN_ROWS[static_cast<size_t>(nID - SPRITE_FIRST_TYPE_BUTTON)]);
    else if (IsSkillButton(nID) && nID == m_nPressedSprite && m_Repeat.IsClick(SYS_GetTime()))
        ApplyStep(nID);
    if (m_nPressedSprite >= 0 && (m_nPressedSprite != nID || IsSkillButton(m_nPressedSprite) ||
                                  m_nPressedSprite == SPRITE_SCROLL_UP || m_nPressedSprite == SPRITE_SCROLL_DOWN ||
                                  m_nPressedSprite == SPRITE_NEXT || m_nPressedSprite == SPRITE_PREVIOUS))
        SetCell(m_nPressedSprite, CELL_NORMAL);
    m_nPressedSprite = -1;
    UpdateCategoryButtons();
}

void CDDDlgBexaGeneralInfo::OnKey(UINT nMessage, WPARAM wParam)
{
    const bool bDown = nMessage == WM_KEYDOWN;
    switch (static_cast<int>(wParam))
    {
    case VK_RETURN:
    case VK_ESCAPE:
        SetCell(SPRITE_OK, bDown ? CELL_PRESSED : CELL_NORMAL);
        m_bCloseRequested = m_bCloseRequested || !bDown;
        return;
    case VK_LEFT:
    case VK_RIGHT:
    {
        if (m_Scroll.IsScrolling())
            return;
        const bool bNext = wParam == static_cast<WPARAM>(VK_RIGHT);
        SetCell(bNext ? SPRITE_NEXT : SPRITE_PREVIOUS, bDown ? CELL_PRESSED : CELL_NORMAL);
        if (!bDown)
            Browse(bNext ? CGeneralInfoPages::GetNextPerson(m_lstPersons, m_pPerson)
                         : CGeneralInfoPages::GetPreviousPerson(m_lstPersons, m_pPerson));
        return;
    }
    case VK_UP:
    case VK_DOWN:
    {
        const int32_t nButton = wParam == static_cast<WPARAM>(VK_UP) ? SPRITE_SCROLL_UP : SPRITE_SCROLL_DOWN;
        if (m_Scroll.IsScrolling() || !IsOpaque(nButton))
            return;
        SetCell(nButton, bDown ? CELL_PRESSED : CELL_NORMAL);
        if (!bDown)
            ScrollRows(nButton == SPRITE_SCROLL_UP ? -1 : 1);
        return;
    }
    default:
        return;
    }
}

LRESULT CDDDlgBexaGeneralInfo::SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam,
                                                     bool& bPassOn)
{
    LOG_Message(25, "CDDDlgBexaGeneralInfo::SpecificHandleMessage\n");
    bPassOn = false;
    const CPoint2i point = DLG_PointOf(lParam);
    if (nMessage == WM_KEYDOWN || nMessage == WM_KEYUP)
        OnKey(nMessage, wParam);
    else if (nMessage == WM_MOUSEMOVE)
    {
        m_ItemsPage.MoveDrag(point);
        Describe(point);
    }
    else if (nMessage == WM_LBUTTONDOWN && !m_Scroll.IsScrolling())
        OnLButtonDown(point);
    else if (nMessage == WM_LBUTTONUP && !m_Scroll.IsScrolling())
        OnLButtonUp(point);
    bool bBasePassOn = false;
    const LRESULT nResult = CDDDialog::SpecificHandleMessage(hWnd, nMessage, wParam, lParam, bBasePassOn);
    bPassOn = bBasePassOn;
    return nResult;
}

HRESULT CDDDlgBexaGeneralInfo::UpdateRollover()
{
    m_Repeat.Update(SYS_GetTime());
    // A plus or minus held down repeats its step.
    if (m_Repeat.IsRepeatTick() && IsSkillButton(m_nPressedSprite))
        if (const CDDSprite* pPressed = GetSprite(m_nPressedSprite); pPressed && pPressed->m_nColumn == CELL_PRESSED)
            ApplyStep(m_nPressedSprite);
    if (m_Scroll.IsScrolling())
    {
        m_nGlide += m_Scroll.Step();
        if (!m_Scroll.IsScrolling())
            m_nGlide = 0;
        if (IsBexaListPage(m_nCategory))
        {
            LayoutRows(m_nGlide);
            ClipRows();
        }
        else if (m_nCategory == CGeneralInfoPages::PAGE_ITEMS)
            m_ItemsPage.PlaceRows(m_nGlide, m_Scroll, true);
    }
    if (CDDSprite* pArrow = GetSprite(SPRITE_LEVEL_UP_ARROW);
        pArrow && pArrow->IsVisible() && m_nFrameCount % BEXA_ARROW_FRAMES == 0)
        pArrow->SetCellColumn((pArrow->m_nColumn + 1) % BEXA_ARROW_CELLS);
    ++m_nFrameCount;
    return CDDDialog::UpdateRollover();
}
