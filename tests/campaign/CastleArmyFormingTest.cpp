// A castle's army orders on a small campaign: an army formed of two generals and the castle's
// soldiers and supplies, re-equipped, disbanded back into the castle, and every refused order
// leaving the campaign as it was.
#include "CampaignFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Castle 101 is the player's, and the ruler and the three generals are all based there.
constexpr int32_t CASTLE_ID = 101;
constexpr int32_t RULER_ID = 10001;
constexpr int32_t GENERAL_A = 10003;
constexpr int32_t GENERAL_B = 10004;
constexpr int32_t GENERAL_C = 10005;

// The fixture campaign with two more generals at the player's castle 101, which holds 100 soldiers
// of type 0, 50 of type 2 and 500 supplies; every general at home with 1 troop.
struct SFormingWorld
{
    // Builds the state from which the numbers in the tests are worked out. The stocks and the
    // generals' troops are set after the fixture has filled the campaign, so they hold whatever
    // the fixture put there.
    SFormingWorld()
    {
        m_Data.m_Date = CDate(1550, 0, 1, 0, 0);
        for (int32_t nID : {GENERAL_B, GENERAL_C})
            AddFixturePerson(m_Data, nID, 1, CASTLE_ID, PERSON_JOB_GENERAL);
        FillFixtureCampaign(m_Data);
        CCastle& castle = Castle();
        castle.m_nCivilization = 1; // no unit type 3
        castle.m_Resource.m_nSoldiers0 = 100;
        castle.m_Resource.m_nSoldiers2 = 50;
        castle.m_Resource.m_nSupplies = 500;
        for (int32_t nID : {GENERAL_A, GENERAL_B, GENERAL_C})
        {
            CPerson* pPerson = m_Data.FindPerson(nID);
            // The one troop is the general himself; he brings no soldiers of the castle with him.
            pPerson->m_nTroops = 1;
            pPerson->m_nUnitType = 0;
            // A general whom the fixture has already listed must not be added twice, or the counts
            // of generals would be off.
            if (!castle.m_GeneralList.FindByID(nID))
                castle.m_GeneralList.Add(pPerson);
            castle.AddPresentPerson(pPerson);
        }
    }
    // Looked up by ID at each call and not checked for null: the castle must exist.
    CCastle& Castle() { return *m_Data.FindCastle(CASTLE_ID); }
    CPerson& Person(int32_t nID) { return *m_Data.FindPerson(nID); }
    // What an order may change, to see that a refused one changed nothing.
    struct SSnapshot
    {
        // The counts are all of one type and Snapshot fills them by position, so a change in their
        // order here must be made there too, or values land in the wrong field without a compile
        // error.
        int32_t nSoldiers0, nSoldiers2, nSupplies, nGenerals, nArmies, nCastleArmies;
        std::vector<int32_t> troops;
        // Compares every field, the troops one by one, so a field added later is compared as well.
        bool operator==(const SSnapshot&) const = default;
    };
    SSnapshot Snapshot()
    {
        SSnapshot s{Castle().m_Resource.m_nSoldiers0,
                    Castle().m_Resource.m_nSoldiers2,
                    Castle().m_Resource.m_nSupplies,
                    Castle().m_GeneralList.GetCount(),
                    m_Data.m_WorldArmyList.GetCount(),
                    Castle().m_WorldArmyList.GetCount(),
                    {}};
        // Packs troops and unit type into one number, which stays unique while the type has one
        // digit: 60 of type 0 give 600, 30 of type 2 give 302, a general at home gives 10.
        for (int32_t nID : {RULER_ID, GENERAL_A, GENERAL_B, GENERAL_C})
            s.troops.push_back(Person(nID).m_nTroops * 10 + Person(nID).m_nUnitType);
        return s;
    }

    CCampaignData m_Data{5};
};

// Two generals: A leads 60 of type 0 and commands, B 30 of type 2; 200 supplies go along.
SArmyOrder TwoGenerals()
{
    SArmyOrder order;
    // Each entry is person, unit type and troops. Both stay within the stocks of 100 and 50 and
    // within a full division, 80 for type 0 and 40 for type 2, so the order is accepted as it
    // stands and a test can break one rule of it at a time.
    order.officers = {{GENERAL_A, 0, 60}, {GENERAL_B, 2, 30}};
    order.nMarshalID = GENERAL_A;
    order.nSupplies = 200;
    return order;
}

