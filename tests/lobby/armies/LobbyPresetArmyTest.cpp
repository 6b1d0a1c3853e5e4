/*
 * Checks how a ready-made army is bought from a nation's persons and how its generals get unit
 * types and troops. BuildPresetArmy spends the army's gold on copies of the persons who may serve;
 * GiveUnitTypes hands out types by the quotas of a composition, limited by a capital's stocks if
 * one is given. ReturnTroops puts those soldiers back, and DrawComposition picks a composition
 * from the seeded random stream. CPresetNation owns the source persons, so a test can compare them
 * with the copies afterwards.
 */
#include "lobby/LobbyPresetArmy.h"
#include "castles/Castle.h"
#include "castles/CastleResource.h"
#include "lobby/LobbyArmy.h"
#include "lobby/LobbyCapitalTroops.h"
#include "persons/PersonFixtures.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

namespace
{
// The persons of a nation as the lobby's campaign lists them: each an adult of a job, a leadership
// and a rating (his price).
struct SPresetSource
{
    int32_t nID;
    int32_t nJob;
    int32_t nLeadership;
    int32_t nRating;
    bool bAdult = true;
};

// The nation has to outlive the list it returns from Available, since that list merely points to
// the persons owned here.
class CPresetNation
{
public:
    explicit CPresetNation(const std::vector<SPresetSource>& sources)
    {
        for (const SPresetSource& source : sources)
        {
            std::unique_ptr<CPerson> pPerson = MakePerson(source.nID, static_cast<DWORD>(source.nID));
            pPerson->m_dwJob = source.nJob;
            // The value is narrowed to eight signed bits, so a leadership in the tables may not
            // exceed 127.
            pPerson->m_nLeadership = static_cast<int8_t>(source.nLeadership);
            // The birth year is what tells the two ages apart: a person born in 1500 may be bought
            // and one born in 1545 counts as a child.
            pPerson->m_nBirthYear = source.bAdult ? 1500 : 1545;
            pPerson->SetOverallRating(source.nRating);
            // The raw pointer is taken before the move, which leaves pPerson empty. The person
            // himself does not move when the vectors grow, so the pointer stays valid.
            m_available.push_back(pPerson.get());
            m_persons.push_back(std::move(pPerson));
        }
    }
    const std::vector<CPerson*>& Available() const { return m_available; }

private:
    std::vector<std::unique_ptr<CPerson>> m_persons;
    std::vector<CPerson*> m_available;
};

// The ids of the sources the army's generals were copied from, in army order, read by rating
// (each source of these tables has a rating of its own).
std::vector<int32_t> BoughtRatings(CLobbyArmy& army)
{
    std::vector<int32_t> ratings;
    for (CPerson* pGeneral : army.GetGenerals())
        ratings.push_back(pGeneral->GetOverallRating());
    return ratings;
}

constexpr int32_t GENERAL = PERSON_JOB_GENERAL;
constexpr int32_t RULER = PERSON_JOB_RULER;
constexpr int32_t OTHER_JOB = 0x4;
} // namespace

TEST(LobbyPresetArmyTest, TheRulerLeadsThenTheBestLeadersWhileTheGoldLasts)
{
    // In the third case the ruler takes 300 of 500 gold, the next leader at 800 is skipped and the
    // one at 150 fits into the 200 left. Without a ruler the first general of the list leads even
    // with leadership 10 against 90; leadership orders those who follow.
    const struct
    {
        const char* pWhat;
        std::vector<SPresetSource> sources;
        int32_t nGold;
        std::vector<int32_t> expectedRatings; // in the army's order: the leader first
    } cases[] = {
        {"the ruler first whatever his place, then by leadership",
         {{1, GENERAL, 40, 101}, {2, GENERAL, 90, 102}, {3, RULER, 10, 103}, {4, GENERAL, 60, 104}},
         5000,
         {103, 102, 104, 101}},
        {"a child and a person of another job are not bought",
         {{1, RULER, 50, 101}, {2, GENERAL, 90, 102, false}, {3, OTHER_JOB, 80, 103}, {4, GENERAL, 20, 104}},
         5000,
         {101, 104}},
        {"one too dear is passed over, a cheaper one after him still bought",
         {{1, RULER, 50, 300}, {2, GENERAL, 90, 800}, {3, GENERAL, 70, 150}},
         500,
         {300, 150}},
        {"without a ruler the first general leads", {{1, GENERAL, 10, 101}, {2, GENERAL, 90, 102}}, 5000, {101, 102}},
        {"the ruler too dear: a general is still bought", {{1, RULER, 10, 600}, {2, GENERAL, 90, 100}}, 500, {100}},
    };
    for (const auto& c : cases)
    {
        CPresetNation nation(c.sources);
        CLobbyArmy army;
        army.SetGold(c.nGold);
        // The new ids count up from 50001, and the last argument is the composition that sets the
        // unit types.
        const int32_t nBought = CLobbyPresetArmy::BuildPresetArmy(army, nation.Available(), 50001, 0);
        EXPECT_EQ(BoughtRatings(army), c.expectedRatings) << c.pWhat;
        EXPECT_EQ(nBought, static_cast<int32_t>(c.expectedRatings.size())) << c.pWhat;
        // What the army paid is added up from the expected ratings, so a person skipped must not
        // have cost anything: the third case ends with 500 - 450 = 50 gold.
        int32_t nSpent = 0;
        for (int32_t nRating : c.expectedRatings)
            nSpent += nRating;
        EXPECT_EQ(army.GetGold(), c.nGold - nSpent) << c.pWhat << ": each general's rating is his price";
    }
}

