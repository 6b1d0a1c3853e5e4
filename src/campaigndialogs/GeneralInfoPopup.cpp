/*
 * Runs the shared part of a general's info dialog: it builds the frame and pages once, then shows
 * one person and one page at a time. Sprites and texts are found by numeric id, so most steps are
 * arithmetic on a first id plus an offset. Input arrives through SpecificHandleMessage and ends in
 * ShowPage, Browse, ScrollRows or the pop-up's own hooks, while UpdateRollover advances held
 * buttons, the scroll and the arrow frame by frame. The person, the page number, the row ids and
 * the pressed sprite are the state these paths share. Init has to run before input or frames are
 * handled, because it creates what they look up.
 */
#include "campaigndialogs/GeneralInfoPopup.h"

#include "campaigndialogs/ButtonCells.h"
#include "campaigndialogs/DDDlgCapturedCityPersonnelChoice.h"
#include "campaigndialogs/ShortWideText.h"
#include "campaigndialogs/YarvGeneralInfoLayout.h"
#include "dialogs/DialogHelpers.h"
#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "foundation/SysClock.h"
#include "persons/HistoryRecord.h"
#include "persons/Person.h"
#include "platform/VirtualKeys.h"
#include "shell/EditionPaths.h"
#include "ui/TextBlock.h"

namespace
{
// Passed as the alpha for greyed buttons. Greying also switches a button off for the mouse,
// because IsOpaque rejects translucent sprites.
constexpr float POPUP_GREYED = 0.5f;
constexpr int32_t POPUP_BUTTON_DEPTH = 6;
const CPoint2i POPUP_FIRST_CATEGORY_AT(232, 18);
constexpr int32_t POPUP_CATEGORY_STEP = 76;
// The level-up arrow's eight pictures, stepped every third frame; it stands over the right end of
// the level-up button.
constexpr int32_t POPUP_ARROW_CELLS = 8;
constexpr int32_t POPUP_ARROW_FRAMES = 3;
constexpr int32_t POPUP_ARROW_DEPTH = 8;
// Pages count from 1 and button places from 0, hence the minus 1. It reads
// POPUP_FIRST_CATEGORY_AT, which must stay defined above it to be initialized first. The y works
// out as 18 - 18 = 0.
const CPoint2i POPUP_LEVEL_UP_ARROW_AT(POPUP_FIRST_CATEGORY_AT.x +
                                           (CGeneralInfoPages::PAGE_LEVEL_UP - 1) * POPUP_CATEGORY_STEP + 52,
                                       POPUP_FIRST_CATEGORY_AT.y - 18);
const CPoint2i POPUP_OK_AT(590, 500);
const CPoint2i POPUP_PREVIOUS_AT(20, 500);
const CPoint2i POPUP_NEXT_AT(110, 500);
const CPoint2i POPUP_SCROLL_UP_AT(620, 100);
const CPoint2i POPUP_SCROLL_DOWN_AT(620, 396);
const CPoint2i POPUP_DESCRIPTION_AT(232, 440);
const CPoint2i POPUP_ABILITIES_LIST_AT(240, 80);
const CPoint2i POPUP_ABILITY_NAME_IN_ROW(60, 14);
constexpr int32_t POPUP_STATS_LABEL_X = 16;
constexpr int32_t POPUP_STATS_VALUE_X = 150;
constexpr int32_t POPUP_STATS_BONUS_X = 182;
constexpr int32_t POPUP_STATS_VALUE_FONT = 28;
constexpr int32_t POPUP_STATS_ROWS = 6;
constexpr int32_t POPUP_STATS_BONUSES = 4;
// The yellow bar above the red one.
constexpr int32_t POPUP_YELLOW_BAR_DEPTH = 9;
constexpr int32_t POPUP_RED_BAR_DEPTH = 8;
// Labels drawn with their rows sit just above them.
constexpr int32_t POPUP_ROW_LABEL_DEPTH = 2;

struct SPopupAbility
{
    int32_t nFlag;
    // The ending of both text tags: "WIND" gives LOCALTEXT_Yarv_SPECIAL_ABILITIES_NAME_WIND and
    // the matching DESCRIPTION tag.
    const char* pWord;
    const char* pIcon;
};
// An entry's position is its offset from the first set, icon, name and description id, so each
// pop-up must reserve ABILITY_COUNT consecutive ids for each of them. The position doesn't decide
// the order on screen. Raise ABILITY_COUNT together with the table: an entry left empty would have
// null strings, which BuildAbilitiesPage can't append.
constexpr SPopupAbility POPUP_ABILITIES[CGeneralInfoPopup::ABILITY_COUNT] = {
    {1, "WIND", "general_info_popup_specialskill_wind.bmp"},
    {2, "FIRE", "general_info_popup_specialskill_fire.bmp"},
    {0x8000, "TRAP", "general_info_popup_specialskill_trap.bmp"},
    {16, "MORALE", "general_info_popup_specialskill_morale.bmp"},
    {32, "FEAR", "general_info_popup_specialskill_fear.bmp"},
    {64, "GOD_OF_WAR", "general_info_popup_specialskill_god_of_war.bmp"},
    {128, "FALSE_COMMAND", "general_info_popup_specialskill_false_command.bmp"},
    {256, "LURE", "general_info_popup_specialskill_lure.bmp"},
    {512, "PARALYZE", "general_info_popup_specialskill_paralyze.bmp"},
    // Healing shows the morale icon.
    {0x10000, "HEAL", "general_info_popup_specialskill_morale.bmp"},
};
// The highest index ShowAbilitiesPage tries. An ability with a larger index would get no row, even
// with an entry in the table above.
constexpr int32_t POPUP_LAST_ABILITY_INDEX = 17;

} // namespace