// Gives the tests one forming world each and short names for its parts; m_Data refers to the
// campaign inside m_World and is no copy.
class CastleArmyFormingTest : public ::testing::Test
{
protected:
    CCastle& Castle() { return m_World.Castle(); }
    CPerson& Person(int32_t nID) { return m_World.Person(nID); }
    SFormingWorld::SSnapshot Snapshot() { return m_World.Snapshot(); }
    // Uses EXPECT because GoogleTest's ASSERT cannot be used in a function that returns a value. A
    // refused order therefore comes back as a null army, which the callers check before they use
    // it.
    CWorldArmy* Form(const SArmyOrder& order)
    {
        CWorldArmy* pArmy = nullptr;
        EXPECT_EQ(EArmyOrderResult::Done, Castle().FormArmy(order, &pArmy));
        return pArmy;
    }

    SFormingWorld m_World;
    CCampaignData& m_Data = m_World.m_Data;
};

TEST_F(CastleArmyFormingTest, AnArmyOfTwoGeneralsTakesTheirSoldiersAndSuppliesFromTheCastle)
{
    // Taken before the army is formed, because its officers leave the castle's list of generals.
    const int32_t nGenerals = Castle().m_GeneralList.GetCount();
    CWorldArmy* pArmy = Form(TwoGenerals());
    ASSERT_NE(nullptr, pArmy);
    // Each officer counts himself among his troops: 59 and 29 soldiers leave the stocks.
    EXPECT_EQ(41, Castle().m_Resource.m_nSoldiers0);
    // 50 - (30 - 1) = 21, as 100 - (60 - 1) = 41 for type 0.
    EXPECT_EQ(21, Castle().m_Resource.m_nSoldiers2);
    // Supplies move in full, with nothing counted for the officers: 500 - 200 = 300.
    EXPECT_EQ(300, Castle().m_Resource.m_nSupplies);
    EXPECT_EQ(200, pArmy->m_nSupplies);
    EXPECT_EQ(nGenerals - 2, Castle().m_GeneralList.GetCount());
    EXPECT_EQ(2, pArmy->m_Officers.GetCount());
    ASSERT_NE(nullptr, pArmy->GetCommander());
    EXPECT_EQ(GENERAL_A, pArmy->GetCommander()->GetID());
    EXPECT_EQ(60, Person(GENERAL_A).m_nTroops);
    EXPECT_EQ(2, Person(GENERAL_B).m_nUnitType);
    EXPECT_EQ(30, Person(GENERAL_B).m_nTroops);
    // The link is kept on both sides: the army lists its officers and each officer holds the
    // army's ID.
    EXPECT_EQ(pArmy->GetID(), Person(GENERAL_B).m_nWorldArmyID);
    EXPECT_EQ(CASTLE_ID, pArmy->GetBaseCastleID());
    EXPECT_EQ(Castle().GetMapPoint(), pArmy->GetPosition(true)) << "the new army stands at the castle";
    EXPECT_TRUE(Castle().m_WorldArmyList.Contains(pArmy));
    EXPECT_FALSE(pArmy->m_bComputerControlled) << "the player's castle under his own hand";
    EXPECT_EQ(1.0, pArmy->m_dTroopShare);

    // Nothing the integrity check would repair: the army and its officers stay as formed.
    const SFormingWorld::SSnapshot formed = Snapshot();
    m_Data.VerifyIntegrity();
    EXPECT_EQ(formed, Snapshot());
    // The snapshot holds neither the officers nor the commander, so they are checked apart.
    EXPECT_EQ(2, pArmy->m_Officers.GetCount());
    EXPECT_EQ(GENERAL_A, pArmy->GetCommander()->GetID());
}

