/*
 * Lets the player drag reward tokens onto the portraits of a nation's officials, each of whom can
 * be rewarded once per dialog. The constructor sorts the persons into the order of the tree, and
 * Init builds the portraits, lines, texts and tokens from that order. Sprite and text numbers are
 * the person's ID plus a fixed offset, which is how the later steps find them again. Paging only
 * switches visibility. The mouse handler picks up and moves a token, and Drop decides on release
 * whether it is spent or goes back.
 */
#include "campaigndialogs/DDDlgPopularityReward.h"

#include "campaigndialogs/WrldPersonCard.h"

#include "events/DDDlgClickableImage.h"
#include "events/EventDialogParts.h"
#include "events/PersonPortraitCard.h"

#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "dialogs/DialogHelpers.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "platform/WinWindow.h"
#include "shell/EditionPaths.h"
#include "shell/FileCatalogue.h"
#include "shell/FilePath.h"
#include "ui/DDCmdBtn.h"
#include "ui/DDSprite.h"

#include <algorithm>

namespace
{
const CPoint2i REWARD_AT(213, 171);
const CPoint2i REWARD_RULER_AT(50, 50);
const CPoint2i REWARD_MINISTER_AT(165, 50);
const CPoint2i REWARD_GRID_AT(280, 50);
// The grid's first row stands at y 50 and its second at 160; neighbours in a row are 85 apart, so
// x runs 280, 365 and so on.
const CPoint2i REWARD_GRID_STEP(85, 110);
const CPoint2i REWARD_TOKENS_AT(45, 250);
const CPoint2i REWARD_OK_AT(480, 300);
constexpr int32_t REWARD_SHOWN_DEPTH = 10;
constexpr int32_t REWARD_TOKEN_DEPTH = 32667;
// The tree's lines run under the portraits.
constexpr int32_t REWARD_LINE_DY = 40;
constexpr int32_t REWARD_LINE_DEPTH = 1;
constexpr int32_t REWARD_GRID_LINE_Y = 90;
constexpr int32_t REWARD_GRID_LINE_DEPTH = -2;
constexpr int32_t REWARD_BUTTON_OK_FILE = 215;
// The office holders in the order the tree shows them after the prime minister.
constexpr int32_t REWARD_OFFICE_JOBS[] = {0x4000, 0x100, 0x200, 0x400};
// The job codes are compared for equality throughout, never tested as single bits.
constexpr int32_t REWARD_JOB_RULER = 16;
constexpr int32_t REWARD_JOB_PRIME_MINISTER = 0x40;
constexpr int32_t REWARD_JOB_GOVERNOR = 32;

// The right and bottom edges are outside: a sprite at x 10 with width 20 covers 10 to 29.
bool RewardInRect(const CDDSprite& sprite, const CPoint2i& point)
{
    return point.x >= sprite.m_nX && point.x < sprite.m_nX + sprite.m_nWidth && point.y >= sprite.m_nY &&
           point.y < sprite.m_nY + sprite.m_nHeight;
}
} // namespace

// The token count is held between 0 and MAX_TOKENS, the same bound the mouse handler uses when it
// looks for a token under the cursor. The persons must be ordered before Init, which walks
// m_Persons.
CDDDlgPopularityReward::CDDDlgPopularityReward(CNation& nation, int32_t nRewards, const CPersonList& persons)
    : CDDDialog(REWARD_AT, DIALOG_TYPE, false), m_Nation(nation), m_nRewards(std::clamp(nRewards, 0, MAX_TOKENS))
{
    OrderPersons(persons, m_Persons);
    Init();
}

// Fills out with the ruler, the prime minister, the other office holders and then the governors in
// their list order. Null entries and persons with any other job are left out, and a vacant office
// leaves no gap.
void CDDDlgPopularityReward::OrderPersons(const CPersonList& persons, CPersonList& out)
{
    out.Clear(false);
    // Each office shows its last holder found.
    auto lastWithJob = [&persons](int32_t dwJob)
    {
        CPerson* pFound = nullptr;
        for (CPerson* pPerson : persons)
            if (pPerson && pPerson->GetJob() == dwJob)
                pFound = pPerson;
        return pFound;
    };
    for (int32_t dwJob : {REWARD_JOB_RULER, REWARD_JOB_PRIME_MINISTER})
        if (CPerson* pPerson = lastWithJob(dwJob))
            out.Add(pPerson);
    for (int32_t dwJob : REWARD_OFFICE_JOBS)
        if (CPerson* pPerson = lastWithJob(dwJob))
            out.Add(pPerson);
    // A governor listed twice is taken once. Sprite numbers come from the person's ID, so a second
    // entry would claim the same ones.
    for (CPerson* pPerson : persons)
        if (pPerson && pPerson->GetJob() == REWARD_JOB_GOVERNOR && !out.FindByID(pPerson->GetID()))
            out.Add(pPerson);
}

