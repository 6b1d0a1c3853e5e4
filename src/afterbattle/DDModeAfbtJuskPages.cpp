// The division pages of the results screen without a flag: behind each general of the tree a page
// of up to four battalion rows, each with its commander's small portrait (a cross when he fell),
// the battalion's units as icons (one for ten units, one for a single unit; the lost crossed in
// black, the killed in red) and the killed and lost as numbers. A page shows while the mouse rests
// on its general's portrait or cross in the tree of the side shown.
#include "afterbattle/DDModeAfbtJusk.h"

#include "foundation/Log.h"
#include "persons/Person.h"
#include "platform/File.h"
#include "shell/EditionPaths.h"
#include "shell/FileCatalogue.h"
#include "ui/DDSprite.h"
#include "ui/ImageSet.h"
#include "ui/LocalTextManager.h"
#include "ui/Scene.h"
#include "ui/TextBlock.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace
{
// Three things hang on this order: the single-unit pictures at consecutive file numbers from 123,
// the image sets from 508 and 516, and the names of the ten-unit pictures. A ninth entry would
// reach set 516, the first of the tens, and file 131, the red cross.
constexpr const char* PAGE_UNIT_NAMES[] = {"LInfantry", "HInfantry", "Cavalry",  "Archer_Cavalry",
                                           "Archer",    "Chariot",   "Elephant", "Catapult"};
constexpr int32_t PAGE_FILE_FIRST_UNIT = 123;
constexpr int32_t PAGE_SET_FIRST_UNIT = 508;
constexpr int32_t PAGE_SET_FIRST_TEN = 516;
constexpr int32_t PAGE_SET_RED_CROSS = 525;
constexpr int32_t PAGE_SET_BLACK_CROSS = 526;
constexpr int32_t PAGE_FILE_RED_CROSS = 131;
constexpr int32_t PAGE_FILE_BLACK_CROSS = 133;
// The cross over a small portrait of a battalion's fallen commander.
constexpr int32_t PAGE_SET_SMALL_MARKER = 530;
// The rows' connectors: pieces of the column down the rows and the lines into the rows.
constexpr int32_t PAGE_SET_LINE_DOWN = 527;
constexpr int32_t PAGE_SET_LINE_ACROSS = 528;
constexpr int32_t PAGE_FILE_LINE_DOWN = 135;
constexpr int32_t PAGE_FILE_LINE_ACROSS = 136;
constexpr int32_t PAGE_FILE_SHORT_LINE = 137;
// The general tree's lines stand above the row's portraits: the piece over the portrait's middle,
// the short lines from it toward the commander's column.
constexpr int32_t PAGE_TREE_LINE_DY = -22;
// Offsets from the general's panel position. For a panel at (400, 300) the piece stands at (432,
// 278), a line toward the right at x 435 and one toward the left at x 358.
constexpr int32_t PAGE_TREE_PIECE_DX = 32;
constexpr int32_t PAGE_TREE_RIGHT_LINE_DX = 35;
constexpr int32_t PAGE_TREE_LEFT_LINE_DX = -42;
constexpr int32_t PAGE_UNSET_POINT = -999999999;
// Each side takes 17 ids in a row, so the four sides fill 26000 to 26067, above the ids of the
// general tree's lines.
constexpr int32_t PAGE_FIRST_CONNECTOR = 26000;
// The greater depth lies on top: connectors at 100, portraits and icons at 200, crosses at 300.
// That keeps the first row's line behind its portrait and the crosses over what they mark.
constexpr int32_t PAGE_CONNECTOR_DEPTH = 100;
// The column stands under the first row's portrait; the lines meet each row at half its portrait's
// height. The first row's line runs under its portrait, where the column begins.
constexpr int32_t PAGE_COLUMN_X = 251;
constexpr int32_t PAGE_ROW_MIDDLE = 27;
constexpr int32_t PAGE_FIRST_ROW_BASE = 50;
constexpr int32_t PAGE_BASE_LINE_X = 229;
constexpr const char* PAGE_SMALL_MARKER = "images\\afbt\\afbt_red_x_small.bmp";
// Per side: the first battalion portrait, fallen-commander cross, icon counter and count text.
constexpr int32_t PAGE_FIRST_PORTRAIT[] = {114, 214, 314, 414};
constexpr int32_t PAGE_FIRST_CROSS[] = {8618, 8718, 8818, 8918};
// Added to the slot's share of 80, this gives the first counter value of a page: side 1, slot 2
// starts at 596 + 160 = 756.
constexpr int32_t PAGE_ICON_BASE[] = {0, 596, 1192, 1788};
constexpr int32_t PAGE_FIRST_TEXT[] = {646, 947, 1248, 1549};
// The room for all icons of one page, its four rows together. A page that drew more would run into
// the ids of the next slot.
constexpr int32_t PAGE_ICONS_PER_DIVISION = 80;
constexpr int32_t PAGE_FIRST_ICON = 516;
// An overlay takes the same counter value as the icon under it. With the counter at 85 the icon is
// 601, a red cross over it 9104 and a black one 17105.
constexpr int32_t PAGE_FIRST_RED_OVERLAY = 9019;
constexpr int32_t PAGE_FIRST_BLACK_OVERLAY = 17020;
// The rows stand a little lower than the tree's figures end, close enough that four fit above the
// medals' row; the counts under their icons.
constexpr int32_t PAGE_TOP = 392;
// The four rows' lines are thus at y 392, 464, 536 and 608.
constexpr int32_t PAGE_ROW_STEP = 72;
constexpr int32_t PAGE_FIRST_ROW_X = 232;
constexpr int32_t PAGE_ROW_X = 298;
constexpr int32_t PAGE_PORTRAIT_DROP = 2;
constexpr int32_t PAGE_TALLY_X = 360;
constexpr int32_t PAGE_TEN_RISE = 10;
// Taken off an icon's width when stepping to the next, so neighbours cover each other and a long
// tally stays short.
constexpr int32_t PAGE_ICON_OVERLAP = 35;
constexpr int32_t PAGE_TENS_GAP = 5;
constexpr int32_t PAGE_TALLY_GAP = 30;
constexpr int32_t PAGE_TEXT_DROP = 46;
constexpr int32_t PAGE_KILLED_X = 380;
constexpr int32_t PAGE_LOST_X = 525;
constexpr int32_t PAGE_PORTRAIT_DEPTH = 200;
constexpr int32_t PAGE_ICON_DEPTH = 200;
constexpr int32_t PAGE_CROSS_DEPTH = 300;
constexpr int32_t PAGE_NAME_FONT = 30;
// A small portrait's image set is numbered this much below its sprite: sprite 114 uses set 107.
constexpr int32_t PAGE_PORTRAIT_SET_OFFSET = 7;
constexpr const char* PAGE_KILLED_TAG = "LOCALTEXT_Jusk_AFBT_PAGE_KILLED";
constexpr const char* PAGE_LOST_TAG = "LOCALTEXT_Jusk_AFBT_PAGE_LOST";

// A battalion type's picture index (the order of PAGE_UNIT_NAMES); -1 for a type the page does not
// draw.
int32_t PageUnitIndex(int32_t nType)
{
    // The game's type numbers and the picture order differ from 3 on: type 3 takes "Archer" at
    // index 4 and type 6 "Archer_Cavalry" at index 3. The caller skips the icons on -1 but still
    // writes the counts.
    switch (nType)
    {
    case 0:
    case 1:
    case 2:
        return nType;
    case 3:
        return 4;
    case 6:
        return 3;
    default:
        return -1;
    }
}

// The caption is optional: without the text manager, the tag or its text, the number stands alone.
std::u16string PageCountText(const char* pTag, int32_t nCount)
{
    std::u16string text;
    if (const CTextBlock* pLabel = g_pLocalTextManager ? g_pLocalTextManager->GetTextBlockByTag(pTag) : nullptr)
        if (pLabel->GetText())
            text = pLabel->GetText();
    char digits[16];
    // Padded on the left to seven places, so 42 becomes five blanks and "42". The longest 32-bit
    // number, with its sign and end mark, takes 12 of the 16 characters.
    std::snprintf(digits, sizeof(digits), "%7d", nCount);
    for (const char* p = digits; *p; ++p)
        text += static_cast<char16_t>(*p);
    return text;
}
} // namespace