// The items page receives this dialog while m_Frame and m_Abilities are not yet constructed, since
// members are initialized in their declared order. The frame and ability structs are copied, but
// their const char* members still point at the caller's strings, which must outlive the pop-up.
CGeneralInfoPopup::CGeneralInfoPopup(const CPoint2i& position, CPerson* pPerson, const CPersonList& persons,
                                     CCampaignData* pCampaign, const CGeneralInfoPages::Switches& pages,
                                     int32_t nScrollPixels, const SFrame& frame, const SAbilityIDs& abilities,
                                     const CGeneralInfoItemsPage::SLayout& items)
    : CDDDialog(position, DIALOG_TYPE, false), m_pPerson(pPerson), m_lstPersons(persons), m_pCampaignData(pCampaign),
      m_Pages(pages), m_Scroll(nScrollPixels), m_ItemsPage(*this, items), m_Frame(frame), m_Abilities(abilities)
{
    // Gives the repeat a starting time, because UpdateRollover updates it from the first frame,
    // before any mouse press.
    m_Repeat.Press(SYS_GetTime());
}

CGeneralInfoPopup::~CGeneralInfoPopup()
{
    m_lstPersons.Clear(false);
}

// The result may point into the buffer kept here, which the next call on the same thread
// overwrites. Use or copy it before asking for another path.
const char* CGeneralInfoPopup::GetCmnImagePath(const char* pImage)
{
    static thread_local std::string path;
    path = std::string("images\\cmn\\") + pImage;
    return GAME_GetEditionPath(path.c_str());
}

// Takes null so that the result of NewTextBlock can be passed straight in.
void CGeneralInfoPopup::PutOnTop(CTextBlock* pText)
{
    if (pText)
        pText->m_nDepth = LABEL_DEPTH;
}

// Calls the pop-up's pure virtual hooks, so it can't be folded into the constructor. Everything is
// built before ShowPerson and ShowPage, which fill and show sprites and texts by id. The person
// must not be null, as his card reads him unchecked.
HRESULT CGeneralInfoPopup::Init()
{
    m_Pages.ShowPerson(m_pPerson);
    // Starting from PAGE_NONE asks for the first page this person can take. ShowPage receives it
    // once the pages exist.
    m_nCategory = m_Pages.GetNextPage(CGeneralInfoPages::PAGE_NONE, m_pPerson);
    BuildFrame();
    BuildFrameButtons();
    BuildStatsPanel();
    BuildPages();
    ShowPerson();
    ShowPage(m_nCategory);
    return 0;
}

void CGeneralInfoPopup::BuildPages()
{
    BuildBiography();
    BuildDivisionPage();
    BuildLevelUpPage();
    BuildKilledPage();
    BuildAbilitiesPage();
    m_ItemsPage.Build(m_pCampaignData, m_pPerson);
}

bool CGeneralInfoPopup::IsListPage(int32_t nPage)
{
    return nPage == CGeneralInfoPages::PAGE_GENERALS_KILLED || nPage == CGeneralInfoPages::PAGE_ABILITIES;
}

std::string CGeneralInfoPopup::GetMiniPortraitPath(const CHistoryRecord& record)
{
    std::string path = record.m_Details.m_strPortrait.GetStdString();
    // Cuts the four characters of the extension: "Foo.bmp" has 7, keeps 3 and ends as
    // "FooMini.bmp". A shorter name becomes empty, since size() - 4 would wrap round to a huge
    // unsigned length.
    path.resize(path.size() >= 4 ? path.size() - 4 : 0);
    return path + "Mini.bmp";
}

// Makes a button from a picture of one row and three columns; SetCell later picks the column for
// its look.
void CGeneralInfoPopup::BuildButton(const char* pImage, int32_t nSetID, int32_t nSpriteID, const CPoint2i& at,
                                    int32_t nDepth)
{
    NewCmb1(NewImageSet(GetCmnImagePath(pImage), nSetID, 1, 3, false), nSpriteID, at.x, at.y, nDepth);
}

