// The formation-order panels apart from the scene: the slot tables for one page, for pages with a
// page-turn cell and for more formations than squares; the paging; the cells of both layouts; and
// the dots a formation draws into its square's picture; and the cells of the portraits' icons.
#include "battle/FormationOrderPanel.h"
#include "battle/BattlePopupTable.h"
#include "battle/BattlePortraitIcons.h"
#include "divisions/FormationSet.h"
#include "shell/GradeIcon.h"
#include "ui/MyImage.h"

#include <gtest/gtest.h>

#include <vector>

#include <algorithm>

namespace
{
constexpr CFormationOrderPanel::SIds IDS = CFormationOrderPanel::DIV_IDS;
constexpr int32_t TURN = IDS.nPrevPageSpriteID;
constexpr int32_t SQ = IDS.nSquareSpriteBase;

std::vector<int32_t> Formations(int32_t n)
{
    std::vector<int32_t> ids(static_cast<size_t>(n));
    for (int32_t k = 0; k < n; ++k)
        ids[static_cast<size_t>(k)] = 100 + k;
    return ids;
}
} // namespace

TEST(FormationOrderPanel, SlotsFillPagesWithTheTurnCellLast)
{
    struct SCase
    {
        int32_t nFormations;
        size_t nSlots;
        std::vector<int32_t> turnSlots;
        int32_t nPages;
    };
    const SCase cases[] = {
        {0, 0, {}, 0},
        {1, 1, {}, 1},
        {16, 16, {}, 1},
        {17, 19, {15, 18}, 2},
        {30, 32, {15, 31}, 2},
        {31, 34, {15, 31, 33}, 3},
        {46, 50, {15, 31, 47, 49}, 4},
    };
    for (const SCase& c : cases)
    {
        const std::vector<int32_t> slots = CFormationOrderPanel::LayOutSlots(c.nFormations, IDS);
        ASSERT_EQ(slots.size(), c.nSlots) << c.nFormations;
        int32_t k = 0;
        for (size_t s = 0; s < slots.size(); ++s)
        {
            const bool bTurn =
                std::find(c.turnSlots.begin(), c.turnSlots.end(), static_cast<int32_t>(s)) != c.turnSlots.end();
            EXPECT_EQ(slots[s], bTurn ? TURN : SQ + k++) << c.nFormations << " slot " << s;
        }
        EXPECT_EQ(k, c.nFormations) << "every formation has its square";
        CFormationOrderPanel panel(IDS);
        panel.SetFormations(Formations(c.nFormations));
        EXPECT_EQ(panel.GetPageCount(), c.nPages) << c.nFormations;
    }
    // 31 formations: the last square stands in the first cell of the third page.
    EXPECT_EQ(CFormationOrderPanel::LayOutSlots(31, IDS)[32], SQ + 30);
}

TEST(FormationOrderPanel, MoreThan201FormationsGetOnly201Squares)
{
    const std::vector<int32_t> slots = CFormationOrderPanel::LayOutSlots(250, IDS);
    // ceil(250 / 15) = 17 pages: 267 slots.
    ASSERT_EQ(slots.size(), 267u);
    const int32_t nSquares = static_cast<int32_t>(
        std::count_if(slots.begin(), slots.end(), [](int32_t id) { return id >= SQ && id < TURN - 1; }));
    EXPECT_EQ(nSquares, 201);
    EXPECT_EQ(*std::max_element(slots.begin(), slots.end()), TURN);
    EXPECT_EQ(std::count(slots.begin(), slots.end(), TURN), 14) << "13 full pages and the last slot";
    EXPECT_LT(SQ + 200, IDS.nNextPageSpriteID) << "the squares stay below the page buttons' ids";
    // After square 200 the slots stay empty up to the last, which turns the page.
    const auto last = std::find(slots.begin(), slots.end(), SQ + 200);
    ASSERT_NE(last, slots.end());
    EXPECT_TRUE(std::all_of(last + 1, slots.end() - 1, [](int32_t id) { return id == 0; }));
    EXPECT_EQ(slots.back(), TURN);
}