// The own side and the first enemy are built in every battle, the ally and the second enemy only
// when present. The pages pick their lines out of m_apConnectors, so those must be made before
// BuildDivisionPages runs; an entry still null is left out of the page.
void CDDModeAfbtJusk::BuildArmyPanels()
{
    CDDModeAfbtBexa::BuildArmyPanels();
    BuildTreeConnectors(0, m_AfbtInfo.m_OwnResults, LIST_OWN_SIDE);
    if (m_bAllyPresent)
        BuildTreeConnectors(1, m_AfbtInfo.m_aAllyResults[0], LIST_ALLY_SIDE);
    BuildTreeConnectors(2, m_AfbtInfo.m_aEnemyResults[0], LIST_ENEMY_SIDE);
    if (m_bSecondEnemyPresent)
        BuildTreeConnectors(3, m_AfbtInfo.m_aEnemyResults[1], LIST_SECOND_ENEMY_SIDE);
    // The rows make their icons and crosses from these sets, so the sets have to be loaded before
    // the first page is built.
    LoadUnitIconSets();
    BuildDivisionPages(0, m_AfbtInfo.m_OwnResults);
    if (m_bAllyPresent)
        BuildDivisionPages(1, m_AfbtInfo.m_aAllyResults[0]);
    BuildDivisionPages(2, m_AfbtInfo.m_aEnemyResults[0]);
    if (m_bSecondEnemyPresent)
        BuildDivisionPages(3, m_AfbtInfo.m_aEnemyResults[1]);
}

