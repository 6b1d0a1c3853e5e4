// World armies and castles as the map draws them: an army's symbol faces the way it walked and
// halts, its badge tells strength and morale, only the first army of a cell shows its symbol and
// the count of the others, the player's computer-led armies carry their mark, the selected army its
// relation ring, an army on open water a ship; the reach of the selected army is tiled; a town
// grows with its people and a besieged or sabotaged one shows it; removed armies leave nothing.
#include "WorldMapFixture.h"

#include "campaign/CampaignData.h"
#include "campaign/WorldArmy.h"
#include "castles/Castle.h"
#include "foundation/FlagWords.h"
#include "foundation/Orientation.h"
#include "foundation/PathMapInformation.h"
#include "nations/Nation.h"
#include "ui/DDScrollScene.h"
#include "ui/DDSprite.h"
#include "ui/ImageSet.h"
#include "ui/RenderObj.h"
#include "ui/RenderShapes.h"

#include <algorithm>
#include <cstdlib>

namespace
{
// Nation whose capital serves as the home castle of the tests. They expect it to be the player's
// own: a computer-led army of it is marked, one of another nation is not.
constexpr int32_t ARMY_TEST_NATION = WORLD_TEST_NATION;

// Shared ground for the tests that need a live map. A test raises an army, puts it in place, asks
// the map for a refresh and then reads the sprites back by number: the army's ID plus a base for
// each kind of sprite. A refresh is needed after each change, because changing an army's fields
// does not touch its sprites.
struct WorldMapArmySpritesTest : WorldMapTest
{
    // All three pointers are borrowed: nothing here deletes them. They are filled by SetUp and
    // stay null until then.
    CDDModeWrld* m_pMap = nullptr;
    CCampaignData* m_pCampaign = nullptr;
    CCastle* m_pCapital = nullptr;

