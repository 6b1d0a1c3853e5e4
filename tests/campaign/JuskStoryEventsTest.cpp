// The story events of the Jusk edition on the fixture campaign: the special points (the count of
// turns in reach, the question on the fourth, the right and the wrong options), the merchant's
// coming and his price, the leaders' raises, the body double's secret, the Buddhist name, and the
// flags and counts a saved campaign keeps.
#include "CampaignFixture.h"
#include "CampaignFixtureIds.h"

#include "campaign/CampaignInterface.h"
#include "campaign/StoryEventFlags.h"
#include "foundation/PathMapInformation.h"
#include "persons/SpecialItem.h"
#include "persons/SpecialItemList.h"
#include "support/EditionScope.h"
#include "support/RecordBytes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{
// The gold point and the first of the god-of-war points.
const CPoint2i JUSK_GOLD_POINT(2277, 1515);
const CPoint2i JUSK_GOD_OF_WAR_POINT(3606, 2106);
// Each special point has its own bit. The same bit travels in the notice that asks, comes back
// with the player's answer, and marks the point as used in m_nSpecialCheatFlags.
constexpr int32_t JUSK_GOLD_BIT = 0x80;
constexpr int32_t JUSK_GOD_OF_WAR_BIT = 0x4;

// Keeps whole notices instead of keys alone, so the tests can also check the bit, army, item and
// price that came with a question. It also remembers the last castle whose captives the player was
// asked about.
class CJuskStoryTold : public CEmptyCampaignInterface
{
public:
    void OnStoryNotice(const SStoryEventNotice& notice) override { m_Notices.push_back(notice); }
    void AskCapturedPersonnel(CCastle* pCastle, CPerson* /*pConqueror*/) override
    {
        m_nAskedCastleID = pCastle ? pCastle->m_nCastleID : -1;
    }
    // -1 means that no question about captives has come; a test sets it back to -1 before checking
    // for silence.
    int32_t m_nAskedCastleID = -1;
    int32_t Count(EStoryEventShow eShow) const
    {
        int32_t n = 0;
        for (const SStoryEventNotice& notice : m_Notices)
            n += notice.eShow == eShow ? 1 : 0;
        return n;
    }
    bool Told(const char* pKey) const
    {
        for (const SStoryEventNotice& notice : m_Notices)
            if (std::strcmp(notice.pKey, pKey) == 0)
                return true;
        return false;
    }
    std::vector<SStoryEventNotice> m_Notices;
};

class JuskStoryEventsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FillFixtureCampaign(m_Campaign);
        m_Campaign.m_PathMapInfo.Init(6000, 4000, 60, 40, 1, 0, 0, nullptr, 0.0, 0.0);
        m_Campaign.SetCampaignInterface(&m_Told, false);
        m_pArmy = m_Campaign.CreateWorldArmy(-1);
        m_pArmy->m_nBaseCastleID = ALDMAR_KEEP;
        m_Campaign.SetOwnerPointers();
        m_Campaign.ConvertLinkIDsToRealPointers();
        // The army uses the campaign's own map, the same one PutInReach turns points into cells
        // with, so both sides agree on the cell numbers.
        m_pArmy->m_pPathMap = &m_Campaign.m_PathMapInfo;
    }
    void TearDown() override { m_Campaign.SetCampaignInterface(nullptr, false); }

    // The army's reach this turn covers the point.
    void PutInReach(const CPoint2i& pt)
    {
        const CPathMapInformation& map = m_Campaign.m_PathMapInfo;
        // Only the cell that holds the point is marked. Marks add up and stay until the reach map
        // is cleared, so one call is enough for several turns and two calls put two points in
        // reach together.
        m_pArmy->m_ReachMap.Set(static_cast<DWORD>(map.CellToIndex(map.WorldToCell(pt))), 1);
    }
    // The item is allocated here and handed to the campaign's list; the pointer is returned so
    // that a test can change its owner or look at it later. It starts out at the capital castle,
    // which doesn't yet make it the nation's possession.
    CSpecialItem* AddItem(int32_t nType, int32_t nCategory, int32_t nValue)
    {
        auto* pItem = new CSpecialItem();
        pItem->m_nType = nType;
        pItem->m_nCategory = nCategory;
        pItem->m_nValue = nValue;
        pItem->m_pCampaign = &m_Campaign;
        pItem->PlaceAtCastle(ALDMAR_KEEP);
        m_Campaign.m_SpecialItemList.Add(pItem);
        return pItem;
    }
    CCastle& Capital() { return *m_Campaign.FindCastle(ALDMAR_KEEP); }

    // Comes before the campaign so that edition 0 is in force from the campaign's construction to
    // its destruction.
    CEditionScope m_Edition{0};
    CCampaignData m_Campaign;
    CJuskStoryTold m_Told;
    CWorldArmy* m_pArmy = nullptr;
};
} // namespace