void CDDModeAfbtJusk::BuildTreeConnectors(int32_t nSide, const CBattleResultsArmy& results, int32_t nList)
{
    // Set 527 also serves the column of the division pages, with the same picture. Both places ask
    // for it first, so whichever runs first loads it and their order does not matter.
    if (!m_pScene->GetImageSet(SET_TREE_PIECE))
        m_pScene->NewImageSet(FILE_GetFileName(PAGE_FILE_LINE_DOWN), SET_TREE_PIECE, 1, 1, nullptr, false);
    if (!m_pScene->GetImageSet(SET_TREE_SHORT_LINE))
        m_pScene->NewImageSet(FILE_GetFileName(PAGE_FILE_SHORT_LINE), SET_TREE_SHORT_LINE, 1, 1, nullptr, false);
    // Panels are placed by how many divisions are present, not by slot. With slots 0, 2 and 4
    // filled, nCount is 3 and slot 4 gets panel 2, while its sprite ids still add 4.
    const int32_t nCount = static_cast<int32_t>(
        std::count_if(std::begin(results.m_apDivisionResults), std::end(results.m_apDivisionResults),
                      [](const CBattleResultsDiv* pResult) { return pResult != nullptr; }));
    // The commander's column; until his division is met no general stands in it.
    CPoint2i commander(PAGE_UNSET_POINT, PAGE_UNSET_POINT);
    int32_t n = 0;
    for (int32_t s = 0; s < CAfbtInfo::DIVISIONS; ++s)
    {
        if (!results.m_apDivisionResults[s])
            continue;
        // n moves on only for a division that is present, and the commander's counts too, so the
        // numbers match the panels the portraits stand in.
        const CPoint2i at = GetPanelPosition(n++, nCount);
        if (s == 0)
        {
            // The commander has no line above him. His x is kept to tell on which side of him each
            // later general stands, which works because slot 0 is visited first.
            commander = at;
            continue;
        }
        const auto add = [&](int32_t nSet, int32_t nID, int32_t x)
        {
            if (CDDSprite* pLine = m_pScene->NewSprite1(nSet, nID, x, at.y + PAGE_TREE_LINE_DY, 0))
            {
                pLine->SetVisible(false);
                m_aSpriteLists[nList].Add(pLine);
            }
        };
        // The ids go by slot, so an empty slot leaves a gap and does not shift the others. A
        // general exactly under the commander gets this piece alone, with no short line.
        add(SET_TREE_PIECE, TREE_PIECE_IDS[nSide] + s, at.x + PAGE_TREE_PIECE_DX);
        if (at.x < commander.x)
            add(SET_TREE_SHORT_LINE, TREE_RIGHT_LINE_IDS[nSide] + s, at.x + PAGE_TREE_RIGHT_LINE_DX);
        else if (at.x > commander.x)
            add(SET_TREE_SHORT_LINE, TREE_LEFT_LINE_IDS[nSide] + s, at.x + PAGE_TREE_LEFT_LINE_DX);
    }
}