// An edit gives the complete new list of officers: who stays is adjusted, who is new joins, and
// who is missing goes home. Soldiers flow back to the stocks and out of them in the same order.
TEST_F(CastleArmyFormingTest, EditingTheArmySendsTheOfficerLeftOutHomeWithHisSoldiers)
{
    CWorldArmy* pArmy = Form(TwoGenerals());
    ASSERT_NE(nullptr, pArmy);
    SArmyOrder edit;
    // B leaves, C joins with 20 of type 0 and commands; A goes down to 40.
    edit.officers = {{GENERAL_A, 0, 40}, {GENERAL_C, 0, 20}};
    // The command may pass to an officer who joins with this very edit.
    edit.nMarshalID = GENERAL_C;
    // In an edit this is asked for on top of what the army carries, not as its new total.
    edit.nSupplies = 50;
    ASSERT_EQ(EArmyOrderResult::Done, Castle().EditArmy(*pArmy, edit));
    // Type 0: 41 + 20 back from A - 19 to C; type 2: 21 + 29 back from B.
    EXPECT_EQ(42, Castle().m_Resource.m_nSoldiers0);
    // B had 30 troops and counts as one of them, so 29 return. A was an officer before and after,
    // so the whole difference of 60 - 40 = 20 returns.
    EXPECT_EQ(50, Castle().m_Resource.m_nSoldiers2);
    // The army already carries more than six turns of its new officers' food: the 50 asked for
    // stay in the castle rather than be lost to the cap at the turn's end.
    EXPECT_EQ(0, Castle().GetArmySupplyRoom(edit, pArmy));
    EXPECT_EQ(300, Castle().m_Resource.m_nSupplies);
    // Still the 200 of the forming: the edit neither adds the 50 nor takes the surplus back.
    EXPECT_EQ(200, pArmy->m_nSupplies);
    EXPECT_EQ(GENERAL_C, pArmy->GetCommander()->GetID());
    EXPECT_EQ(2, pArmy->m_Officers.GetCount());
    EXPECT_FALSE(pArmy->m_Officers.FindByID(GENERAL_B));
    // Only B himself is left of his 30.
    EXPECT_EQ(1, Person(GENERAL_B).m_nTroops);
    EXPECT_EQ(-1, Person(GENERAL_B).m_nWorldArmyID);
    EXPECT_TRUE(Castle().m_GeneralList.FindByID(GENERAL_B)) << "back among the castle's generals";
    const SFormingWorld::SSnapshot edited = Snapshot();
    m_Data.VerifyIntegrity();
    EXPECT_EQ(edited, Snapshot());
}

// Forming and disbanding must cancel out, leaving the castle as it was before the army.
TEST_F(CastleArmyFormingTest, DisbandingGivesTheCastleBackItsSoldiersSuppliesAndGenerals)
{
    const SFormingWorld::SSnapshot before = Snapshot();
    CWorldArmy* pArmy = Form(TwoGenerals());
    ASSERT_NE(nullptr, pArmy);
    ASSERT_EQ(EArmyOrderResult::Done, Castle().DisbandArmy(*pArmy));
    // An army stands in two lists, the campaign's and the castle's, and has to leave both.
    EXPECT_EQ(before.nArmies, m_Data.m_WorldArmyList.GetCount());
    EXPECT_EQ(0, Castle().m_WorldArmyList.GetCount());
    // 41 + 59 = 100 of type 0, 21 + 29 = 50 of type 2, and 300 + 200 = 500 supplies.
    EXPECT_EQ(100, Castle().m_Resource.m_nSoldiers0);
    EXPECT_EQ(50, Castle().m_Resource.m_nSoldiers2);
    EXPECT_EQ(500, Castle().m_Resource.m_nSupplies);
    EXPECT_EQ(before.nGenerals, Castle().m_GeneralList.GetCount());
    for (int32_t nID : {GENERAL_A, GENERAL_B})
    {
        EXPECT_EQ(1, Person(nID).m_nTroops);
        EXPECT_EQ(-1, Person(nID).m_nWorldArmyID);
    }
    // An edit without officers disbands as well.
    pArmy = Form(TwoGenerals());
    ASSERT_NE(nullptr, pArmy);
    // An order without officers is refused when forming an army but disbands an existing one when
    // editing. That the same two generals could form this second army shows that the first
    // disbanding freed them.
    EXPECT_EQ(EArmyOrderResult::Done, Castle().EditArmy(*pArmy, SArmyOrder{}));
    EXPECT_EQ(0, Castle().m_WorldArmyList.GetCount());
    EXPECT_EQ(100, Castle().m_Resource.m_nSoldiers0);
}

