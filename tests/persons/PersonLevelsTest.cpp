// Levels and the points spent on them, skills, abilities, troops, and the list passes over them.
#include "WorldCampaign.h"
#include "WorldCampaignIds.h"

#include "persons/PersonCauses.h"

#include "foundation/Edition.h"
#include "support/EditionScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
class PersonLevelsTest : public ::testing::Test
{
protected:
    PersonLevelsTest()
    {
        m_campaign.AddWorldNation(NATION, CAPITAL, RULER);
        m_campaign.AddPlaced(RULER, CAPITAL, PERSON_JOB_RULER);
        m_pPerson = m_campaign.AddPlaced(1, CAPITAL);
    }

    CEditionScope m_edition{EDITION_FLAG_YARV};
    CWorldCampaign m_campaign;
    CPerson* m_pPerson = nullptr;
};
} // namespace

TEST_F(PersonLevelsTest, LevelsFromBraveryPoints)
{
    m_pPerson->GetReward().m_nBonusPoints = 1500;
    EXPECT_TRUE(m_pPerson->CheckLevelUp());
    EXPECT_EQ(m_pPerson->GetLevel(), 6);
    EXPECT_EQ(m_pPerson->GetLevelUpPoints(), 10);
    EXPECT_TRUE(m_pPerson->m_bLevelUpNotice);
    EXPECT_FALSE(m_pPerson->CheckLevelUp());

    m_pPerson->m_nLevel = 99;
    m_pPerson->GetReward().m_nBonusPoints = 1000000;
    EXPECT_FALSE(m_pPerson->CheckLevelUp());
    EXPECT_EQ(m_pPerson->GetLevel(), 99);

    EXPECT_FALSE(m_pPerson->SetLevel(120));
    EXPECT_EQ(m_pPerson->GetLevel(), 99);
    EXPECT_FALSE(m_pPerson->RaiseLevel());
    EXPECT_TRUE(m_pPerson->SetLevel(5));
    EXPECT_TRUE(m_pPerson->RaiseLevel());
    EXPECT_EQ(m_pPerson->GetLevel(), 6);
    EXPECT_FALSE(m_pPerson->SetLevelUpPoints(-3));
    EXPECT_EQ(m_pPerson->GetLevelUpPoints(), 0);

    CEditionScope cirn(EDITION_FLAG_CIRN);
    EXPECT_EQ(CPerson::GetLevelUpPointsPerLevel(), 1);
}

TEST_F(PersonLevelsTest, PointsRaiseValuesUpTo99)
{
    struct SCase
    {
        int32_t nSkill, nPoints, nAmount, nMinimum, nSkillAfter, nPointsAfter;
    };
    const SCase cases[] = {
        {50, 0, 5, 0, 50, 0},   // no points left
        {97, 3, 5, 0, 99, 1},   // cut at 99
        {50, 3, 5, 0, 53, 0},   // only what the points allow
        {50, 3, -5, 48, 50, 3}, // below the floor
        {50, 3, -2, 40, 48, 5}, // taking points back
    };
    for (const SCase& c : cases)
    {
        m_pPerson->m_nCombatSkill = c.nSkill;
        m_pPerson->m_nLevelUpPoints = c.nPoints;
        m_pPerson->RaiseCombatSkillWithPoints(c.nAmount, c.nMinimum);
        EXPECT_EQ(m_pPerson->m_nCombatSkill, c.nSkillAfter) << c.nSkill << " " << c.nAmount;
        EXPECT_EQ(m_pPerson->m_nLevelUpPoints, c.nPointsAfter) << c.nSkill << " " << c.nAmount;
    }
    m_pPerson->m_nIntelligence = 98;
    m_pPerson->m_nLevelUpPoints = 4;
    m_pPerson->RaiseIntelligenceWithPoints(4, 0);
    EXPECT_EQ(m_pPerson->m_nIntelligence, 99);
    EXPECT_EQ(m_pPerson->m_nLevelUpPoints, 3);
}