TEST(FormationOrderPanel, PagesWrapAndEntriesAreThoseOfThePageShown)
{
    CFormationOrderPanel panel(IDS);
    panel.SetFormations(Formations(31));
    EXPECT_EQ(panel.WrapPage(-1), 2);
    EXPECT_EQ(panel.WrapPage(3), 0);
    EXPECT_EQ(panel.WrapPage(2), 2);
    EXPECT_TRUE(panel.IsEntryOfPage(SQ + 3));
    EXPECT_TRUE(panel.IsEntryOfPage(IDS.nNextPageSpriteID)) << "the turn cell holds both page buttons";
    EXPECT_FALSE(panel.IsEntryOfPage(SQ + 15)) << "the second page's first square";
    panel.m_nFormPage = 2;
    EXPECT_EQ(panel.GetPageFirstSlot(2), 32);
    EXPECT_EQ(panel.GetPageEndSlot(2), 34);
    EXPECT_TRUE(panel.IsEntryOfPage(SQ + 30));
    EXPECT_FALSE(panel.IsEntryOfPage(0));
    EXPECT_EQ(panel.GetFormationOfSprite(SQ + 30), 130);
    EXPECT_EQ(panel.GetFormationOfSprite(SQ + 31), -1);
    EXPECT_EQ(panel.GetFormationOfSprite(TURN), -1);
    // One page: nothing to wrap.
    panel.SetFormations(Formations(5));
    EXPECT_EQ(panel.WrapPage(1), 0);
    EXPECT_EQ(panel.m_nFormPage, 0);
}

TEST(FormationOrderPanel, CellsAndBorderOfBothLayouts)
{
    const CPoint2i cell(48, 48);
    // The flagged editions: the border left of the origin, the grid 5 in and 24 down, gaps 3 and 2.
    const CPoint2i border = CFormationOrderPanel::GetBorderPosition(false, CPoint2i(645, 6), CPoint2i(232, 236), 1024);
    EXPECT_EQ(border, CPoint2i(645 - 232 + 12, 6));
    CPoint2i grid = border + CFormationOrderPanel::GetGridInset(false);
    EXPECT_EQ(CFormationOrderPanel::GetSlotCell(5, grid, cell, CFormationOrderPanel::GetCellGap(false)),
              CPoint2i(grid.x + 51, grid.y + 50));
    // Slot 21 is the sixth cell of the second page.
    EXPECT_EQ(CFormationOrderPanel::GetSlotCell(21, grid, cell, CFormationOrderPanel::GetCellGap(false)),
              CPoint2i(grid.x + 51, grid.y + 50));
    // The edition without a flag: at the display's right edge above the origin, gaps 6.
    const CPoint2i basic = CFormationOrderPanel::GetBorderPosition(true, CPoint2i(896, 644), CPoint2i(232, 236), 1280);
    EXPECT_EQ(basic, CPoint2i(1280 - 232, 644 - 236 - 12));
    grid = basic + CFormationOrderPanel::GetGridInset(true);
    EXPECT_EQ(grid, basic + CPoint2i(10, 11));
    EXPECT_EQ(CFormationOrderPanel::GetSlotCell(15, grid, cell, CFormationOrderPanel::GetCellGap(true)),
              CPoint2i(grid.x + 3 * 54, grid.y + 3 * 54));
}

