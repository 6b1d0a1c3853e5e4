#include "campaigndialogs/DDDlgYarvGeneralInfo.h"
#include "campaigndialogs/DDDlgConfirmWithPortrait.h"
#include "campaigndialogs/YarvGeneralInfoLayout.h"

#include "campaigndialogs/ButtonCells.h"
#include "dialogs/DDDlgConfirm.h"
#include "dialogs/DialogHelpers.h"
#include "foundation/Edition.h"
#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "foundation/SysClock.h"
#include "persons/Person.h"
#include "platform/VirtualKeys.h"
#include "shell/EditionPaths.h"
#include "shell/FileCatalogue.h"
#include "ui/LocalTextManager.h"
#include "ui/TextBlock.h"

#include <string>
#include <tuple>

namespace
{
constexpr float GREYED = 0.5f;
constexpr int32_t BUTTON_DEPTH = 6;
const CPoint2i FIRST_CATEGORY_AT(232, 18);
constexpr int32_t CATEGORY_STEP = 76;
// The level-up arrow's eight pictures, where it stands (over the right end of the level-up button)
// and its depth.
constexpr int32_t ARROW_CELLS = 8;
const CPoint2i LEVEL_UP_ARROW_AT(FIRST_CATEGORY_AT.x + (CGeneralInfoPages::PAGE_LEVEL_UP - 1) * CATEGORY_STEP + 52,
                                 FIRST_CATEGORY_AT.y - 18);
constexpr int32_t ARROW_DEPTH = 8;
const CPoint2i OK_AT(590, 500);
const CPoint2i PREVIOUS_AT(20, 500);
const CPoint2i NEXT_AT(110, 500);
const CPoint2i SCROLL_UP_AT(620, 100);
const CPoint2i SCROLL_DOWN_AT(620, 396);
const CPoint2i DESCRIPTION_AT(232, 440);
const CPoint2i EXECUTE_AT(240, 500);
const CPoint2i FIRE_AT(350, 500);
// The ruler's button takes the place of fire: no person shows both.
const CPoint2i RETIRE_AT(350, 500);
const CPoint2i QUESTION_AT(213, 171);
// The personnel question's portrait on its left, the question beside it.
const CPoint2i QUESTION_PORTRAIT_AT(36, 65);
const CPoint2i QUESTION_MESSAGE_AT(150, 40);

constexpr const char* CATEGORY_LABELS[CGeneralInfoPages::PAGE_COUNT] = {
    "LOCALTEXT_Cirn_GENERAL_INFO_CATEGORY_LABEL_BIOGRAPHY",
    "LOCALTEXT_Cirn_GENERAL_INFO_CATEGORY_LABEL_DIVISION_TYPE",
    "LOCALTEXT_Cirn_GENERAL_INFO_CATEGORY_LABEL_GENERALS_KILLED",
    "LOCALTEXT_Cirn_GENERAL_INFO_CATEGORY_LABEL_SPECIAL_ABILITIES",
    "LOCALTEXT_Cirn_GENERAL_INFO_CATEGORY_LABEL_SPECIAL_ITEMS",
    "LOCALTEXT_Cirn_GENERAL_INFO_CATEGORY_LABEL_LEVEL_UP"};
constexpr const char* CATEGORY_DESCRIPTIONS[CGeneralInfoPages::PAGE_COUNT] = {
    "LOCALTEXT_Yarv_GENERAL_INFO_CATEGORY_DESCRIPTION_BIOGRAPHY",
    "LOCALTEXT_Cirn_GENERAL_INFO_CATEGORY_DESCRIPTION_DIVISION_TYPE",
    "LOCALTEXT_Cirn_GENERAL_INFO_CATEGORY_DESCRIPTION_GENERALS_KILLED",
    "LOCALTEXT_Cirn_GENERAL_INFO_CATEGORY_DESCRIPTION_SPECIAL_ABILITIES",
    "LOCALTEXT_Cirn_GENERAL_INFO_CATEGORY_DESCRIPTION_SPECIAL_ITEMS",
    "LOCALTEXT_Yarv_GENERAL_INFO_CATEGORY_DESCRIPTION_LEVEL_UP"};

// The buttons that repeat their step while held.
constexpr int32_t REPEATING[] = {
    CDDDlgYarvGeneralInfo::SPRITE_TROOPS_PLUS,       CDDDlgYarvGeneralInfo::SPRITE_TROOPS_MINUS,
    CDDDlgYarvGeneralInfo::SPRITE_COMBAT_PLUS,       CDDDlgYarvGeneralInfo::SPRITE_COMBAT_MINUS,
    CDDDlgYarvGeneralInfo::SPRITE_INTELLIGENCE_PLUS, CDDDlgYarvGeneralInfo::SPRITE_INTELLIGENCE_MINUS,
    CDDDlgYarvGeneralInfo::SPRITE_LEADERSHIP_PLUS,   CDDDlgYarvGeneralInfo::SPRITE_LEADERSHIP_MINUS};

// The pages whose rows are the slain generals or the abilities.
bool IsListPage(int32_t nPage)
{
    return nPage == CGeneralInfoPages::PAGE_GENERALS_KILLED || nPage == CGeneralInfoPages::PAGE_ABILITIES;
}

bool IsRepeating(int32_t nID)
{
    for (int32_t n : REPEATING)
        if (n == nID)
            return true;
    return false;
}
} // namespace

