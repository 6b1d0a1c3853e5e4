#include "lobby/LobbyComputerArmy.h"
#include "castles/Castle.h"
#include "castles/CastleResource.h"
#include "foundation/RandStream.h"
#include "lobby/LobbyArmy.h"
#include "persons/PersonFixtures.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

namespace
{
// A person of the computer's nation: his job, whether he is an adult man, and his rating (the
// price the budget pays for him).
struct SComputerSource
{
    int32_t nID;
    int32_t nJob;
    int32_t nRating;
    bool bAdult = true;
    bool bMale = true;
};

class CComputerNation
{
public:
    explicit CComputerNation(const std::vector<SComputerSource>& sources)
    {
        for (const SComputerSource& source : sources)
        {
            std::unique_ptr<CPerson> pPerson = MakePerson(source.nID, static_cast<DWORD>(source.nID));
            pPerson->m_dwJob = source.nJob;
            pPerson->m_nBirthYear = source.bAdult ? 1500 : 1545;
            pPerson->m_bMale = source.bMale;
            pPerson->m_nNationID = 12;
            pPerson->SetOverallRating(source.nRating);
            m_persons.push_back(pPerson.get());
            m_owned.push_back(std::move(pPerson));
        }
    }
    const std::vector<CPerson*>& Persons() const { return m_persons; }

private:
    std::vector<std::unique_ptr<CPerson>> m_owned;
    std::vector<CPerson*> m_persons;
};

constexpr int32_t COMPUTER_RULER = PERSON_JOB_RULER;
constexpr int32_t COMPUTER_GENERAL = PERSON_JOB_GENERAL;
constexpr int32_t COMPUTER_OFFICIAL = 0x4;

// The ratings of the army's generals in army order: each source has a rating of his own.
std::vector<int32_t> ComputerArmyRatings(CLobbyArmy& army)
{
    std::vector<int32_t> ratings;
    for (CPerson* pGeneral : army.GetGenerals())
        ratings.push_back(pGeneral->GetOverallRating());
    return ratings;
}

std::vector<int32_t> BuildComputerArmyOnSeed(const CComputerNation& nation, DWORD nSeed, int32_t nBudget)
{
    CLobbyArmy army;
    army.SetGold(nBudget);
    MATH_SeedRandomStream(0, nSeed);
    CLobbyComputerArmy::BuildComputerArmy(army, nation.Persons(), 12, 50001, 0, nullptr);
    return ComputerArmyRatings(army);
}
} // namespace

TEST(LobbyComputerArmyTest, TheRulerLeadsAndOnlyAdultMenOfAJobFollowEachOnce)
{
    // Eleven who may serve besides the ruler, a child, a woman and a man of no job: the army takes
    // the ruler first and then every one of the eleven, none twice, whatever the draws.
    std::vector<SComputerSource> sources = {{2, COMPUTER_RULER, 500},
                                            {3, COMPUTER_GENERAL, 103, false},
                                            {4, COMPUTER_GENERAL, 104, true, false},
                                            {5, 0, 105}};
    for (int32_t i = 0; i < 11; ++i)
        sources.push_back({10 + i, i % 2 ? COMPUTER_OFFICIAL : COMPUTER_GENERAL, 110 + i});
    CComputerNation nation(sources);
    for (DWORD nSeed : {1u, 7u, 99u})
    {
        CLobbyArmy army;
        army.SetGold(100000);
        MATH_SeedRandomStream(0, nSeed);
        ASSERT_EQ(CLobbyComputerArmy::BuildComputerArmy(army, nation.Persons(), 12, 50001, 1, nullptr), 12);
        const std::vector<int32_t> ratings = ComputerArmyRatings(army);
        EXPECT_EQ(ratings.front(), 500) << "the ruler leads, seed " << nSeed;
        EXPECT_EQ(army.GetCommanderID(), 50001);
        std::set<int32_t> taken(ratings.begin() + 1, ratings.end());
        std::set<int32_t> expected;
        for (int32_t i = 0; i < 11; ++i)
            expected.insert(110 + i);
        EXPECT_EQ(taken, expected) << "the men who may serve, each once, seed " << nSeed;
        for (CPerson* pGeneral : army.GetGenerals())
        {
            EXPECT_EQ(pGeneral->GetJob(), PERSON_JOB_GENERAL);
            EXPECT_EQ(pGeneral->GetNationID(), 12);
            EXPECT_GE(pGeneral->GetID(), 50001);
            EXPECT_LE(pGeneral->GetID(), 50012);
        }
        EXPECT_EQ(army.GetGold(), 100000 - 500 - 110 * 11 - 55);
    }
}