// Text ids are handed out in fixed blocks that must not overlap: 0 for the description box, 1 to 6
// for the labels of the six categories, 8 to 13 for their descriptions, and 16 upwards for the
// stats labels.
void CGeneralInfoPopup::BuildFrame()
{
    NewBackground(GetCmnImagePath(m_Frame.pBackground));
    BuildButton("general_info_btn_scrollUp.bmp", 1, SPRITE_SCROLL_UP, POPUP_SCROLL_UP_AT, POPUP_BUTTON_DEPTH);
    BuildButton("general_info_btn_scrollDn.bmp", 2, SPRITE_SCROLL_DOWN, POPUP_SCROLL_DOWN_AT, POPUP_BUTTON_DEPTH);
    for (int32_t i = 0; i < CGeneralInfoPages::PAGE_COUNT; ++i)
    {
        // The button of page 3 has i = 2 and stands at x = 232 + 2 * 76 = 384.
        const CPoint2i at(POPUP_FIRST_CATEGORY_AT.x + i * POPUP_CATEGORY_STEP, POPUP_FIRST_CATEGORY_AT.y);
        const size_t nPage = static_cast<size_t>(i);
        BuildButton("general_info_btn_category.bmp", 50006, m_Frame.nFirstCategory + i, at, POPUP_BUTTON_DEPTH);
        if (CTextBlock* pLabel =
                NewTextBlock(1 + i, DLG_GetTextTemplate(m_Frame.categoryLabelTags[nPage].c_str()), at + CPoint2i(4, 7)))
            pLabel->m_nDepth = LABEL_DEPTH;
        // Stays hidden: it just holds the text and font that DescribeWith copies into the
        // description box during a hover.
        if (CTextBlock* pTemplate =
                NewTextBlock(TEXT_FIRST_CATEGORY_DESCRIPTION + i,
                             DLG_GetTextTemplate(m_Frame.categoryDescriptionTags[nPage].c_str()), POPUP_DESCRIPTION_AT))
            pTemplate->SetVisible(false);
    }
    BuildButton("general_info_btn_ok.bmp", 50007, m_Frame.nOk, POPUP_OK_AT, POPUP_BUTTON_DEPTH);
    if (CTextBlock* pOk = NewTextBlock(m_Frame.nOkLabel, DLG_GetTextTemplate(m_Frame.okLabelTag.c_str()),
                                       POPUP_OK_AT + CPoint2i(8, 7)))
        pOk->m_nDepth = LABEL_DEPTH;
    BuildButton("general_info_btn_next.bmp", 50008, m_Frame.nNext, POPUP_NEXT_AT, POPUP_BUTTON_DEPTH);
    BuildButton("general_info_btn_prev.bmp", 50009, m_Frame.nPrevious, POPUP_PREVIOUS_AT, POPUP_BUTTON_DEPTH);
    // Browsing a list of one person pages onto him again: the buttons look unusable.
    for (int32_t nID : {m_Frame.nNext, m_Frame.nPrevious})
        if (auto* pButton = dynamic_cast<CDDCmdBtn*>(GetSprite(nID)))
            pButton->SetTranslucentAlpha(m_lstPersons.GetCount() <= 1, POPUP_GREYED);
    if (CTextBlock* pBox = NewTextBlockFromText(TEXT_DESCRIPTION, 0, u"", POPUP_DESCRIPTION_AT))
    {
        pBox->m_nWidth = 384;
        pBox->m_nHeight = 57;
        pBox->m_nDepth = LABEL_DEPTH;
    }
    // Shown for a person who rose a level since he was last shown (ShowLevelUpArrow).
    if (CDDSprite* pArrow = NewImageSetSprite(GetCmnImagePath("general_info_lvlUpArrow.bmp"), m_Frame.nLevelUpArrowSet,
                                              m_Frame.nLevelUpArrow, 1, POPUP_ARROW_CELLS, POPUP_LEVEL_UP_ARROW_AT.x,
                                              POPUP_LEVEL_UP_ARROW_AT.y, POPUP_ARROW_DEPTH, true))
        pArrow->SetVisible(false);
}

// Relies on the category buttons having consecutive ids. The range is half open, so the id right
// after the last button is free for another sprite.
bool CGeneralInfoPopup::IsCategoryButton(int32_t nSpriteID) const
{
    return nSpriteID >= m_Frame.nFirstCategory && nSpriteID < m_Frame.nFirstCategory + CGeneralInfoPages::PAGE_COUNT;
}

// The test for whether a sprite takes clicks. Greyed, hidden and missing sprites all fail it, so a
// disabled page or a scroll button with nothing to scroll ignores the mouse without a check of its
// own.
bool CGeneralInfoPopup::IsOpaque(int32_t nSpriteID) const
{
    const CDDSprite* pSprite = GetSprite(nSpriteID);
    return pSprite && pSprite->IsVisible() && !pSprite->IsTranslucent();
}

void CGeneralInfoPopup::SetCell(int32_t nSpriteID, int32_t nCell)
{
    if (CDDSprite* pSprite = GetSprite(nSpriteID))
        pSprite->SetCellColumn(nCell);
}