CDDDlgYarvGeneralInfo::CDDDlgYarvGeneralInfo(const CPoint2i& position, CPerson* pPerson, const CPersonList& persons,
                                             CCampaignData* pCampaign, const SOptions& options)
    : CDDDialog(position, DIALOG_TYPE, false), m_pPerson(pPerson), m_lstPersons(persons), m_pCampaignData(pCampaign),
      m_Options(options), m_Pages(options.pages), m_Actions(pCampaign, options.bMultiPlay),
      m_ItemsPage(*this, GetItemsLayout())
{
    LOG_Message(100, "Entering CDDDlgYarvGeneralInfo::CDDDlgYarvGeneralInfo\n");
    LOG_Message(100, options.bMultiPlay ? "bMultiPlay is TRUE\n" : "bMultiPlay is FALSE\n");
    m_Repeat.Press(SYS_GetTime());
    Init();
    LOG_Message(100, "Exiting CDDDlgYarvGeneralInfo::CDDDlgYarvGeneralInfo\n");
}

CDDDlgYarvGeneralInfo::~CDDDlgYarvGeneralInfo()
{
    m_lstPersons.Clear(false);
}

HRESULT CDDDlgYarvGeneralInfo::Init()
{
    LOG_Message(100, "Entering CDDDlgYarvGeneralInfo::Init\n");
    m_Pages.ShowPerson(m_pPerson);
    m_nCategory = m_Pages.GetNextPage(CGeneralInfoPages::PAGE_NONE, m_pPerson);
    BuildFrame();
    BuildActionButtons();
    BuildStatsPanel();
    BuildPages();
    ShowPerson();
    ShowPage(m_nCategory);
    LOG_Message(100, "Entering CDDDlgYarvGeneralInfo::Init\n");
    return 0;
}

void CDDDlgYarvGeneralInfo::BuildButton(const char* pImage, int32_t nSetID, int32_t nSpriteID, const CPoint2i& at,
                                        int32_t nDepth)
{
    const std::string path = std::string("images\\cmn\\") + pImage;
    NewCmb1(NewImageSet(GAME_GetEditionPath(path.c_str()), nSetID, 1, 3, false), nSpriteID, at.x, at.y, nDepth);
}