// One way to spoil an order that would be accepted, and the answer expected for it.
struct SRefusalCase
{
    const char* pName;
    // A plain function pointer, so the lambdas cannot capture anything; they reach the order and
    // the campaign through their parameters.
    void (*change)(SArmyOrder& order, CCampaignData& data);
    EArmyOrderResult expected;
};

TEST_F(CastleArmyFormingTest, ARefusedOrderSaysWhyAndChangesNothing)
{
    // The stock cases lie just past their limits: 28 soldiers of type 2 where B needs 29, 41
    // troops where a full division of that type has 40, and 501 supplies out of 500. Some cases
    // break more than one rule, so they also fix which is reported first: without officers the
    // marshal is missing too, yet the answer is NoOfficers.
    const SRefusalCase cases[] = {
        {"no officers", [](SArmyOrder& o, CCampaignData&) { o.officers.clear(); }, EArmyOrderResult::NoOfficers},
        {"25 officers",
         [](SArmyOrder& o, CCampaignData&) {
             // The same general 25 times would also be refused as a duplicate, so the number of
             // officers has to be checked before the persons.
             o.officers.assign(25, SArmyOfficerOrder{GENERAL_A, 0, 1});
         },
         EArmyOrderResult::TooManyOfficers},
        {"the same general twice", [](SArmyOrder& o, CCampaignData&) { o.officers[1].nPersonID = GENERAL_A; },
         EArmyOrderResult::PersonCannotJoin},
        {"a person of another castle", [](SArmyOrder& o, CCampaignData&) { o.officers[1].nPersonID = 10002; },
         EArmyOrderResult::PersonCannotJoin},
        {"no such person", [](SArmyOrder& o, CCampaignData&) { o.officers[1].nPersonID = 777; },
         EArmyOrderResult::PersonCannotJoin},
        {"a child",
         [](SArmyOrder&, CCampaignData& d) { d.FindPerson(GENERAL_B)->m_nBirthYear = d.GetCurrentYear() - 10; },
         EArmyOrderResult::PersonCannotJoin},
        {"a general on the road", [](SArmyOrder&, CCampaignData& d) { d.FindPerson(GENERAL_B)->m_nAwayState = 2; },
         EArmyOrderResult::PersonCannotJoin},
        {"a guest", [](SArmyOrder&, CCampaignData& d) { d.FindPerson(GENERAL_B)->m_dwJob = PERSON_JOB_VISITOR; },
         EArmyOrderResult::PersonCannotJoin},
        {"the marshal not among the officers", [](SArmyOrder& o, CCampaignData&) { o.nMarshalID = GENERAL_C; },
         EArmyOrderResult::NoMarshal},
        {"no marshal", [](SArmyOrder& o, CCampaignData&) { o.nMarshalID = -1; }, EArmyOrderResult::NoMarshal},
        {"the ruler under a general",
         [](SArmyOrder& o, CCampaignData&) {
             // With one troop the ruler takes no soldiers from the stock, so all that is wrong is
             // that A stays marshal above him.
             o.officers.push_back({RULER_ID, 0, 1});
         },
         EArmyOrderResult::RulerMustCommand},
        {"a type the castle's people do not raise", [](SArmyOrder& o, CCampaignData&) { o.officers[1].nUnitType = 3; },
         EArmyOrderResult::UnitTypeUnavailable},
        {"no unit type", [](SArmyOrder& o, CCampaignData&) { o.officers[1].nUnitType = -1; },
         EArmyOrderResult::UnitTypeUnavailable},
        {"more soldiers than the stock",
         [](SArmyOrder&, CCampaignData& d) { d.FindCastle(CASTLE_ID)->m_Resource.m_nSoldiers2 = 28; },
         EArmyOrderResult::NotEnoughSoldiers},
        {"more than a full division", [](SArmyOrder& o, CCampaignData&) { o.officers[1].nTroops = 41; },
         EArmyOrderResult::NotEnoughSoldiers},
        {"two officers sharing too small a stock",
         [](SArmyOrder& o, CCampaignData&) {
             // Each officer alone would find enough, but together they need 59 + 42 = 101 of the
             // 100 soldiers of type 0.
             o.officers[1] = {GENERAL_B, 0, 43};
         },
         EArmyOrderResult::NotEnoughSoldiers},
        {"no troops at all", [](SArmyOrder& o, CCampaignData&) { o.officers[0].nTroops = 0; },
         EArmyOrderResult::NotEnoughSoldiers},
        {"more supplies than the castle holds", [](SArmyOrder& o, CCampaignData&) { o.nSupplies = 501; },
         EArmyOrderResult::NotEnoughSupplies},
        {"negative supplies", [](SArmyOrder& o, CCampaignData&) { o.nSupplies = -1; },
         EArmyOrderResult::NotEnoughSupplies},
    };
    for (const SRefusalCase& c : cases)
    {
        SCOPED_TRACE(c.pName);
        // A new world for each case, because some changes alter the campaign and not the order.
        SFormingWorld fresh;
        SArmyOrder order = TwoGenerals();
        c.change(order, fresh.m_Data);
        // Taken after the change, so that only what FormArmy does can make a difference.
        const SFormingWorld::SSnapshot before = fresh.Snapshot();
        // A value that is not null and is never dereferenced: the check below then proves that a
        // refused order sets the pointer to null and does not just leave it alone.
        CWorldArmy* pArmy = reinterpret_cast<CWorldArmy*>(1);
        EXPECT_EQ(c.expected, fresh.Castle().FormArmy(order, &pArmy));
        EXPECT_EQ(nullptr, pArmy);
        EXPECT_TRUE(before == fresh.Snapshot());
        // Each refusal listed here must have a text to show for it.
        EXPECT_NE(nullptr, ARMY_GetOrderResultTextKey(c.expected));
    }
}