TEST(LobbyPresetArmyTest, TheGeneralsAreNewPersonsOfNewIdsAndTheSourcesStayAsTheyWere)
{
    CPresetNation nation({{7, RULER, 50, 120}, {8, GENERAL, 90, 110}, {9, GENERAL, 70, 100}});
    CLobbyArmy army;
    army.SetGold(5000);
    ASSERT_EQ(CLobbyPresetArmy::BuildPresetArmy(army, nation.Available(), 50001, 0), 3);
    std::set<int32_t> ids;
    for (CPerson* pGeneral : army.GetGenerals())
    {
        ids.insert(pGeneral->GetID());
        for (CPerson* pSource : nation.Available())
            EXPECT_NE(pGeneral, pSource) << "a copy, never the campaign's own person";
        // The ruler's copy serves as a general too, although his source remains a ruler.
        EXPECT_EQ(pGeneral->GetJob(), PERSON_JOB_GENERAL);
    }
    EXPECT_EQ(ids, (std::set<int32_t>{50001, 50002, 50003}));
    EXPECT_EQ(army.GetCommanderID(), 50001) << "the ruler's copy leads";
    // The sources must come out in their old order with their old ids and still belong to no
    // campaign, as the copying may write to the new persons alone.
    const std::vector<int32_t> sourceIDs = {7, 8, 9};
    for (size_t i = 0; i < sourceIDs.size(); ++i)
    {
        EXPECT_EQ(nation.Available()[i]->GetID(), sourceIDs[i]);
        EXPECT_EQ(nation.Available()[i]->GetCampaign(), nullptr);
    }
    EXPECT_EQ(nation.Available()[0]->GetJob(), RULER) << "the source keeps his job";
    EXPECT_STREQ(army.GetGenerals().FindByID(50001)->GetFullName(), nation.Available()[0]->GetFullName());

    // The three cost 330 of 5000 gold, so money is no reason to buy nothing here. The count below
    // shows that no general was added.
    EXPECT_EQ(CLobbyPresetArmy::BuildPresetArmy(army, nation.Available(), 60001, 0), 0)
        << "an army that is not empty is left as it is";
    EXPECT_EQ(army.GetGenerals().GetCount(), 3);
}