void CDDDlgYarvGeneralInfo::BuildFrame()
{
    NewBackground(GAME_GetEditionPath("images\\cmn\\general_info_popup_bkgnd.bmp"));
    BuildButton("general_info_btn_scrollUp.bmp", 1, SPRITE_SCROLL_UP, SCROLL_UP_AT, BUTTON_DEPTH);
    BuildButton("general_info_btn_scrollDn.bmp", 2, SPRITE_SCROLL_DOWN, SCROLL_DOWN_AT, BUTTON_DEPTH);
    for (int32_t i = 0; i < CGeneralInfoPages::PAGE_COUNT; ++i)
    {
        const CPoint2i at(FIRST_CATEGORY_AT.x + i * CATEGORY_STEP, FIRST_CATEGORY_AT.y);
        BuildButton("general_info_btn_category.bmp", 50006, SPRITE_FIRST_CATEGORY + i, at, BUTTON_DEPTH);
        if (CTextBlock* pLabel = NewTextBlock(1 + i, DLG_GetTextTemplate(CATEGORY_LABELS[i]), at + CPoint2i(4, 7)))
            pLabel->m_nDepth = LABEL_DEPTH;
        if (CTextBlock* pTemplate = NewTextBlock(8 + i, DLG_GetTextTemplate(CATEGORY_DESCRIPTIONS[i]), DESCRIPTION_AT))
            pTemplate->SetVisible(false);
    }
    BuildButton("general_info_btn_ok.bmp", 50007, SPRITE_OK, OK_AT, BUTTON_DEPTH);
    const bool bFlagged = (g_dwEditionFlags & (EDITION_FLAG_CIRN | EDITION_FLAG_BEXA | EDITION_FLAG_DOLV)) != 0;
    if (CTextBlock* pOk = NewTextBlock(50111,
                                       DLG_GetTextTemplate(bFlagged ? "LOCALTEXT_STD_BUTTON_LABEL_CONFIRM_OK"
                                                                    : "LOCALTEXT_Yarv_BUTTON_LABEL_CONFIRM_OK"),
                                       OK_AT + CPoint2i(8, 7)))
        pOk->m_nDepth = LABEL_DEPTH;
    BuildButton("general_info_btn_next.bmp", 50008, SPRITE_NEXT, NEXT_AT, BUTTON_DEPTH);
    BuildButton("general_info_btn_prev.bmp", 50009, SPRITE_PREVIOUS, PREVIOUS_AT, BUTTON_DEPTH);
    // Browsing a list of one person pages onto him again: the buttons look unusable.
    for (int32_t nID : {SPRITE_NEXT, SPRITE_PREVIOUS})
        if (auto* pButton = dynamic_cast<CDDCmdBtn*>(GetSprite(nID)))
            pButton->SetTranslucentAlpha(m_lstPersons.GetCount() <= 1, GREYED);
    if (CTextBlock* pBox = NewTextBlockFromText(TEXT_DESCRIPTION, 0, u"", DESCRIPTION_AT))
    {
        pBox->m_nWidth = 384;
        pBox->m_nHeight = 57;
        pBox->m_nDepth = LABEL_DEPTH;
    }
    // Shown for a person who rose a level since it was last shown (ShowPerson).
    if (CDDSprite* pArrow = NewImageSetSprite(GAME_GetEditionPath("images\\cmn\\general_info_lvlUpArrow.bmp"),
                                              SET_LEVEL_UP_ARROW, SPRITE_LEVEL_UP_ARROW, 1, ARROW_CELLS,
                                              LEVEL_UP_ARROW_AT.x, LEVEL_UP_ARROW_AT.y, ARROW_DEPTH, true))
        pArrow->SetVisible(false);
}

bool CDDDlgYarvGeneralInfo::IsOpaque(int32_t nSpriteID) const
{
    const CDDSprite* pSprite = GetSprite(nSpriteID);
    return pSprite && pSprite->IsVisible() && !pSprite->IsTranslucent();
}

void CDDDlgYarvGeneralInfo::SetCell(int32_t nSpriteID, int32_t nCell)
{
    if (CDDSprite* pSprite = GetSprite(nSpriteID))
        pSprite->SetCellColumn(nCell);
}

void CDDDlgYarvGeneralInfo::UpdateCategoryButtons()
{
    for (int32_t nPage = 1; nPage <= CGeneralInfoPages::PAGE_COUNT; ++nPage)
        if (auto* pButton = dynamic_cast<CDDCmdBtn*>(GetSprite(SPRITE_FIRST_CATEGORY + nPage - 1)))
        {
            pButton->SetTranslucentAlpha(!m_Pages.IsPageEnabled(nPage), GREYED);
            pButton->SetCellColumn(nPage == m_nCategory ? CELL_PRESSED : CELL_NORMAL);
        }
}

