// The army menu on the selected army's panel, on the world map built as the game builds it: it
// shows for the player's own army only; its fortify button fortifies an army that has not moved and
// lifts the fortification, and is refused for one that has; its switches show and hide the army's
// reach and strike markers; return home sends the army to its castle; disband asks, and a yes
// disbands the army beside its castle. Every order is the campaign's.
#include "PlayerArmy.h"
#include "WorldMapFixture.h"

#include "campaign/CampaignData.h"
#include "campaign/WorldArmy.h"
#include "castles/Castle.h"
#include "dialogs/DialogHelpers.h"
#include "persons/Person.h"
#include "persons/PersonList.h"
#include "platform/VirtualKeys.h"
#include "shell/OptionsInfo.h"
#include "ui/DDScrollScene.h"
#include "ui/DDSprite.h"
#include "ui/TextBlock.h"
#include "worldmap/DDModeWrld.h"
#include "worldmap/WrldPersonCardHook.h"

#include <algorithm>
#include <iterator>

namespace
{
// Quesmir (nation 1): its capital Quesmir Hold (castle 1) lies on the small test field.
constexpr int32_t MENU_NATION = 1;
constexpr int32_t MENU_CAPITAL_ID = 1;
// Time passed after a key answers the disband question, so that the next look at Dialog() sees the
// result of that answer.
constexpr DWORD MENU_FRAME_MS = 40;

// Every test here starts from a picked army of the player's own, standing at its capital with a
// move order armed. The army is raised in the campaign before the map is built from it, and the
// tests keep using the same army object afterwards: an order given through the map shows directly
// in m_pArmy.
struct WorldMapArmyMenuTest : WorldMapTest
{
    // The order matters: the campaign is prepared for the nation first, then the army is raised
    // and supplied, and only then is the map opened on it. A failed ASSERT leaves SetUp at once,
    // and the framework then skips the test's body, so the tests may use the pointers without
    // checking them again.
    void SetUp() override
    {
        WorldMapTest::SetUp();
        CCampaignData* pCampaign = FRONTEND_TakeStartCampaign(WORLD_TEST_CAMPAIGN);
        ASSERT_NE(pCampaign, nullptr);
        FRONTEND_PrepareNewCampaign(*pCampaign, MENU_NATION, 2);
        CCastle* pCapital = pCampaign->FindCastle(MENU_CAPITAL_ID);
        ASSERT_NE(pCapital, nullptr);
        m_pArmy = WORLD_TEST_RaisePlayersArmy(*pCapital);
        ASSERT_NE(m_pArmy, nullptr);
        // A stock set by hand, so that no order in these tests depends on what the castle happened
        // to give the army.
        m_pArmy->m_nSupplies = 500;
        m_pArmy->StartTurn();
        // The player has read the warning of his old ruler.
        pCampaign->m_bOldAgeWarningShown = true;
        m_pMap = Open(Record(CWorldInfo::NewCampaign(pCampaign, WORLD_TEST_CAMPAIGN)));
        ASSERT_NE(m_pMap, nullptr);
        // Campaign and capital are read back through the map, so the tests look at the data that
        // the map itself works on.
        m_pCampaign = m_pMap->GetCampaignData();
        m_pCapital = m_pCampaign->FindCastle(MENU_CAPITAL_ID);
        // The pointer is put near the top edge after the view has moved, away from the capital in
        // the middle, so that it does not rest on the castle or its army when the army is picked.
        m_pMap->GetScrollScene()->CenterOn(m_pCapital->GetMapPoint());
        Send(WM_MOUSEMOVE, 0, At(500, 40));
        m_pMap->PickWorldArmy(m_pArmy->GetID());
        ASSERT_TRUE(m_pMap->m_bArmySelected);
    }
    // Gives null for an ID that has no sprite. Tests that only ask about visibility go through
    // Shown, which allows for that.
    CDDSprite* Sprite(int32_t nID) const { return m_pMap->GetScrollScene()->GetSprite(nID); }
    // False both for a hidden sprite and for one that was never made, so an expected false does
    // not tell the two apart.
    bool Shown(int32_t nID) const
    {
        const CDDSprite* pSprite = Sprite(nID);
        return pSprite && pSprite->IsVisible();
    }
    // A missing text gives a visible marker instead of an empty string, so a lost key cannot pass
    // by matching an empty status line.
    static std::u16string TextOf(const char* pKey)
    {
        const CTextBlock* pText = DLG_GetTextTemplate(pKey);
        return pText ? pText->GetTextString() : u"<no text>";
    }