TEST_F(JuskStoryEventsTest, AnArmyInReachIsCountedThreeTurnsAndAskedOnTheFourthOnce)
{
    PutInReach(JUSK_GOLD_POINT);
    for (int32_t nTurn = 1; nTurn <= 3; ++nTurn)
    {
        // Each call stands for one turn. The army never moves, and its reach map is left as it is,
        // so the point counts again on each call.
        m_Campaign.CheckForSpecialCheats();
        EXPECT_EQ(m_pArmy->m_nSpecialPointTurns, nTurn);
        EXPECT_EQ(m_Told.Count(STORY_SHOW_CHEAT_QUESTION), 0) << "turn " << nTurn;
    }
    m_Campaign.CheckForSpecialCheats();
    ASSERT_EQ(m_Told.Count(STORY_SHOW_CHEAT_QUESTION), 1);
    EXPECT_EQ(m_Told.m_Notices[0].nBit, JUSK_GOLD_BIT);
    EXPECT_EQ(m_Told.m_Notices[0].nArmyID, m_pArmy->m_nArmyID);
    EXPECT_STREQ(m_Told.m_Notices[0].pKey, "LOCALTEXT_JUSK_WRLD_SPECIAL_CHEAT_EXTRA_GOLD_QUESTION");
    // The point is marked as used when the question is asked, not when it is answered; no answer
    // has been given at this moment.
    EXPECT_EQ(m_Campaign.m_nSpecialCheatFlags, JUSK_GOLD_BIT);
    // Five more calls are enough to count to a fourth turn again, so a point that could ask twice
    // would do so here.
    for (int32_t nTurn = 0; nTurn < 5; ++nTurn)
        m_Campaign.CheckForSpecialCheats();
    EXPECT_EQ(m_Told.Count(STORY_SHOW_CHEAT_QUESTION), 1) << "a used point asks no more";
    // Out of reach of every point, the count starts again.
    m_pArmy->m_ReachMap.Clear();
    m_Campaign.CheckForSpecialCheats();
    EXPECT_EQ(m_pArmy->m_nSpecialPointTurns, 0);
}

TEST_F(JuskStoryEventsTest, TwoUnusedPointsInReachCountTwiceATurn)
{
    PutInReach(JUSK_GOLD_POINT);
    PutInReach(JUSK_GOD_OF_WAR_POINT);
    m_Campaign.CheckForSpecialCheats();
    // A single call brings the count to 2, one for each point, where one point alone would bring
    // it to 1.
    EXPECT_EQ(m_pArmy->m_nSpecialPointTurns, 2);
}