void CDDDlgYarvGeneralInfo::ShowPage(int32_t nPage)
{
    m_nCategory = nPage;
    UpdateCategoryButtons();
    // The division's type buttons and the items' grid rows are the pages' rows.
    int32_t nRows = 0;
    int32_t nRowHeight = 0;
    if (nPage == CGeneralInfoPages::PAGE_DIVISION)
        nRows = 4;
    else if (nPage == CGeneralInfoPages::PAGE_ITEMS)
    {
        nRows = m_ItemsPage.GetRowCount();
        nRowHeight = m_ItemsPage.GetRowHeight();
    }
    m_Scroll.SetRows(nRows, CGeneralInfoScroll::GetVisibleRowsOfPage(nPage), nRowHeight);
    m_nGlide = 0;
    ShowBiographyPage(nPage == CGeneralInfoPages::PAGE_BIOGRAPHY);
    ShowDivisionPage(nPage == CGeneralInfoPages::PAGE_DIVISION);
    ShowLevelUpPage(nPage == CGeneralInfoPages::PAGE_LEVEL_UP);
    ShowItemsPage(nPage == CGeneralInfoPages::PAGE_ITEMS);
    ShowKilledPage(nPage == CGeneralInfoPages::PAGE_GENERALS_KILLED);
    ShowAbilitiesPage(nPage == CGeneralInfoPages::PAGE_ABILITIES);
    if (IsListPage(nPage))
    {
        m_Scroll.SetRows(static_cast<int32_t>(m_lstRows.size()), CGeneralInfoScroll::GetVisibleRowsOfPage(nPage),
                         GetListRowHeight());
        PlaceListRows(0);
    }
    for (int32_t nID : {SPRITE_SCROLL_UP, SPRITE_SCROLL_DOWN})
        if (auto* pButton = dynamic_cast<CDDCmdBtn*>(GetSprite(nID)))
            pButton->SetTranslucentAlpha(!m_Scroll.CanScroll(), GREYED);
}

void CDDDlgYarvGeneralInfo::Browse(CPerson* pPerson)
{
    if (!pPerson)
        return;
    m_pPerson = pPerson;
    ShowPerson();
    ShowPage(m_Pages.GetPageAfterBrowsing(m_nCategory, m_pPerson));
}

void CDDDlgYarvGeneralInfo::Describe(const CPoint2i& point)
{
    CTextBlock* pBox = GetTextBlock(TEXT_DESCRIPTION);
    if (!pBox)
        return;
    pBox->SetText(u"");
    const CDDSprite* pSprite = GetSpriteAtPoint(point, true, false, false);
    const int32_t nID = pSprite ? pSprite->m_nID : -1;
    if (nID >= SPRITE_FIRST_CATEGORY && nID < SPRITE_FIRST_CATEGORY + CGeneralInfoPages::PAGE_COUNT)
    {
        if (const CTextBlock* pTemplate = GetTextBlock(8 + nID - SPRITE_FIRST_CATEGORY))
            pBox->SetText(pTemplate->GetTextString());
    }
    else if (!DescribeAbility(nID))
        m_ItemsPage.Describe(nID, pBox);
}

void CDDDlgYarvGeneralInfo::OnLButtonDown(const CPoint2i& point)
{
    m_Repeat.Press(SYS_GetTime());
    m_ItemsPage.StartDrag(point, m_nCategory == CGeneralInfoPages::PAGE_ITEMS);
    const CDDSprite* pSprite = GetSpriteAtPoint(point, true, false, false);
    if (!pSprite || !IsOpaque(pSprite->m_nID))
        return;
    m_nPressedSprite = pSprite->m_nID;
    SetCell(m_nPressedSprite, CELL_PRESSED);
}

void CDDDlgYarvGeneralInfo::ApplyStep(int32_t nSpriteID)
{
    if (!m_pPerson)
        return;
    switch (nSpriteID)
    {
    case SPRITE_TROOPS_PLUS:
    case SPRITE_TROOPS_MINUS:
        CGeneralInfoEdits::AdjustTroops(*m_pPerson, nSpriteID == SPRITE_TROOPS_PLUS ? 1 : -1);
        FillDivisionValues();
        return;
    case SPRITE_COMBAT_PLUS:
    case SPRITE_COMBAT_MINUS:
        m_Edits.SpendPointsOnCombatSkill(*m_pPerson, nSpriteID == SPRITE_COMBAT_PLUS ? 1 : -1);
        break;
    case SPRITE_INTELLIGENCE_PLUS:
    case SPRITE_INTELLIGENCE_MINUS:
        m_Edits.SpendPointsOnIntelligence(*m_pPerson, nSpriteID == SPRITE_INTELLIGENCE_PLUS ? 1 : -1);
        break;
    case SPRITE_LEADERSHIP_PLUS:
    case SPRITE_LEADERSHIP_MINUS:
        m_Edits.SpendPointsOnLeadership(*m_pPerson, nSpriteID == SPRITE_LEADERSHIP_PLUS ? 1 : -1);
        break;
    default:
        return;
    }
    FillLevelUpValues();
}

