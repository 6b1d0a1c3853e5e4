// Preparing a campaign: abilities scaled by edition, starting generals, training, transfers.
#include "campaign/CampaignData.h"

#include "castles/CastleFixtures.h"
#include "foundation/FlagWords.h"
#include "persons/Person.h"
#include "support/EditionScope.h"

#include <gtest/gtest.h>

namespace
{
// Puts persons and castles into a small campaign, runs a preparation, training or transfer call on
// it, and compares skills, jobs and castles with worked values. The fixture supplies two castles
// with the capital at castle 2, and each test adds its persons there as governors, so a change of
// job or castle shows up as a difference from that start.
class CampaignPreparationTest : public ::testing::Test
{
protected:
    CampaignPreparationTest()
    {
        for (int32_t nID : {1, 2})
        {
            // The list index is the castle ID less one. Held by pointer, a castle keeps its
            // address when the vector grows, which the reference passed on next relies on.
            m_Castles.push_back(MakeCastle(nID));
            m_CastleCampaign.AddCastle(*m_Castles.back(), 1);
        }
        m_CastleCampaign.Nation(1).nCapitalID = 2;
    }

    // A person of the campaign, in castle 2.
    CPerson* Add(int32_t nID)
    {
        // Restarts the random stream for each person added, so that later draws do not depend on
        // which tests ran before.
        MATH_SeedRandomStream(0, 3);
        auto* pPerson = new CPerson(true);
        pPerson->m_nID = nID;
        pPerson->m_bAlive = true;
        pPerson->m_nBirthYear = 1570;
        pPerson->m_dwJob = PERSON_JOB_GOVERNOR;
        m_CastleCampaign.Place(*pPerson, m_Castles[1].get(), 1);
        pPerson->m_nBaseCityID = 2;
        m_Castles[1]->m_PersonList.Add(pPerson);
        m_Campaign.AddPerson(pPerson);
        return pPerson;
    }

    // Values go in order of division type, 0 to 4. At most five fit, and a shorter list leaves the
    // remaining skills as they were.
    static void SetSkills(CPerson& person, std::initializer_list<int8_t> skills)
    {
        int8_t* apSkills[] = {&person.m_tblSkills.m_nSkillHeavyInfantry, &person.m_tblSkills.m_nSkillLightInfantry,
                              &person.m_tblSkills.m_nSkillCavalry, &person.m_tblSkills.m_nSkillRifle,
                              &person.m_tblSkills.m_nSkillArcher};
        int32_t n = 0;
        for (int8_t nSkill : skills)
            *apSkills[n++] = nSkill;
    }

    // Members are destroyed in reverse order: the campaign goes before the castles its persons
    // point to, and this one, which was given the castles by reference, goes last.
    CTestCastleCampaign m_CastleCampaign;
    std::vector<std::unique_ptr<CCastle>> m_Castles;
    CCampaignData m_Campaign;
};

TEST_F(CampaignPreparationTest, TheCirnEditionScalesAbilitiesAboveFifteen)
{
    CEditionScope edition(EDITION_FLAG_CIRN);
    CPerson* pStrong = Add(1);
    pStrong->m_nCombatSkill = 50;
    SetSkills(*pStrong, {4, 40, 20, 30, 8});
    CPerson* pWeak = Add(2);
    pWeak->m_nCombatSkill = 10;
    m_Campaign.PrepareNewGame(true, false);
    EXPECT_EQ(44, pStrong->m_nCombatSkill);
    // Type skills come down to three quarters, even below fifteen: 4 gives 3 and 40 gives 30.
    EXPECT_EQ(3, pStrong->GetDivisionTypeSkill(0));
    EXPECT_EQ(30, pStrong->GetDivisionTypeSkill(1));
    EXPECT_EQ(30, pStrong->GetDivisionTypeSkill(3)) << "type 3 is not scaled";
    EXPECT_EQ(10, pWeak->m_nCombatSkill);
    // The backup holds the scaled 3 and not the original 4, so it is taken after the scaling.
    EXPECT_EQ(3, pStrong->m_tblSkillsBackup.m_nSkillHeavyInfantry) << "the tables are backed up";
}

TEST_F(CampaignPreparationTest, TheBexaEditionFavoursTheDominantTypeAndMakesEveryoneAGeneral)
{
    CEditionScope edition(EDITION_FLAG_BEXA);
    CPerson* pPerson = Add(1);
    SetSkills(*pPerson, {40, 60, 60, 20, 10});
    pPerson->m_nLuck = 99;
    m_Campaign.PrepareNewGame(true, false);
    // Types 1 and 2 tie at 60 and type 2 counts as dominant: it keeps nine tenths (54), the others
    // seven tenths (40 gives 28).
    const int32_t anExpected[] = {28, 42, 54, 14, 7};
    for (int32_t nType = 0; nType <= 4; ++nType)
        EXPECT_EQ(anExpected[nType], pPerson->GetDivisionTypeSkill(nType)) << nType;
    EXPECT_EQ(2, pPerson->m_nUnitType);
    EXPECT_EQ(1, pPerson->m_nTroops);
    EXPECT_EQ(95, pPerson->m_nLuck);
    EXPECT_EQ(PERSON_JOB_GENERAL, pPerson->m_dwJob);
}

TEST_F(CampaignPreparationTest, TheYarvEditionStartsInItsYearWithItsGeneralsInTheirCastles)
{
    CEditionScope edition(EDITION_FLAG_YARV);
    CPerson* pFirst = Add(10212);
    CPerson* pOther = Add(77);
    m_Campaign.PrepareNewGame(true, false);
    EXPECT_EQ(213, m_Campaign.m_Date.GetYear());
    // Both persons began in castle 2; only 10212 is moved, while 77 stays.
    EXPECT_EQ(m_Castles[0].get(), pFirst->GetCastle());
    EXPECT_EQ(PERSON_JOB_GENERAL, pFirst->m_dwJob);
    EXPECT_EQ(m_Castles[1].get(), pOther->GetCastle());
}

TEST_F(CampaignPreparationTest, TrainingOfTypeThreeChangesNothingAndTransfersEmptyTheirList)
{
    CPerson* pPerson = Add(1);
    SetSkills(*pPerson, {10, 10, 10, 10, 10});
    m_Campaign.TrainPersonAbilities(pPerson, 0, 100, 3);
    for (int32_t nType = 0; nType <= 4; ++nType)
        EXPECT_EQ(10, pPerson->GetDivisionTypeSkill(nType));
    m_Campaign.TrainPersonAbilities(pPerson, 0, 100, -1);
    EXPECT_EQ(11, pPerson->GetDivisionTypeSkill(0));
    EXPECT_EQ(10, pPerson->GetDivisionTypeSkill(3));
    m_Campaign.TrainPersonAbilities(pPerson, 0, 0, 2);
    // The 11 comes from the training with -1 above, which raised type 2 along with type 0.
    EXPECT_EQ(11, pPerson->GetDivisionTypeSkill(2)) << "no draw is 0 or less";

    CIntList ids;
    // No person has the ID 999: it is dropped from the list without being counted as sent.
    for (int32_t nID : {1, 999})
        ids.Add(nID);
    CIntList sent;
    m_Campaign.TransferPersonsToCastle(1, ids, &sent);
    EXPECT_EQ(0, ids.GetCount());
    EXPECT_EQ(1, sent.GetCount());
    EXPECT_EQ(m_Castles[0].get(), pPerson->GetCastle());
    EXPECT_EQ(PERSON_JOB_GENERAL, pPerson->m_dwJob) << "castle 1 is no capital";
}
} // namespace