TEST_F(JuskStoryEventsTest, OnlyTheRightOptionGrantsThePointsBonus)
{
    CSpecialItem* pWarItem = AddItem(1, 17, 500);
    // Read once before the loop, so the gold column is a running total: the right answer in the
    // fourth row brings 10000, and the later rows still expect 10000, not a second gain. The
    // item's column works the same way, which makes the order of the rows matter.
    const int32_t nGold = Capital().m_Resource.m_nGold;
    const struct
    {
        int32_t nBit;
        int32_t nOption;
        int32_t nArmyID;
        bool bRight;
        int32_t nGoldGained;
        bool bItemGiven;
        // A null result means that the text isn't compared, not that no notice came. The right
        // option differs between the points: 1 for the gold point, 2 for the god-of-war point.
        const char* pResult;
    } cases[] = {
        {JUSK_GOLD_BIT, -1, m_pArmy->m_nArmyID, false, 0, false, nullptr},
        {JUSK_GOLD_BIT, 1, 999, false, 0, false, nullptr},
        {JUSK_GOLD_BIT, 2, m_pArmy->m_nArmyID, false, 0, false,
         "LOCALTEXT_JUSK_WRLD_SPECIAL_CHEAT_EXTRA_GOLD_QUESTION_RESULT_WRONG"},
        {JUSK_GOLD_BIT, 1, m_pArmy->m_nArmyID, true, 10000, false,
         "LOCALTEXT_JUSK_WRLD_SPECIAL_CHEAT_EXTRA_GOLD_QUESTION_RESULT_CORRECT"},
        {JUSK_GOD_OF_WAR_BIT, 1, m_pArmy->m_nArmyID, false, 10000, false, nullptr},
        {JUSK_GOD_OF_WAR_BIT, 2, m_pArmy->m_nArmyID, true, 10000, true, nullptr},
        {0x100, 1, m_pArmy->m_nArmyID, true, 10000, true,
         "LOCALTEXT_JUSK_WRLD_SPECIAL_CHEAT_NEVER_DIE_QUESTION_RESULT_CORRECT"},
    };
    for (const auto& c : cases)
    {
        m_Told.m_Notices.clear();
        EXPECT_EQ(m_Campaign.HandleSpecialCheatAnswer(c.nBit, c.nOption, c.nArmyID), c.bRight)
            << c.nBit << " " << c.nOption;
        EXPECT_EQ(Capital().m_Resource.m_nGold - nGold, c.nGoldGained) << c.nBit << " " << c.nOption;
        EXPECT_EQ(pWarItem->IsInNation(ALDMAR), c.bItemGiven) << c.nBit << " " << c.nOption;
        if (c.pResult)
        {
            EXPECT_TRUE(m_Told.Told(c.pResult)) << c.nBit << " " << c.nOption;
        }
        // An option of -1 or an army that doesn't exist ends without a word. A wrong option is
        // still answered with one notice, just like a right one.
        EXPECT_EQ(m_Told.m_Notices.size(), c.nOption == -1 || c.nArmyID == 999 ? 0u : 1u);
    }
    EXPECT_TRUE(pWarItem->m_bAvailable);
}

TEST_F(JuskStoryEventsTest, TheMerchantStaysAwayFromANationHoldingThirtySevenItems)
{
    // Its value of 1000 sets the frame for the prices below: from 1000 up to 6000, whichever of
    // the three draws is used.
    const CSpecialItem* pOffered = AddItem(40, 17, 1000);
    for (int32_t nDraw : {1, 50, 100})
    {
        m_Told.m_Notices.clear();
        // Asserted so that the notice read next is known to be wanted; at(0) would throw if the
        // list were empty.
        ASSERT_TRUE(m_Campaign.CheckMerchantOffer(*m_Campaign.FindNation(ALDMAR), nDraw)) << nDraw;
        const SStoryEventNotice& offer = m_Told.m_Notices.at(0);
        EXPECT_EQ(offer.eShow, STORY_SHOW_MERCHANT);
        EXPECT_EQ(offer.nItemType, pOffered->m_nType);
        EXPECT_GE(offer.nPrice, 1000);
        EXPECT_LE(offer.nPrice, 6000);
    }
    // Held by the nation: 37 items in its capital's hands.
    for (int32_t i = 0; i < 37; ++i)
        AddItem(100 + i, -1, 10)->GiveToNation(ALDMAR);
    // A draw of 100 brought the merchant in the loop above, so only the 37 held items can turn him
    // away now.
    EXPECT_FALSE(m_Campaign.CheckMerchantOffer(*m_Campaign.FindNation(ALDMAR), 100));
}

