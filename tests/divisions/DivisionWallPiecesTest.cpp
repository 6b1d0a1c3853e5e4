// Where a division's battalions stand for an order at a wall: the wall pieces nearest the target,
// and the battalions stacked on the first piece until enough units stand there, then on pieces of
// their own. On open ground they take their slots, and a lone battalion stands just off the point.
#include "DivisionFixtures.h"
#include "DivisionOrdersFixtures.h"
#include "battlefield/BattlefieldFixtures.h"
#include "foundation/RandStream.h"

#include <gtest/gtest.h>

namespace
{
// A wall piece of the field: a 20 x 20 footprint around the position, walkable on top, facing south.
CTestTerrain* AddWallPiece(CBattlefield& field, CPoint2i position, DWORD dwType = 0x4000000)
{
    auto pWall = std::make_unique<CTestTerrain>(
        dwType, CRect2i(position.x - 10, position.y - 10, position.x + 10, position.y + 10));
    pWall->m_walkways.AddTail(CRect2i(position.x - 10, position.y - 10, position.x + 10, position.y + 10));
    pWall->m_position = position;
    pWall->m_facing = COrientation(16, 8);
    return AddTerrain(field, std::move(pWall));
}

// Pieces at 0, 100, 200 and 300 east of the target, and one beyond the 500 of the search square.
struct SWallField : SDivisionOnField
{
    static constexpr int32_t TARGET_X = 1500;
    static constexpr int32_t TARGET_Y = 1000;

    SWallField() : SDivisionOnField(CPoint2i(1500, 2000))
    {
        for (int32_t d : {300, 0, 200, 100, 600})
            apPieces.push_back(AddWallPiece(field, CPoint2i(TARGET_X + d, TARGET_Y)));
    }
    CPoint2i PiecePosition(int32_t nDistance) const { return CPoint2i(TARGET_X + nDistance, TARGET_Y); }

    std::vector<CTestTerrain*> apPieces;
};
} // namespace

TEST(DivisionWallPieces, NearestThreePiecesFirstSecondThirdAndFirstAgain)
{
    SWallField ours;
    const CPoint2i target(SWallField::TARGET_X, SWallField::TARGET_Y);
    CBattlefieldTerrainList pieces;
    CPoint2i out;
    ours.division->GetWallAssaultPoints(out, 2, ours.apPieces[1], target, pieces);
    ASSERT_EQ(pieces.GetCount(), CDivision::WALL_PIECE_COUNT);
    EXPECT_EQ(pieces.GetAt(0)->GetPosition(), ours.PiecePosition(0));
    EXPECT_EQ(pieces.GetAt(1)->GetPosition(), ours.PiecePosition(100));
    EXPECT_EQ(pieces.GetAt(2)->GetPosition(), ours.PiecePosition(200));
    EXPECT_EQ(pieces.GetAt(3), pieces.GetAt(0));
    EXPECT_EQ(out, ours.PiecePosition(200));

    struct SCase
    {
        int32_t nSlot, nDistance;
    };
    for (const SCase& c : {SCase{0, 0}, SCase{1, 100}, SCase{3, 0}})
    {
        CBattlefieldTerrainList more;
        EXPECT_EQ(ours.division->GetWallAssaultPoints(out, c.nSlot, ours.apPieces[1], target, more),
                  ours.PiecePosition(c.nDistance))
            << c.nSlot;
    }
}

TEST(DivisionWallPieces, WithoutAnObjectOrAPieceNearThePointStays)
{
    SDivisionOnField ours(CPoint2i(1500, 2000));
    CTestTerrain* pFar = AddWallPiece(ours.field, CPoint2i(2200, 1000));
    CBattlefieldTerrainList pieces;
    CPoint2i out;
    EXPECT_EQ(ours.division->GetWallAssaultPoints(out, 0, nullptr, CPoint2i(1500, 1000), pieces), CPoint2i(1500, 1000));
    EXPECT_EQ(ours.division->GetWallAssaultPoints(out, 1, pFar, CPoint2i(1500, 1000), pieces), CPoint2i(1500, 1000));
    EXPECT_TRUE(pieces.IsEmpty());

    // A single piece stands in for all four.
    ours.division->GetWallAssaultPoints(out, 1, pFar, CPoint2i(1900, 1000), pieces);
    ASSERT_EQ(pieces.GetCount(), CDivision::WALL_PIECE_COUNT);
    for (int32_t k = 0; k < CDivision::WALL_PIECE_COUNT; ++k)
        EXPECT_EQ(pieces.GetAt(k), pFar);
    EXPECT_EQ(out, CPoint2i(2200, 1000));
}