// Gives the portrait's corner for a position in m_Persons. nIndex counts from 0, while the list's
// GetAt counts from 1.
CPoint2i CDDDlgPopularityReward::GetPlace(int32_t nIndex) const
{
    const CPerson* pPerson = m_Persons.GetAt(nIndex + 1);
    const bool bRuler = pPerson && pPerson->GetJob() == REWARD_JOB_RULER;
    const bool bMinister = pPerson && pPerson->GetJob() == REWARD_JOB_PRIME_MINISTER;
    if (bRuler)
        return REWARD_RULER_AT;
    if (bMinister)
        return REWARD_MINISTER_AT;
    // The grid's places count from the first person past the ruler and the minister.
    int32_t nGrid = 0;
    // Counting the earlier grid persons keeps the grid closed up when an office is vacant: index 4
    // is grid place 2 behind both a ruler and a minister, but place 3 when one of them is missing.
    for (int32_t i = 0; i < nIndex; ++i)
    {
        const CPerson* pBefore = m_Persons.GetAt(i + 1);
        if (pBefore->GetJob() != REWARD_JOB_RULER && pBefore->GetJob() != REWARD_JOB_PRIME_MINISTER)
            ++nGrid;
    }
    // Each page fills the same places again. Within a page the remainder gives the column and the
    // quotient the row, so place GRID_COLUMNS opens the second row at (280, 160).
    const int32_t nOnPage = nGrid % PER_PAGE;
    return REWARD_GRID_AT +
           CPoint2i((nOnPage % GRID_COLUMNS) * REWARD_GRID_STEP.x, (nOnPage / GRID_COLUMNS) * REWARD_GRID_STEP.y);
}