void CGeneralInfoPopup::SetNumber(int32_t nTextID, int32_t nValue)
{
    if (CTextBlock* pText = GetTextBlock(nTextID))
        pText->SetText(Widen(std::to_string(nValue)));
}

void CGeneralInfoPopup::ShowText(int32_t nTextID, bool bShow)
{
    if (CTextBlock* pText = GetTextBlock(nTextID))
        pText->SetVisible(bShow);
}

void CGeneralInfoPopup::ShowSprite(int32_t nSpriteID, bool bShow)
{
    if (CDDSprite* pSprite = GetSprite(nSpriteID))
        pSprite->SetVisible(bShow);
}

// Sets the look of all category buttons from m_nCategory and the page switches, so it can be
// called at any time to repair them. The button of page n has the id nFirstCategory + n - 1.
void CGeneralInfoPopup::UpdateCategoryButtons()
{
    for (int32_t nPage = 1; nPage <= CGeneralInfoPages::PAGE_COUNT; ++nPage)
        if (auto* pButton = dynamic_cast<CDDCmdBtn*>(GetSprite(m_Frame.nFirstCategory + nPage - 1)))
        {
            pButton->SetTranslucentAlpha(!m_Pages.IsPageEnabled(nPage), POPUP_GREYED);
            pButton->SetCellColumn(nPage == m_nCategory ? CELL_PRESSED : CELL_NORMAL);
        }
}

// Call it before a page collects its rows: CollectKilledRows and ShowAbilitiesPage append to
// m_lstRows, and without the clearing the last page's rows would remain in it. The page number is
// stored first because the button update compares against it.
void CGeneralInfoPopup::BeginPage(int32_t nPage)
{
    m_nCategory = nPage;
    UpdateCategoryButtons();
    m_lstRows.clear();
}

// Call it once the scroll knows the page's rows, since CanScroll decides the look of both buttons.
void CGeneralInfoPopup::EndPage()
{
    for (int32_t nID : {SPRITE_SCROLL_UP, SPRITE_SCROLL_DOWN})
        if (auto* pButton = dynamic_cast<CDDCmdBtn*>(GetSprite(nID)))
            pButton->SetTranslucentAlpha(!m_Scroll.CanScroll(), POPUP_GREYED);
}

// Null leaves the dialog as it is. The person is stored first, because the card and the choice of
// page both read m_pPerson; the current page is passed on so that the choice can take it into
// account.
void CGeneralInfoPopup::Browse(CPerson* pPerson)
{
    if (!pPerson)
        return;
    m_pPerson = pPerson;
    ShowPerson();
    ShowPage(m_Pages.GetPageAfterBrowsing(m_nCategory, m_pPerson));
}

void CGeneralInfoPopup::ScrollRows(int32_t n)
{
    m_Scroll.Scroll(n);
}

void CGeneralInfoPopup::DescribeWith(int32_t nTextID, DWORD dwOwnFontEditions)
{
    const CTextBlock* pTemplate = GetTextBlock(nTextID);
    CTextBlock* pBox = GetTextBlock(TEXT_DESCRIPTION);
    if (!pTemplate || !pBox)
        return;
    pBox->SetText(pTemplate->GetTextString());
    // The mask is tested against the running edition's flags. With flags 4 and mask 6 the result
    // is 4, so the box keeps its font; with mask 0 the template's font is copied in every edition.
    if ((g_dwEditionFlags & dwOwnFontEditions) == 0)
        pBox->m_nFontID = pTemplate->m_nFontID;
}

// Afterwards GetTextBlock no longer finds the text, so ShowText and SetNumber can't reach it by
// its id. Its position now counts from the row's corner instead of the dialog's.
void CGeneralInfoPopup::MakeLabelOf(CDDSprite& row, CTextBlock* pText, const CPoint2i& at)
{
    if (!pText)
        return;
    // The label leaves the dialog's texts: the row draws it, moves it and hides it with itself.
    m_TextBlocks.Remove(pText->m_nID);
    pText->m_nX = at.x;
    pText->m_nY = at.y;
    pText->m_nDepth = POPUP_ROW_LABEL_DEPTH;
    row.SetLabel(pText);
}

// The box is emptied first, so moving off a sprite removes its text. The first of category button,
// ability, pop-up sprite and items page that knows the id supplies the new one. Opacity is not
// checked, so greyed buttons are described too.
void CGeneralInfoPopup::Describe(const CPoint2i& point)
{
    if (CTextBlock* pBox = GetTextBlock(TEXT_DESCRIPTION))
        pBox->SetText(u"");
    const CDDSprite* pSprite = GetSpriteAtPoint(point, true, false, false);
    const int32_t nID = pSprite ? pSprite->m_nID : -1;
    Hover(nID);
    // The third category button is nFirstCategory + 2 and takes template 8 + 2 = 10.
    if (IsCategoryButton(nID))
        DescribeWith(TEXT_FIRST_CATEGORY_DESCRIPTION + nID - m_Frame.nFirstCategory);
    else if (!DescribeAbility(nID) && !DescribeSprite(nID))
        m_ItemsPage.Describe(nID, GetTextBlock(TEXT_DESCRIPTION), m_Frame.dwOwnFontEditions);
}