// Fills the castle up to its limit of armies, then checks that one more is refused and that armies
// which are not the castle's own cannot be changed through it.
TEST_F(CastleArmyFormingTest, TheFourthArmyIsTheLastAndOthersCannotBeEditedAway)
{
    SArmyOrder order;
    order.nMarshalID = GENERAL_A;
    for (int32_t i = 0; i < CCastle::MAX_CASTLE_ARMIES; ++i)
    {
        // One troop is the general alone, so the stocks cannot run out while the armies are
        // formed.
        order.officers = {{GENERAL_A, 0, 1}};
        CWorldArmy* pArmy = Form(order);
        ASSERT_NE(nullptr, pArmy);
        // The general goes home again so that he can lead the next; the army keeps a stand-in.
        if (i + 1 < CCastle::MAX_CASTLE_ARMIES)
        {
            // A general still in an army is not in the city and could not join the next one. After
            // the last army he is not needed again, so he stays with it.
            pArmy->RemoveOfficer(&Person(GENERAL_A), false);
            pArmy->AddOfficer(&Person(RULER_ID), true, false);
        }
    }
    const SFormingWorld::SSnapshot before = Snapshot();
    // B is at home and takes no soldiers, which leaves the number of armies as the reason for the
    // refusal.
    order.officers = {{GENERAL_B, 0, 1}};
    order.nMarshalID = GENERAL_B;
    CWorldArmy* pArmy = nullptr;
    EXPECT_EQ(EArmyOrderResult::TooManyArmies, Castle().FormArmy(order, &pArmy));
    EXPECT_TRUE(before == Snapshot());

    // Another castle's army and an army away from the castle are not this castle's to change.
    CWorldArmy* pOther = m_Data.m_WorldArmyList.GetFirst();
    // The order names B, who is free, as both officer and marshal, so the refusal comes from the
    // army and not from the order.
    EXPECT_EQ(EArmyOrderResult::NotTheCastlesArmy, Castle().EditArmy(*pOther, order));
    EXPECT_EQ(EArmyOrderResult::NotTheCastlesArmy, Castle().DisbandArmy(*pOther));
}