TEST_F(PersonLevelsTest, SkillsAbilitiesAndRatings)
{
    m_pPerson->m_tblSkills.m_nSkillCavalry = 95;
    m_pPerson->AddSkillCavalry(10);
    EXPECT_EQ(m_pPerson->m_tblSkills.m_nSkillCavalry, 100);
    EXPECT_EQ(CPerson::FlagToAbilityIndex(0x30), 5);
    EXPECT_EQ(CPerson::FlagToAbilityIndex(0), 0);
    EXPECT_EQ(CPerson::FlagToAbilityIndex(0x20000), -1);
    EXPECT_EQ(CPerson::AbilityIndexToFlag(17), 0x10000);
    EXPECT_EQ(CPerson::AbilityIndexToFlag(18), 0);
    m_pPerson->m_nOverallRating = -4;
    EXPECT_EQ(m_pPerson->GetOverallRating(), m_pPerson->ComputeOverallRating());
    m_pPerson->SetOverallRating(12345);
    EXPECT_EQ(m_pPerson->m_nOverallRating, m_pPerson->ComputeOverallRating());
    m_pPerson->m_dwTraits = 0x8 | 0x40000000 | 0x1;
    EXPECT_EQ(m_pPerson->CountSpecialTraits(), 2);
}

TEST_F(PersonLevelsTest, TroopsByUnitType)
{
    m_pPerson->m_nUnitType = 2;
    m_pPerson->m_nTroops = 100;
    EXPECT_EQ(m_pPerson->GetTroopsOfUnitKind(2), 99);
    for (int32_t nKind : {0, 1, 3, 6})
        EXPECT_EQ(m_pPerson->GetTroopsOfUnitKind(nKind), 0);
    m_pPerson->m_nUnitType = 0;
    EXPECT_EQ(m_pPerson->GetTroopsOfUnitKind(0), 59);
    EXPECT_EQ(m_pPerson->GetTroopsOfUnitKind(3), 40);
    EXPECT_EQ(m_pPerson->GetTroopsOfUnitKind(-1), 100);

    EXPECT_EQ(m_pPerson->GetUnitTypeStrength(0, 0), 0.0);
    EXPECT_GE(m_pPerson->GetUnitTypeStrength(0, 1), 1.0);
    EXPECT_EQ(m_pPerson->GetUnitTroopCount(0), 100);
    EXPECT_EQ(m_pPerson->GetUnitTroopCount(1), 0);
}

TEST_F(PersonLevelsTest, ListTotalsAndFollowers)
{
    CPerson* pA = m_campaign.AddPlaced(2, CAPITAL);
    CPerson* pB = m_campaign.AddPlaced(3, CAPITAL);
    CPersonList list;
    for (CPerson* pPerson : {m_pPerson, pA, pB})
    {
        pPerson->m_nUnitType = 0;
        pPerson->m_nTroops = 10;
        list.Add(pPerson);
    }
    int32_t nExpected = 0;
    for (CPerson* pPerson : {m_pPerson, pA, pB})
        nExpected = static_cast<int32_t>(nExpected + pPerson->GetUnitTypeStrength(0, -1));
    EXPECT_EQ(list.GetTotalStrength(), nExpected);
    pB->m_bAlive = false;
    EXPECT_LT(list.GetTotalStrength(), nExpected);

    // Followers: the leader's own link to a follower is cleared.
    m_pPerson->m_nCommanderID = 2;
    EXPECT_EQ(list.MakeFollowersOf(nullptr), m_pPerson);
    EXPECT_EQ(pA->m_nCommanderID, 1);
    EXPECT_EQ(pB->m_pCommander, m_pPerson);
    EXPECT_EQ(m_pPerson->m_nCommanderID, -1);

    // The satisfaction passes.
    pA->m_nPopularity = 10;
    pB->m_nPopularity = 500;
    pA->m_nSatisfaction = pB->m_nSatisfaction = 50;
    list.AdjustSatisfactionBelowPopularity(5, 100, SATISFACTION_CAUSE_NATION);
    EXPECT_EQ(pA->m_nSatisfaction, 55);
    EXPECT_EQ(pB->m_nSatisfaction, 50);
}

TEST_F(PersonLevelsTest, CommanderChoice)
{
    CPersonList empty;
    EXPECT_EQ(empty.PickCommanderForUnitType(0, 0, false), nullptr);
    // Nobody of the list is attached: everybody can lead; the strongest by one troop wins, the last
    // of equals.
    std::vector<std::unique_ptr<CPerson>> persons;
    CPersonList list;
    for (int32_t nID = 1; nID <= 3; ++nID)
    {
        persons.push_back(std::make_unique<CPerson>(true));
        persons.back()->m_nID = nID;
        persons.back()->m_nUnitType = 0;
        persons.back()->m_nTroops = 10;
        persons.back()->m_tblSkills.SetDefaults(false);
        list.Add(persons.back().get());
    }
    CPerson* pChoice = list.PickCommanderForUnitType(0, 5, false);
    EXPECT_EQ(pChoice, persons[2].get());
    EXPECT_TRUE(pChoice->m_bAssigned);
    EXPECT_EQ(list.PickCommanderForUnitType(0, 50, false), nullptr);
    // Preferring the same type: the best fighter after the first who can lead.
    persons[1]->m_nCombatSkill = 80;
    persons[2]->m_nCombatSkill = 20;
    persons[1]->m_bAssigned = false;
    EXPECT_EQ(list.PickCommanderForUnitType(0, 5, true), persons[1].get());
    EXPECT_FALSE(persons[1]->m_bAssigned);
}