namespace
{
// A set with one battalion formation of two soldiers in the picture (at (0, 0) and (100, 0); the
// others far beyond it, since dots that fall on one pixel darken it again), one division
// formation that puts it in slot 0 at (0, 200) and one army formation that puts that division in
// slot 0 at (0, 1020); every other slot names no formation of the set.
void MakeSet(CFormationSet& set)
{
    auto* pBattalion = new CBattFormation(7);
    for (CPoint2i& slot : pBattalion->m_aptSlot)
        slot = CPoint2i(0, 100000);
    pBattalion->m_aptSlot[0] = CPoint2i(0, 0);
    pBattalion->m_aptSlot[1] = CPoint2i(100, 0);
    set.m_BattFormations.AddTail(pBattalion);
    auto* pDivision = new CDivFormation(3);
    for (int32_t j = 0; j < CDivFormation::SLOT_COUNT; ++j)
    {
        pDivision->m_anSlotValue[j] = j == 0 ? 7 : 99;
        pDivision->m_aptSlot[j] = CPoint2i(0, 0);
    }
    pDivision->m_aptSlot[0] = CPoint2i(0, 200);
    set.m_DivFormations.AddTail(pDivision);
    auto* pArmy = new CArmyFormation(5);
    for (int32_t i = 0; i < CArmyFormation::SLOT_COUNT; ++i)
        pArmy->m_anSlotValueA[i] = i == 0 ? 3 : 99;
    pArmy->m_aptSlot[0] = CPoint2i(0, 1020);
    set.m_ArmyFormations.AddTail(pArmy);
}

// The pixels of the picture that differ from its grey ground.
std::vector<CPoint2i> Dots(const CMyImage& image, DWORD dwGround)
{
    std::vector<CPoint2i> dots;
    for (int32_t y = 0; y < image.GetHeight(); ++y)
        for (int32_t x = 0; x < image.GetWidth(); ++x)
            if (image.GetPixelColor(x, y) != dwGround)
                dots.push_back(CPoint2i(x, y));
    return dots;
}
} // namespace

TEST(FormationOrderPanel, SquaresShowTheFormationsDotsInBothCells)
{
    CFormationSet set;
    MakeSet(set);
    constexpr DWORD GROUND = 0x646464;
    const auto blank = [&](CMyImage& image)
    {
        EXPECT_EQ(image.Create(48, 96, 96 * 3, IMAGE_FORMAT_B8G8R8), S_OK);
        for (int32_t y = 0; y < 48; ++y)
            for (int32_t x = 0; x < 96; ++x)
                image.SetPixel(x, y, GROUND);
    };
    // The army square: scale 48 / 5100; the slot's soldiers at (0, 1220) and (100, 1220) become
    // dots (0, 11) and (1, 11) from the cells' centres (24, 24) and (72, 24).
    CMyImage army;
    blank(army);
    BTTL3D::DrawArmyFormationDots(army, set, 5, false);
    const std::vector<CPoint2i> armyDots = Dots(army, GROUND);
    const std::vector<CPoint2i> expected = {CPoint2i(24, 35), CPoint2i(25, 35), CPoint2i(72, 35), CPoint2i(73, 35)};
    EXPECT_EQ(armyDots, expected);
    EXPECT_EQ(army.GetPixelColor(24, 35), BTTL3D::FORMATION_DOT_COLOUR);
    // The edition without a flag darkens the ground there (x 0.8).
    CMyImage dark;
    blank(dark);
    BTTL3D::DrawArmyFormationDots(dark, set, 5, true);
    EXPECT_EQ(dark.GetPixelColor(24, 35), 0x505050u);
    // The division square: scale 48 / 1050; (0, 200) and (100, 200) become (0, 9) and (5, 9);
    // darkened it halves the ground.
    CMyImage division;
    blank(division);
    BTTL3D::DrawDivFormationDots(division, set, 3, true);
    EXPECT_EQ(Dots(division, GROUND),
              (std::vector<CPoint2i>{CPoint2i(24, 33), CPoint2i(29, 33), CPoint2i(72, 33), CPoint2i(77, 33)}));
    EXPECT_EQ(division.GetPixelColor(29, 33), 0x323232u);
    // A formation the set lacks draws nothing; a soldier beyond the picture is left out.
    CMyImage none;
    blank(none);
    BTTL3D::DrawArmyFormationDots(none, set, 42, false);
    EXPECT_TRUE(Dots(none, GROUND).empty());
    set.m_ArmyFormations.GetFormation(5)->m_aptSlot[0] = CPoint2i(0, 2600);
    CMyImage outside;
    blank(outside);
    BTTL3D::DrawArmyFormationDots(outside, set, 5, false);
    EXPECT_TRUE(Dots(outside, GROUND).empty());
}