    // The fixture owns none of these. After a disbanding m_pArmy must not be used any more; look
    // the army up by its ID instead.
    CDDModeWrld* m_pMap = nullptr;
    CCampaignData* m_pCampaign = nullptr;
    CCastle* m_pCapital = nullptr;
    CWorldArmy* m_pArmy = nullptr;
};

TEST_F(WorldMapArmyMenuTest, TheMenuShowsForTheOwnArmyWithItsMoveOrderArmed)
{
    for (int32_t nID : {CDDModeWrld::ARMY_MENU_MOVE_BUTTON, CDDModeWrld::ARMY_MENU_RETURN_HOME_BUTTON,
                        CDDModeWrld::ARMY_MENU_DISBAND_BUTTON, CDDModeWrld::ARMY_MENU_FORTIFY_BUTTON,
                        CDDModeWrld::ARMY_MENU_REACH_SWITCH, CDDModeWrld::SUPPLY_SWITCH_SPRITE})
        EXPECT_TRUE(Shown(nID)) << nID;
    EXPECT_FALSE(Shown(CDDModeWrld::NEXT_ARMY_IN_CELL_BUTTON)) << "one army alone on its spot";
    // Column 2 is the pressed picture of a button and column 0 the resting one; the fortify and
    // scroll buttons are checked by the same numbers.
    EXPECT_EQ(2, Sprite(CDDModeWrld::ARMY_MENU_MOVE_BUTTON)->m_nColumn);
    // The move button drops the armed order and arms it again.
    ClickSprite(Sprite(CDDModeWrld::ARMY_MENU_MOVE_BUTTON));
    EXPECT_FALSE(m_pMap->m_bMoveMode);
    ClickSprite(Sprite(CDDModeWrld::ARMY_MENU_MOVE_BUTTON));
    EXPECT_TRUE(m_pMap->m_bMoveMode);
    // Beside its castle the army may be disbanded: the button is not dimmed.
    EXPECT_FALSE(Sprite(CDDModeWrld::ARMY_MENU_DISBAND_BUTTON)->IsTranslucent());
    EXPECT_TRUE(Shown(CDDModeWrld::ARMY_MENU_REFILL_BUTTON)) << "and changed";

    // The menu goes with the selection.
    m_pMap->SelectWorldArmy(nullptr);
    // One button stands for the whole menu here.
    EXPECT_FALSE(Shown(CDDModeWrld::ARMY_MENU_MOVE_BUTTON));
}

TEST_F(WorldMapArmyMenuTest, TheFortifyButtonFortifiesAnArmyThatHasNotMovedAndLiftsIt)
{
    // Works only because SetUp has just started the army's turn and nothing has moved it since.
    ClickSprite(Sprite(CDDModeWrld::ARMY_MENU_FORTIFY_BUTTON));
    EXPECT_TRUE(m_pArmy->m_bEncamped);
    EXPECT_FALSE(m_pMap->m_bMoveMode) << "a fortified army takes no move order";
    EXPECT_EQ(2, Sprite(CDDModeWrld::ARMY_MENU_FORTIFY_BUTTON)->m_nColumn);
    EXPECT_EQ(TextOf("LOCALTEXT_WRLD_ARMY_ORDER_FORTIFY"), m_pMap->GetStatusText());
    // Without this click the test would show only that fortifying drops the armed order, not that
    // it also keeps a new one from being armed.
    ClickSprite(Sprite(CDDModeWrld::ARMY_MENU_MOVE_BUTTON));
    EXPECT_FALSE(m_pMap->m_bMoveMode) << "the move button does nothing for a fortified army";

    ClickSprite(Sprite(CDDModeWrld::ARMY_MENU_FORTIFY_BUTTON));
    EXPECT_FALSE(m_pArmy->m_bEncamped);
    EXPECT_EQ(0, Sprite(CDDModeWrld::ARMY_MENU_FORTIFY_BUTTON)->m_nColumn);
    // Lifting it took the turn's moves: it cannot fortify again this turn.
    ClickSprite(Sprite(CDDModeWrld::ARMY_MENU_FORTIFY_BUTTON));
    // The refused click must leave the army as it was; the status line alone carries the reason.
    EXPECT_FALSE(m_pArmy->m_bEncamped);
    EXPECT_EQ(TextOf("LOCALTEXT_WRLD_ARMY_ORDER_MOVED_THIS_TURN"), m_pMap->GetStatusText());
}

TEST_F(WorldMapArmyMenuTest, TheSwitchesShowAndHideTheReachAndStrikeMarkers)
{
    // Picking the army shows its reach at once but not its strike markers, so the two switches
    // start in opposite states. Only the first marker of each family is looked at.
    ASSERT_TRUE(Shown(CDDModeWrld::REACH_MARKER_FIRST));
    EXPECT_FALSE(Shown(CDDModeWrld::RANGE_MARKER_FIRST));
    ClickSprite(Sprite(CDDModeWrld::ARMY_MENU_REACH_SWITCH));
    EXPECT_FALSE(Shown(CDDModeWrld::REACH_MARKER_FIRST));
    // The reach is hidden at this point, so the strike markers are shown to come and go
    // independently of it.
    ClickSprite(Sprite(CDDModeWrld::ARMY_MENU_RANGE_SWITCH));
    EXPECT_TRUE(Shown(CDDModeWrld::RANGE_MARKER_FIRST));
    ClickSprite(Sprite(CDDModeWrld::ARMY_MENU_RANGE_SWITCH));
    EXPECT_FALSE(Shown(CDDModeWrld::RANGE_MARKER_FIRST));
    ClickSprite(Sprite(CDDModeWrld::ARMY_MENU_REACH_SWITCH));
    EXPECT_TRUE(Shown(CDDModeWrld::REACH_MARKER_FIRST));
}

TEST_F(WorldMapArmyMenuTest, ReturnHomeSendsAnArmyAwayBackToItsCastle)
{
    // The army stands a few steps out on the road to Fennwatch, more than a cell from its castle.
    CPt2iList road;
    // The route is only previewed, to borrow a point that an army can really stand on; the army
    // receives no order from it.
    ASSERT_TRUE(
        m_pCampaign->PreviewArmyMove(MENU_NATION, m_pArmy->GetID(), m_pCampaign->FindCastle(2)->GetMapPoint(), road));
    ASSERT_GT(road.GetCount(), 5);
    auto step = road.begin();
    // Four steps on from the first point is the fifth. The check above guarantees at least six
    // points, so this is a valid point and never the last one, the castle itself.
    std::advance(step, 4);
    // The cell index files armies by where they stand. The army is taken out while it still has
    // its old position and put back once it has the new one; changing the position first would
    // leave the index out of step with the army.
    m_pCampaign->RemoveArmyFromCellIndex(m_pArmy, -1);
    m_pArmy->m_ptPosition = *step;
    m_pCampaign->AddArmyToCellIndex(m_pArmy, -1);
    // The menu is worked out when an army is picked, so the army is picked again after being moved
    // by hand.
    m_pMap->PickWorldArmy(m_pArmy->GetID());
    // Away from a castle the two buttons behave differently: disband stays in view but dimmed,
    // while refill disappears.
    EXPECT_TRUE(Sprite(CDDModeWrld::ARMY_MENU_DISBAND_BUTTON)->IsTranslucent()) << "three cells away: no disbanding";
    EXPECT_FALSE(Shown(CDDModeWrld::ARMY_MENU_REFILL_BUTTON)) << "three cells away: no refill";
    ClickSprite(Sprite(CDDModeWrld::ARMY_MENU_RETURN_HOME_BUTTON));
    EXPECT_EQ(TextOf("LOCALTEXT_WRLD_ARMY_ORDER_GOING_HOME"), m_pMap->GetStatusText());
    EXPECT_EQ(m_pCapital->GetMapPoint(), m_pArmy->m_ptDestination);
    // Checked before GetLast, which needs a point to return.
    ASSERT_FALSE(m_pArmy->m_PathPoints.IsEmpty());
    EXPECT_EQ(m_pCapital->GetMapPoint(), m_pArmy->m_PathPoints.GetLast());

    // The dimmed disband button does nothing.
    ClickSprite(Sprite(CDDModeWrld::ARMY_MENU_DISBAND_BUTTON));
    EXPECT_EQ(Dialog(), nullptr);
}

TEST_F(WorldMapArmyMenuTest, DisbandAsksAndAYesDisbandsTheArmyBesideItsCastle)
{
    // Copied now, because the army object may be gone once the answer is yes.
    const int32_t nArmyID = m_pArmy->GetID();
    ClickSprite(Sprite(CDDModeWrld::ARMY_MENU_DISBAND_BUTTON));
    ASSERT_NE(Dialog(), nullptr) << "disbanding asks first";
    // No: the army stays.
    Send(WM_CHAR, 'n', 0);
    Pass(MENU_FRAME_MS);
    // The dialog must be closed before the second click, or that click would meet the old question
    // instead of asking anew.
    ASSERT_EQ(Dialog(), nullptr);
    ASSERT_NE(m_pCampaign->m_WorldArmyList.FindByID(nArmyID), nullptr);

    ClickSprite(Sprite(CDDModeWrld::ARMY_MENU_DISBAND_BUTTON));
    ASSERT_NE(Dialog(), nullptr);
    Send(WM_CHAR, 'y', 0);
    Pass(MENU_FRAME_MS);
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_EQ(m_pCampaign->m_WorldArmyList.FindByID(nArmyID), nullptr);
    // The selection has to go with the army, or the map would keep the ID of an army that the
    // campaign no longer has.
    EXPECT_FALSE(m_pMap->m_bArmySelected);
    EXPECT_EQ(TextOf("LOCALTEXT_WRLD_ARMY_ORDER_DISBANDED"), m_pMap->GetStatusText());
}
} // namespace