void CDDModeAfbtJusk::LoadUnitIconSets()
{
    for (int32_t i = 0; i < static_cast<int32_t>(std::size(PAGE_UNIT_NAMES)); ++i)
    {
        // Single-unit pictures come from the file catalogue by number, the ten-unit ones by a path
        // built from the type's name. For index 2 these are file 125 into set 510 and
        // "Cavalry10.bmp" into set 518.
        m_pScene->NewImageSet(FILE_GetFileName(PAGE_FILE_FIRST_UNIT + i), PAGE_SET_FIRST_UNIT + i, 1, 1, nullptr, true);
        const std::string ten =
            std::string("images\\afbt\\units\\afbt_icon_unit_type_") + PAGE_UNIT_NAMES[i] + "10.bmp";
        m_pScene->NewImageSet(GAME_GetEditionPath(ten.c_str()), PAGE_SET_FIRST_TEN + i, 1, 1, nullptr, true);
    }
    m_pScene->NewImageSet(FILE_GetFileName(PAGE_FILE_BLACK_CROSS), PAGE_SET_BLACK_CROSS, 1, 1, nullptr, true);
    m_pScene->NewImageSet(FILE_GetFileName(PAGE_FILE_RED_CROSS), PAGE_SET_RED_CROSS, 1, 1, nullptr, true);
    m_pScene->NewImageSet(GAME_GetEditionPath(PAGE_SMALL_MARKER), PAGE_SET_SMALL_MARKER, 1, 1, nullptr, true);
}

void CDDModeAfbtJusk::BuildDivisionPages(int32_t nSide, const CBattleResultsArmy& results)
{
    for (int32_t s = 0; s < CAfbtInfo::DIVISIONS; ++s)
    {
        const CBattleResultsDiv* pDivision = results.m_apDivisionResults[s];
        // The slot numbers both the page and its ids, so a missing division is passed over without
        // moving those after it.
        if (!pDivision)
            continue;
        // The icon counter of a slot starts at its own range, whatever the slots before drew.
        int32_t w = PAGE_ICON_BASE[nSide] + PAGE_ICONS_PER_DIVISION * s;
        // A row stands by its battalion's slot: an empty slot leaves its row empty.
        int32_t c = 0;
        for (int32_t k = 0; k < CBattleResultsDiv::BATTALION_SLOTS; ++k)
            if (const CBattleResults* pBattalion = pDivision->m_apBattalionResults[k])
            {
                // w is passed on from row to row, so the icons of all four rows draw on one run of
                // ids.
                BuildBattalionRow(nSide, s, k, *pBattalion, w);
                ++c;
            }
        AddPageConnectors(nSide, s, c);
    }
}