TEST(LobbyPresetArmyTest, EachCompositionHandsOutItsUnitTypesInOrder)
{
    // Twelve generals: every quota of a composition is filled, in the order 2, 4, 1, 0.
    const struct
    {
        int32_t nComposition;
        std::vector<int32_t> expectedTypes;
    } cases[] = {
        {0, {2, 2, 2, 4, 1, 1, 0, 0, 0, 0, 0, 0}},
        {1, {2, 2, 2, 4, 4, 4, 1, 1, 0, 0, 0, 0}},
        {2, {4, 4, 4, 1, 1, 1, 1, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases)
    {
        std::vector<std::unique_ptr<CPerson>> persons;
        std::vector<CPerson*> generals;
        for (int32_t i = 0; i < 12; ++i)
        {
            persons.push_back(MakePerson(i + 1));
            generals.push_back(persons.back().get());
        }
        // Without a capital no stocks are counted, so the quotas alone decide and each general
        // gets a full division.
        CLobbyPresetArmy::GiveUnitTypes(generals, c.nComposition);
        for (size_t i = 0; i < generals.size(); ++i)
        {
            EXPECT_EQ(generals[i]->GetUnitType(), c.expectedTypes[i]) << "composition " << c.nComposition << ", " << i;
            EXPECT_EQ(generals[i]->GetTroops(), CCastle::GetDivisionFullStrength(c.expectedTypes[i]))
                << "a full division";
        }
    }
}

TEST(LobbyPresetArmyTest, TheCapitalsStocksLimitTheUnitTypesAndADisbandedArmyGivesThemBack)
{
    CCastle capital;
    std::vector<std::unique_ptr<CPerson>> persons;
    std::vector<CPerson*> generals;
    for (int32_t i = 0; i < 12; ++i)
    {
        persons.push_back(MakePerson(i + 1));
        generals.push_back(persons.back().get());
    }
    CCastleResource& stocks = capital.m_Resource;
    // The count is overwritten and not added to, so the helper can also reset stocks that earlier
    // steps have used up.
    const auto fill = [&](int32_t nType, int32_t nDivisions)
    { *stocks.GetSoldierCount(nType) = nDivisions * CCastle::GetDivisionFullStrength(nType); };
    // One type-2 division, no type 4, two of type 1 and three of type 0 (and a part of one more):
    // composition 0 wants 3, 1, 2 and 6; what the stocks lack passes to the next type.
    fill(2, 1);
    fill(4, 0);
    fill(1, 2);
    fill(0, 3);
    *stocks.GetSoldierCount(0) += 10;
    // Type 2 is wanted three times but in stock once, type 4 is missing, type 1 covers its two and
    // type 0 has three of six. That serves 1 + 0 + 2 + 3 = 6 generals, and the other six stay at
    // -1.
    CLobbyPresetArmy::GiveUnitTypes(generals, 0, &capital);
    const std::vector<int32_t> expected = {2, 1, 1, 0, 0, 0, -1, -1, -1, -1, -1, -1};
    for (size_t i = 0; i < generals.size(); ++i)
        EXPECT_EQ(generals[i]->GetUnitType(), expected[i]) << i;
    EXPECT_EQ(*stocks.GetSoldierCount(2), 0);
    EXPECT_EQ(*stocks.GetSoldierCount(1), 0);
    EXPECT_EQ(*stocks.GetSoldierCount(0), 10) << "a part of a division is given to nobody";
    // Disbanded, the army's soldiers come back to their stocks and the generals keep none.
    CPersonList army;
    // The army list borrows the generals, who belong to the vector above. It has to be cleared
    // with false, or they would be deleted a second time at the end of the test.
    for (CPerson* pGeneral : generals)
        army.Add(pGeneral);
    CLobbyCapitalTroops::ReturnTroops(army, capital);
    army.Clear(false);
    EXPECT_EQ(*stocks.GetSoldierCount(2), CCastle::GetDivisionFullStrength(2));
    EXPECT_EQ(*stocks.GetSoldierCount(1), 2 * CCastle::GetDivisionFullStrength(1));
    // The three divisions come back on top of the 10 soldiers that were never given out.
    EXPECT_EQ(*stocks.GetSoldierCount(0), 3 * CCastle::GetDivisionFullStrength(0) + 10);
    for (CPerson* pGeneral : generals)
    {
        EXPECT_EQ(pGeneral->GetUnitType(), -1);
        EXPECT_EQ(pGeneral->GetTroops(), 0);
    }
    // Two armies from one capital's fresh stocks: the three type-2 divisions go to the first.
    for (int32_t nType = 0; nType < 5; ++nType)
        fill(nType, CLobbyCapitalTroops::FULL_DIVISIONS[nType]);
    CLobbyPresetArmy::GiveUnitTypes(generals, 1, &capital);
    EXPECT_EQ(generals[2]->GetUnitType(), 2);
    // The same twelve generals stand for the second army. The first army's troops are not returned
    // in between, so its type-2 divisions stay spent and the order goes on with type 4.
    CLobbyPresetArmy::GiveUnitTypes(generals, 1, &capital);
    EXPECT_EQ(generals[0]->GetUnitType(), 4) << "no type-2 division is left for the second army";
}

TEST(LobbyPresetArmyTest, TheDrawnCompositionFollowsTheStreamAndCoversAllThree)
{
    std::set<int32_t> drawn;
    for (DWORD nSeed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u})
    {
        MATH_SeedRandomStream(0, nSeed);
        const int32_t nFirst = CLobbyPresetArmy::DrawComposition();
        // The first draw has moved the stream on, so it must be seeded again before the same
        // composition can be expected.
        MATH_SeedRandomStream(0, nSeed);
        EXPECT_EQ(CLobbyPresetArmy::DrawComposition(), nFirst) << "seed " << nSeed;
        EXPECT_GE(nFirst, 0);
        EXPECT_LE(nFirst, 2);
        drawn.insert(nFirst);
    }
    // Eight seeds have to bring up 0, 1 and 2 at least once each, so a draw that never gives one
    // of them fails here.
    EXPECT_EQ(drawn.size(), 3u);
}