TEST_F(PersonLevelsTest, TheLevelUpNoticeStaysUntilAScreenClearsIt)
{
    EXPECT_FALSE(m_pPerson->GetLevelUpNotice());
    m_pPerson->GetReward().m_nBonusPoints = 300;
    EXPECT_TRUE(m_pPerson->CheckLevelUp());
    EXPECT_TRUE(m_pPerson->GetLevelUpNotice());
    // A check that gains nothing leaves the notice as it was.
    EXPECT_FALSE(m_pPerson->CheckLevelUp());
    EXPECT_TRUE(m_pPerson->GetLevelUpNotice());
    m_pPerson->SetLevelUpNotice(false);
    EXPECT_FALSE(m_pPerson->GetLevelUpNotice());
    EXPECT_FALSE(m_pPerson->CheckLevelUp());
    EXPECT_FALSE(m_pPerson->GetLevelUpNotice());
}

TEST_F(PersonLevelsTest, UnitValuesByTypeFollowTheSkillTablesKinds)
{
    // A skill of its own for every kind, so that each kind gives its own value.
    CTable& skills = m_pPerson->m_tblSkills;
    skills.m_nBaseValue2 = 90;
    skills.m_nBaseValue3 = 70;
    skills.m_nExperience = 80;
    skills.m_nTraining = 60;
    int8_t nSkill = 10;
    for (int8_t* pSkill :
         {&skills.m_nSkillHeavyInfantry, &skills.m_nSkillLightInfantry, &skills.m_nSkillCavalry, &skills.m_nSkillArcher,
          &skills.m_nSkillKind4, &skills.m_nSkillKind5, &skills.m_nSkillRifle, &skills.m_nSkillKind7})
        *pSkill = nSkill += 10;
    const std::pair<int32_t, int32_t> kinds[] = {{0, 0}, {1, 1}, {2, 2}, {3, 6}, {4, 3}, {6, 4}, {8, 5}};
    for (const auto& [nType, nKind] : kinds)
        EXPECT_EQ(m_pPerson->GetUnitValueOfType(nType), skills.GetUnitValue(nKind)) << nType;
    EXPECT_NE(skills.GetUnitValue(4), skills.GetUnitValue(6)) << "type 6 must not read its own number as a kind";
    for (int32_t nType : {-1, 5, 7, 9})
        EXPECT_EQ(m_pPerson->GetUnitValueOfType(nType), 0) << nType;
}

TEST_F(PersonLevelsTest, EachUnitTypesStrengthDrawsOnTheSkillOfItsOwnKind)
{
    CTable& skills = m_pPerson->m_tblSkills;
    skills.m_nBaseValue2 = 90;
    skills.m_nBaseValue3 = 70;
    skills.m_nExperience = 80;
    skills.m_nTraining = 60;
    // The skills of the eight kinds, then the special-unit skill as a ninth source.
    int8_t* const apKinds[] = {&skills.m_nSkillHeavyInfantry, &skills.m_nSkillLightInfantry, &skills.m_nSkillCavalry,
                               &skills.m_nSkillArcher,        &skills.m_nSkillKind4,         &skills.m_nSkillKind5,
                               &skills.m_nSkillRifle,         &skills.m_nSkillKind7};
    constexpr int32_t SPECIAL = 8;
    constexpr int32_t NONE = -1;
    auto setSource = [&](int32_t nSource, int32_t nSkill)
    {
        if (nSource == SPECIAL)
            m_pPerson->m_nSpecialUnitSkill = nSkill;
        else
            *apKinds[nSource] = static_cast<int8_t>(nSkill);
    };
    // Rifles (3) draw on kind 6, archers (4) on kind 3, elephants (6) on kind 4; types 5 and 7 and
    // those outside the table draw on none.
    const std::pair<int32_t, int32_t> drawsOn[] = {{-1, NONE}, {0, 0}, {1, 1},    {2, 2},       {3, 6},   {4, 3},
                                                   {5, NONE},  {6, 4}, {7, NONE}, {8, SPECIAL}, {9, NONE}};
    constexpr int32_t TROOPS = 100;
    for (int32_t nSource = 0; nSource <= SPECIAL; ++nSource)
    {
        for (int32_t n = 0; n <= SPECIAL; ++n)
            setSource(n, 20);
        std::vector<double> before;
        for (const auto& [nType, nDrawn] : drawsOn)
            before.push_back(m_pPerson->GetUnitTypeStrength(nType, TROOPS));
        setSource(nSource, 90);
        for (size_t i = 0; i < std::size(drawsOn); ++i)
        {
            const auto& [nType, nDrawn] = drawsOn[i];
            EXPECT_EQ(m_pPerson->GetUnitTypeStrength(nType, TROOPS) != before[i], nDrawn == nSource)
                << "type " << nType << ", skill source " << nSource;
        }
    }
    // Without a skill the factor is 0.5: 0.5 x 100 x 3 x 0.85 + 100 x 0.15.
    for (int32_t nType : {-1, 5, 7, 9})
        EXPECT_DOUBLE_EQ(m_pPerson->GetUnitTypeStrength(nType, TROOPS), 142.5) << nType;
}