// The sprites are made once for a side and lent to each of its pages. Positions depend only on the
// row, never on the division, which is what makes the sharing possible.
void CDDModeAfbtJusk::BuildDivisionConnectors(int32_t nSide)
{
    if (!m_pScene->GetImageSet(PAGE_SET_LINE_DOWN))
        m_pScene->NewImageSet(FILE_GetFileName(PAGE_FILE_LINE_DOWN), PAGE_SET_LINE_DOWN, 1, 1, nullptr, false);
    if (!m_pScene->GetImageSet(PAGE_SET_LINE_ACROSS))
        m_pScene->NewImageSet(FILE_GetFileName(PAGE_FILE_LINE_ACROSS), PAGE_SET_LINE_ACROSS, 1, 1, nullptr, false);
    // The column's pieces, then the rows' lines: three pieces down to the second row, five to each
    // row after it, spread over their stretch (they overlap where the stretch is short).
    const int32_t anFirstPiece[CBattleResultsDiv::BATTALION_SLOTS] = {0, 0, 3, 8};
    const int32_t anPieces[CBattleResultsDiv::BATTALION_SLOTS] = {0, 3, 5, 5};
    const CDDImageSet* pDown = m_pScene->GetImageSet(PAGE_SET_LINE_DOWN);
    const int32_t nPieceHeight = pDown ? pDown->GetCellHeight() : 0;
    for (int32_t k = 1; k < CBattleResultsDiv::BATTALION_SLOTS; ++k)
    {
        // The first stretch starts at the first row's line, y 444, and ends at the second row's
        // middle, y 493. Later ones run from middle to middle: 493 to 565, then 565 to 637.
        const int32_t yTop = k == 1 ? PAGE_TOP + PAGE_PORTRAIT_DROP + PAGE_FIRST_ROW_BASE
                                    : PAGE_TOP + PAGE_ROW_STEP * (k - 1) + PAGE_PORTRAIT_DROP + PAGE_ROW_MIDDLE;
        const int32_t yBottom = PAGE_TOP + PAGE_ROW_STEP * k + PAGE_PORTRAIT_DROP + PAGE_ROW_MIDDLE;
        // The piece's own height is taken off so that the last piece ends at yBottom. A piece
        // taller than the stretch gives 0, and all its pieces lie on yTop instead of climbing.
        const int32_t nSpan = std::max(0, yBottom - yTop - nPieceHeight);
        for (int32_t i = 0; i < anPieces[k]; ++i)
        {
            // Even steps from the first piece to the last. Were a piece 20 high, the stretch from
            // 493 to 565 would have a span of 52 and pieces at 493, 506, 519, 532 and 545.
            const int32_t y = yTop + (anPieces[k] > 1 ? nSpan * i / (anPieces[k] - 1) : 0);
            m_apConnectors[nSide][anFirstPiece[k] + i] = m_pScene->NewSprite1(
                PAGE_SET_LINE_DOWN, PAGE_FIRST_CONNECTOR + CONNECTORS * nSide + anFirstPiece[k] + i, PAGE_COLUMN_X, y,
                PAGE_CONNECTOR_DEPTH);
        }
    }
    for (int32_t k = 0; k < CBattleResultsDiv::BATTALION_SLOTS; ++k)
    {
        // The first line begins further left, at 229, to come out from under the first portrait;
        // the others start at the column itself.
        const int32_t x = k == 0 ? PAGE_BASE_LINE_X : PAGE_COLUMN_X;
        const int32_t y =
            PAGE_TOP + PAGE_ROW_STEP * k + PAGE_PORTRAIT_DROP + (k == 0 ? PAGE_FIRST_ROW_BASE : PAGE_ROW_MIDDLE);
        m_apConnectors[nSide][CONNECTOR_PIECES + k] =
            m_pScene->NewSprite1(PAGE_SET_LINE_ACROSS, PAGE_FIRST_CONNECTOR + CONNECTORS * nSide + CONNECTOR_PIECES + k,
                                 x, y, PAGE_CONNECTOR_DEPTH);
    }
    for (CDDSprite* pConnector : m_apConnectors[nSide])
        if (pConnector)
            pConnector->SetVisible(false);
}