// The press time is noted whatever lies under the cursor, since the release uses it to tell a
// short click from a hold. The items page learns of the press before the sprite does, with a flag
// saying whether it is the page shown.
void CGeneralInfoPopup::OnLButtonDown(const CPoint2i& point)
{
    m_Repeat.Press(SYS_GetTime());
    m_ItemsPage.StartDrag(point, m_nCategory == CGeneralInfoPages::PAGE_ITEMS);
    const CDDSprite* pSprite = GetSpriteAtPoint(point, true, false, false);
    if (pSprite && IsOpaque(pSprite->m_nID))
        Press(pSprite->m_nID);
}

// Finishes a drag, then acts on the sprite under the cursor, and last puts the pressed sprite's
// look back. For the frame's buttons the place of release decides, not the place of the press. A
// plus or minus needs both on the same sprite and a short click, because UpdateRollover has
// already made the steps of a longer hold; such a release goes on to Release instead.
void CGeneralInfoPopup::OnLButtonUp(const CPoint2i& point)
{
    if (m_ItemsPage.EndDrag(point, m_pPerson, m_nCategory == CGeneralInfoPages::PAGE_ITEMS))
        UpdateItemSlots();
    const CDDSprite* pSprite = GetSpriteAtPoint(point, true, false, false);
    // From here on the code works with the id, not the pointer: browsing deletes and remakes the
    // portrait sprite, and -1 stands for nothing clickable.
    const int32_t nID = pSprite && IsOpaque(pSprite->m_nID) ? pSprite->m_nID : -1;
    if (IsCategoryButton(nID))
        ShowPage(nID - m_Frame.nFirstCategory + 1);
    else if (nID == m_Frame.nOk)
        m_bCloseRequested = true;
    else if (nID == SPRITE_SCROLL_UP || nID == SPRITE_SCROLL_DOWN)
        ScrollRows(nID == SPRITE_SCROLL_UP ? -1 : 1);
    else if (nID == m_Frame.nNext)
        Browse(CGeneralInfoPages::GetNextPerson(m_lstPersons, m_pPerson));
    else if (nID == m_Frame.nPrevious)
        Browse(CGeneralInfoPages::GetPreviousPerson(m_lstPersons, m_pPerson));
    else if (IsRepeating(nID) && nID == m_nPressedSprite && m_Repeat.IsClick(SYS_GetTime()))
        ApplyStep(nID);
    else if (nID >= 0)
        Release(nID);
    // A sprite released on itself keeps its pressed look unless ReleasesOnItself says otherwise.
    if (m_nPressedSprite >= 0 && (m_nPressedSprite != nID || ReleasesOnItself(m_nPressedSprite)))
        SetCell(m_nPressedSprite, CELL_NORMAL);
    m_nPressedSprite = -1;
    // The line above may have set the chosen category's button back to normal; this presses it
    // again.
    UpdateCategoryButtons();
}