TEST(LobbyComputerArmyTest, TheDrawsFollowTheStreamAndTheBudgetEndsTheBuying)
{
    std::vector<SComputerSource> sources = {{1, COMPUTER_RULER, 300}};
    for (int32_t i = 0; i < 20; ++i)
        sources.push_back({10 + i, COMPUTER_GENERAL, 100 + i});
    CComputerNation nation(sources);
    // One seed gives one army on every program that draws it; several seeds give other men.
    EXPECT_EQ(BuildComputerArmyOnSeed(nation, 5, 100000), BuildComputerArmyOnSeed(nation, 5, 100000));
    std::set<std::vector<int32_t>> armies;
    for (DWORD nSeed = 1; nSeed <= 6; ++nSeed)
        armies.insert(BuildComputerArmyOnSeed(nation, nSeed, 100000));
    EXPECT_GT(armies.size(), 1u) << "the men are drawn, not taken in list order";
    // A budget of the ruler and two men: the third man drawn is not covered and ends the buying;
    // the budget never goes below nothing.
    for (DWORD nSeed = 1; nSeed <= 4; ++nSeed)
    {
        CLobbyArmy army;
        army.SetGold(300 + 100 + 101 + 50);
        MATH_SeedRandomStream(0, nSeed);
        CLobbyComputerArmy::BuildComputerArmy(army, nation.Persons(), 12, 1, 0, nullptr);
        EXPECT_EQ(army.GetGenerals().GetCount(), 3) << "seed " << nSeed;
        EXPECT_GE(army.GetGold(), 0);
    }
}

TEST(LobbyComputerArmyTest, TheUnitTypesComeFromTheCapitalsStocks)
{
    std::vector<SComputerSource> sources = {{1, COMPUTER_RULER, 10}};
    for (int32_t i = 0; i < 11; ++i)
        sources.push_back({10 + i, COMPUTER_GENERAL, 10});
    CComputerNation nation(sources);
    CCastle capital;
    *capital.m_Resource.GetSoldierCount(2) = 2 * CCastle::GetDivisionFullStrength(2);
    *capital.m_Resource.GetSoldierCount(0) = 12 * CCastle::GetDivisionFullStrength(0);
    CLobbyArmy army;
    army.SetGold(100000);
    MATH_SeedRandomStream(0, 3);
    ASSERT_EQ(CLobbyComputerArmy::BuildComputerArmy(army, nation.Persons(), 12, 1, 0, &capital), 12);
    int32_t anTypes[5] = {};
    for (CPerson* pGeneral : army.GetGenerals())
        if (pGeneral->GetUnitType() >= 0)
            ++anTypes[pGeneral->GetUnitType()];
    EXPECT_EQ(anTypes[2], 2) << "the stocks hold two divisions of type 2 of the three wanted";
    EXPECT_EQ(anTypes[0], 6) << "composition 0 wants six of type 0";
    EXPECT_EQ(*capital.m_Resource.GetSoldierCount(2), 0);
    CLobbyArmy notEmpty;
    notEmpty.SetGold(100000);
    ASSERT_EQ(CLobbyComputerArmy::BuildComputerArmy(notEmpty, nation.Persons(), 12, 1, 0, nullptr), 12);
    EXPECT_EQ(CLobbyComputerArmy::BuildComputerArmy(notEmpty, nation.Persons(), 12, 100, 0, nullptr), 0)
        << "an army that is not empty is left as it is";
}