// The portraits' icon cells (in this file since they are the same kind of HUD table).
TEST(BattlePortraitIcons, StarsStrengthMoraleAndHealthCells)
{
    EXPECT_EQ(BTTL3D::GetStarRow(0), -1) << "no star sprite for no star";
    EXPECT_EQ(BTTL3D::GetStarRow(1), 0);
    EXPECT_EQ(BTTL3D::GetStarRow(7), 4);
    // Strength: more than full shows row 0, an empty division the last row.
    EXPECT_EQ(BTTL3D::GetStrengthRow(120, 100, 30), 0);
    EXPECT_EQ(BTTL3D::GetStrengthRow(0, 100, 30), 29);
    EXPECT_EQ(BTTL3D::GetStrengthRow(50, 100, 30), 14);
    EXPECT_EQ(BTTL3D::GetStrengthRow(10, 0, 30), 29) << "a type without a full strength";
    // Morale grades: each bound belongs to the grade above it.
    const std::pair<int32_t, int32_t> morale[] = {{799, 0}, {800, 1}, {1600, 2}, {2400, 3}, {3200, 4}, {-5, 0}};
    for (const auto& [nMorale, nColumn] : morale)
        EXPECT_EQ(BTTL3D::GetMoraleColumn(true, nMorale, 0.0), nColumn) << nMorale;
    const std::pair<double, int32_t> factors[] = {{0.99, 4}, {1.0, 3}, {1.2, 2}, {1.3, 1}, {1.4, 0}};
    for (const auto& [dFactor, nColumn] : factors)
        EXPECT_EQ(BTTL3D::GetMoraleColumn(false, 0, dFactor), nColumn) << dFactor;
    // Health: 600 fills the bar, no leader empties it; in rows the row grows with the health.
    EXPECT_EQ(BTTL3D::GetHealthCell(true, true, 600, 20), 0);
    EXPECT_EQ(BTTL3D::GetHealthCell(true, true, 250, 20), 10);
    EXPECT_EQ(BTTL3D::GetHealthCell(true, false, 500, 20), 19);
    EXPECT_EQ(BTTL3D::GetHealthCell(false, true, 600, 20), 19);
    EXPECT_EQ(BTTL3D::GetHealthCell(false, false, 500, 20), 0);
    // Portraits: numbers 18 and 19 have none; the steps and tops of both layouts.
    EXPECT_FALSE(BTTL3D::HasBigPortrait(18));
    EXPECT_FALSE(BTTL3D::HasBigPortrait(25));
    EXPECT_TRUE(BTTL3D::HasBigPortrait(24));
    EXPECT_EQ(BTTL3D::GetPortraitTop(false, 768), 630);
    EXPECT_EQ(BTTL3D::GetPortraitTop(true, 768), 670);
}

TEST(BattlePortraitIcons, FatigueSkillReadinessAndTheWoundedMarkersSteps)
{
    const std::pair<int32_t, int32_t> fatigue[] = {{0, 0}, {5000, 14}, {10000, 28}, {12000, 28}, {-1, 0}};
    for (const auto& [nFatigue, nRow] : fatigue)
        EXPECT_EQ(BTTL3D::GetFatigueRow(nFatigue, 29), nRow) << nFatigue;
    // The indicator fills by fourteenths of the recharge; ready at once below 14 units of time.
    const std::pair<int32_t, int32_t> skill[] = {{1400, 0}, {700, 7}, {1, 13}, {0, 14}, {-3, 14}};
    for (const auto& [nLeft, nColumn] : skill)
        EXPECT_EQ(BTTL3D::GetSkillIndicatorColumn(nLeft, 1400), nColumn) << nLeft;
    EXPECT_EQ(BTTL3D::GetSkillIndicatorColumn(5, 13), BTTL3D::SKILL_READY_COLUMN);
    // Ready from column 13: fifteen passes of flashing (every fifth pass steady), then steady.
    int32_t nFlash = 0;
    int32_t nShown = 13;
    std::vector<int32_t> shown;
    for (int32_t nPass = 0; nPass < 17; ++nPass)
    {
        nShown = BTTL3D::StepSkillIndicator(nShown, BTTL3D::SKILL_READY_COLUMN, nFlash);
        shown.push_back(nShown);
    }
    EXPECT_EQ(shown, (std::vector<int32_t>{14, 15, 14, 15, 14, 14, 15, 14, 15, 14, 14, 15, 14, 15, 14, 14, 14}));
    // Created ready (column 14) it never flashes; used again it fills from 0.
    nFlash = 0;
    EXPECT_EQ(BTTL3D::StepSkillIndicator(14, 14, nFlash), 14);
    EXPECT_EQ(nFlash, 0);
    EXPECT_EQ(BTTL3D::StepSkillIndicator(14, 0, nFlash), 0);
    // The grade: the column by the type, the row by the skill's tens from 90 down to below 60.
    EXPECT_EQ(GAME_GetGradeIconCell(0, 95), CPoint2i(2, 0));
    EXPECT_EQ(GAME_GetGradeIconCell(3, 75), CPoint2i(4, 2));
    EXPECT_EQ(GAME_GetGradeIconCell(4, 59), CPoint2i(3, 4));
    EXPECT_EQ(GAME_GetGradeIconCell(7, 60), CPoint2i(0, 3));
    // The wounded marker plays its six cells back and forth.
    int32_t nDirection = 1;
    int32_t nColumn = 0;
    std::vector<int32_t> columns;
    for (int32_t nPass = 0; nPass < 12; ++nPass)
        columns.push_back(nColumn = BTTL3D::StepBackAndForth(nColumn, nDirection, 6));
    EXPECT_EQ(columns, (std::vector<int32_t>{1, 2, 3, 4, 5, 4, 3, 2, 1, 0, 1, 2}));
}