void CDDDlgYarvGeneralInfo::OnLButtonUp(const CPoint2i& point)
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
        m_Scroll.Scroll(nID == SPRITE_SCROLL_UP ? -1 : 1);
    else if (nID == SPRITE_EXECUTE || nID == SPRITE_FIRE || nID == SPRITE_RETIRE)
        Ask(nID);
    else if (nID == SPRITE_NEXT)
        Browse(CGeneralInfoPages::GetNextPerson(m_lstPersons, m_pPerson));
    else if (nID == SPRITE_PREVIOUS)
        Browse(CGeneralInfoPages::GetPreviousPerson(m_lstPersons, m_pPerson));
    else if (nID >= SPRITE_FIRST_TYPE_BUTTON && nID < SPRITE_FIRST_TYPE_BUTTON + 4 && m_pPerson)
    {
        // Buttons 38 to 41: light infantry, heavy infantry, archers, cavalry.
        constexpr int32_t TYPES[] = {0, 1, 4, 2};
        if (m_Options.bDivisionEditable)
            CGeneralInfoEdits::ChangeDivisionType(*m_pPerson, TYPES[nID - SPRITE_FIRST_TYPE_BUTTON]);
        FillDivisionValues();
    }
    else if (IsRepeating(nID) && nID == m_nPressedSprite && m_Repeat.IsClick(SYS_GetTime()))
        ApplyStep(nID);
    if (m_nPressedSprite >= 0 && m_nPressedSprite != nID)
        SetCell(m_nPressedSprite, CELL_NORMAL);
    if (IsRepeating(m_nPressedSprite))
        SetCell(m_nPressedSprite, CELL_NORMAL);
    m_nPressedSprite = -1;
    UpdateCategoryButtons();
}

void CDDDlgYarvGeneralInfo::OnKey(UINT nMessage, WPARAM wParam)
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
        const bool bNext = wParam == static_cast<WPARAM>(VK_RIGHT);
        SetCell(bNext ? SPRITE_NEXT : SPRITE_PREVIOUS, bDown ? CELL_PRESSED : CELL_NORMAL);
        if (!bDown)
            Browse(bNext ? CGeneralInfoPages::GetNextPerson(m_lstPersons, m_pPerson)
                         : CGeneralInfoPages::GetPreviousPerson(m_lstPersons, m_pPerson));
        return;
    }
    default:
        return;
    }
}