// Creates every sprite of every page at once and leaves it to ShowPage, called last, to hide what
// is not on the first page.
HRESULT CDDDlgPopularityReward::Init()
{
    NewBackground(FILE_GetPath(GAME_GetEditionPath("images\\wrld\\dlgPopularityReward_bkgnd.bmp")).c_str());
    // OK as every campaign dialog's, with its label.
    if (CDDCmdBtn* pOk = NewRolloverCmb3(FILE_GetFileName(REWARD_BUTTON_OK_FILE), 10, OK_BUTTON, REWARD_OK_AT.x,
                                         REWARD_OK_AT.y, 1, true, false, CPoint2i(2, 2)))
    {
        CTextBlock* pLabel = DLG_CopyTextBlock(DLG_GetTextTemplate("LOCALTEXT_STD_BUTTON_LABEL_CONFIRM_OK"), OK_BUTTON,
                                               CPoint2i(0, 3), pOk->m_nDepth + 1);
        DLG_SetButtonLabels(pOk, pLabel, pLabel);
    }
    EVT_AddText(*this, 0, "LOCALTEXT_POP_REWARD_TITLE", CPoint2i(50, 20));
    int32_t nGridCount = 0;
    for (int32_t i = 0; i < m_Persons.GetCount(); ++i)
    {
        CPerson* pPerson = m_Persons.GetAt(i + 1);
        const int32_t p = pPerson->GetID();
        const CPoint2i at = GetPlace(i);
        const bool bGrid = pPerson->GetJob() != REWARD_JOB_RULER && pPerson->GetJob() != REWARD_JOB_PRIME_MINISTER;
        // Runs in step with the count in GetPlace, so a person's page agrees with his place. The
        // ruler and the minister get -1, which AddTreeLine reads as outside the grid.
        const int32_t nGrid = bGrid ? nGridCount++ : -1;
        const int32_t nPage = bGrid ? nGrid / PER_PAGE : 0;
        CDDSprite* pPortrait = NewImageSetSprite(pPerson->GetPortraitFileName(true), p + 7, p + PORTRAIT_OFFSET, 1, 1,
                                                 at.x, at.y, REWARD_SHOWN_DEPTH, false);
        if (pPortrait)
        {
            // The first value leads from a portrait under the cursor back to its person; the
            // second is the page that ShowPage compares with.
            pPortrait->m_nUserData1 = p;
            pPortrait->m_nUserData2 = nPage;
            AddPortraitIcons(pPortrait, p, pPerson);
        }
        // The ruler is the head of the tree, so no line leads to him.
        if (pPerson->GetJob() != REWARD_JOB_RULER)
            AddTreeLine(p, at, nGrid, nPage);
        EVT_AddPlainText(*this, p + NAME_OFFSET, pPerson->GetLocalizedName(), at + CPoint2i(0, 72), EVENT_NAME_FONT);
        // The city's text is given the same number as the portrait sprite. Texts and sprites are
        // looked up separately, and ShowPage relies on this number to switch the city name with
        // the rest.
        if (const CCastle* pCastle = pPerson->m_pBaseCity)
            EVT_AddCityName(*this, p + PORTRAIT_OFFSET, *pCastle, at + CPoint2i(0, 90));
    }
    // Rounds up, so one person more than PER_PAGE makes a second page. The minimum of 1 also keeps
    // the paging arithmetic from dividing by zero when the grid is empty.
    m_nPageCount = std::max(1, (nGridCount + PER_PAGE - 1) / PER_PAGE);
    // The governors' second row hangs from a vertical line beside the grid.
    if (nGridCount > GRID_COLUMNS)
    {
        // The short line's picture is loaded by AddTreeLine in the loop above, so its width can be
        // asked for only now. Half of it shifts the vertical line left of the grid: a width of 20
        // puts it at 280 - 10 = 270.
        const CDDImageSet* pShort = GetImageSet(SET_SHORT_LINE);
        const int32_t nShort = pShort ? pShort->GetCellWidth() : 0;
        NewImageSetSprite(GAME_GetEditionPath("images\\wrld\\dlgPopularityReward_icon_Vline.bmp"), SET_GRID_LINE,
                          GRID_LINE, 1, 1, REWARD_GRID_AT.x - nShort / 2, REWARD_GRID_LINE_Y, REWARD_GRID_LINE_DEPTH,
                          true);
    }
    const std::string next = GAME_GetEditionPath("Images\\cmn\\dlgSpecialItemList_sp_item_btn_next.BMP");
    const std::string prev = GAME_GetEditionPath("Images\\cmn\\dlgSpecialItemList_sp_item_btn_previous.BMP");
    // Both arrows are made whatever the page count; ShowPage hides them when there is only one
    // page.
    NewCmb3(next.c_str(), 50008, NEXT_ARROW, 540, 250, 1, true);
    NewCmb3(prev.c_str(), 50009, PREV_ARROW, 490, 250, 1, true);
    const CDDImageSet* pTokens = NewImageSet(
        FILE_GetPath(GAME_GetEditionPath("images\\wrld\\wrld_icon_civilReward.bmp")).c_str(), 50011, 1, 1, true);
    const int32_t nTokenW = pTokens ? pTokens->GetCellWidth() : 0;
    const int32_t nTokenH = pTokens ? pTokens->GetCellHeight() : 0;
    // Tokens lie in rows of TOKENS_PER_ROW with gaps of 10: with a picture 30 wide the second
    // token is at 45 + 40 = 85. The numbers run on from FIRST_TOKEN, which lets the mouse handler
    // find tokens by counting.
    for (int32_t i = 0; i < m_nRewards; ++i)
        NewSprite2(GetImageSet(50011), FIRST_TOKEN + i, REWARD_TOKENS_AT.x + (i % TOKENS_PER_ROW) * (nTokenW + 10),
                   REWARD_TOKENS_AT.y + (i / TOKENS_PER_ROW) * (nTokenH + 10), REWARD_TOKEN_DEPTH);
    ShowPage(0);
    return 0;
}