void CDDModeAfbtJusk::AddPageConnectors(int32_t nSide, int32_t s, int32_t c)
{
    // By the number of rows drawn, not by their slots: the page's rows follow one another.
    CDDSpriteList& page = m_aDivisionPanelSprites[nSide][s];
    const auto add = [&](int32_t nFirst, int32_t nLast)
    {
        for (int32_t i = nFirst; i <= nLast; ++i)
            if (CDDSprite* pConnector = m_apConnectors[nSide][i])
                page.Add(pConnector);
    };
    if (c >= 1)
        add(CONNECTOR_PIECES, CONNECTOR_PIECES);
    if (c >= 2)
    {
        add(0, 2);
        add(CONNECTOR_PIECES + 1, CONNECTOR_PIECES + 1);
    }
    if (c >= 3)
    {
        add(3, 7);
        add(CONNECTOR_PIECES + 2, CONNECTOR_PIECES + 2);
    }
    if (c >= 4)
    {
        add(8, 12);
        add(CONNECTOR_PIECES + 3, CONNECTOR_PIECES + 3);
    }
}

// The commander, the icons and the counts do not depend on one another: a battalion without a
// commander still shows its units, and one of a type without pictures still shows its numbers.
void CDDModeAfbtJusk::BuildBattalionRow(int32_t nSide, int32_t s, int32_t k, const CBattleResults& battalion,
                                        int32_t& w)
{
    CDDSpriteList& page = m_aDivisionPanelSprites[nSide][s];
    const int32_t y0 = PAGE_TOP + PAGE_ROW_STEP * k;
    const CPoint2i at(k == 0 ? PAGE_FIRST_ROW_X : PAGE_ROW_X, y0 + PAGE_PORTRAIT_DROP);
    if (CPerson* pCommander = battalion.m_pCommander)
    {
        // Four ids a slot, one per row. Side 2, slot 3, row 1 gives portrait 314 + 12 + 1 = 327,
        // and the cross over it 8831.
        const int32_t nPortrait = PAGE_FIRST_PORTRAIT[nSide] + 4 * s + k;
        std::string picture = pCommander->GetPortraitFileName();
        // The last four characters are taken for the extension, so a shorter name is left alone.
        // "a\\b.bmp" becomes "a\\bMini.bmp", and the full picture stays in use when no such file
        // exists.
        if (picture.size() > 4)
        {
            const std::string mini = picture.substr(0, picture.size() - 4) + "Mini.bmp";
            if (PLAT_FileExists(mini.c_str()))
                picture = mini;
        }
        CDDImageSet* pSet =
            m_pScene->NewImageSet(picture.c_str(), nPortrait - PAGE_PORTRAIT_SET_OFFSET, 1, 1, nullptr, false);
        if (CDDSprite* pPortrait =
                pSet ? m_pScene->NewPortraitSprite(pSet, nPortrait, pCommander->GetName(), PAGE_NAME_FONT, at.x, at.y,
                                                   PAGE_PORTRAIT_DEPTH, CPoint2i(-1, -1), true)
                     : nullptr)
        {
            pPortrait->m_nUserData1 = pCommander->m_nID;
            pPortrait->SetVisible(false);
            page.Add(pPortrait);
            if (battalion.m_bCommanderFallen)
                if (CDDSprite* pCross = m_pScene->NewSprite1(PAGE_SET_SMALL_MARKER, PAGE_FIRST_CROSS[nSide] + 4 * s + k,
                                                             at.x - 5, at.y, PAGE_CROSS_DEPTH))
                {
                    pCross->SetVisible(false);
                    page.Add(pCross);
                }
        }
    }
    const int32_t nUnit = PageUnitIndex(battalion.m_nUnitKind);
    if (nUnit >= 0)
    {
        // One x runs through the three tallies, so the survivors, the lost and the killed follow
        // each other on the same line.
        int32_t x = PAGE_TALLY_X;
        AddTally(page, battalion.m_nSurvivors, nUnit, -1, -1, x, y0, w);
        AddTally(page, battalion.m_nLost, nUnit, PAGE_SET_BLACK_CROSS, PAGE_FIRST_BLACK_OVERLAY, x, y0, w);
        AddTally(page, battalion.m_nKilled, nUnit, PAGE_SET_RED_CROSS, PAGE_FIRST_RED_OVERLAY, x, y0, w);
    }
    // Twelve text ids a slot, three a row, of which the row uses the first two. Side 1, slot 2,
    // row 3 has 947 + 24 + 9 = 980 for the killed and 981 for the lost.
    const int32_t nFirstText = PAGE_FIRST_TEXT[nSide] + 12 * s + 3 * k;
    AddPageCount(nSide, s, nFirstText, PAGE_KILLED_TAG, battalion.m_nKilled,
                 CPoint2i(PAGE_KILLED_X, y0 + PAGE_TEXT_DROP));
    AddPageCount(nSide, s, nFirstText + 1, PAGE_LOST_TAG, battalion.m_nLost,
                 CPoint2i(PAGE_LOST_X, y0 + PAGE_TEXT_DROP));
}