namespace
{
// The switch lives in the global options, not in the map, and is pressed twice so that it ends as
// it began for the tests that follow.
TEST_F(WorldMapArmyMenuTest, CtrlSSwitchesWhetherTheViewFollowsTheMarchingArmies)
{
    const BYTE bBefore = g_pOptionsInfo->m_bScrollArmyToArmy;
    Key('S');
    EXPECT_EQ(bBefore, g_pOptionsInfo->m_bScrollArmyToArmy) << "S alone leaves the switch";
    CtrlKey('S');
    EXPECT_NE(bBefore, g_pOptionsInfo->m_bScrollArmyToArmy);
    CtrlKey('S');
    EXPECT_EQ(bBefore, g_pOptionsInfo->m_bScrollArmyToArmy);
}

TEST_F(WorldMapArmyMenuTest, PageAndArrowKeysMoveTheArmyPanelsPersonTable)
{
    m_pMap->SelectCastle(MENU_CAPITAL_ID);
    EXPECT_GT(m_pMap->m_nAppointableCount, 0) << "counted when the castle was chosen";
    m_pMap->OpenArmyPanel();
    ASSERT_TRUE(m_pMap->IsArmyPanelActive());
    const int32_t nPersons = m_pMap->m_PersonList.GetCount();
    // More than one row beyond a page puts the last possible top row at 2 or more, which leaves
    // room for the single step up that follows.
    ASSERT_GT(nPersons, CDDModeWrld::ARMY_VISIBLE_ROWS + 1) << "the capital's table fills more than a page";
    const int32_t nLastTop = nPersons - CDDModeWrld::ARMY_VISIBLE_ROWS;
    ASSERT_NE(Sprite(CDDModeWrld::ARMY_SCROLL_DOWN_BUTTON), nullptr);
    Send(WM_KEYDOWN, VK_NEXT, 0);
    // A page down stops where the last page is full. With 10 rows in view and 14 persons, for
    // example, the last top row is 4, so the key lands on 4 and not 10, and the up key then gives
    // 3.
    EXPECT_EQ(std::min(CDDModeWrld::ARMY_VISIBLE_ROWS, nLastTop), m_pMap->m_nPersonListTop);
    EXPECT_EQ(2, Sprite(CDDModeWrld::ARMY_SCROLL_DOWN_BUTTON)->m_nColumn) << "the button shows the key held";
    // Key down and key up are sent apart, so that the button can be seen pressed in between.
    Send(WM_KEYUP, VK_NEXT, 0);
    EXPECT_EQ(0, Sprite(CDDModeWrld::ARMY_SCROLL_DOWN_BUTTON)->m_nColumn);
    Key(VK_UP);
    EXPECT_EQ(std::min(CDDModeWrld::ARMY_VISIBLE_ROWS, nLastTop) - 1, m_pMap->m_nPersonListTop);
    // The top row is less than a page from the start here, so a full page back would go below 0
    // and has to be cut off.
    Key(VK_PRIOR);
    EXPECT_EQ(0, m_pMap->m_nPersonListTop) << "the table stops at its first row";
    Key(VK_UP);
    EXPECT_EQ(0, m_pMap->m_nPersonListTop);
}
} // namespace