// Adds the stars and the family mark to a portrait, or updates those it has. Init calls it for
// each portrait made, and Drop again after a reward.
void CDDDlgPopularityReward::AddPortraitIcons(CDDSprite* pPortrait, int32_t nPersonID, CPerson* pPerson)
{
    if (!pPortrait || !pPerson)
        return;
    // The star set stands for all five pictures: they are loaded together on the first call, and
    // its presence means the marks are there too.
    if (!GetImageSet(SET_STARS))
    {
        NewImageSet(GAME_GetEditionPath("images\\cmn\\cmn_icon_GoldRewardStar.bmp"), SET_STARS, 1, MAX_STARS, true);
        const char* const marks[] = {"images\\cmn\\cmn_icon_bigRuler.bmp", "images\\cmn\\cmn_icon_bigSpouse.bmp",
                                     "images\\cmn\\cmn_icon_bigChild.bmp",
                                     "images\\cmn\\cmn_icon_bigOtherRoyalFamilyMember.bmp"};
        for (int32_t i = 0; i < 4; ++i)
            NewImageSet(GAME_GetEditionPath(marks[i]), SET_FIRST_FAMILY_MARK + i, 1, 1, true);
    }
    // An icon already made is reused: a reward refreshes the stars of a portrait that has them.
    if (const int32_t nStars = pPerson->GetRewardStars(); nStars > 0)
    {
        CDDSprite* pStars = GetSprite(nPersonID + ID_STARS);
        if (!pStars)
            pStars = NewSlaveSprite2(pPortrait, GetImageSet(SET_STARS), nPersonID + ID_STARS, 5, 53, 1);
        if (pStars)
        {
            // Cells count from zero, so two stars select column 1; counts above MAX_STARS stay on
            // the last cell.
            pStars->SetCellColumn(std::min(nStars, MAX_STARS) - 1);
            pStars->SetVisible(pPortrait->IsVisible());
        }
    }
    const EFamilyMark mark = GAME_GetFamilyMark(*pPerson);
    if (mark == EFamilyMark::None)
        return;
    // The mark's distance from Ruler selects its picture, so the enumeration must keep the order
    // of the picture list above: ruler, spouse, child, other family.
    const int32_t nMark = static_cast<int32_t>(mark) - static_cast<int32_t>(EFamilyMark::Ruler);
    // Person and mark together form the number, so different marks of one person have different
    // numbers.
    const int32_t nID = nPersonID + ID_FIRST_FAMILY_MARK + nMark * FAMILY_MARK_ID_STEP;
    CDDSprite* pIcon = GetSprite(nID);
    if (!pIcon)
        pIcon = NewSlaveSprite2(pPortrait, GetImageSet(SET_FIRST_FAMILY_MARK + nMark), nID, 2, 2, 1);
    if (pIcon)
        pIcon->SetVisible(pPortrait->IsVisible());
}

// Draws the line that leads to a portrait from the left. The first grid place of a page gets the
// long line; the minister and the other grid places get the short one.
void CDDDlgPopularityReward::AddTreeLine(int32_t nPersonID, const CPoint2i& at, int32_t nGrid, int32_t nPage)
{
    // For the minister nGrid is -1 and the remainder is negative too, which is why both tests ask
    // for nGrid >= 0 as well.
    const int32_t nOnPage = nGrid % PER_PAGE;
    // The first place of the second row has no line of its own; the vertical grid line runs beside
    // it.
    if (nGrid >= 0 && nOnPage == GRID_COLUMNS)
        return;
    const bool bLong = nGrid >= 0 && nOnPage == 0;
    const int32_t nSet = bLong ? SET_LONG_LINE : SET_SHORT_LINE;
    if (!GetImageSet(nSet))
        NewImageSet(GAME_GetEditionPath(bLong ? "images\\wrld\\dlgPopularityReward_icon_LongHline.bmp"
                                              : "images\\wrld\\dlgPopularityReward_icon_Hline.bmp"),
                    nSet, 1, 1, true);
    CDDImageSet* pSet = GetImageSet(nSet);
    if (!pSet)
        return;
    // Its right end touches the portrait, level with his face.
    if (CDDSprite* pLine = NewSprite2(pSet, nPersonID + LINE_OFFSET, at.x - pSet->GetCellWidth(), at.y + REWARD_LINE_DY,
                                      REWARD_LINE_DEPTH))
        pLine->m_nUserData2 = nPage;
}

