// The player's hands on his armies, on the world map built from the briefing's record as the game
// builds it: a click on his army picks it (its reach shows, its figures fill the army panel, a move
// order is armed), pointing shows the route, a click on a castle gives the order through the
// campaign, a right click drops an armed order, a click on the open map puts the army away. An
// order the campaign refuses leaves the campaign as it was and the status line says why.
#include "WorldMapFixture.h"

#include "campaign/CampaignData.h"
#include "campaign/CampaignRound.h"
#include "campaign/WorldArmy.h"
#include "castles/Castle.h"
#include "dialogs/DialogHelpers.h"
#include "dialogs/SaveSlotFiles.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "persons/PersonList.h"
#include "platform/VirtualKeys.h"
#include "ui/DDScrollScene.h"
#include "ui/DDSprite.h"
#include "ui/TextBlock.h"
#include "worldmap/DDModeWrld.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

namespace
{
// An army raised at the castle with its generals, as the battle road raises one.
CWorldArmy* RaiseArmyAt(CCastle& castle)
{
    CPersonList ranks;
    castle.SelectGeneralsForArmy(&ranks, true, 24, false, false, 0, nullptr);
    ranks.Clear(false);
    return castle.RaiseArmyOfType(CWorldArmy::KIND_LAND, castle.m_nArmyTypeCode, 8, 24, false, 0, true, -1, 0, false,
                                  false, nullptr);
}
// Quesmir (nation 1): its capital Quesmir Hold (castle 1) and Fennwatch (castle 2) twenty cells to
// the north both lie on the small test field; Halven's capital is a foreign one.
constexpr int32_t ORDERS_NATION = 1;
constexpr int32_t CAPITAL_ID = 1;
constexpr int32_t NORTHERN_CASTLE_ID = 2;

struct WorldMapArmyOrdersTest : WorldMapTest
{
    void SetUp() override
    {
        WorldMapTest::SetUp();
        CCampaignData* pCampaign = FRONTEND_TakeStartCampaign(WORLD_TEST_CAMPAIGN);
        ASSERT_NE(pCampaign, nullptr);
        FRONTEND_PrepareNewCampaign(*pCampaign, ORDERS_NATION, 2);
        CCastle* pCapital = pCampaign->FindCastle(CAPITAL_ID);
        ASSERT_NE(pCapital, nullptr);
        ASSERT_EQ(pCapital->GetNationID(), ORDERS_NATION);
        m_pArmy = RaiseArmyAt(*pCapital);
        ASSERT_NE(m_pArmy, nullptr);
        ASSERT_GT(m_pArmy->GetSoldiers(-1), 0);
        // Raised by the player's own hand: he leads it.
        m_pArmy->m_bComputerControlled = false;
        m_pArmy->m_nSupplies = 500;
        m_pArmy->StartTurn();
        m_pMap = Open(Record(CWorldInfo::NewCampaign(pCampaign, WORLD_TEST_CAMPAIGN)));
        ASSERT_NE(m_pMap, nullptr);
        m_pCampaign = m_pMap->GetCampaignData();
        m_pNorth = m_pCampaign->FindCastle(NORTHERN_CASTLE_ID);
        ASSERT_NE(m_pNorth, nullptr);
        // The view between the two castles, the pointer resting on the map.
        const CPoint2i home = pCapital->GetMapPoint();
        m_pMap->GetScrollScene()->CenterOn(CPoint2i(home.x, (home.y + m_pNorth->GetMapPoint().y) / 2));
        Send(WM_MOUSEMOVE, 0, At(500, 40));
    }
    // Where a map point lies on the screen.
    CPoint2i OnScreen(const CPoint2i& point) const { return point - m_pMap->GetScrollScene()->m_rcView.GetTopLeft(); }
    void ClickMap(const CPoint2i& point)
    {
        const CPoint2i at = OnScreen(point);
        Click(at.x, at.y);
    }
    void PointAt(const CPoint2i& point)
    {
        const CPoint2i at = OnScreen(point);
        Send(WM_MOUSEMOVE, 0, At(at.x, at.y));
    }
    void RightClickMap(const CPoint2i& point)
    {
        const CPoint2i at = OnScreen(point);
        Send(WM_RBUTTONDOWN, 0, At(at.x, at.y));
        Send(WM_RBUTTONUP, 0, At(at.x, at.y));
    }
    static std::u16string TextOf(const char* pKey)
    {
        const CTextBlock* pText = DLG_GetTextTemplate(pKey);
        return pText ? pText->GetTextString() : u"<no text>";
    }
    std::u16string Value(int32_t nSpriteID) const
    {
        const CDDSprite* pSprite = m_pMap->GetScrollScene()->GetSprite(nSpriteID);
        const auto* pText = pSprite ? dynamic_cast<const CTextBlock*>(pSprite->GetLabel()) : nullptr;
        return pText ? pText->GetTextString() : u"<none>";
    }
    bool Shown(int32_t nSpriteID) const
    {
        const CDDSprite* pSprite = m_pMap->GetScrollScene()->GetSprite(nSpriteID);
        return pSprite && pSprite->IsVisible();
    }
    // What an order changes of an army.
    struct SOrders
    {
        CPoint2i position, destination;
        int32_t nPathPoints;
        CPoint2i lastPathPoint;
        bool operator==(const SOrders&) const = default;
    };
    static SOrders OrdersOf(const CWorldArmy& army)
    {
        return {army.m_ptPosition, army.m_ptDestination, army.m_PathPoints.GetCount(), army.m_PathPoints.GetLast()};
    }