// The result is the stock plus the officer, capped at a full division: a stock of 10 gives 11,
// 1000 of type 0 give 80, and for type 2 both 39 and 40 give 40. A type without a stock, such as 7
// or -1, leaves the officer alone: 1. The suite has a name of its own because GoogleTest does not
// allow TEST and TEST_F in one suite.
TEST(CastleArmyFormingRules, TheFillValueIsTheStockAndTheOfficerUpToAFullDivision)
{
    struct SCase
    {
        int32_t nType, nStock, nExpected;
    } const cases[] = {
        {0, 0, 1}, {0, 10, 11}, {0, 1000, 80}, {2, 39, 40}, {2, 40, 40}, {4, 5, 6}, {7, 100, 1}, {-1, 100, 1},
    };
    for (const SCase& c : cases)
    {
        // Shows type and stock as one number: type 2 with 39 in stock is traced as 20039.
        SCOPED_TRACE(c.nType * 10000 + c.nStock);
        CCastle castle;
        // Only the stock of the tested type is filled, so reading another type's stock would give
        // 1 and fail the case.
        castle.m_Resource.m_nSoldiers0 = c.nType == 0 ? c.nStock : 0;
        castle.m_Resource.m_nSoldiers2 = c.nType == 2 ? c.nStock : 0;
        castle.m_Resource.m_nSoldiers4 = c.nType == 4 ? c.nStock : 0;
        EXPECT_EQ(c.nExpected, castle.GetFillTroops(c.nType));
    }
}

// Where FormArmy answers PersonCannotJoin for different reasons, these flags tell them apart, and
// more than one may be set at once.
TEST_F(CastleArmyFormingTest, TheReasonsAPersonCannotJoin)
{
    // Formed first so that A is in an army, for the two cases that differ only in whether that
    // army is the one being edited.
    CWorldArmy* pArmy = Form(TwoGenerals());
    ASSERT_NE(nullptr, pArmy);
    struct SCase
    {
        const char* pName;
        void (*change)(CPerson&);
        int32_t nPersonID;
        // When set, the army is passed along and its own officers count as free to join it.
        bool bEditing;
        // Compared as a whole, so a flag too many fails the case as much as a missing one.
        uint32_t dwExpected;
    } const cases[] = {
        {"at home", [](CPerson&) {}, GENERAL_C, false, ARMY_JOIN_FREE},
        {"in an army", [](CPerson&) {}, GENERAL_A, false, ARMY_JOIN_NOT_IN_CITY},
        {"in the army being edited", [](CPerson&) {}, GENERAL_A, true, ARMY_JOIN_FREE},
        {"a guest", [](CPerson& p) { p.m_dwJob = PERSON_JOB_VISITOR; }, GENERAL_C, false, ARMY_JOIN_GUEST},
        {"dead", [](CPerson& p) { p.m_bAlive = false; }, GENERAL_C, false, ARMY_JOIN_NOT_ACTIVE},
        {"on the road", [](CPerson& p) { p.m_nAwayState = 3; }, GENERAL_C, false,
         ARMY_JOIN_NOT_ACTIVE | ARMY_JOIN_NOT_IN_CITY},
        {"of another castle", [](CPerson& p) { p.m_nBaseCityID = 102; }, GENERAL_C, false, ARMY_JOIN_OTHER_CASTLE},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.pName);
        CPerson& person = Person(c.nPersonID);
        // The job is saved before the change because the persons' jobs are not set by this test;
        // the other fields go back to known values.
        const int32_t dwJob = person.m_dwJob;
        c.change(person);
        EXPECT_EQ(c.dwExpected, Castle().GetArmyJoinFlags(person, c.bEditing ? pArmy : nullptr));
        // All cases share one world and most use C, so without this a guest would still be a guest
        // in the next case. The check above does not end the test when it fails, so the reset is
        // reached either way.
        person.m_dwJob = dwJob;
        person.m_bAlive = true;
        person.m_nAwayState = 0;
        person.m_nBaseCityID = CASTLE_ID;
    }
}
} // namespace