namespace
{
// The card the map asked for: whose, and the persons to browse.
int32_t s_nCardPersonID = -1;
// Like the ID above, -1 means that no card has been asked for.
int32_t s_nCardBrowseCount = -1;
// Takes the place of the real card builder and notes what it was given. The count is read during
// the call, since the list belongs to the caller. Returning null means that no dialog opens over
// the map.
CDDDialog* RecordPersonCard(CPerson& person, const CPersonList& browse, CCampaignData&)
{
    s_nCardPersonID = person.GetID();
    s_nCardBrowseCount = browse.GetCount();
    return nullptr;
}

TEST_F(WorldMapArmyMenuTest, ARightClickOnAnOwnPersonsPortraitOpensHisCardAndNotAForeignOnes)
{
    // The builder is registered for the whole program, so the earlier one is kept and put back at
    // the end.
    const PersonCardBuilder pBefore = WRLD_GetPersonCardBuilder();
    WRLD_RegisterPersonCard(RecordPersonCard);
    s_nCardPersonID = -1;
    CPerson* pCommander = *m_pArmy->m_Officers.begin();
    // A portrait's sprite ID is the base of its family plus the person's ID, which is how the map
    // gets from a clicked picture back to a person.
    const CDDSprite* pPortrait = Sprite(CDDModeWrld::COMMANDER_PORTRAIT_BASE + pCommander->GetID());
    ASSERT_NE(pPortrait, nullptr);
    const CPoint2i at(pPortrait->m_nX + pPortrait->m_nWidth / 2, pPortrait->m_nY + pPortrait->m_nHeight / 2);
    // The button is only pressed, not released: the card is asked for on the press.
    Send(WM_RBUTTONDOWN, 0, At(at.x, at.y));
    EXPECT_EQ(pCommander->GetID(), s_nCardPersonID);
    EXPECT_EQ(m_pArmy->m_Officers.GetCount(), s_nCardBrowseCount) << "an officer browses his army's officers";

    // A person of another nation: no card.
    CPerson* pForeign = nullptr;
    // Keeps the first match. The limit on the ID matters because a larger one, added to the base,
    // would fall outside the commander portraits and be turned down for the wrong reason.
    for (CPerson* pPerson : m_pCampaign->GetPersonList())
        if (pPerson && pPerson->GetNationID() != MENU_NATION && pPerson->GetID() < CDDModeWrld::PORTRAIT_FAMILY_SIZE)
            pForeign = pForeign ? pForeign : pPerson;
    ASSERT_NE(pForeign, nullptr);
    // Cleared again, or the commander's ID from the click above would remain and hide whether a
    // card was asked for.
    s_nCardPersonID = -1;
    // Called directly with a sprite ID, so the foreign person's portrait need not be on the
    // screen.
    EXPECT_FALSE(m_pMap->ShowPortraitPersonCard(CDDModeWrld::COMMANDER_PORTRAIT_BASE + pForeign->GetID()));
    EXPECT_EQ(-1, s_nCardPersonID);
    // True although the recorder returns no dialog: the result says that the sprite was accepted
    // as a portrait of an own person, not that a window opened.
    EXPECT_TRUE(m_pMap->ShowPortraitPersonCard(554288 + pCommander->GetID())) << "the ruler's family counts too";
    EXPECT_FALSE(m_pMap->ShowPortraitPersonCard(CDDModeWrld::ARMY_MENU_MOVE_BUTTON));
    WRLD_RegisterPersonCard(pBefore);
}
} // namespace