// A count of 23 draws two ten-icons and three single ones. If all were 50 wide, each would move x
// by 15, and with the gaps of 5 and 30 x would go from 360 to 470. A count of 0 draws nothing and
// leaves x and w as they were.
void CDDModeAfbtJusk::AddTally(CDDSpriteList& page, int32_t nCount, int32_t nUnit, int32_t nCrossSet,
                               int32_t nFirstOverlay, int32_t& x, int32_t y0, int32_t& w)
{
    const int32_t nTens = nCount / 10;
    const int32_t nOnes = nCount - 10 * nTens;
    auto icon = [&](int32_t nSet, int32_t y)
    {
        CDDSprite* pIcon = m_pScene->NewSprite1(nSet, PAGE_FIRST_ICON + w, x, y, PAGE_ICON_DEPTH);
        if (pIcon)
        {
            pIcon->SetVisible(false);
            page.Add(pIcon);
            // The cross on the icon's middle, measured from the row's line even for a ten.
            if (nCrossSet >= 0)
                if (CDDSprite* pCross = m_pScene->NewSprite1(nCrossSet, nFirstOverlay + w, x + pIcon->m_nWidth / 2 - 5,
                                                             y0 + pIcon->m_nHeight / 2 - 5, PAGE_CROSS_DEPTH))
                {
                    pCross->SetVisible(false);
                    page.Add(pCross);
                }
            x += pIcon->m_nWidth - PAGE_ICON_OVERLAP;
        }
        // Counted even when the sprite could not be made, so the ids of later icons do not depend
        // on it; x moves only for an icon that exists.
        ++w;
    };
    for (int32_t i = 0; i < nTens; ++i)
        icon(PAGE_SET_FIRST_TEN + nUnit, y0 - PAGE_TEN_RISE);
    if (nTens >= 1)
        x += PAGE_TENS_GAP;
    for (int32_t i = 0; i < nOnes; ++i)
        icon(PAGE_SET_FIRST_UNIT + nUnit, y0);
    if (nCount >= 1)
        x += PAGE_TALLY_GAP;
}

void CDDModeAfbtJusk::AddPageCount(int32_t nSide, int32_t s, int32_t nID, const char* pTag, int32_t nCount,
                                   const CPoint2i& at)
{
    // The caption's text block is also the pattern for the new one. Without it the count is not
    // shown at all.
    const CTextBlock* pTemplate = g_pLocalTextManager ? g_pLocalTextManager->GetTextBlockByTag(pTag) : nullptr;
    CTextBlock* pText = pTemplate ? m_pScene->NewTextBlock(nID, pTemplate, at) : nullptr;
    if (!pText)
        return;
    pText->SetText(PageCountText(pTag, nCount).c_str());
    pText->SetVisible(false);
    // Texts are listed by id, while the page's sprites are listed by pointer.
    m_aDivisionPanelTexts[nSide][s].Add(nID);
}