TEST_F(JuskStoryEventsTest, ALeaderWithTwoItemsOffersOneRaiseAndWaitsOutHisCooldown)
{
    CPerson& ruler = *m_Campaign.FindPerson(ALDMAR_RULER);
    ruler.m_nPoliticalSkill = 100;
    // Stores all but full: a raise of the supplies is one.
    Capital().m_Resource.m_nSupplies = 1000;
    Capital().m_Resource.m_nSupplyCapacity = 1001;
    // Checks the setup first: without a raise to offer, the counts below would fail for a reason
    // that has nothing to do with the cooldown.
    ASSERT_GT(ruler.GetInventoryRaise(5), 0);
    for (int32_t nType : {41, 42})
    {
        CSpecialItem* pItem = AddItem(nType, -1, 100);
        // The items belong to the ruler in person through the owner's ID, not through GiveToNation
        // as in the merchant's test.
        pItem->m_nOwnerID = ruler.GetID();
    }
    m_Campaign.CheckRaiseMaxInventory(*m_Campaign.FindNation(ALDMAR));
    // An offer may come as a raise question or as a plain notice, so both kinds are added up. Two
    // items must still give one in total.
    const int32_t nAsked = m_Told.Count(STORY_SHOW_RAISE) + m_Told.Count(STORY_SHOW_NOTICE);
    EXPECT_EQ(nAsked, 1);
    EXPECT_EQ(ruler.m_nEventCooldown, 6);
    m_Campaign.CheckRaiseMaxInventory(*m_Campaign.FindNation(ALDMAR));
    EXPECT_EQ(m_Told.m_Notices.size(), 1u) << "the cooldown holds the second item back";
}

TEST_F(JuskStoryEventsTest, TheBodyDoublesSecretComesOutInTheThirdYearAfterTheAnswer)
{
    m_Campaign.m_nPlayerNationID = VAROSA_CLAN_NATION;
    m_Campaign.m_Date = CDate(1555, 5, 1, 0, 0);
    ASSERT_TRUE(m_Campaign.AnswerEventQuestionYes(CLAN_EVENT_CATEGORY_VAROSA, VAROSA_USE_BODY_DOUBLE_QUESTION));
    // The year of the answer plus three: 1555 gives 1558.
    EXPECT_EQ(m_Campaign.m_nBodyDoubleEndYear, 1558);
    const char* pDeath = "LOCALTEXT_JUSK_EVENTS_VAROSA_INFO_DULVARNEK_DEATH";
    for (int32_t nYear : {1556, 1557})
    {
        m_Campaign.m_Date = CDate(nYear, 5, 1, 0, 0);
        m_Campaign.CheckForVarosaClanEvents();
        EXPECT_FALSE(m_Told.Told(pDeath)) << nYear;
    }
    // Only the year counts. The answer was given in month 5 of 1555, and the secret is out as
    // early as month 0 of 1558, before three full years have passed.
    m_Campaign.m_Date = CDate(1558, 0, 1, 0, 0);
    m_Campaign.CheckForVarosaClanEvents();
    EXPECT_TRUE(m_Told.Told(pDeath));
    m_Told.m_Notices.clear();
    m_Campaign.CheckForVarosaClanEvents();
    EXPECT_FALSE(m_Told.Told(pDeath)) << "once";
    // A No to the thief's question leaves the way open to the body double's question.
    ASSERT_TRUE(m_Campaign.AnswerEventQuestionNo(CLAN_EVENT_CATEGORY_VAROSA, VAROSA_BODY_DOUBLE_QUESTION));
    m_Told.m_Notices.clear();
    m_Campaign.CheckForVarosaClanEvents();
    EXPECT_TRUE(m_Told.Told(VAROSA_USE_BODY_DOUBLE_QUESTION)) << "the lord (312) is not found";
    // Another group's or another edition's Yes does nothing.
    EXPECT_FALSE(m_Campaign.AnswerEventQuestionYes(CLAN_EVENT_CATEGORY_ULVRETH, VAROSA_USE_BODY_DOUBLE_QUESTION));
    CEditionScope cirn(EDITION_FLAG_CIRN);
    EXPECT_FALSE(m_Campaign.AnswerEventQuestionYes(CLAN_EVENT_CATEGORY_VAROSA, VAROSA_USE_BODY_DOUBLE_QUESTION));
}