// Key down changes just the button's look and key up does the work, so the repeated WM_KEYDOWN
// messages of a held key don't browse or scroll several times.
void CGeneralInfoPopup::OnKey(UINT nMessage, WPARAM wParam)
{
    const bool bDown = nMessage == WM_KEYDOWN;
    switch (static_cast<int>(wParam))
    {
    case VK_RETURN:
    case VK_ESCAPE:
        SetCell(m_Frame.nOk, bDown ? CELL_PRESSED : CELL_NORMAL);
        // Once set, the request stays set whatever key follows.
        m_bCloseRequested = m_bCloseRequested || !bDown;
        return;
    case VK_LEFT:
    case VK_RIGHT:
    {
        // A running scroll holds the button's look, not the browsing.
        const bool bNext = wParam == static_cast<WPARAM>(VK_RIGHT);
        const int32_t nButton = bNext ? m_Frame.nNext : m_Frame.nPrevious;
        if (bDown)
        {
            if (!m_Scroll.IsScrolling())
                SetCell(nButton, CELL_PRESSED);
            return;
        }
        SetCell(nButton, CELL_NORMAL);
        Browse(bNext ? CGeneralInfoPages::GetNextPerson(m_lstPersons, m_pPerson)
                     : CGeneralInfoPages::GetPreviousPerson(m_lstPersons, m_pPerson));
        return;
    }
    case VK_UP:
    case VK_DOWN:
    {
        const int32_t nButton = wParam == static_cast<WPARAM>(VK_UP) ? SPRITE_SCROLL_UP : SPRITE_SCROLL_DOWN;
        // Unlike the mouse, the keys don't pass through the click test, so the greyed scroll
        // button is checked here.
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

// Handles the message here first, then hands every message to the base class as well and returns
// its result and its pass-on answer. Mouse buttons are ignored while the rows glide, as the rows
// under the cursor are still moving; hovering and dragging go on.
LRESULT CGeneralInfoPopup::SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, bool& bPassOn)
{
    LOG_Message(25, "%s", m_Frame.pLogLine);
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

// Runs once a frame. The repeat must be updated before IsRepeatTick is asked. A held button steps
// only while it still shows its pressed cell, so a hook can stop the repeat by changing the cell.
HRESULT CGeneralInfoPopup::UpdateRollover()
{
    m_Repeat.Update(SYS_GetTime());
    // A plus or minus held down repeats its step.
    if (m_Repeat.IsRepeatTick() && IsRepeating(m_nPressedSprite))
        if (const CDDSprite* pPressed = GetSprite(m_nPressedSprite); pPressed && pPressed->m_nColumn == CELL_PRESSED)
            ApplyStep(m_nPressedSprite);
    // The rows glide with the scroll and settle on the new first row.
    if (m_Scroll.IsScrolling())
    {
        // The glide sums up the steps so far. With steps of 10 and a scroll ending on the third,
        // the rows are placed at 10, 20 and then 0.
        m_nGlide += m_Scroll.Step();
        // Asked again because Step may just have ended the scroll. The rows are still placed once
        // more below, now with no offset, which removes the remains of the glide.
        if (!m_Scroll.IsScrolling())
            m_nGlide = 0;
        if (m_nCategory == CGeneralInfoPages::PAGE_ITEMS)
            m_ItemsPage.PlaceRows(m_nGlide, m_Scroll, true);
        else if (IsListPage(m_nCategory))
            PlaceListRows(m_nGlide);
    }
    // The level-up arrow bobs through its pictures.
    if (CDDSprite* pArrow = GetSprite(m_Frame.nLevelUpArrow);
        pArrow && pArrow->IsVisible() && m_nFrameCount % POPUP_ARROW_FRAMES == 0)
        pArrow->SetCellColumn((pArrow->m_nColumn + 1) % POPUP_ARROW_CELLS);
    // Counts on while the arrow is hidden. The arrow moves at counts 0, 3, 6 and so on, so its 8
    // pictures take 24 frames before column 7 wraps to 0.
    ++m_nFrameCount;
    return CDDDialog::UpdateRollover();
}

void CGeneralInfoPopup::BuildBiography()
{
    if (CTextBlock* pBiography = NewTextBlockFromText(TEXT_BIOGRAPHY, 0, u"", LIST_AT))
    {
        pBiography->m_nWidth = 361;
        pBiography->m_nHeight = 233;
        pBiography->m_nDepth = LABEL_DEPTH;
        pBiography->SetVisible(false);
    }
}

void CGeneralInfoPopup::ShowNameAndPortrait(int32_t nNameText, const CPoint2i& portraitAt)
{
    if (CTextBlock* pName = GetTextBlock(nNameText))
        pName->SetText(m_pPerson->GetLocalizedName());
    // Each person's portrait in a set of its own, made when he is first shown.
    const int32_t nSet = m_pPerson->GetID() + SPRITE_PORTRAIT;
    if (!GetImageSet(nSet))
        NewImageSet(CDDDlgCapturedCityPersonnelChoice::GetSizedPortraitPath(*m_pPerson, "Medium").c_str(), nSet, 1, 1,
                    false);
    // The sprite of the person shown before goes with him.
    delete m_Sprites.Remove(SPRITE_PORTRAIT);
    // It may point at the portrait just deleted, and would then be left dangling.
    m_pLastHovered = nullptr;
    NewSprite2(GetImageSet(nSet), SPRITE_PORTRAIT, portraitAt.x, portraitAt.y, PAGE_DEPTH);
}

void CGeneralInfoPopup::ShowBiography(const char* pFallbackTag)
{
    CTextBlock* pBiography = GetTextBlock(TEXT_BIOGRAPHY);
    if (!pBiography)
        return;
    // The person's own tag comes first; the fallback steps in when that tag is null or empty and
    // the pop-up supplied one.
    const char* pKey = m_pPerson->m_strDescription.GetText();
    if (pFallbackTag && (!pKey || !*pKey))
        pKey = pFallbackTag;
    const CTextBlock* pTemplate = DLG_GetTextTemplate(pKey ? pKey : "");
    // A missing template empties the box, so the biography of the person shown before doesn't stay
    // under the new name.
    pBiography->SetText(pTemplate ? pTemplate->GetTextString() : u"");
}

// Call it for each person shown, since it both shows and hides. The arrow goes on from the picture
// it last had.
void CGeneralInfoPopup::ShowLevelUpArrow()
{
    if (CDDSprite* pArrow = GetSprite(m_Frame.nLevelUpArrow))
        pArrow->SetVisible(m_pPerson->GetLevelUpNotice());
}

// Creates the panel with blank values and hidden bonuses; FillStatsValues puts in the numbers for
// each person. Label ids are fixed at 16 to 21 for the rows and from 22 for the bars, while the
// other ids come from the layout.
void CGeneralInfoPopup::BuildStatsRows(const SStatsLayout& layout)
{
    // A list with too few tags gives empty tags for the rest instead of reading past its end.
    const auto labelTag = [&](int32_t i) {
        return static_cast<size_t>(i) < layout.labelTags.size() ? layout.labelTags[static_cast<size_t>(i)].c_str() : "";
    };
    for (int32_t i = 0; i < POPUP_STATS_ROWS; ++i)
    {
        const CPoint2i at(POPUP_STATS_LABEL_X, layout.nTop + i * layout.nStep);
        PutOnTop(NewTextBlock(16 + i, DLG_GetTextTemplate(labelTag(i)), at));
        PutOnTop(NewTextBlockFromText(layout.nFirstValue + i, POPUP_STATS_VALUE_FONT, u"",
                                      CPoint2i(POPUP_STATS_VALUE_X, at.y)));
    }
    // Bonus i belongs to row i + 1, as the level row has none. With nTop 100 and nStep 20, bonus 3
    // stands at 100 + 4 * 20 = 180, level with row 4, leadership.
    for (int32_t i = 0; i < POPUP_STATS_BONUSES; ++i)
        if (CTextBlock* pBonus =
                NewTextBlockFromText(layout.nFirstBonus + i, layout.nBonusFont, u"",
                                     CPoint2i(POPUP_STATS_BONUS_X, layout.nTop + (i + 1) * layout.nStep)))
        {
            pBonus->m_nDepth = LABEL_DEPTH;
            pBonus->SetVisible(false);
        }
    // One column of 20 pictures, shared by all the yellow bars. The red set is cut the same way,
    // and each pair of bars stands on the same spot.
    CDDImageSet* pYellow =
        NewImageSet(GetCmnImagePath("general_info_popup_bar_yellow.bmp"), layout.nYellowSet, 20, 1, true);
    CDDImageSet* pRed = NewImageSet(GetCmnImagePath("general_info_popup_bar_red.bmp"), layout.nRedSet, 20, 1, true);
    for (int32_t i = 0; i < layout.nBars; ++i)
    {
        const int32_t y = layout.nBarsTop + i * layout.nBarsStep;
        PutOnTop(NewTextBlock(22 + i, DLG_GetTextTemplate(labelTag(POPUP_STATS_ROWS + i)),
                              CPoint2i(POPUP_STATS_LABEL_X, y)));
        NewSprite2(pYellow, layout.nFirstYellowBar + i, layout.nBarX, y + layout.nBarUnderLabel,
                   POPUP_YELLOW_BAR_DEPTH);
        NewSprite2(pRed, layout.nFirstRedBar + i, layout.nBarX, y + layout.nBarUnderLabel, POPUP_RED_BAR_DEPTH);
    }
}

// The offsets from nFirstValue must match the row order in BuildStatsRows, and the order of the
// bonuses must match the rows from bravery on. The bonuses are returned so that the caller needn't
// gather them again.
CGeneralInfoStats::Bonuses CGeneralInfoPopup::FillStatsValues(int32_t nFirstValue, int32_t nFirstBonus)
{
    const CGeneralInfoStats::Bonuses bonuses = CGeneralInfoStats::GetItemBonuses(*m_pPerson);
    const CReward& reward = m_pPerson->GetReward();
    SetNumber(nFirstValue, m_pPerson->GetLevel());
    SetNumber(nFirstValue + 1, reward.GetScore(true));
    SetNumber(nFirstValue + 2, m_pPerson->GetCombatSkill(false));
    SetNumber(nFirstValue + 3, m_pPerson->m_nIntelligence);
    SetNumber(nFirstValue + 4, m_pPerson->GetLeadership(false));
    SetNumber(nFirstValue + 5, reward.m_nBattlesA + reward.m_nBattlesB);
    // The bravery bonus is never shown.
    for (int32_t i = 1; i < 4; ++i)
        if (CTextBlock* pBonus = GetTextBlock(nFirstBonus + i))
        {
            const int32_t nBonus = bonuses[static_cast<size_t>(CGeneralInfoStats::BONUS_BRAVERY + i)];
            pBonus->SetText(CGeneralInfoStats::GetBonusText(nBonus));
            // Set both ways, because the person shown before may have had a bonus where this one
            // has none.
            pBonus->SetVisible(nBonus != 0);
        }
    return bonuses;
}

// Builds the rows of the whole list in advance, so browsing just has to collect those of one
// person. The lists count from 1, while the indices passed on count from 0.
void CGeneralInfoPopup::BuildKilledRows()
{
    for (int32_t k = 0; k < m_lstPersons.GetCount(); ++k)
        if (CPerson* pPerson = m_lstPersons.GetAt(k + 1))
            for (int32_t r = 0; r < pPerson->m_lstHistory.GetCount(); ++r)
                if (const CHistoryRecord* pRecord = pPerson->m_lstHistory.GetAt(r + 1))
                    BuildKilledRow(k, r, *pRecord);
}

// Finds the ids again by the same arithmetic as the rows were built with, so the order of
// m_lstPersons must not change in between. A person missing from the list leaves k at -1 and gets
// no rows; one listed twice uses his first place.
void CGeneralInfoPopup::CollectKilledRows(int32_t nFirstRowID)
{
    if (!m_pPerson)
        return;
    int32_t k = -1;
    for (int32_t n = 1; n <= m_lstPersons.GetCount() && k < 0; ++n)
        if (m_lstPersons.GetAt(n) == m_pPerson)
            k = n - 1;
    for (int32_t r = 0; k >= 0 && r < m_pPerson->m_lstHistory.GetCount(); ++r)
        if (const int32_t nID = k * KILLED_PERSON_STRIDE + r + nFirstRowID; GetSprite(nID))
            m_lstRows.push_back(nID);
}

// The icons all start at the same point, hidden; they get their places later as rows of the page.
void CGeneralInfoPopup::BuildAbilitiesPage()
{
    for (int32_t i = 0; i < ABILITY_COUNT; ++i)
    {
        const SPopupAbility& ability = POPUP_ABILITIES[i];
        CDDSprite* pIcon =
            NewImageSetSprite(GetCmnImagePath(ability.pIcon), m_Abilities.nFirstSet + i, m_Abilities.nFirstIcon + i, 1,
                              3, POPUP_ABILITIES_LIST_AT.x, POPUP_ABILITIES_LIST_AT.y, PAGE_DEPTH, true);
        const std::string name = std::string("LOCALTEXT_Yarv_SPECIAL_ABILITIES_NAME_") + ability.pWord;
        const std::string description = std::string("LOCALTEXT_Yarv_SPECIAL_ABILITIES_DESCRIPTION_") + ability.pWord;
        if (CTextBlock* pDescription = NewTextBlock(m_Abilities.nFirstDescription + i,
                                                    DLG_GetTextTemplate(description.c_str()), CPoint2i(0, 0)))
            pDescription->SetVisible(false);
        // Leaves before the name is created, as without an icon to carry it the name would stay on
        // the dialog as a loose text.
        if (!pIcon)
            continue;
        MakeLabelOf(
            *pIcon,
            NewTextBlock(m_Abilities.nFirstName + i, DLG_GetTextTemplate(name.c_str()), POPUP_ABILITY_NAME_IN_ROW),
            POPUP_ABILITY_NAME_IN_ROW);
        pIcon->SetVisible(false);
    }
    if (CTextBlock* pNone =
            NewTextBlock(m_Abilities.nNone, DLG_GetTextTemplate(m_Abilities.pNoneTag), m_Abilities.noneAt))
    {
        pNone->m_nDepth = LABEL_DEPTH;
        pNone->SetVisible(false);
    }
}

// Call it after BeginPage, since it appends to the rows cleared there. All icons are hidden first,
// even when the page is to be shown: this method just lists the rows, and placing them is left to
// the page.
void CGeneralInfoPopup::ShowAbilitiesPage(bool bShow)
{
    for (int32_t i = 0; i < ABILITY_COUNT; ++i)
        ShowSprite(m_Abilities.nFirstIcon + i, false);
    const int32_t nFlags = m_pPerson ? m_pPerson->GetAbilityFlags() : 0;
    // Depends on the flags, not on the rows found: a person whose flags match no table entry gets
    // neither rows nor this text.
    ShowText(m_Abilities.nNone, bShow && nFlags == 0);
    if (!bShow || nFlags == 0)
        return;
    // In the order of the abilities' indices.
    for (int32_t nIndex = 1; nIndex <= POPUP_LAST_ABILITY_INDEX; ++nIndex)
    {
        const int32_t nFlag = CPerson::AbilityIndexToFlag(nIndex);
        if ((nFlags & nFlag) == 0)
            continue;
        for (int32_t i = 0; i < ABILITY_COUNT; ++i)
            if (POPUP_ABILITIES[i].nFlag == nFlag && GetSprite(m_Abilities.nFirstIcon + i))
                m_lstRows.push_back(m_Abilities.nFirstIcon + i);
    }
}

// Returns true for any id in the icon range, even if its text is missing, and so ends the search
// in Describe.
bool CGeneralInfoPopup::DescribeAbility(int32_t nSpriteID)
{
    if (nSpriteID < m_Abilities.nFirstIcon || nSpriteID >= m_Abilities.nFirstIcon + ABILITY_COUNT)
        return false;
    // Goes through all the icons so that the one hovered before loses its highlight.
    for (int32_t i = 0; i < ABILITY_COUNT; ++i)
        SetCell(m_Abilities.nFirstIcon + i, m_Abilities.nFirstIcon + i == nSpriteID ? CELL_HIGHLIGHTED : CELL_NORMAL);
    // The icon at nFirstIcon + 3 takes the description at nFirstDescription + 3, which is MORALE
    // in the table.
    DescribeWith(m_Abilities.nFirstDescription + nSpriteID - m_Abilities.nFirstIcon, m_Frame.dwOwnAbilityFontEditions);
    return true;
}