// Each mouse move takes the shown page down and looks afresh, even while the mouse stays on the
// same general. Hiding must come before showing: a side's pages share their connectors, so hiding
// the old page last would take the lines from the new one. One page at most is taken down per
// call.
void CDDModeAfbtJusk::ShowPageUnderMouse(const CPoint2i& point)
{
    // The page shown goes first: the first side that shows one.
    if (m_anCurrentPanel[0] != -1)
        ShowOwnDivisionPage(false, m_anCurrentPanel[0]);
    else if (m_anCurrentPanel[2] != -1)
        ShowEnemyDivisionPage(false, m_anCurrentPanel[2]);
    else if (m_anCurrentPanel[1] != -1)
        ShowAllyDivisionPage(false, m_anCurrentPanel[1]);
    else if (m_anCurrentPanel[3] != -1)
        ShowEnemy2DivisionPage(false, m_anCurrentPanel[3]);
    // While a reward is being dragged no page opens, but the one that was open has already gone.
    if (m_nDraggedRewardID != -1)
        return;
    const CDDSprite* pHit = m_pScene->GetSpriteAtPoint(point, true, nullptr, false, false);
    if (!pHit || (pHit->m_nID >= 1 && pHit->m_nID <= 5))
        return;
    // The tabs are numbered in the order of the sides, starting with the own one. A tab outside
    // the four sides opens no page.
    const int32_t nSide = m_nCurrentTab - TAB_OWN;
    if (nSide < 0 || nSide >= SIDES)
        return;
    // The order must be that of the side numbers, as nSide is the index.
    const CBattleResultsArmy* armies[SIDES] = {&m_AfbtInfo.m_OwnResults, &m_AfbtInfo.m_aAllyResults[0],
                                               &m_AfbtInfo.m_aEnemyResults[0], &m_AfbtInfo.m_aEnemyResults[1]};
    for (int32_t d = 0; d < CAfbtInfo::DIVISIONS; ++d)
    {
        if (!armies[nSide]->m_apDivisionResults[d])
            continue;
        // The portrait and its red cross share one index, counted by division slot and not by
        // place in the tree.
        const int32_t nIndex = PORTRAITS_PER_SIDE * nSide + d;
        const CDDSprite* pCross = m_pScene->GetSprite(SPRITE_FIRST_KILLED_MARKER + nIndex);
        const CDDSprite* pPortrait = m_pScene->GetSprite(SPRITE_FIRST_PORTRAIT + nIndex);
        // Either rectangle will do, so the page also opens where the cross reaches past the
        // portrait. A sprite that is hidden does not count.
        if ((pCross && pCross->IsVisible() && pCross->GetRect().Contains(point)) ||
            (pPortrait && pPortrait->IsVisible() && pPortrait->GetRect().Contains(point)))
        {
            if (nSide == 0)
                ShowOwnDivisionPage(true, d);
            else if (nSide == 1)
                ShowAllyDivisionPage(true, d);
            else if (nSide == 2)
                ShowEnemyDivisionPage(true, d);
            else
                ShowEnemy2DivisionPage(true, d);
            return;
        }
    }
}

LRESULT CDDModeAfbtJusk::SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    LOG_Message(25, "CDDModeAfbtJusk::SpecificHandleMessage\n");
    // The page is changed before the base class sees the move, and the message is passed on in any
    // case, so the inherited mouse handling goes on working.
    if (nMessage == WM_MOUSEMOVE && m_pScene)
        ShowPageUnderMouse(CPoint2i(LOWORD(static_cast<DWORD>(lParam)), HIWORD(static_cast<DWORD>(lParam))));
    return CDDModeAfbtBexa::SpecificHandleMessage(hWnd, nMessage, wParam, lParam);
}