TEST_F(JuskStoryEventsTest, TheBuddhistNameLiftsTheRulersVirtuePastItsBoundsAndIsAskedOnce)
{
    CPerson& ruler = *m_Campaign.FindPerson(ALDMAR_RULER);
    ruler.m_nVirtue = 90;
    ASSERT_TRUE(m_Campaign.AnswerEventQuestionYes(CLAN_EVENT_CATEGORY_GENERAL, JUSK_BUDDHIST_QUESTION));
    // The Yes adds 20 to the virtue, 90 to 110, without holding it at 100.
    EXPECT_EQ(ruler.m_nVirtue, 110);
    EXPECT_NE(m_Campaign.m_adwEventFlags[JUSK_GENERAL_WORD_2] & JUSK_FLAG_BUDDHIST_NAME, 0u);
    EXPECT_FALSE(m_Campaign.AnswerEventQuestionYes(CLAN_EVENT_CATEGORY_GENERAL, "LOCALTEXT_NOT_A_QUESTION"));
    // A new ruler may be asked again; the clans' flags stay.
    m_Campaign.m_adwEventFlags[STORY_WORD_1] = VAROSA_FLAG_USE_BODY_DOUBLE_ASKED;
    m_Campaign.ClearRulerEventFlags();
    EXPECT_EQ(m_Campaign.m_adwEventFlags[JUSK_GENERAL_WORD_2] & JUSK_FLAG_BUDDHIST_NAME, 0u);
    EXPECT_EQ(m_Campaign.m_adwEventFlags[STORY_WORD_1], VAROSA_FLAG_USE_BODY_DOUBLE_ASKED);
}

TEST_F(JuskStoryEventsTest, ASavedCampaignKeepsItsUsedPointsAndAnOlderSaveLoadsWithout)
{
    m_Campaign.m_nSpecialCheatFlags = JUSK_GOLD_BIT | 0x2;
    m_Campaign.m_nBodyDoubleEndYear = 1561;
    m_pArmy->m_nSpecialPointTurns = 2;
    std::string bytes = WrittenBytes(m_Campaign);
    CCampaignData read;
    ASSERT_TRUE(ReadFromBytes(read, bytes));
    EXPECT_EQ(read.m_nSpecialCheatFlags, JUSK_GOLD_BIT | 0x2);
    EXPECT_EQ(read.m_nBodyDoubleEndYear, 1561);
    ASSERT_NE(read.FindWorldArmy(m_pArmy->m_nArmyID), nullptr);
    EXPECT_EQ(read.FindWorldArmy(m_pArmy->m_nArmyID)->m_nSpecialPointTurns, 2);
    // The same record as the version before wrote it: without the two last fields.
    const int32_t nOld = CCampaignData::WRITE_VERSION - 1;
    // The version stands in the first four bytes as a 32-bit number; lowering it makes the reader
    // expect the shorter record.
    bytes.replace(0, sizeof(nOld), reinterpret_cast<const char*>(&nOld), sizeof(nOld));
    // The used points and the body double's year close the record, four bytes each. A field added
    // behind them later would change how much has to be cut here.
    bytes.resize(bytes.size() - 2 * sizeof(int32_t));
    // A value that can't come from the shortened record is planted, so the 0 expected below proves
    // that loading resets the field. The year still holds 1561 from the first read and must
    // likewise turn to -1.
    read.m_nSpecialCheatFlags = 0x1ff;
    ASSERT_TRUE(ReadFromBytes(read, bytes));
    EXPECT_EQ(read.m_nSpecialCheatFlags, 0);
    EXPECT_EQ(read.m_nBodyDoubleEndYear, -1);
    // Cut inside the new fields, the record is refused.
    bytes = WrittenBytes(m_Campaign);
    // Half of the last number is missing while the version is current, so the record must not be
    // read as if it were an older one.
    bytes.resize(bytes.size() - 2);
    EXPECT_FALSE(ReadFromBytes(read, bytes));
}