TEST_F(PersonLevelsTest, TheCastlesSoldiersOfTheTypeDecideWhoCanLeadIt)
{
    // 30 troops and a share of 0.7: the stock must hold more than 21 or all 30.
    m_pPerson->m_nUnitType = -1;
    m_pPerson->m_nTroops = 30;
    constexpr int32_t NONE = -1;
    // The castle stock (a division type) that decides for each unit type: foot of type 0 are
    // judged by the cavalry, as the cavalry are; types 5, 7 and those outside the table by none.
    const std::pair<int32_t, int32_t> decidedBy[] = {{0, 2},    {1, 1}, {2, 2},    {3, 3}, {4, 4},
                                                     {5, NONE}, {6, 6}, {7, NONE}, {8, 8}, {9, NONE}};
    auto fillStocks = [&](int32_t nSoldiers)
    {
        for (int32_t nType = 0; nType <= 8; ++nType)
            m_campaign.m_soldiersOfType[nType] = nSoldiers;
    };
    for (const auto& [nType, nStock] : decidedBy)
    {
        // Every other stock full, so that only the deciding one counts.
        fillStocks(1000);
        if (nStock == NONE)
        {
            EXPECT_FALSE(m_pPerson->CanLeadUnitType(nType, 0.7, 1)) << nType;
            continue;
        }
        m_campaign.m_soldiersOfType[nStock] = 21;
        EXPECT_FALSE(m_pPerson->CanLeadUnitType(nType, 0.7, 1)) << nType;
        m_campaign.m_soldiersOfType[nStock] = 22;
        EXPECT_TRUE(m_pPerson->CanLeadUnitType(nType, 0.7, 1)) << nType;
        // A share above all: his whole troops in the stock are enough.
        m_campaign.m_soldiersOfType[nStock] = 30;
        EXPECT_TRUE(m_pPerson->CanLeadUnitType(nType, 2.0, 1)) << nType;
        // His own type and too few troops of his own are decided before the castle is asked.
        fillStocks(0);
        EXPECT_FALSE(m_pPerson->CanLeadUnitType(nType, 0.7, 31)) << nType;
        m_pPerson->m_nUnitType = nType;
        EXPECT_TRUE(m_pPerson->CanLeadUnitType(nType, 0.7, 31)) << nType;
        m_pPerson->m_nUnitType = -1;
    }
}

TEST_F(PersonLevelsTest, ThePlainCombatSkillAndFullLuck)
{
    m_pPerson->m_nCombatSkill = 40;
    EXPECT_EQ(m_pPerson->GetCombatSkillPlain(), 40);
    for (const auto& [nLuck, bFull] : {std::pair{99, false}, std::pair{100, true}, std::pair{130, true}})
    {
        m_pPerson->m_nLuck = nLuck;
        EXPECT_EQ(m_pPerson->HasLuckAtLeast100(), bFull) << nLuck;
    }
    // So lucky that no wound kills him, whatever the draw.
    m_pPerson->m_nLuck = 100;
    for (int32_t i = 0; i < 50; ++i)
        EXPECT_FALSE(m_pPerson->RollDeathFromWounds());
}