bool CDDDlgPopularityReward::IsShownOnPage(int32_t nPersonID) const
{
    const CDDSprite* pPortrait = GetSprite(nPersonID + PORTRAIT_OFFSET);
    return pPortrait && pPortrait->IsVisible();
}

// Switches the portraits, lines, names and city names of one page. The ruler and the minister are
// shown on every page, although their stored page is 0.
void CDDDlgPopularityReward::ShowPage(int32_t nPage)
{
    m_nPage = nPage;
    int32_t nGridShown = 0;
    for (CPerson* pPerson : m_Persons)
    {
        const int32_t p = pPerson->GetID();
        CDDSprite* pPortrait = GetSprite(p + PORTRAIT_OFFSET);
        const bool bShown = !pPortrait || pPortrait->m_nUserData2 == nPage || pPerson->GetJob() == REWARD_JOB_RULER ||
                            pPerson->GetJob() == REWARD_JOB_PRIME_MINISTER;
        if (pPortrait)
            pPortrait->SetVisible(bShown);
        if (CDDSprite* pLine = GetSprite(p + LINE_OFFSET))
            pLine->SetVisible(bShown);
        // Counts only the grid persons on this page, so the vertical line disappears on a last
        // page that fills no more than one row.
        nGridShown += bShown && pPerson->GetJob() != REWARD_JOB_RULER && pPerson->GetJob() != REWARD_JOB_PRIME_MINISTER;
        for (int32_t nText : {p + NAME_OFFSET, p + PORTRAIT_OFFSET})
            if (CTextBlock* pText = GetTextBlock(nText))
                pText->SetVisible(bShown);
    }
    if (CDDSprite* pGridLine = GetSprite(GRID_LINE))
        pGridLine->SetVisible(nGridShown > GRID_COLUMNS);
    const bool bPaged = m_nPageCount > 1;
    for (int32_t nArrow : {NEXT_ARROW, PREV_ARROW})
        if (CDDSprite* pArrow = GetSprite(nArrow))
            pArrow->SetVisible(bPaged);
}

CDDSprite* CDDDlgPopularityReward::FindPortraitAt(const CPoint2i& point) const
{
    for (CPerson* pPerson : m_Persons)
    {
        CDDSprite* pPortrait = GetSprite(pPerson->GetID() + PORTRAIT_OFFSET);
        // Portraits of different pages share the same places, so the visibility test is what picks
        // the person the player sees.
        if (pPortrait && pPortrait->IsVisible() && RewardInRect(*pPortrait, point))
            return pPortrait;
    }
    return nullptr;
}

// Opens a picture with the reason as a sub-dialog. It does not touch the token, which Drop puts
// back afterwards.
void CDDDlgPopularityReward::Refuse(const char* pTag)
{
    auto* pPicture = new CDDDlgClickableImage(FILE_GetFileName(3723), CPoint2i(212, 170), true);
    EVT_AddText(*pPicture, 0, pTag, CPoint2i(100, 50));
    SetSubDialog(pPicture);
}

// Settles a drag at the point of release. The caller makes sure that a token is being dragged,
// since pToken is used here unchecked.
void CDDDlgPopularityReward::Drop(const CPoint2i& point)
{
    CDDSprite* pToken = m_pDraggedToken;
    // Cleared first, so that the drag is over whatever the outcome and later mouse moves leave the
    // token alone.
    m_pDraggedToken = nullptr;
    const CDDSprite* pPortrait = FindPortraitAt(point);
    CPerson* pPerson = pPortrait ? m_Persons.FindByID(pPortrait->m_nUserData1) : nullptr;
    bool bSpent = false;
    // The order decides the message: a person already rewarded is refused before his job is looked
    // at. Only then is the nation asked, and if it declines, the token goes back without a
    // message.
    if (pPerson && m_Rewarded.Contains(pPerson->GetID()))
        Refuse("LOCALTEXT_CIVILREWARD_TO_ONLY_ONE");
    else if (pPerson && pPerson->GetJob() == REWARD_JOB_RULER)
        Refuse("LOCALTEXT_CIVILREWARD_TO_SELF");
    else if (pPerson && m_Nation.GiveCivilReward(*pPerson))
    {
        m_Rewarded.Add(pPerson->GetID());
        // The reward may have earned him a star.
        AddPortraitIcons(GetSprite(pPerson->GetID() + PORTRAIT_OFFSET), pPerson->GetID(), pPerson);
        bSpent = true;
    }
    if (bSpent)
    {
        // A spent token is hidden, not removed. The visibility test on a button press keeps it
        // from being picked up again.
        pToken->SetVisible(false);
        --m_nRewards;
        return;
    }
    // A token not spent goes back where it lay.
    pToken->m_nX = m_DragStart.x;
    pToken->m_nY = m_DragStart.y;
}