TEST_F(JuskStoryEventsTest, ThePlayersChoiceForATakenCitysPersonsIsCarriedOutAndWeighed)
{
    const struct
    {
        int32_t nOption;
        bool bCarriedOut;
        bool bDead;
        int32_t nFriendliness;
        // Options 0 and 4 lie outside the choices 1 to 3 and change nothing. Option 3 spares the
        // captives and earns 1 virtue; 2 and 1 both kill, and 1 costs more: 5 friendliness and 5
        // virtue against 2 and 3.
        int32_t nVirtue;
    } cases[] = {{0, false, false, 0, 0},
                 {4, false, false, 0, 0},
                 {3, true, false, 0, 1},
                 {2, true, true, -2, -3},
                 {1, true, true, -5, -5}};
    for (const auto& c : cases)
    {
        // The executions would carry over into the next row, so each option gets a campaign of its
        // own.
        CCampaignData campaign;
        FillFixtureCampaign(campaign);
        CCastle& taken = *campaign.FindCastle(BRENN_KEEP);
        // The conquest is played by changing the owner alone; Brenn's ruler is still in the castle
        // and becomes the captive.
        taken.m_nOwnerNationID = ALDMAR;
        CNation& player = *campaign.FindNation(ALDMAR);
        CNation& other = *campaign.FindNation(BRENN);
        CPerson& ruler = *campaign.FindPerson(ALDMAR_RULER);
        ruler.m_nVirtue = 50;
        const int32_t nFriendliness = player.GetFriendliness(&other);
        EXPECT_EQ(campaign.AnswerCapturedPersonnel(BRENN_KEEP, c.nOption), c.bCarriedOut) << c.nOption;
        const CPerson* pTaken = campaign.FindPerson(BRENN_RULER);
        // The captive counts as dead whether he was removed from the campaign or only marked as
        // not alive.
        EXPECT_EQ(!pTaken || !pTaken->m_bAlive, c.bDead) << c.nOption;
        EXPECT_EQ(player.GetFriendliness(&other) - nFriendliness, c.nFriendliness) << c.nOption;
        EXPECT_EQ(ruler.m_nVirtue - 50, c.nVirtue) << c.nOption;
    }
    // The player's conquest in this edition asks him; in the Cirn edition it is settled at once.
    m_Campaign.FindCastle(BRENN_KEEP)->m_nOwnerNationID = ALDMAR;
    // The owner's ID was just changed by hand, so the pointers are set again before the castle is
    // settled.
    m_Campaign.SetOwnerPointers();
    m_Campaign.ConvertLinkIDsToRealPointers();
    m_Campaign.SettleCapturedPersonnel(*m_Campaign.FindCastle(BRENN_KEEP));
    EXPECT_EQ(m_Told.m_nAskedCastleID, BRENN_KEEP);
    {
        CEditionScope cirn(EDITION_FLAG_CIRN);
        // Cleared so that the castle asked about under edition 0 can't be mistaken for a question
        // in this edition.
        m_Told.m_nAskedCastleID = -1;
        m_Campaign.SettleCapturedPersonnel(*m_Campaign.FindCastle(BRENN_KEEP));
        EXPECT_EQ(m_Told.m_nAskedCastleID, -1);
    }
    // Not the player's castle: nothing.
    CCampaignData campaign;
    FillFixtureCampaign(campaign);
    // Option 1 killed the captive when the castle was taken. Here the castle still belongs to
    // Brenn, so the same order is refused and the ruler lives.
    EXPECT_FALSE(campaign.AnswerCapturedPersonnel(BRENN_KEEP, 1));
    EXPECT_TRUE(campaign.FindPerson(BRENN_RULER)->m_bAlive);
}