TEST(BattlePortraitIcons, OrderPicturesPlatesFeelingsAndTheRedCross)
{
    // Every order type has its picture and plate; Defense stands for the types without one.
    const struct
    {
        int32_t nType;
        int32_t nPicture;
        const char* szTag;
    } orders[] = {
        {16, 0, "LOCALTEXT_Yarv_BTTL_DIV_ORDER_MOVE"},     {1, 1, "LOCALTEXT_Yarv_BTTL_DIV_ORDER_CHARGE"},
        {2, 2, "LOCALTEXT_Yarv_BTTL_DIV_ORDER_ATTACK"},    {128, 3, "LOCALTEXT_Yarv_BTTL_DIV_ORDER_STAND_GROUND"},
        {512, 4, "LOCALTEXT_Yarv_BTTL_DIV_ORDER_DEFENSE"}, {64, 5, "LOCALTEXT_Yarv_BTTL_DIV_ORDER_REGROUP"},
        {256, 6, "LOCALTEXT_Yarv_BTTL_DIV_ORDER_RETREAT"}, {65536, 7, "LOCALTEXT_Yarv_BTTL_DIV_ORDER_FORMATION"},
        {0, 4, "LOCALTEXT_Yarv_BTTL_DIV_ORDER_DEFENSE"},   {32, 4, "LOCALTEXT_Yarv_BTTL_DIV_ORDER_DEFENSE"}};
    for (const auto& order : orders)
    {
        EXPECT_EQ(BTTL3D::GetOrderPictureIndex(order.nType), order.nPicture) << order.nType;
        EXPECT_STREQ(BTTL3D::GetOrderLabelTag(order.nType), order.szTag) << order.nType;
    }
    // The leader's feeling goes first; a kind without a picture shows none even when the division
    // is confused; then confusion, hatred, paralysis.
    EXPECT_EQ(BTTL3D::GetEmotionIconSet(true, 5, 1, 0, 0, 0), BTTL3D::EMOTION_SET_PANIC);
    EXPECT_EQ(BTTL3D::GetEmotionIconSet(true, 5, 2, 9, 0, 0), BTTL3D::EMOTION_SET_HEROIC);
    EXPECT_EQ(BTTL3D::GetEmotionIconSet(true, 5, 5, 0, 0, 0), BTTL3D::EMOTION_SET_HEAL);
    EXPECT_EQ(BTTL3D::GetEmotionIconSet(true, 5, 3, 9, 0, 0), 0);
    EXPECT_EQ(BTTL3D::GetEmotionIconSet(true, 0, 1, 9, 9, 9), BTTL3D::EMOTION_SET_CONFUSED);
    EXPECT_EQ(BTTL3D::GetEmotionIconSet(false, 5, 1, 0, 1, 9), BTTL3D::EMOTION_SET_HATRED);
    EXPECT_EQ(BTTL3D::GetEmotionIconSet(false, 0, 0, 0, 0, 1), BTTL3D::EMOTION_SET_PARALYZE);
    EXPECT_EQ(BTTL3D::GetEmotionIconSet(false, 0, 0, 0, 0, 0), 0);
    // Eight cells, the first seven play in a loop.
    EXPECT_EQ(BTTL3D::StepEmotionColumn(0, 8), 1);
    EXPECT_EQ(BTTL3D::StepEmotionColumn(5, 8), 6);
    EXPECT_EQ(BTTL3D::StepEmotionColumn(6, 8), 0);
    // The red cross: always without a living general; else in the even seconds only, below 200
    // and threatened for the player's army, below 70 for the friendly army.
    EXPECT_TRUE(BTTL3D::IsRedCrossOn(false, false, 0, 0.0, false, 1500));
    EXPECT_TRUE(BTTL3D::IsRedCrossOn(true, true, 199, 0.5, false, 2100));
    EXPECT_FALSE(BTTL3D::IsRedCrossOn(true, true, 199, 0.5, false, 3100));
    EXPECT_FALSE(BTTL3D::IsRedCrossOn(true, true, 199, 0.0, false, 2100));
    EXPECT_FALSE(BTTL3D::IsRedCrossOn(true, true, 200, 0.5, false, 2100));
    EXPECT_TRUE(BTTL3D::IsRedCrossOn(true, true, 69, 0.0, true, 2100));
    EXPECT_FALSE(BTTL3D::IsRedCrossOn(true, true, 70, 0.5, true, 2100));
    EXPECT_FALSE(BTTL3D::IsRedCrossOn(true, false, 0, 0.5, false, 2100));
    // The friendly mini portraits stand in rows of six.
    EXPECT_EQ(BTTL3D::GetFriendPortraitPosition(0), CPoint2i(464, 644));
    EXPECT_EQ(BTTL3D::GetFriendPortraitPosition(5), CPoint2i(684, 644));
    EXPECT_EQ(BTTL3D::GetFriendPortraitPosition(6), CPoint2i(464, 693));
}