TEST(DivisionWallPieces, BattalionsStackOnTheFirstPieceUntilTenUnitsStandThere)
{
    struct SCase
    {
        int32_t nUnits;
        // The distance east of the target of the piece each battalion is sent to.
        int32_t anPiece[4];
    };
    // 8 units on the first piece are not yet enough: battalion 1 joins them; then 16 are.
    const SCase cases[] = {{8, {0, 0, 200, 0}}, {12, {0, 100, 200, 0}}};
    for (const SCase& c : cases)
    {
        SWallField ours;
        ours.AddBattalions({c.nUnits, c.nUnits, c.nUnits, c.nUnits});
        const int32_t nDraws = MATH_GetRandomCallCount();
        COrder order(__LINE__, __FILE__, ORDER_MOVE, CPoint2i(SWallField::TARGET_X, SWallField::TARGET_Y),
                     SDivisionOnField::FORMATION_ID, COrientation());
        ours.division->DistributeOrder(order);
        EXPECT_EQ(ours.division->m_dwFlags & (CDivision::FLAG_WALL_TARGET | CDivision::FLAG_ON_WALL),
                  CDivision::FLAG_WALL_TARGET | CDivision::FLAG_ON_WALL);
        EXPECT_EQ(MATH_GetRandomCallCount(), nDraws) << "on pieces nothing is drawn";
        for (int32_t i = 0; i < 4; ++i)
        {
            const CBattalion* pBattalion = ours.division->m_BattList.GetBattalion(i, true, true);
            EXPECT_EQ(pBattalion->m_StandingOrder.m_ptTarget, ours.PiecePosition(c.anPiece[i]))
                << c.nUnits << " units, battalion " << i;
            EXPECT_EQ(pBattalion->m_StandingOrder.m_Facing.GetAngle(), COrientation(16, 8).GetAngle());
            EXPECT_EQ(pBattalion->m_StandingOrder.m_nType, 256);
        }
    }
}

TEST(DivisionWallPieces, OnOpenGroundEveryBattalionTakesItsSlotWithoutDraws)
{
    SDivisionOnField ours(CPoint2i(1500, 2000));
    ours.AddBattalions({8, 8, 8});
    ours.division->m_dwFlags = CDivision::FLAG_WALL_TARGET;
    // As the reception has it: the move is the current order when it is handed out.
    ours.division->m_Order.m_nType = ORDER_MOVE;
    const int32_t nDraws = MATH_GetRandomCallCount();
    const CPoint2i target(1500, 1000);
    COrder order(__LINE__, __FILE__, ORDER_MOVE, target, SDivisionOnField::FORMATION_ID, COrientation());
    ours.division->DistributeOrder(order);
    EXPECT_EQ(MATH_GetRandomCallCount(), nDraws);
    EXPECT_EQ(ours.division->m_dwFlags & CDivision::FLAG_WALL_TARGET, 0u) << "a new order clears the wall target";
    // A move takes the slots of the formation's first child.
    const CDivFormation& slots = *ours.formations.m_DivFormations.GetFormation(SDivisionOnField::CHILD_ID);
    const float fScale = static_cast<float>(ours.division->GetSpacingScale());
    for (int32_t i = 0; i < 3; ++i)
    {
        const CBattalion* pBattalion = ours.division->m_BattList.GetBattalion(i, true, true);
        EXPECT_EQ(pBattalion->m_StandingOrder.m_ptTarget, target + slots.GetSlotOffset(i, COrientation(), fScale)) << i;
        EXPECT_EQ(pBattalion->m_StandingOrder.m_nType, 256);
    }
}