    CDDModeWrld* m_pMap = nullptr;
    CCampaignData* m_pCampaign = nullptr;
    CWorldArmy* m_pArmy = nullptr;
    CCastle* m_pNorth = nullptr;
};

TEST_F(WorldMapArmyOrdersTest, AClickOnTheArmyPicksItShowsItsReachAndFiguresAndArmsAnOrder)
{
    ClickMap(m_pArmy->m_ptPosition);
    ASSERT_TRUE(m_pMap->m_bArmySelected) << "the click did not pick the army";
    EXPECT_EQ(m_pArmy->GetID(), m_pMap->m_nSelectedArmyID);
    EXPECT_EQ(m_pArmy, m_pMap->GetSelectedArmy());
    EXPECT_TRUE(m_pMap->m_bMoveMode);
    EXPECT_TRUE(Shown(CDDModeWrld::REACH_MARKER_FIRST)) << "the army's reach shows";
    // The army panel with the campaign's figures.
    EXPECT_TRUE(Shown(CDDModeWrld::ARMY_INFO_FRAME_SPRITE));
    const std::u16string soldiers = Value(CDDModeWrld::ARMY_INFO_FIRST_VALUE + 1);
    EXPECT_EQ(std::to_string(m_pArmy->GetSoldiers(-1)), std::string(soldiers.begin(), soldiers.end()));
    const std::u16string morale = Value(CDDModeWrld::ARMY_INFO_FIRST_VALUE + 2);
    EXPECT_EQ(std::to_string(m_pArmy->GetMorale()) + " / 100", std::string(morale.begin(), morale.end()));
    EXPECT_EQ(u"500", Value(CDDModeWrld::ARMY_INFO_FIRST_VALUE + 3));
    EXPECT_EQ(CDDModeWrld::GetCastleDisplayName(*m_pCampaign->FindCastle(CAPITAL_ID)),
              Value(CDDModeWrld::ARMY_INFO_FIRST_VALUE + 4));
    ASSERT_GT(m_pArmy->m_Officers.GetCount(), 0);
    const int32_t nLeaderID = (*m_pArmy->m_Officers.begin())->GetID();
    EXPECT_TRUE(Shown(CDDModeWrld::COMMANDER_PORTRAIT_BASE + nLeaderID));
    EXPECT_TRUE(Shown(CDDModeWrld::OFFICER_PORTRAIT_BASE + nLeaderID));

    // A click on the open map (the pointer far from any castle or army) puts it away with its panel,
    // once the armed order is dropped.
    RightClickMap(m_pArmy->m_ptPosition + CPoint2i(90, -60));
    EXPECT_FALSE(m_pMap->m_bMoveMode);
    EXPECT_TRUE(m_pMap->m_bArmySelected) << "a right click drops the order, not the army";
    ClickMap(m_pArmy->m_ptPosition + CPoint2i(90, -60));
    EXPECT_FALSE(m_pMap->m_bArmySelected);
    EXPECT_FALSE(Shown(CDDModeWrld::ARMY_INFO_FRAME_SPRITE));
    EXPECT_FALSE(Shown(CDDModeWrld::REACH_MARKER_FIRST));
}

// An army at home stands on its castle's point, and its symbol, drawn over the town, takes a click
// there (the click above). The town's houses show beside it, well clear of the symbol's edge, on
// either side, and a click on them opens the castle instead.
TEST_F(WorldMapArmyOrdersTest, TheTownsHousesBesideAnArmyAtHomeOpenTheCastle)
{
    CCastle* pCapital = m_pCampaign->FindCastle(CAPITAL_ID);
    ASSERT_NE(pCapital, nullptr);
    ASSERT_EQ(pCapital->GetMapPoint(), m_pArmy->m_ptPosition) << "the army does not stand at home";
    CDDScrollScene& scene = *m_pMap->GetScrollScene();
    scene.CenterOn(pCapital->GetMapPoint());
    Pass();
    const CDDSprite* pTown = scene.GetSprite(CAPITAL_ID + CDDModeWrld::CITY_ICON_SPRITE_BASE);
    const CDDSprite* pSymbol = scene.GetSprite(m_pArmy->GetID() + CDDModeWrld::ARMY_SYMBOL_SPRITE_BASE);
    ASSERT_TRUE(pTown && pSymbol && pSymbol->IsVisible());
    const CRect2i town = pTown->GetRect(), army = pSymbol->GetRect();
    // Beyond a house's width from the symbol's edge, within the town's picture.
    constexpr int32_t CLEAR_OF_THE_ARMY = 10;
    for (const int32_t nSide : {-1, 1})
    {
        const int32_t nEdge = nSide < 0 ? army.left - 1 : army.right;
        std::optional<CPoint2i> house;
        for (int32_t y = std::max(town.top, army.top); y < std::min(town.bottom, army.bottom) && !house; ++y)
            for (int32_t x = nEdge + nSide * CLEAR_OF_THE_ARMY; x >= town.left && x < town.right && !house; x += nSide)
                if (!pTown->PtIsTransparent(x - town.left, y - town.top))
                    house = CPoint2i(x, y);
        ASSERT_TRUE(house.has_value()) << "nothing of the town shows on side " << nSide << " of the army";
        ClickMap(*house);
        EXPECT_FALSE(m_pMap->m_bArmySelected) << "side " << nSide;
        EXPECT_EQ(CAPITAL_ID, m_pMap->m_nSelectedCastleID) << "side " << nSide;
        ClickMap(m_pArmy->m_ptPosition + CPoint2i(90, -60));
    }
}

TEST_F(WorldMapArmyOrdersTest, PointingShowsTheRouteAndAClickOnACastleGivesTheOrder)
{
    ClickMap(m_pArmy->m_ptPosition);
    ASSERT_TRUE(m_pMap->m_bMoveMode);
    PointAt(m_pNorth->GetMapPoint());
    ASSERT_FALSE(m_pArmy->m_PreviewRoute.IsEmpty()) << "pointing at the castle showed no route";
    EXPECT_EQ(m_pNorth->GetMapPoint(), m_pArmy->m_PreviewRoute.GetLast());
    EXPECT_TRUE(Shown(CDDModeWrld::ROUTE_MARKER_FIRST));
    EXPECT_TRUE(m_pArmy->m_PathPoints.IsEmpty()) << "pointing gives no order";

    ClickMap(m_pNorth->GetMapPoint());
    EXPECT_EQ(m_pNorth->GetMapPoint(), m_pArmy->m_ptDestination);
    EXPECT_EQ(NORTHERN_CASTLE_ID, m_pArmy->m_nTargetCastleID);
    ASSERT_FALSE(m_pArmy->m_PathPoints.IsEmpty());
    EXPECT_EQ(m_pNorth->GetMapPoint(), m_pArmy->m_PathPoints.GetLast());
    EXPECT_TRUE(m_pArmy->m_PreviewRoute.IsEmpty());
    EXPECT_FALSE(m_pMap->m_bMoveMode);
    EXPECT_TRUE(m_pMap->m_bArmySelected) << "the army stays picked after its order";
    EXPECT_EQ(TextOf("LOCALTEXT_WRLD_ARMY_ORDER_ACCEPTED"), m_pMap->GetStatusText());
    EXPECT_NE(m_pMap->m_nSelectedCastleID, NORTHERN_CASTLE_ID) << "the order's click selected the castle";
}

// A player who saves after giving his orders finds them again when he loads the game: the army
// keeps its destination, its target and the path it will walk in his place of the next round.
TEST_F(WorldMapArmyOrdersTest, AnOrderGivenBeforeASaveIsTheArmysOrderAfterTheLoad)
{
    ClickMap(m_pArmy->m_ptPosition);
    ClickMap(m_pNorth->GetMapPoint());
    ASSERT_FALSE(m_pArmy->m_PathPoints.IsEmpty());
    const SOrders given = OrdersOf(*m_pArmy);
    const int32_t nArmyID = m_pArmy->GetID();
    ASSERT_TRUE(m_pMap->SaveCampaign(2, "Orders given"));

    CDDModeWrld* pLoaded = Open(Record(CWorldInfo::LoadCampaign(CSaveSlotFiles::GetCampaignFileID(2), -1)));
    ASSERT_NE(pLoaded, nullptr);
    const CWorldArmy* pArmy = pLoaded->GetCampaignData()->m_WorldArmyList.FindByID(nArmyID);
    ASSERT_NE(pArmy, nullptr);
    EXPECT_EQ(given, OrdersOf(*pArmy));
    EXPECT_EQ(NORTHERN_CASTLE_ID, pArmy->m_nTargetCastleID);
    EXPECT_FALSE(pArmy->m_bComputerControlled);
    EXPECT_FALSE(pLoaded->GetCampaignData()->GetRound().IsRunning());
}

TEST_F(WorldMapArmyOrdersTest, ARefusedOrderLeavesTheCampaignAsItWasAndTheStatusLineSaysWhy)
{
    struct SCase
    {
        const char* pWhat;
        std::function<void(CWorldArmy&)> prepare;
        bool bArmed;
        const char* pKey;
    };
    const SCase cases[] = {
        {"no supplies, into the field", [](CWorldArmy& army) { army.m_nSupplies = 0; }, true,
         "LOCALTEXT_WRLD_ARMY_ORDER_NO_SUPPLIES"},
        {"fortified", [](CWorldArmy& army) { army.m_bEncamped = true; }, false, "LOCALTEXT_WRLD_ARMY_ORDER_FORTIFIED"},
        {"led by its castle", [](CWorldArmy& army) { army.m_bComputerControlled = true; }, false,
         "LOCALTEXT_WRLD_ARMY_ORDER_LED_BY_CASTLE"},
    };
    // Between the castles, away from either.
    const CPoint2i field = m_pArmy->m_ptPosition + CPoint2i(90, -60);
    for (const SCase& c : cases)
    {
        const int32_t nSupplies = m_pArmy->m_nSupplies;
        c.prepare(*m_pArmy);
        const SOrders before = OrdersOf(*m_pArmy);
        ClickMap(m_pArmy->m_ptPosition);
        ASSERT_TRUE(m_pMap->m_bArmySelected) << c.pWhat;
        EXPECT_EQ(c.bArmed, m_pMap->m_bMoveMode) << c.pWhat;
        ClickMap(field);
        EXPECT_TRUE(OrdersOf(*m_pArmy) == before) << c.pWhat << ": the army's orders changed";
        EXPECT_TRUE(m_pCampaign->VerifyIntegrity()) << c.pWhat;
        if (c.bArmed)
            EXPECT_EQ(TextOf(c.pKey), m_pMap->GetStatusText()) << c.pWhat;
        else
            EXPECT_EQ(TextOf(c.pKey), m_pMap->GetStatusText()) << c.pWhat << ": picked, it said why it takes none";
        // Put away, and the army as it was.
        if (m_pMap->m_bArmySelected)
            ClickMap(field);
        m_pArmy->m_nSupplies = nSupplies;
        m_pArmy->m_bEncamped = false;
        m_pArmy->m_bComputerControlled = false;
    }
}

TEST_F(WorldMapArmyOrdersTest, AForeignArmyShowsOnlyItsNationAndTakesNoOrder)
{
    CCastle* pForeign = nullptr;
    for (CCastle* pCastle : m_pCampaign->m_CastleList)
        if (pCastle->GetNationID() > 0 && pCastle->GetNationID() != ORDERS_NATION && pCastle->IsCapital())
            pForeign = pCastle;
    ASSERT_NE(pForeign, nullptr);
    CWorldArmy* pOther = RaiseArmyAt(*pForeign);
    ASSERT_NE(pOther, nullptr);
    // It stands on the open map near the player's capital.
    const CPoint2i at = m_pArmy->m_ptPosition + CPoint2i(90, -60);
    m_pCampaign->RemoveArmyFromCellIndex(pOther, -1);
    pOther->SetPosition(at);
    m_pCampaign->AddArmyToCellIndex(pOther, -1);
    m_pMap->CreateMissingArmySprites();
    m_pMap->UpdateArmySprite(*pOther);
    const SOrders before = OrdersOf(*pOther);
    ClickMap(at);
    ASSERT_TRUE(m_pMap->m_bArmySelected);
    ASSERT_EQ(pOther->GetID(), m_pMap->m_nSelectedArmyID);
    EXPECT_FALSE(m_pMap->m_bMoveMode);
    EXPECT_FALSE(Shown(CDDModeWrld::REACH_MARKER_FIRST)) << "a foreign army's reach stays hidden";
    EXPECT_NE(u"", Value(CDDModeWrld::ARMY_INFO_FIRST_VALUE));
    EXPECT_EQ(u"?", Value(CDDModeWrld::ARMY_INFO_FIRST_VALUE + 1));
    EXPECT_EQ(u"? /100", Value(CDDModeWrld::ARMY_INFO_FIRST_VALUE + 2));
    EXPECT_EQ(u"?", Value(CDDModeWrld::ARMY_INFO_FIRST_VALUE + 3));
    EXPECT_EQ(u"???", Value(CDDModeWrld::ARMY_INFO_FIRST_VALUE + 4));
    ASSERT_GT(pOther->m_Officers.GetCount(), 0);
    EXPECT_FALSE(Shown(CDDModeWrld::OFFICER_PORTRAIT_BASE + (*pOther->m_Officers.begin())->GetID()));
    ClickMap(m_pNorth->GetMapPoint());
    EXPECT_TRUE(OrdersOf(*pOther) == before) << "the player ordered a foreign army";
}
TEST_F(WorldMapArmyOrdersTest, TheTKeyShowsOrHidesEveryCastlesName)
{
    const CDDSprite* pName = m_pMap->GetScrollScene()->GetSprite(CDDModeWrld::CASTLE_NAME_SPRITE_BASE + CAPITAL_ID);
    ASSERT_NE(pName, nullptr);
    const bool bShown = pName->IsVisible();
    for (WPARAM key : {WPARAM{'t'}, WPARAM{'T'}})
    {
        Send(WM_CHAR, key, 0);
        EXPECT_NE(bShown, pName->IsVisible()) << static_cast<char>(key);
        Send(WM_CHAR, key, 0);
        EXPECT_EQ(bShown, pName->IsVisible()) << static_cast<char>(key);
    }
    Send(WM_CHAR, 'x', 0);
    EXPECT_EQ(bShown, pName->IsVisible());
}
} // namespace