TEST(BattlePopupTable, TextsDisplayTimesAndThePlaceOfTheBubble)
{
    struct SCase
    {
        int32_t nMessage;
        bool bFlagged;
        bool bShown;
        int32_t nText;
        uint32_t nMs;
    };
    const SCase cases[] = {
        {9, true, true, 4865, 7000},  {9, false, true, 2920, 7000}, {35, true, false, 0, 7000},
        {52, true, true, 3676, 3500}, {59, true, true, 3683, 3500}, {60, true, true, 3693, 4500},
        {64, true, true, 4926, 4500}, {78, true, true, 4194, 7000}, {46, true, false, 0, 2000},
        {0, true, false, 0, 7000},    {-3, true, false, 0, 7000},   {79, true, false, 0, 7000},
    };
    for (const SCase& c : cases)
    {
        int32_t nText = 0;
        EXPECT_EQ(BTTL3D::GetPopupTextIndex(c.nMessage, c.bFlagged, nText), c.bShown) << c.nMessage;
        if (c.bShown)
        {
            EXPECT_EQ(nText, c.nText) << c.nMessage;
        }
        EXPECT_EQ(BTTL3D::GetPopupDisplayTime(c.nMessage), c.nMs) << c.nMessage;
    }
    // The portrait and the text at their screen points; the bubble's corner just before them.
    const BTTL3D::SPopupLayout layout = BTTL3D::GetPopupLayout(CPoint2i(1024, 768), true);
    EXPECT_EQ(layout.ptPortrait, CPoint2i(191, 538));
    EXPECT_EQ(layout.ptText, CPoint2i(291, 553));
    EXPECT_EQ(layout.ptDialog, CPoint2i(175, 528));
    EXPECT_EQ(BTTL3D::GetPopupLayout(CPoint2i(1024, 768), false).ptPortrait, CPoint2i(55, 538));
}