namespace
{
// A castle's dot on the mini-map is part of the mini-map: a click on it while a move order is
// armed moves the view there and gives no order.
TEST_F(WorldMapArmyMenuTest, AClickOnAMiniMapDotMovesTheViewAndGivesNoOrder)
{
    // Without an armed order the test would prove nothing, as no click could give one.
    ASSERT_TRUE(m_pMap->m_bMoveMode);
    CDDSprite* pDot = Sprite(CDDModeWrld::CITY_DOT_SPRITE_BASE + 2);
    ASSERT_NE(pDot, nullptr);
    // The test's small field puts the dots beside the mini-map: this one is put in its middle.
    const CRect2i& miniMap = m_pMap->GetScrollScene()->m_rcMiniMap;
    pDot->MoveTo(CPoint2i((miniMap.left + miniMap.right) / 2, (miniMap.top + miniMap.bottom) / 2), false);
    // Copied before the click, to compare with the view afterwards. SetUp centred the view on the
    // capital.
    const CPoint2i centre = m_pMap->GetScrollScene()->m_rcView.GetCenter();
    ClickSprite(pDot);
    EXPECT_TRUE(m_pArmy->m_PathPoints.IsEmpty()) << "the click gave an order";
    EXPECT_TRUE(m_pMap->m_bMoveMode) << "the order is still armed";
    EXPECT_TRUE(m_pMap->m_bArmySelected);
    EXPECT_NE(centre, m_pMap->GetScrollScene()->m_rcView.GetCenter()) << "the view stayed";
}
} // namespace