    // An ASSERT that fails in here ends SetUp, and GoogleTest then skips the test body, so the
    // tests may use the map, the campaign and the capital without checking them again.
    void SetUp() override
    {
        WorldMapTest::SetUp();
        m_pMap = Open(NewCampaignRecord());
        ASSERT_NE(m_pMap, nullptr);
        m_pCampaign = m_pMap->GetCampaignData();
        m_pCapital = m_pCampaign->GetCastleList().FindCapitalOf(ARMY_TEST_NATION);
        ASSERT_NE(m_pCapital, nullptr);
    }
    // Every call passes the same arguments, so armies raised from one castle start out alike and a
    // test changes just the field it is about. The result can be null and has to be checked before
    // use.
    CWorldArmy* Raise(CCastle& castle)
    {
        return castle.RaiseArmyOfType(CWorldArmy::KIND_LAND, 0x240F, 9, 24, false, 0, true, -1, 0, false, false,
                                      nullptr);
    }
    // Moves the army in the cell index as a step moves it.
    void MoveTo(CWorldArmy& army, const CPoint2i& point)
    {
        // The army leaves the index while it still has its old position and joins it again once it
        // has the new one. With the position changed first, the index could keep the army under a
        // cell it has left, and the tests of stacked armies would count wrongly.
        m_pCampaign->RemoveArmyFromCellIndex(&army, -1);
        army.SetPosition(point);
        m_pCampaign->AddArmyToCellIndex(&army, -1);
    }
    // Gives null when the scene holds no sprite with this number. Tests rely on the difference
    // between null, the sprite being gone, and a sprite that exists but is hidden.
    CDDSprite* Sprite(int32_t nID) const { return m_pMap->GetScrollScene()->GetSprite(nID); }
    CDDSprite* Symbol(const CWorldArmy& army) const
    {
        return Sprite(army.GetID() + CDDModeWrld::ARMY_SYMBOL_SPRITE_BASE);
    }
    CDDSprite* Flag(const CWorldArmy& army) const { return Sprite(army.GetID() + CDDModeWrld::ARMY_FLAG_SPRITE_BASE); }
    // The centre of a cell of open land near the capital, away from it, with land on every side for
    // a few cells: the armies of a test walk there.
    CPoint2i OpenGround() const
    {
        // Cells are found with the campaign's own path map; the result is a point on the field,
        // not a cell, so it can go straight to MoveTo.
        const CPathMapInformation& map = m_pCampaign->m_PathMapInfo;
        const CPoint2i home = map.WorldToCell(m_pCapital->GetMapPoint());
        auto isLand = [&](const CPoint2i& cell)
        {
            // Looks at 7 columns by 9 rows around the cell, 63 cells in all. One terrain code of
            // 47 or more is enough to reject the place.
            for (int32_t dy = -4; dy <= 4; ++dy)
                for (int32_t dx = -3; dx <= 3; ++dx)
                    if (m_pCampaign->m_InfluenceMap.GetTerrainAt(cell + CPoint2i(dx, dy)) >= 47)
                        return false;
            return true;
        };
        // Searches square rings outwards from the capital, from 3 to 39 cells away, and takes the
        // first match, so the same map gives the same place each time. The test on dx and dy keeps
        // the border of the square: for r = 3 that is 24 of the 49 cells, the inner ones being
        // nearer than the search should begin.
        for (int32_t r = 3; r < 40; ++r)
            for (int32_t dy = -r; dy <= r; ++dy)
                for (int32_t dx = -r; dx <= r; ++dx)
                    if ((std::abs(dx) == r || std::abs(dy) == r) && isLand(home + CPoint2i(dx, dy)))
                        return map.CellToWorld(home + CPoint2i(dx, dy));
        // A function that returns a value cannot use the fatal assertions, so the failure is
        // recorded and the capital's point returned. The test goes on but is already marked as
        // failed.
        ADD_FAILURE() << "no open land near the capital";
        return m_pCapital->GetMapPoint();
    }
};

// The symbol has a row for each of the eight directions, the flag just six: north shares row 1
// with north-east, and south shares row 3 with south-east. Flag rows 0 and 4 are therefore not
// chosen by any direction.
TEST(WorldMapArmyLooks, FacingsChooseTheSymbolAndFlagRows)
{
    // Direction (0 north, clockwise) -> symbol row, flag row.
    const int32_t cases[8][2] = {{0, 1}, {1, 1}, {2, 2}, {3, 3}, {4, 3}, {5, 5}, {6, 6}, {7, 7}};
    for (int32_t d = 0; d < 8; ++d)
    {
        EXPECT_EQ(CDDModeWrld::GetArmyFacingRow(d), cases[d][0]) << d;
        EXPECT_EQ(CDDModeWrld::GetArmyFlagFacingRow(d), cases[d][1]) << d;
    }
}

// Both scales are probed on each side of their steps, where a changed comparison or rounding would
// show first.
TEST(WorldMapArmyLooks, TheBadgeShowsStrengthByRowAndMoraleByColumn)
{
    // From 0.2 up to just under 1.0 the row is 10 minus the whole tenths left: 0.89 has 8 whole
    // tenths and gives row 2, 0.49 has 4 and gives row 6. The ends are held: 1.5 stays in row 0,
    // and 0.0, which would give 10, stays in row 9.
    const std::pair<double, int32_t> rows[] = {{1.5, 0},  {1.0, 0}, {0.99, 1}, {0.9, 1},  {0.89, 2}, {0.5, 5},
                                               {0.49, 6}, {0.3, 7}, {0.2, 8},  {0.19, 9}, {0.0, 9}};
    for (const auto& [dRatio, nRow] : rows)
        EXPECT_EQ(CDDModeWrld::GetArmyBadgeRow(dRatio), nRow) << dRatio;
    // Each full 20 points of morale is one column: 79 gives 3 and 19 gives 0. At 100 the division
    // would give 5, so the column is held at 4.
    const std::pair<int32_t, int32_t> columns[] = {{100, 4}, {80, 4}, {79, 3}, {60, 3}, {59, 2},
                                                   {40, 2},  {39, 1}, {20, 1}, {19, 0}, {0, 0}};
    for (const auto& [nMorale, nColumn] : columns)
        EXPECT_EQ(CDDModeWrld::GetArmyBadgeColumn(nMorale), nColumn) << nMorale;
}

// Covers the sources of the shown row: the step just made, a facing handed in by the caller, the
// facing kept while standing, and the camp, which overrides a facing handed in.
TEST_F(WorldMapArmySpritesTest, AnArmyFacesTheWayItWalkedAndShowsItsHalt)
{
    CWorldArmy* pArmy = Raise(*m_pCapital);
    ASSERT_NE(pArmy, nullptr);
    const CPoint2i start = OpenGround();
    MoveTo(*pArmy, start);
    // Raised after the map was drawn: the first refresh makes its sprites.
    m_pMap->UpdateArmySprite(*pArmy);
    ASSERT_NE(Symbol(*pArmy), nullptr);
    ASSERT_NE(Flag(*pArmy), nullptr);
    // Steps east, south-west, north-west and north: the symbol's and the flag's rows follow each.
    const struct
    {
        // Counted from the army's last position, not from the start. Y grows to the south, so (0,
        // -40) is a step north.
        CPoint2i delta;
        int32_t nSymbolRow;
        int32_t nFlagRow;
    } steps[] = {
        {CPoint2i(60, 0), 2, 2}, {CPoint2i(-40, 40), 5, 5}, {CPoint2i(-30, -30), 7, 7}, {CPoint2i(0, -40), 0, 1}};
    // Runs along with the army: after the four steps it lies at start + (-10, -30), and the checks
    // of position and depth below use that last point.
    CPoint2i at = start;
    for (const auto& step : steps)
    {
        at = at + step.delta;
        MoveTo(*pArmy, at);
        // No facing is passed, so the rows have to come from the step itself. The refresh belongs
        // after every single step; two moves before one refresh could be seen as one move in their
        // combined direction.
        m_pMap->UpdateArmySprite(*pArmy);
        EXPECT_EQ(Symbol(*pArmy)->m_nRow, step.nSymbolRow) << step.delta.x << "," << step.delta.y;
        EXPECT_EQ(Flag(*pArmy)->m_nRow, step.nFlagRow) << step.delta.x << "," << step.delta.y;
    }
    // Centred on its point, moved by its picture's offset.
    const CDDSprite& symbol = *Symbol(*pArmy);
    // A sprite's position is its upper left corner, so half its size is taken off the centre. The
    // halves are whole-number divisions, and the checks below have to round the same way as the
    // map does.
    const CPoint2i centre = at + symbol.GetImageSet()->GetOrigin();
    EXPECT_EQ(symbol.m_nX, centre.x - symbol.m_nWidth / 2);
    EXPECT_EQ(symbol.m_nY, centre.y - symbol.m_nHeight / 2);
    // Depth grows with y, so an army further south is drawn over one further north that it
    // overlaps.
    EXPECT_EQ(symbol.m_nDepth, at.y + 18483);
    // Standing still keeps the facing; a given facing turns it.
    m_pMap->UpdateArmySprite(*pArmy);
    // Still the row of the last step, which went north.
    EXPECT_EQ(Symbol(*pArmy)->m_nRow, 0);
    // Direction 4 of 8 is south: symbol row 4, while the flag uses row 3, which it shares with
    // south-east.
    m_pMap->UpdateArmySprite(*pArmy, COrientation(8, 4));
    EXPECT_EQ(Symbol(*pArmy)->m_nRow, 4);
    EXPECT_EQ(Flag(*pArmy)->m_nRow, 3);
    // From here the camp decides the rows. Direction 2 is handed in on purpose: without the camp
    // it would give row 2 for both sprites.
    pArmy->m_bEncamped = true;
    m_pMap->UpdateArmySprite(*pArmy, COrientation(8, 2));
    EXPECT_EQ(Symbol(*pArmy)->m_nRow, CDDModeWrld::ARMY_HALTED_ROW);
    EXPECT_EQ(Flag(*pArmy)->m_nRow, CDDModeWrld::ARMY_HALTED_FLAG_ROW);
}

// Goes through the whole refresh, where the badge test above calls the row and column functions by
// themselves.
TEST_F(WorldMapArmySpritesTest, TheBadgeFollowsTheArmysMorale)
{
    CWorldArmy* pArmy = Raise(*m_pCapital);
    ASSERT_NE(pArmy, nullptr);
    MoveTo(*pArmy, OpenGround());
    // The morale values lie inside their bands, not on an edge: 85 / 20 gives 4, 45 / 20 gives 2
    // and 5 / 20 gives 0.
    for (const auto& [nMorale, nColumn] : {std::pair{85, 4}, std::pair{45, 2}, std::pair{5, 0}})
    {
        pArmy->m_nMorale = nMorale;
        m_pMap->UpdateArmySprite(*pArmy);
        const CDDSprite* pBadge = Sprite(pArmy->GetID() + CDDModeWrld::ARMY_BADGE_SPRITE_BASE);
        ASSERT_NE(pBadge, nullptr);
        EXPECT_TRUE(pBadge->IsVisible());
        EXPECT_EQ(pBadge->m_nColumn, nColumn);
        // A tenth of 3000 soldiers' strength lost is a row down; under a fifth left, row 9.
        const double r = pArmy->GetStrength(false, false) / 3000.0;
        // The strength is read anew after the morale is set, so the expected row stays right even
        // if morale has a part in it. A strength of 2400 gives 0.8, eight whole tenths, and row 2.
        EXPECT_EQ(pBadge->m_nRow, r >= 1.0 ? 0 : r < 0.2 ? 9 : 10 - static_cast<int32_t>(r * 10.0)) << r;
        // It hangs under the symbol.
        EXPECT_EQ(pBadge->GetPosition(), Symbol(*pArmy)->GetPosition() + CPoint2i(16, 60));
    }
}

// Armies in one cell would cover each other, so the head of the cell's list stands for them all
// and the others hide both symbol and counter.
TEST_F(WorldMapArmySpritesTest, OnlyTheFirstArmyOfACellShowsItsSymbolAndTheCount)
{
    CWorldArmy* pFirst = Raise(*m_pCapital);
    CWorldArmy* pSecond = Raise(*m_pCapital);
    CWorldArmy* pThird = Raise(*m_pCapital);
    ASSERT_TRUE(pFirst && pSecond && pThird);
    const CPoint2i cell = OpenGround();
    for (CWorldArmy* pArmy : {pFirst, pSecond, pThird})
        MoveTo(*pArmy, cell);
    // The head is asked of the campaign instead of being taken to be the first army raised, so the
    // test does not depend on the order in which the cell index keeps its armies.
    CWorldArmyList inCell;
    ASSERT_TRUE(m_pCampaign->GetArmiesInCell(m_pCampaign->GetArmyCellIndex(pFirst), inCell));
    const CWorldArmy* pHead = inCell.GetFirst();
    // Refreshed in a loop of its own, after all three stand in the cell. An army refreshed while
    // the others were still on their way would show a smaller count or none.
    for (CWorldArmy* pArmy : {pFirst, pSecond, pThird})
        m_pMap->UpdateArmySprite(*pArmy);
    for (CWorldArmy* pArmy : {pFirst, pSecond, pThird})
    {
        const bool bHead = pArmy == pHead;
        const CDDSprite* pCounter = Sprite(pArmy->GetID() + CDDModeWrld::ARMY_STACK_SPRITE_BASE);
        ASSERT_NE(pCounter, nullptr);
        EXPECT_EQ(Symbol(*pArmy)->IsVisible(), bHead);
        EXPECT_EQ(pCounter->IsVisible(), bHead);
        if (bHead)
        {
            EXPECT_EQ(pCounter->m_nColumn, 1); // three armies
        }
    }
    // Alone again, an army shows its symbol and no count.
    MoveTo(*pSecond, cell + CPoint2i(0, 120));
    // Moving alone does not change the sprites, so the army that left is refreshed itself. The
    // checks hold whether or not it was the head of the stack before.
    m_pMap->UpdateArmySprite(*pSecond);
    EXPECT_TRUE(Symbol(*pSecond)->IsVisible());
    EXPECT_FALSE(Sprite(pSecond->GetID() + CDDModeWrld::ARMY_STACK_SPRITE_BASE)->IsVisible());
}

// The mark needs two things at once: the army belongs to the player's nation, and the computer
// leads it. Each of the two negative cases lacks one of them.
TEST_F(WorldMapArmySpritesTest, ThePlayersComputerLedArmiesCarryTheirMark)
{
    CWorldArmy* pOwn = Raise(*m_pCapital);
    CCastle* pForeign = nullptr;
    // Looks for a castle that is the capital of some other nation. The loop does not stop at a
    // match, so the last such castle is taken; castles without a nation are passed over before
    // their nation's number is used.
    for (CCastle* pCastle : m_pCampaign->GetCastleList())
        if (pCastle->GetNation() && pCastle->GetNationID() != ARMY_TEST_NATION &&
            m_pCampaign->GetCastleList().FindCapitalOf(pCastle->GetNationID()) == pCastle)
            pForeign = pCastle;
    ASSERT_NE(pForeign, nullptr);
    CWorldArmy* pOther = Raise(*pForeign);
    ASSERT_TRUE(pOwn && pOther);
    MoveTo(*pOwn, OpenGround());
    const struct
    {
        CWorldArmy* pArmy;
        bool bComputer;
        bool bMarked;
    } cases[] = {{pOwn, true, true}, {pOwn, false, false}, {pOther, true, false}};
    for (const auto& c : cases)
    {
        // The same army is used for the first two cases, so the second also shows that a mark once
        // drawn is hidden again.
        c.pArmy->m_bComputerControlled = c.bComputer;
        m_pMap->UpdateArmySprite(*c.pArmy);
        // The sprite is expected to exist in every case, even when no mark is due; just its
        // visibility changes.
        EXPECT_EQ(Sprite(c.pArmy->GetID() + CDDModeWrld::ARMY_COMPUTER_SPRITE_BASE)->IsVisible(), c.bMarked);
    }
}

TEST_F(WorldMapArmySpritesTest, TheSelectedArmyAloneShowsItsRelationRing)
{
    CWorldArmy* pArmy = Raise(*m_pCapital);
    ASSERT_NE(pArmy, nullptr);
    MoveTo(*pArmy, OpenGround());
    // The function gives the base number of the ring that fits the relation, the first entry for
    // an own army, and does so although no army is selected yet. Whether the ring shows is a
    // matter for the refresh.
    EXPECT_EQ(m_pMap->GetArmyRelationMarker(*pArmy), CDDModeWrld::ARMY_RELATION_SPRITE_BASES[0]);
    // Adds up the visible rings of all relations, so a count of 1 also proves that no second ring
    // shows. It reads each sprite without checking for null, so the army must have been refreshed
    // once before it is called.
    auto ringsShown = [&]
    {
        int32_t n = 0;
        for (int32_t nBase : CDDModeWrld::ARMY_RELATION_SPRITE_BASES)
            n += Sprite(pArmy->GetID() + nBase)->IsVisible();
        return n;
    };
    m_pMap->UpdateArmySprite(*pArmy);
    EXPECT_EQ(ringsShown(), 0);
    // The flag and the ID go together: the flag says that an army is selected, the ID which one.
    m_pMap->m_bArmySelected = true;
    m_pMap->m_nSelectedArmyID = pArmy->GetID();
    m_pMap->UpdateArmySprite(*pArmy);
    EXPECT_EQ(ringsShown(), 1);
    const CDDSprite* pOwnRing = Sprite(pArmy->GetID() + CDDModeWrld::ARMY_RELATION_SPRITE_BASES[0]);
    EXPECT_TRUE(pOwnRing->IsVisible());
    // The ring lies round the army's feet.
    EXPECT_EQ(pOwnRing->GetRect().GetCenter(), pArmy->GetPosition(true));
    // The ID is left as it was, so this also shows that an ID without the flag draws no ring.
    m_pMap->m_bArmySelected = false;
    m_pMap->UpdateArmySprite(*pArmy);
    EXPECT_EQ(ringsShown(), 0);
}

// The army stays where it is and the ground under it changes instead, which tests the look without
// needing a coast near the capital.
TEST_F(WorldMapArmySpritesTest, AnArmyOnOpenWaterShowsItsShip)
{
    CWorldArmy* pArmy = Raise(*m_pCapital);
    ASSERT_NE(pArmy, nullptr);
    const CPoint2i point = OpenGround();
    MoveTo(*pArmy, point);
    const CPoint2i cell = m_pCampaign->m_PathMapInfo.WorldToCell(point);
    // Kept so that it can serve as the land case below and be put back at the end.
    const int32_t nLand = m_pCampaign->m_InfluenceMap.GetTerrainAt(cell);
    ASSERT_LT(nLand, 47);
    CDDSprite* pShip = nullptr;
    // Terrain code, then whether the ship shows; a port keeps the look the army came with.
    const std::pair<int32_t, bool> cases[] = {{60, true}, {50, true}, {nLand, false}, {50, false}, {64, true}};
    // The order of the cases matters, because code 50 keeps the look from the case before. After
    // 60 the ship stays, so the first 50 expects a ship; after land the symbol stays, so the
    // second 50 expects none.
    for (const auto& [nCode, bShip] : cases)
    {
        m_pCampaign->m_InfluenceMap.SetTerrainAt(cell, nCode);
        m_pMap->UpdateArmySprite(*pArmy);
        pShip = Sprite(pArmy->GetID() + CDDModeWrld::EMBARKED_SYMBOL_SPRITE_BASE);
        ASSERT_NE(pShip, nullptr);
        EXPECT_EQ(pShip->IsVisible(), bShip) << nCode;
        // Ship and symbol exclude each other: exactly one of them is visible after each refresh.
        EXPECT_EQ(Symbol(*pArmy)->IsVisible(), !bShip) << nCode;
        EXPECT_EQ(Sprite(pArmy->GetID() + CDDModeWrld::EMBARKED_BADGE_SPRITE_BASE)->IsVisible(), bShip) << nCode;
    }
    m_pCampaign->m_InfluenceMap.SetTerrainAt(cell, nLand);
}

// The dot of an army on the mini-map is steady until the castle it belongs to is selected; from
// then on its visibility is switched by the refreshes that fall on the blink frame.
TEST_F(WorldMapArmySpritesTest, TheSelectedCastlesArmiesBlinkOnTheMiniMap)
{
    CWorldArmy* pArmy = Raise(*m_pCapital);
    ASSERT_NE(pArmy, nullptr);
    MoveTo(*pArmy, OpenGround());
    // With -1 no castle is selected, which gives the steady dot that the blinking below starts
    // from.
    m_pMap->m_nSelectedCastleID = -1;
    m_pMap->UpdateArmySprite(*pArmy);
    CDDSprite* pDot = Sprite(pArmy->GetID() + CDDModeWrld::ARMY_DOT_SPRITE_BASE);
    ASSERT_NE(pDot, nullptr);
    EXPECT_TRUE(pDot->IsVisible());
    m_pMap->m_nSelectedCastleID = m_pCapital->m_nCastleID;
    ASSERT_TRUE(m_pMap->IsArmyOfSelectedCastle(*pArmy));
    // Updates off the blink frame leave it; each on it switches it.
    std::vector<bool> seen;
    for (int32_t nFrame : {3, 7, 0, 7, 7, 5})
    {
        // The counter is set by hand, so the test decides which refreshes fall on the blink frame,
        // here 7.
        m_pMap->m_nFrameCounter = nFrame;
        m_pMap->UpdateArmySprite(*pArmy);
        seen.push_back(pDot->IsVisible());
    }
    // Starting visible: 3 leaves it on, 7 switches it off, 0 leaves it off, 7 turns it on, the
    // next 7 turns it off and 5 leaves it off. The two 7s in a row show that each refresh on the
    // frame switches, not just the change to that frame.
    EXPECT_EQ(seen, (std::vector<bool>{true, false, false, true, false, false}));
    // The mini-map dot stands where the army stands on the mini-map.
    const CDDScrollScene& scene = *m_pMap->GetScrollScene();
    // The field point is first scaled to the mini-map and then shifted to where the mini-map lies
    // on the screen. The dot is compared by its corner, not its centre.
    EXPECT_EQ(pDot->GetPosition(), scene.MiniMapToScreen(scene.FieldToMiniMap(pArmy->GetPosition(true))));
}

TEST_F(WorldMapArmySpritesTest, ARemovedArmyLeavesNoSprite)
{
    CWorldArmy* pArmy = Raise(*m_pCapital);
    ASSERT_NE(pArmy, nullptr);
    m_pMap->UpdateArmySprite(*pArmy);
    // The sprites are looked up by number, so this one value serves for the checks before and
    // after the removal.
    const int32_t a = pArmy->GetID();
    const int32_t bases[] = {CDDModeWrld::ARMY_SYMBOL_SPRITE_BASE,          CDDModeWrld::ARMY_FLAG_SPRITE_BASE,
                             CDDModeWrld::ARMY_BADGE_SPRITE_BASE,           CDDModeWrld::EMBARKED_SYMBOL_SPRITE_BASE,
                             CDDModeWrld::EMBARKED_BADGE_SPRITE_BASE,       CDDModeWrld::ARMY_DOT_SPRITE_BASE,
                             CDDModeWrld::ARMY_STACK_SPRITE_BASE,           CDDModeWrld::ARMY_COMPUTER_SPRITE_BASE,
                             CDDModeWrld::ARMY_RELATION_SPRITE_BASES[0],    CDDModeWrld::ARMY_RELATION_SPRITE_BASES[2],
                             CDDModeWrld::SELECTED_CASTLE_ARMY_SPRITE_BASE, 1544440};
    // Every sprite has to be there first; otherwise finding it gone later would prove nothing.
    for (int32_t nBase : bases)
        EXPECT_NE(Sprite(a + nBase), nullptr) << nBase;
    m_pMap->RemoveArmySprites(*pArmy);
    for (int32_t nBase : bases)
        EXPECT_EQ(Sprite(a + nBase), nullptr) << nBase;
}

// Reach is read from the army's own map of costs, which the test fills by hand so that the result
// does not depend on the terrain.
TEST_F(WorldMapArmySpritesTest, TheSelectedArmysReachIsTiledWhereItsPointsLast)
{
    CWorldArmy* pArmy = Raise(*m_pCapital);
    ASSERT_NE(pArmy, nullptr);
    ASSERT_NE(pArmy->m_pPathMap, nullptr);
    const CPathMapInformation& map = *pArmy->m_pPathMap;
    // Converted with the army's own path map, since the indices of the reach map and the expected
    // marker centres are worked out with it too.
    const CPoint2i cell = map.WorldToCell(OpenGround());
    MoveTo(*pArmy, map.CellToWorld(cell));
    pArmy->m_dMovePointsLeft = 5.0;
    // Removes any reach the army already has. A cell without an entry gets no marker, so just the
    // three costs set next can count.
    pArmy->m_ReachMap.Clear();
    // Costs 0, 5 (exactly the points left) and 6 (beyond).
    pArmy->m_ReachMap.Set(map.CellToIndex(cell), 0);
    pArmy->m_ReachMap.Set(map.CellToIndex(cell + CPoint2i(1, 0)), 5);
    pArmy->m_ReachMap.Set(map.CellToIndex(cell + CPoint2i(2, 0)), 6);
    // Goes through the whole pool of markers and not just the first few, so one left visible
    // anywhere in it is counted. All of them are expected to exist, shown or hidden.
    auto shown = [&]
    {
        int32_t n = 0;
        for (int32_t i = 0; i < CDDModeWrld::REACH_MARKER_COUNT; ++i)
            n += Sprite(CDDModeWrld::REACH_MARKER_FIRST + i)->IsVisible();
        return n;
    };
    m_pMap->UpdateArmyReachMarkers(pArmy);
    // Costs 0 and 5 are within the 5.0 points, since a cost equal to the points left still counts;
    // 6 is not. The army's own cell is one of the two.
    EXPECT_EQ(shown(), 2);
    const CDDSprite* pSecond = Sprite(CDDModeWrld::REACH_MARKER_FIRST + 1);
    EXPECT_EQ(pSecond->GetRect().GetCenter(), map.CellToWorld(cell + CPoint2i(1, 0)));
    EXPECT_TRUE(pSecond->IsTranslucent());
    // Fewer cells later: the markers left over go.
    pArmy->m_dMovePointsLeft = 1.0;
    m_pMap->UpdateArmyReachMarkers(pArmy);
    // With 1.0 point left just the army's own cell, at cost 0, is within reach.
    EXPECT_EQ(shown(), 1);
    pArmy->m_ReachMap.Clear();
    m_pMap->UpdateArmyReachMarkers(pArmy);
    EXPECT_EQ(shown(), 0);
}

// Population picks the town's picture, while siege and sabotage add sprites of their own around
// it. Those are taken out of the scene when the cause ends, not merely hidden.
TEST_F(WorldMapArmySpritesTest, ATownGrowsWithItsPeopleAndShowsSiegeAndSabotage)
{
    const int32_t n = m_pCapital->m_nCastleID;
    CDDSprite* pTown = Sprite(n + CDDModeWrld::CITY_ICON_SPRITE_BASE);
    ASSERT_NE(pTown, nullptr);
    // The lower end of each grade belongs to it: 24999 is still column 0 and 25000 is column 1.
    // The steps checked to the exact number are 25000, 50000 and 150000; 80000 is checked from
    // above.
    const std::pair<int32_t, int32_t> grades[] = {{24999, 0}, {25000, 1},  {49999, 1}, {50000, 2},
                                                  {80000, 3}, {149999, 3}, {150000, 4}};
    for (const auto& [nPopulation, nColumn] : grades)
    {
        m_pCapital->m_Resource.m_nPopulation = nPopulation;
        m_pMap->UpdateCastleStatusSprites();
        EXPECT_EQ(pTown->m_nColumn, nColumn) << nPopulation;
    }
    // Sets one bit and leaves the castle's other states as they are; the siege is lifted below by
    // clearing the same bit.
    m_pCapital->m_dwStateFlags |= CASTLE_STATE_BESIEGED;
    m_pCapital->m_anCounters[2] = 3;
    m_pMap->UpdateCastleStatusSprites();
    const CDDSprite* pBack = Sprite(n + CDDModeWrld::SIEGE_BACK_SPRITE_BASE);
    const CDDSprite* pFront = Sprite(n + CDDModeWrld::SIEGE_FRONT_SPRITE_BASE);
    ASSERT_TRUE(pBack && pFront);
    // The town stands between the two halves of the siege. The back lies one depth behind it and
    // the front one before it, and the front begins exactly where the back's picture ends, so both
    // move if the height of that picture changes.
    EXPECT_EQ(pBack->GetPosition(), pTown->GetPosition() + CPoint2i(-40, -10));
    EXPECT_EQ(pBack->m_nDepth, pTown->m_nDepth - 1);
    EXPECT_EQ(pFront->GetPosition(), pBack->GetPosition() + CPoint2i(0, pBack->m_nHeight));
    EXPECT_EQ(pFront->m_nDepth, pTown->m_nDepth + 1);
    EXPECT_NE(Sprite(n + CDDModeWrld::SABOTAGE_SPRITE_BASE), nullptr);
    // The siege lifted and the agents gone, the marks go with them.
    m_pCapital->m_dwStateFlags &= ~CASTLE_STATE_BESIEGED;
    m_pCapital->m_anCounters[2] = 0;
    m_pMap->UpdateCastleStatusSprites();
    // Null is expected here, not a hidden sprite.
    EXPECT_EQ(Sprite(n + CDDModeWrld::SIEGE_BACK_SPRITE_BASE), nullptr);
    EXPECT_EQ(Sprite(n + CDDModeWrld::SIEGE_FRONT_SPRITE_BASE), nullptr);
    EXPECT_EQ(Sprite(n + CDDModeWrld::SABOTAGE_SPRITE_BASE), nullptr);
}

// Each step of the planned route gets a marker, and its column tells whether the points left still
// pay for the way up to that step.
TEST_F(WorldMapArmySpritesTest, TheSelectedArmysRouteIsBrightWhileItsPointsLast)
{
    CWorldArmy* pArmy = Raise(*m_pCapital);
    ASSERT_NE(pArmy, nullptr);
    ASSERT_NE(pArmy->m_pPathMap, nullptr);
    const CPathMapInformation& map = *pArmy->m_pPathMap;
    const CPoint2i cell = map.WorldToCell(OpenGround());
    MoveTo(*pArmy, map.CellToWorld(cell));
    // Four steps east; the points left pay exactly the first two.
    double dTwoSteps = 0.0;
    // Costs are taken from cell to cell, so the first one is counted from the army's own cell,
    // which is not itself part of the route.
    CPoint2i previous = cell;
    for (int32_t k = 1; k <= 4; ++k)
    {
        const CPoint2i next = cell + CPoint2i(k, 0);
        if (k <= 2)
            dTwoSteps += map.GetMoveCost(previous, next);
        // Points are added in the order they are walked; the cost adds up along that order.
        pArmy->m_PlannedRoute.AddTail(map.CellToWorld(next));
        previous = next;
    }
    // If the two steps cost nothing, no points would be left over to tell paid steps from unpaid
    // ones, and the columns below would mean little.
    ASSERT_GT(dTwoSteps, 0.0);
    pArmy->m_dMovePointsLeft = dTwoSteps;
    m_pMap->m_bArmySelected = true;
    m_pMap->m_nSelectedArmyID = pArmy->GetID();
    m_pMap->UpdateArmyRouteMarkers();
    EXPECT_EQ(m_pMap->m_nPathMarkerCount, 4);
    // Column 4 is for a step that can be paid, 9 for one beyond the points. The second step uses
    // up the points exactly and still counts as paid.
    const int32_t columns[] = {4, 4, 9, 9};
    for (int32_t k = 0; k < 4; ++k)
    {
        const CDDSprite* pMarker = Sprite(CDDModeWrld::ROUTE_MARKER_FIRST + k);
        ASSERT_NE(pMarker, nullptr);
        EXPECT_TRUE(pMarker->IsVisible()) << k;
        EXPECT_EQ(pMarker->m_nColumn, columns[k]) << k;
        EXPECT_EQ(pMarker->GetRect().GetCenter(), map.CellToWorld(cell + CPoint2i(k + 1, 0))) << k;
    }
    // The marker after the last one used exists but is hidden.
    EXPECT_FALSE(Sprite(CDDModeWrld::ROUTE_MARKER_FIRST + 4)->IsVisible());
    // Deselected, the route goes.
    m_pMap->m_bArmySelected = false;
    m_pMap->UpdateArmyRouteMarkers();
    EXPECT_EQ(m_pMap->m_nPathMarkerCount, 0);
    EXPECT_FALSE(Sprite(CDDModeWrld::ROUTE_MARKER_FIRST)->IsVisible());
}

// In these editions the routes are drawn as lines of the scene instead of marker sprites, and the
// route being chosen is drawn besides the planned one.
TEST_F(WorldMapArmySpritesTest, TheYarvAndJuskEditionsDrawTheRouteAsLinesColouredByReach)
{
    CWorldArmy* pArmy = Raise(*m_pCapital);
    ASSERT_NE(pArmy, nullptr);
    ASSERT_NE(pArmy->m_pPathMap, nullptr);
    const CPathMapInformation& map = *pArmy->m_pPathMap;
    const CPoint2i cell = map.WorldToCell(OpenGround());
    MoveTo(*pArmy, map.CellToWorld(cell));
    // Four planned steps east and the first three again as the route being chosen; the points
    // left pay exactly two steps, and each route counts its cost from where the army stands.
    auto lay = [&]
    {
        double dTwoSteps = 0.0;
        CPoint2i previous = cell;
        // The routes are emptied first because this runs once for each edition; otherwise the
        // second round would add its steps to those of the first.
        pArmy->m_PlannedRoute.RemoveAll();
        pArmy->m_PreviewRoute.RemoveAll();
        for (int32_t k = 1; k <= 4; ++k)
        {
            const CPoint2i next = cell + CPoint2i(k, 0);
            if (k <= 2)
                dTwoSteps += map.GetMoveCost(previous, next);
            pArmy->m_PlannedRoute.AddTail(map.CellToWorld(next));
            if (k <= 3)
                pArmy->m_PreviewRoute.AddTail(map.CellToWorld(next));
            previous = next;
        }
        pArmy->m_dMovePointsLeft = dTwoSteps;
        // Has to be set anew in each round, as the round ends by putting the army down.
        m_pMap->m_bArmySelected = true;
        m_pMap->m_nSelectedArmyID = pArmy->GetID();
    };
    const CDDScrollScene& scene = *m_pMap->GetScrollScene();
    // The pointer belongs to the scene's list. It is good until the lines are drawn again, so it
    // is fetched after the redraws and not kept from one round to the next.
    auto line = [&scene](int32_t nID) -> const CRenderLine*
    {
        for (const auto& pLine : scene.m_Lines)
            if (pLine->m_nID == nID)
                return pLine.get();
        return nullptr;
    };
    struct SRouteLine
    {
        // Cells to the east of the army, 0 being the one it stands in. The place of an entry in
        // the table below is also the number of its line.
        int32_t nFrom;
        int32_t nTo;
        DWORD dwColour;
    };
    // Planned: dark green, dark green, grey, grey; chosen: bright green twice, then black.
    const SRouteLine expected[] = {{0, 1, 0x006400}, {1, 2, 0x006400}, {2, 3, 0x464646}, {3, 4, 0x464646},
                                   {0, 1, 0x00FF00}, {1, 2, 0x00FF00}, {2, 3, 0x000000}};
    // The hexagon overlay's lines have ids of their own, far above the route's.
    auto routeLines = [&scene]
    {
        // Counting just the lines below the hexagon range keeps the result the same whether or not
        // that overlay is drawn.
        return std::count_if(scene.m_Lines.begin(), scene.m_Lines.end(),
                             [](const auto& pLine) { return pLine->m_nID < CDDModeWrld::HEXAGON_LINE_FIRST; });
    };
    // Puts the global edition flags back when the test ends, also when an ASSERT leaves it early;
    // without this the tests that follow would run under another edition.
    struct SEditionRestore
    {
        DWORD dwSaved = g_dwEditionFlags;
        ~SEditionRestore() { g_dwEditionFlags = dwSaved; }
    } restore;
    // Clears the four edition bits and keeps the others, so that each round sets exactly the
    // edition it means.
    const DWORD dwNoEdition =
        restore.dwSaved & ~(EDITION_FLAG_YARV | EDITION_FLAG_BEXA | EDITION_FLAG_CIRN | EDITION_FLAG_DOLV);
    // The second round sets none of the four bits, which is how the Jusk edition is told. The zero
    // is written as a DWORD because both entries of the list must have the same type.
    for (const DWORD dwEdition : {EDITION_FLAG_YARV, DWORD{0}})
    {
        g_dwEditionFlags = dwNoEdition | dwEdition;
        const char* pEdition = dwEdition ? "Yarv" : "Jusk";
        lay();
        // Drawn twice: the second redraw replaces the lines instead of adding to them.
        m_pMap->UpdateArmyRouteMarkers();
        m_pMap->UpdateArmyRouteMarkers();
        // Four planned steps and three of the chosen route.
        EXPECT_EQ(m_pMap->m_nPathMarkerCount, 7) << pEdition;
        EXPECT_EQ(routeLines(), 7) << pEdition;
        for (int32_t n = 0; n < 7; ++n)
        {
            const CRenderLine* pLine = line(n);
            ASSERT_NE(pLine, nullptr) << pEdition << " line " << n;
            EXPECT_EQ(pLine->m_ptA, map.CellToWorld(cell + CPoint2i(expected[n].nFrom, 0))) << pEdition << n;
            EXPECT_EQ(pLine->m_ptB, map.CellToWorld(cell + CPoint2i(expected[n].nTo, 0))) << pEdition << n;
            EXPECT_EQ(pLine->m_dwColour, expected[n].dwColour) << pEdition << " line " << n;
            EXPECT_NE(pLine->m_dwFlags & RENDER_FLAG_FIELD, 0u) << "the line scrolls with the map";
        }
        EXPECT_FALSE(Sprite(CDDModeWrld::ROUTE_MARKER_FIRST)->IsVisible()) << "no tiles besides the lines";
        // The army put down, its lines go with it.
        m_pMap->SelectWorldArmy(nullptr, false);
        EXPECT_EQ(m_pMap->m_nPathMarkerCount, 0) << pEdition;
        EXPECT_EQ(routeLines(), 0) << pEdition;
    }
}

// An army can have several kinds of news at once but shows one icon. The cases with two counters
// set the order: delay goes before false news, burnt supplies before a resupply, and a resupply
// before recruits.
TEST_F(WorldMapArmySpritesTest, TheStatusIconThatMattersMostPlaysWhileItsTurnsRun)
{
    CWorldArmy* pArmy = Raise(*m_pCapital);
    ASSERT_NE(pArmy, nullptr);
    MoveTo(*pArmy, OpenGround());
    m_pMap->UpdateArmySprite(*pArmy);
    const int32_t icons[5] = {CDDModeWrld::DELAY_ICON_SPRITE_BASE, CDDModeWrld::BURN_SUPPLY_ICON_SPRITE_BASE,
                              CDDModeWrld::FALSE_NEWS_ICON_SPRITE_BASE, CDDModeWrld::RESUPPLY_ICON_SPRITE_BASE,
                              CDDModeWrld::RECRUIT_ICON_SPRITE_BASE};
    // Delay, burnt supplies, false news, resupplied, recruits -> the icons shown.
    const struct
    {
        // In the same order as the icons above. The third one is the resupply cooldown, and it is
        // what brings up the false news icon.
        int32_t counters[5];
        bool shown[5];
    } cases[] = {
        {{1, 0, 1, 0, 0}, {true, false, false, false, false}}, {{0, 0, 1, 0, 0}, {false, false, true, false, false}},
        {{0, 2, 0, 1, 0}, {false, true, false, false, false}}, {{0, 0, 0, 1, 1}, {false, false, false, true, false}},
        {{0, 0, 0, 0, 3}, {false, false, false, false, true}}, {{0, 0, 0, 0, 0}, {false, false, false, false, false}},
    };
    for (const auto& c : cases)
    {
        pArmy->m_nDelayTurns = c.counters[0];
        pArmy->m_nBurnedSuppliesTurns = c.counters[1];
        pArmy->m_nResupplyCooldown = c.counters[2];
        pArmy->m_nResuppliedTurns = c.counters[3];
        pArmy->m_nRecruitMarker = c.counters[4];
        // More than the 100 ms of one picture, so each call finds its next step due.
        g_dwFrontendNow += 150;
        m_pMap->AnimateArmyStatusIcons(*pArmy);
        for (int32_t i = 0; i < 5; ++i)
            EXPECT_EQ(Sprite(pArmy->GetID() + icons[i])->IsVisible(), c.shown[i]) << i;
    }
    // A running icon steps one frame per 100 ms, not faster; it floats above the army.
    pArmy->m_nDelayTurns = 1;
    const CDDSprite* pDelay = Sprite(pArmy->GetID() + CDDModeWrld::DELAY_ICON_SPRITE_BASE);
    // Brings the icon to a step at this very moment. The waits that follow are counted from here:
    // after 50 ms it must stand still, after 50 + 60 = 110 ms it must have moved on by one.
    g_dwFrontendNow += 150;
    m_pMap->AnimateArmyStatusIcons(*pArmy);
    const int32_t nColumn = pDelay->m_nColumn;
    g_dwFrontendNow += 50;
    m_pMap->AnimateArmyStatusIcons(*pArmy);
    EXPECT_EQ(pDelay->m_nColumn, nColumn);
    g_dwFrontendNow += 60;
    m_pMap->AnimateArmyStatusIcons(*pArmy);
    // The picture after the last one is the first again, so the check holds wherever the icon was
    // when the test began.
    EXPECT_EQ(pDelay->m_nColumn, (nColumn + 1) % pDelay->GetImageSet()->GetColumns());
    EXPECT_EQ(pDelay->GetRect().GetCenter(), pArmy->GetPosition(true) + CPoint2i(0, -55));
    // This icon is hidden at the moment, but its place can be read all the same. It floats 10
    // lower than the delay icon.
    EXPECT_EQ(Sprite(pArmy->GetID() + CDDModeWrld::RESUPPLY_ICON_SPRITE_BASE)->GetRect().GetCenter(),
              pArmy->GetPosition(true) + CPoint2i(0, -45));
}

TEST_F(WorldMapArmySpritesTest, TheNewsOfAResupplyPlaysItsTurnsAndGivesWayToTheRecruits)
{
    CWorldArmy* pArmy = Raise(*m_pCapital);
    ASSERT_NE(pArmy, nullptr);
    MoveTo(*pArmy, OpenGround());
    m_pMap->UpdateArmySprite(*pArmy);
    // Food taken on where the army stands, and recruits joined the same month.
    pArmy->m_nSupplies = 0;
    // With its supplies just set to zero the army has room to take some on, and this is what
    // starts the turns of the resupply icon.
    pArmy->SeekSupplies(1.0, true);
    ASSERT_GT(pArmy->m_nResuppliedTurns, 0);
    // Kept now, because the animation counts the turns down to zero.
    const int32_t nResupplyTurns = pArmy->m_nResuppliedTurns;
    pArmy->m_nRecruitMarker = 2;
    const CDDSprite* pResupply = Sprite(pArmy->GetID() + CDDModeWrld::RESUPPLY_ICON_SPRITE_BASE);
    const CDDSprite* pRecruit = Sprite(pArmy->GetID() + CDDModeWrld::RECRUIT_ICON_SPRITE_BASE);
    const CDDSprite* pBurnt = Sprite(pArmy->GetID() + CDDModeWrld::BURN_SUPPLY_ICON_SPRITE_BASE);
    ASSERT_NE(pResupply, nullptr);
    ASSERT_NE(pRecruit, nullptr);
    const int32_t nColumns = pResupply->GetImageSet()->GetColumns();
    // One call is one picture of the icon, since 150 ms is longer than a picture lasts.
    const auto frame = [this, pArmy]
    {
        g_dwFrontendNow += 150;
        m_pMap->AnimateArmyStatusIcons(*pArmy);
    };
    // Each of its turns is one play of the icon through its pictures (the first from the picture
    // it shows); the recruits wait meanwhile.
    int32_t nFrames = 0;
    // The limit of 1000 ends the test if the turns never run down.
    while (pArmy->m_nResuppliedTurns > 0 && nFrames < 1000)
    {
        frame();
        ++nFrames;
        // On the frame that uses up the last turn the icon may already give way, so the checks
        // hold just while turns are left.
        if (pArmy->m_nResuppliedTurns > 0)
        {
            ASSERT_TRUE(pResupply->IsVisible()) << nFrames;
            EXPECT_FALSE(pRecruit->IsVisible()) << nFrames;
        }
    }
    // The first play can begin at any picture and so takes from one to all of them; each later
    // play takes them all. For 2 turns and 8 pictures that is 9 to 16 frames.
    EXPECT_GT(nFrames, (nResupplyTurns - 1) * nColumns);
    EXPECT_LE(nFrames, nResupplyTurns * nColumns);
    frame();
    EXPECT_FALSE(pResupply->IsVisible()) << "the resupply is old news";
    EXPECT_TRUE(pRecruit->IsVisible()) << "the recruits' icon follows";
    // Two recruit turns need at most two full plays, and the one frame more lets the icon be
    // hidden after the last.
    for (int32_t n = 0; n < 2 * pRecruit->GetImageSet()->GetColumns() + 1; ++n)
        frame();
    EXPECT_FALSE(pRecruit->IsVisible());
    EXPECT_EQ(pArmy->m_nRecruitMarker, 0);
    // Burnt supplies run out the same way, and hold the resupply back while they run.
    pArmy->m_nBurnedSuppliesTurns = 1;
    pArmy->m_nResuppliedTurns = 1;
    // One play of the burnt supplies icon is enough for its single turn. The limit lets the loop
    // end even if the turn does not run out, and the check after it then fails.
    for (nFrames = 0; pArmy->m_nBurnedSuppliesTurns > 0 && nFrames <= pBurnt->GetImageSet()->GetColumns(); ++nFrames)
    {
        EXPECT_FALSE(pResupply->IsVisible()) << nFrames;
        frame();
    }
    EXPECT_EQ(pArmy->m_nBurnedSuppliesTurns, 0);
    // No further frame is called: the resupply is shown by the same call that uses up the last
    // turn of the burnt supplies.
    EXPECT_TRUE(pResupply->IsVisible());
}

// Both armies come from the same castle, so that their side is the one thing that changes between
// the two halves of the test.
TEST_F(WorldMapArmySpritesTest, AnArmyOfTheOtherSideCloseByRaisesTheProximityMarkerInTheSidesColour)
{
    CWorldArmy* pOwn = Raise(*m_pCapital);
    CWorldArmy* pOther = Raise(*m_pCapital);
    ASSERT_NE(pOwn, nullptr);
    ASSERT_NE(pOther, nullptr);
    const CPoint2i ground = OpenGround();
    MoveTo(*pOwn, ground);
    MoveTo(*pOther, ground + CPoint2i(10, 0));
    const auto marker = [this](const CWorldArmy& army)
    { return Sprite(army.GetID() + CDDModeWrld::ARMY_PROXIMITY_SPRITE_BASE); };
    m_pMap->UpdateArmySprite(*pOwn);
    m_pMap->UpdateArmySprite(*pOther);
    ASSERT_NE(marker(*pOwn), nullptr);
    EXPECT_FALSE(marker(*pOwn)->IsVisible()) << "both of one side";
    // The side alone decides here; the nation of the army stays the same as that of the other.
    pOther->m_nSide = 1;
    // Makes sure that 10 units count as near, so a failure below points at the marker and not at
    // the distance.
    ASSERT_TRUE(pOwn->IsNearOtherSideArmy());
    // Each army carries its own marker, so both have to be refreshed although just one of them
    // changed.
    m_pMap->UpdateArmySprite(*pOwn);
    m_pMap->UpdateArmySprite(*pOther);
    EXPECT_TRUE(marker(*pOwn)->IsVisible());
    EXPECT_EQ(marker(*pOwn)->m_nColumn, 0);
    EXPECT_TRUE(marker(*pOther)->IsVisible());
    EXPECT_EQ(marker(*pOther)->m_nColumn, 2) << "the marker of an army of the second side";
}

TEST_F(WorldMapArmySpritesTest, AnArmyTheCampaignDisbandsLeavesTheMap)
{
    CWorldArmy* pArmy = Raise(*m_pCapital);
    ASSERT_NE(pArmy, nullptr);
    m_pMap->UpdateArmySprite(*pArmy);
    // Copied before the removal, as the army must not be used once the campaign has taken it away.
    const int32_t a = pArmy->GetID();
    ASSERT_NE(Symbol(*pArmy), nullptr);
    // An army without officers left is taken off the campaign.
    while (pArmy->m_Officers.GetCount() > 0 && pArmy->RemoveOfficer(*pArmy->m_Officers.begin(), false))
    {
    }
    // No call to the map follows: taking the army off the campaign must by itself clear its
    // sprites.
    ASSERT_TRUE(m_pCampaign->RemoveWorldArmy(pArmy));
    for (int32_t nBase : {CDDModeWrld::ARMY_SYMBOL_SPRITE_BASE, CDDModeWrld::ARMY_DOT_SPRITE_BASE,
                          CDDModeWrld::ARMY_STACK_SPRITE_BASE, CDDModeWrld::DELAY_ICON_SPRITE_BASE})
        EXPECT_EQ(Sprite(a + nBase), nullptr) << nBase;
}

// The step is graded by the share of one turn's use that is left. At least a full turn gives 11,
// more than half 2, more than a quarter 1, anything above zero 0, and nothing or less 9. Exactly
// 50 and exactly 25 of 100 belong to the lower grade.
TEST(WorldMapArmyLooks, ASupplyMarkerTellsHowLongTheSuppliesLastThere)
{
    // Supplies left at the step -> column, for a use of 100 a turn.
    const std::pair<int32_t, int32_t> cases[] = {{150, 11}, {100, 11}, {99, 2}, {51, 2}, {50, 1},
                                                 {26, 1},   {25, 0},   {1, 0},  {0, 9},  {-5, 9}};
    for (const auto& [nSupplies, nColumn] : cases)
        EXPECT_EQ(CDDModeWrld::GetSupplyMarkerColumn(nSupplies, 100), nColumn) << nSupplies;
}

// The markers need a selected army and the supply switch of the army menu pressed, and they go
// when the switch is released.
TEST_F(WorldMapArmySpritesTest, TheSupplyMarkersFollowThePathWhileTheirSwitchIsPressed)
{
    CWorldArmy* pArmy = Raise(*m_pCapital);
    ASSERT_NE(pArmy, nullptr);
    const CPathMapInformation& map = *pArmy->m_pPathMap;
    const CPoint2i cell = map.WorldToCell(OpenGround());
    MoveTo(*pArmy, map.CellToWorld(cell));
    // The path begins with the cell the army stands in, followed by three steps south.
    for (int32_t k = 0; k <= 3; ++k)
        pArmy->m_PathPoints.AddTail(map.CellToWorld(cell + CPoint2i(0, k)));
    // Two values for three steps: the first belongs to the first step, not to the army's own cell.
    // A million lasts longer than a turn, -1 means nothing is left, and the third step goes
    // without a value.
    pArmy->m_PathSupplies.AddTail(1000000);
    pArmy->m_PathSupplies.AddTail(-1);
    m_pMap->m_bArmySelected = true;
    m_pMap->m_nSelectedArmyID = pArmy->GetID();
    // Without the switch pressed nothing shows.
    m_pMap->UpdateArmySupplyMarkers();
    EXPECT_FALSE(Sprite(CDDModeWrld::SUPPLY_MARKER_FIRST)->IsVisible());
    // The army menu's supply switch, pressed.
    CDDSprite* pSwitch = m_pMap->GetScrollScene()->GetSprite(CDDModeWrld::SUPPLY_SWITCH_SPRITE);
    ASSERT_NE(pSwitch, nullptr);
    // The state of the switch is read from the column of its sprite: 2 is pressed, and 0, set
    // below, is released.
    pSwitch->SetCellColumn(2);
    m_pMap->UpdateArmySupplyMarkers();
    // The path has four points, but the one under the army gets no marker.
    EXPECT_EQ(m_pMap->m_nSupplyMarkerCount, 3);
    // Plenty, none, and a step without a value.
    const int32_t columns[] = {11, 9, 0};
    for (int32_t k = 0; k < 3; ++k)
    {
        const CDDSprite* pMarker = Sprite(CDDModeWrld::SUPPLY_MARKER_FIRST + k);
        EXPECT_TRUE(pMarker->IsVisible()) << k;
        EXPECT_EQ(pMarker->m_nColumn, columns[k]) << k;
        // Shifted by one, as marker 0 stands on the first step and not on the army's cell.
        EXPECT_EQ(pMarker->GetRect().GetCenter(), map.CellToWorld(cell + CPoint2i(0, k + 1))) << k;
    }
    EXPECT_FALSE(Sprite(CDDModeWrld::SUPPLY_MARKER_FIRST + 3)->IsVisible());
    pSwitch->SetCellColumn(0);
    m_pMap->UpdateArmySupplyMarkers();
    EXPECT_FALSE(Sprite(CDDModeWrld::SUPPLY_MARKER_FIRST)->IsVisible());
}
} // namespace