LRESULT CDDDlgPopularityReward::SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam,
                                                      bool& bPassOn)
{
    const CPoint2i point = DLG_PointOf(lParam);
    if (nMessage == WM_MOUSEMOVE && m_pDraggedToken)
    {
        // The grab offset keeps the token under the cursor where it was taken: picked up at x 50
        // while lying at 45, it is 5 behind, so a cursor at 200 puts it at 195.
        m_pDraggedToken->m_nX = point.x - m_DragGrab.x;
        m_pDraggedToken->m_nY = point.y - m_DragGrab.y;
    }
    else if (nMessage == WM_LBUTTONDOWN)
    {
        // Buttons are tried before tokens, and the token loop runs only while no button was hit,
        // so one press never starts both a click and a drag.
        m_nPressed = -1;
        for (int32_t nID : {OK_BUTTON, NEXT_ARROW, PREV_ARROW})
            if (CDDSprite* pButton = GetSprite(nID); pButton && pButton->IsVisible() && RewardInRect(*pButton, point))
                m_nPressed = nID;
        for (int32_t i = 0; i < MAX_TOKENS && m_nPressed == -1; ++i)
            if (CDDSprite* pToken = GetSprite(FIRST_TOKEN + i);
                pToken && pToken->IsVisible() && RewardInRect(*pToken, point))
            {
                m_pDraggedToken = pToken;
                // Remembered for Drop, which returns an unspent token to this place.
                m_DragStart = CPoint2i(pToken->m_nX, pToken->m_nY);
                m_DragGrab = CPoint2i(point.x - pToken->m_nX, point.y - pToken->m_nY);
                break;
            }
    }
    else if (nMessage == WM_RBUTTONDOWN && !m_pSubDialog && !m_pDraggedToken)
    {
        // The player may look at an official before he rewards him.
        const CDDSprite* pPortrait = FindPortraitAt(point);
        CPerson* pPerson = pPortrait ? m_Persons.FindByID(pPortrait->m_nUserData1) : nullptr;
        // The card needs the full campaign data. If no person is under the cursor, or his campaign
        // is of another type, the pointer is null and nothing opens.
        if (auto* pCampaign = pPerson ? dynamic_cast<CCampaignData*>(pPerson->GetCampaign()) : nullptr)
            SetSubDialog(CAMPAIGNDLG_NewPersonCard(*pPerson, m_Persons, *pCampaign));
    }
    else if (nMessage == WM_LBUTTONUP)
    {
        // A button acts on release, and only if the cursor is still over the one that was pressed;
        // moving away first cancels the click.
        const CDDSprite* pPressed = m_nPressed == -1 ? nullptr : GetSprite(m_nPressed);
        const bool bOnPressed = pPressed && RewardInRect(*pPressed, point);
        // The arrows wrap around: with three pages, going back from page 0 gives (0 + 3 - 1) % 3 =
        // 2, and going on from page 2 gives 0.
        if (bOnPressed && m_nPressed == OK_BUTTON)
            m_bCloseRequested = true;
        else if (bOnPressed && m_nPressed == NEXT_ARROW)
            ShowPage((m_nPage + 1) % m_nPageCount);
        else if (bOnPressed && m_nPressed == PREV_ARROW)
            ShowPage((m_nPage + m_nPageCount - 1) % m_nPageCount);
        m_nPressed = -1;
        // A release ends the drag wherever it happens; away from any portrait the token simply
        // returns.
        if (m_pDraggedToken)
            Drop(point);
    }
    // The base class receives each message as well, after this dialog has acted on it.
    return CDDDialog::SpecificHandleMessage(hWnd, nMessage, wParam, lParam, bPassOn);
}