namespace
{
TEST_F(WorldMapArmyMenuTest, TheArrowsTurnThroughTheArmiesOfOneSpot)
{
    // A second army of the capital on the same spot.
    CPersonList ranks;
    // The generals are chosen before the army is raised. The list only receives the choice; it is
    // emptied and not handed on to the raising call.
    m_pCapital->SelectGeneralsForArmy(&ranks, true, 24, false, false, 0, nullptr);
    ranks.Clear(false);
    CWorldArmy* pSecond = m_pCapital->RaiseArmyOfType(CWorldArmy::KIND_LAND, m_pCapital->m_nArmyTypeCode, 8, 24, false,
                                                      0, true, -1, 0, false, false, nullptr);
    ASSERT_NE(pSecond, nullptr);
    // The new army is moved to the first one's exact position by way of the cell index, as the
    // arrows turn through the armies filed under one cell.
    m_pCampaign->RemoveArmyFromCellIndex(pSecond, -1);
    pSecond->m_ptPosition = m_pArmy->m_ptPosition;
    m_pCampaign->AddArmyToCellIndex(pSecond, -1);
    // This army was raised after the map was built, so its sprites have to be made now.
    m_pMap->CreateMissingArmySprites();
    CWorldArmyList sharing;
    // Confirms that the index really holds both armies together before the arrows are tried.
    ASSERT_TRUE(m_pCampaign->GetArmiesInCell(m_pCampaign->GetArmyCellIndex(m_pArmy), sharing));
    ASSERT_GE(sharing.GetCount(), 2);
    m_pMap->PickWorldArmy(m_pArmy->GetID());
    ASSERT_TRUE(Shown(CDDModeWrld::NEXT_ARMY_IN_CELL_BUTTON));
    ClickSprite(Sprite(CDDModeWrld::NEXT_ARMY_IN_CELL_BUTTON));
    // Only a different army is asked for, not the second one by ID, since the cell may hold more
    // than two. The step back must then lead to the first again.
    EXPECT_NE(m_pArmy->GetID(), m_pMap->m_nSelectedArmyID) << "the next army of the spot is picked";
    EXPECT_TRUE(m_pMap->m_bArmySelected);
    ClickSprite(Sprite(CDDModeWrld::PREVIOUS_ARMY_IN_CELL_BUTTON));
    EXPECT_EQ(m_pArmy->GetID(), m_pMap->m_nSelectedArmyID) << "and back";
}

TEST_F(WorldMapArmyMenuTest, TheRefillButtonShowsBesideTheArmysOwnCastleOnly)
{
    const CCastle* pFennwatch = m_pCampaign->FindCastle(2);
    ASSERT_NE(pFennwatch, nullptr);
    // The second case depends on this: a castle of the same nation that is not the army's own
    // allows disbanding but no refill.
    ASSERT_EQ(pFennwatch->GetNationID(), MENU_NATION) << "a second castle of the army's nation";
    CPt2iList road;
    ASSERT_TRUE(m_pCampaign->PreviewArmyMove(MENU_NATION, m_pArmy->GetID(), pFennwatch->GetMapPoint(), road));
    ASSERT_GT(road.GetCount(), 5);
    auto step = road.begin();
    std::advance(step, 4);
    struct SCase
    {
        // bDisband means that the button is not dimmed, bRefill that the button is visible at all.
        const char* pWhere;
        CPoint2i at;
        bool bDisband;
        bool bRefill;
    };
    const SCase cases[] = {
        {"at its castle", m_pCapital->GetMapPoint(), true, true},
        {"at another castle of its nation", pFennwatch->GetMapPoint(), true, false},
        {"out on the road", *step, false, false},
    };
    for (const SCase& c : cases)
    {
        // Each case moves the army through the index and picks it again, so no case depends on the
        // menu left by the one before.
        m_pCampaign->RemoveArmyFromCellIndex(m_pArmy, -1);
        m_pArmy->m_ptPosition = c.at;
        m_pCampaign->AddArmyToCellIndex(m_pArmy, -1);
        m_pMap->PickWorldArmy(m_pArmy->GetID());
        EXPECT_EQ(!Sprite(CDDModeWrld::ARMY_MENU_DISBAND_BUTTON)->IsTranslucent(), c.bDisband) << c.pWhere;
        EXPECT_EQ(Shown(CDDModeWrld::ARMY_MENU_REFILL_BUTTON), c.bRefill) << c.pWhere;
    }
    // A foreign army shows no menu at all.
    for (CWorldArmy* pOther : m_pCampaign->m_WorldArmyList)
        if (pOther && pOther->GetNationID() != MENU_NATION)
        {
            m_pMap->CreateMissingArmySprites();
            m_pMap->PickWorldArmy(pOther->GetID());
            EXPECT_FALSE(Shown(CDDModeWrld::ARMY_MENU_REFILL_BUTTON));
            // Called directly, because the button that would lead here is hidden for a foreign
            // army; the refusal must not rest on the hidden button alone.
            m_pMap->EditSelectedArmy();
            EXPECT_FALSE(m_pMap->m_bArmyPanelOpen) << "nobody changes another nation's army";
            break;
        }
}
} // namespace