LRESULT CDDDlgYarvGeneralInfo::SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam,
                                                     bool& bPassOn)
{
    LOG_Message(25, "CDDDlgYarvGeneralInfo::SpecificHandleMessage\n");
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

void CDDDlgYarvGeneralInfo::BuildActionButtons()
{
    const struct
    {
        bool bAsked;
        int32_t nSprite;
        CPoint2i at;
        int32_t nLabel;
        const char* pLabelTag;
    } buttons[] = {
        {m_Options.bExecuteButton, SPRITE_EXECUTE, EXECUTE_AT, 50112,
         "LOCALTEXT_STD_GENERAL_INFO_EXECUTE_GENERAL_LABEL"},
        {m_Options.bFireButton, SPRITE_FIRE, FIRE_AT, 50113, "LOCALTEXT_STD_GENERAL_INFO_FIRE_GENERAL_LABEL"},
        {m_Options.bRetireButton, SPRITE_RETIRE, RETIRE_AT, 50114, "LOCALTEXT_STD_GENERAL_INFO_RETIRE_RULER_LABEL"}};
    for (const auto& button : buttons)
    {
        if (!button.bAsked)
            continue;
        BuildButton("general_info_btn_ok.bmp", 50007, button.nSprite, button.at, BUTTON_DEPTH);
        if (CTextBlock* pLabel =
                NewTextBlock(button.nLabel, DLG_GetTextTemplate(button.pLabelTag), button.at + CPoint2i(8, 7)))
            pLabel->m_nDepth = LABEL_DEPTH;
    }
}

void CDDDlgYarvGeneralInfo::ShowActionButtons()
{
    if (!m_pPerson)
        return;
    const bool bExecute = m_Actions.ShowsFireAndExecute(*m_pPerson);
    const bool bRetire = m_Actions.ShowsRetire(*m_pPerson);
    for (const auto& [nSprite, nLabel, bShow] :
         {std::tuple{SPRITE_EXECUTE, 50112, bExecute}, std::tuple{SPRITE_FIRE, 50113, bExecute},
          std::tuple{SPRITE_RETIRE, 50114, bRetire}})
    {
        if (CDDSprite* pButton = GetSprite(nSprite))
            pButton->SetVisible(bShow);
        if (CTextBlock* pLabel = GetTextBlock(nLabel))
            pLabel->SetVisible(bShow && GetSprite(nSprite));
    }
}

void CDDDlgYarvGeneralInfo::Ask(int32_t nButton)
{
    m_nQuestion = nButton;
    const char* pTag = nButton == SPRITE_EXECUTE ? "LOCALTEXT_STD_PERSONNEL_EXECUTE_QUESTION"
                       : nButton == SPRITE_FIRE  ? "LOCALTEXT_STD_PERSONNEL_FIRE_QUESTION"
                                                 : "LOCALTEXT_STD_PERSONNEL_RETIRE_QUESTION";
    // The question shows whom it is about: the player sees the face of the man he sends away.
    auto* pQuestion = new CDDDlgConfirmWithPortrait(
        m_pPerson, QUESTION_AT, QUESTION_PORTRAIT_AT, FILE_GetFileName(FILEID_DIALOG_BACKGROUND_ENGAGE_ARMY),
        QUESTION_MESSAGE_AT, CPoint2i(333, 298), CPoint2i(433, 298), pTag, CONFIRM_FLAGS_YES_NO, true, true);
    pQuestion->m_nTextID = g_pLocalTextManager ? g_pLocalTextManager->GetTextIndex(pTag) : -1;
    SetSubDialog(pQuestion);
    SetCell(nButton, CELL_HIGHLIGHTED);
}

HRESULT CDDDlgYarvGeneralInfo::HandleDialogClosing(CDDDialog* pChild)
{
    const auto* pQuestion = dynamic_cast<const CDDDlgConfirmWithPortrait*>(pChild);
    const int32_t nQuestion = m_nQuestion;
    m_nQuestion = -1;
    if (!pQuestion || !pQuestion->m_bYes || !m_pPerson)
        return 0;
    // The person may be gone after the nation's verdict: the pop-up closes either way.
    if (nQuestion == SPRITE_EXECUTE && m_Actions.Execute(*m_pPerson))
        m_bCloseRequested = true;
    else if (nQuestion == SPRITE_FIRE && m_Actions.Fire(*m_pPerson))
        m_bCloseRequested = true;
    else if (nQuestion == SPRITE_RETIRE && m_Actions.ConfirmRetire())
        m_bCloseRequested = true;
    return 0;
}

HRESULT CDDDlgYarvGeneralInfo::UpdateRollover()
{
    m_Repeat.Update(SYS_GetTime());
    // A plus or minus held down repeats its step.
    if (m_Repeat.IsRepeatTick() && IsRepeating(m_nPressedSprite))
        if (const CDDSprite* pPressed = GetSprite(m_nPressedSprite); pPressed && pPressed->m_nColumn == CELL_PRESSED)
            ApplyStep(m_nPressedSprite);
    // The items' rows glide with the scroll and settle on the new first row.
    if (m_Scroll.IsScrolling())
    {
        m_nGlide += m_Scroll.Step();
        if (!m_Scroll.IsScrolling())
            m_nGlide = 0;
        if (m_nCategory == CGeneralInfoPages::PAGE_ITEMS)
            PlaceItemRows(m_nGlide);
        else if (IsListPage(m_nCategory))
            PlaceListRows(m_nGlide);
    }
    // The level-up arrow bobs through its pictures.
    if (CDDSprite* pArrow = GetSprite(SPRITE_LEVEL_UP_ARROW);
        pArrow && pArrow->IsVisible() && m_nFrameCount % ARROW_FRAMES == 0)
        pArrow->SetCellColumn((pArrow->m_nColumn + 1) % ARROW_CELLS);
    ++m_nFrameCount;
    return CDDDialog::UpdateRollover();
}
