/*
 * Exercises a person's derived values: age and adulthood, job rank, popularity, trust, kinship and
 * aggressiveness, then the job texts, gauge cells and portrait marks computed from them. Most
 * tests make a free-standing person, set a few members directly and ask again after each change,
 * so earlier settings stay in force until they are overwritten. Attaching a test campaign supplies
 * the year, nation, ruler and castle that a free-standing person lacks. Edition scopes switch the
 * rules for the rest of their block, and the innermost one counts.
 */
#include "PersonFixtures.h"

#include "persons/PersonDisplay.h"
#include "persons/PersonJobText.h"
#include "shell/GradeIcon.h"

#include "foundation/Edition.h"
#include "support/EditionScope.h"

#include <gtest/gtest.h>

TEST(PersonTest, ConstructionDrawsFortyEightValuesAndGivesTheDefaults)
{
    // Both halves start from the same seed, and the comparison relies on seeding to put the call
    // count back to its start as well. A further draw in the person's constructor would make the
    // first count larger than that of the four tables.
    MATH_SeedRandomStream(0, 5);
    CPerson person(true);
    const int32_t nCalls = MATH_GetRandomCallCount();
    MATH_SeedRandomStream(0, 5);
    for (int i = 0; i < 4; ++i)
        CTable table;
    EXPECT_EQ(MATH_GetRandomCallCount(), nCalls) << "four tables' draws, nothing more";
    EXPECT_EQ(person.m_nTitleRank, 47);
    EXPECT_EQ(person.m_nLoyalty, 75);
    EXPECT_EQ(person.m_dwJob, PERSON_JOB_GENERAL);
    EXPECT_EQ(person.m_nBirthYear, -70);
    EXPECT_EQ(person.m_nBaseCityID, -1);
    EXPECT_EQ(person.m_nLevel, 1);
    EXPECT_TRUE(person.m_bAlive);
    // The memory points back at the person that holds it, so this link must be kept whenever the
    // memory is replaced.
    EXPECT_EQ(person.m_Memory.m_pOwner, &person);
    int32_t nSkills = 0;
    for (int32_t nType = 0; nType <= 4; ++nType)
        nSkills += person.GetDivisionTypeSkill(nType);
    // The rating is the sum of the skills for division types 0 to 4 plus a fixed 45. Type 5 lies
    // outside that range and answers -1, so it must not be added in.
    EXPECT_EQ(person.m_nOverallRating, nSkills + 45);
    EXPECT_EQ(person.GetDivisionTypeSkill(5), -1);
}

TEST(PersonTest, AgesChildrenAndAdults)
{
    auto pPerson = MakePerson(1);
    pPerson->m_nBirthYear = 1500;
    EXPECT_EQ(pPerson->GetAge(), 48) << "a free-standing person lives in 1548";
    pPerson->m_nBirthYear = 1549;
    // 1548 - 1549 gives -1, and ages below zero are not cut off. The argument of IsChild decides
    // whether such an unborn person counts as a child.
    EXPECT_EQ(pPerson->GetAge(), -1);
    EXPECT_FALSE(pPerson->IsChild(false));
    EXPECT_TRUE(pPerson->IsChild(true));
    EXPECT_FALSE(pPerson->IsAdult());
    // 1548 - 1533 is 15, the first adult age. One birth year later the person is 14 and still a
    // child.
    pPerson->m_nBirthYear = 1533;
    EXPECT_TRUE(pPerson->IsAdult());
    EXPECT_FALSE(pPerson->IsChild());
    pPerson->m_nBirthYear = 1534;
    EXPECT_TRUE(pPerson->IsChild());
    CTestCampaign campaign;
    campaign.m_nYear = 1600;
    campaign.Attach(*pPerson);
    // Once attached, the campaign's year replaces 1548: 1600 - 1534 = 66. A year passed in takes
    // precedence over both, so 1540 gives 6.
    EXPECT_EQ(pPerson->GetAge(), 66);
    EXPECT_EQ(pPerson->GetAge(1540), 6);
}

TEST(PersonTest, TheSpecialPersonsOfTheEditions)
{
    auto p72 = MakePerson(CPerson::SPECIAL_PERSON_JUSK);
    auto p10261 = MakePerson(CPerson::SPECIAL_PERSON_CIRN);
    {
        CEditionScope jusk(0);
        // In the edition without a flag this person is adult from 9, so 9 and 8 are the two sides
        // of the limit.
        p72->m_nBirthYear = 1548 - 9;
        EXPECT_TRUE(p72->IsAdult());
        p72->m_nBirthYear = 1548 - 8;
        EXPECT_TRUE(p72->IsChild());
        EXPECT_TRUE(p72->IsAliveAdult()) << "alive adult at any age while he lives";
        p72->m_bAlive = false;
        EXPECT_FALSE(p72->IsAliveAdult());
        p72->m_bAlive = true;
    }
    CEditionScope cirn(EDITION_FLAG_CIRN);
    p72->m_nBirthYear = 1548 - 9;
    EXPECT_FALSE(p72->IsAdult()) << "the rule of 15 in Cirn";
    // The Cirn person is adult at 3 and not yet at 1, yet counts as an alive adult at 1.
    // IsAliveAdult therefore cannot be replaced by IsAlive combined with IsAdult.
    p10261->m_nBirthYear = 1548 - 3;
    EXPECT_TRUE(p10261->IsAdult());
    p10261->m_nBirthYear = 1548 - 1;
    EXPECT_FALSE(p10261->IsAdult());
    EXPECT_TRUE(p10261->IsAliveAdult());
}

TEST(PersonTest, JobsCategoriesAndPopularity)
{
    auto pPerson = MakePerson(1);
    // Without an argument the rank is that of the person's own job, here the default general. The
    // spouse job and the value 0x8000 rank 0.
    EXPECT_EQ(pPerson->GetJobRank(), 400);
    EXPECT_EQ(pPerson->GetJobRank(PERSON_JOB_MINISTER_OF_OFFICE2), 700);
    EXPECT_EQ(pPerson->GetJobRank(PERSON_JOB_RULER_SPOUSE), 0);
    EXPECT_EQ(pPerson->GetJobRank(0x8000), 0);
    // 0x2800 combines two bits, 0x2000 and 0x800, and is refused, while the single messenger
    // category passes.
    pPerson->m_dwCategory = 0x2800;
    EXPECT_FALSE(pPerson->HasValidCategory());
    pPerson->m_dwCategory = PERSON_CATEGORY_MESSENGER;
    EXPECT_TRUE(pPerson->HasValidCategory());
    pPerson->m_dwCategory = PERSON_CATEGORY_RECRUITED;
    EXPECT_TRUE(pPerson->IsNinja()) << "known by the category alone in this build";
    {
        // Under the Cirn flag alone the recruited category no longer makes a ninja. The job does,
        // even with the category left as it was.
        CEditionScope withoutFeature(EDITION_FLAG_CIRN);
        EXPECT_FALSE(pPerson->IsNinja());
        pPerson->m_dwJob = PERSON_JOB_NINJA;
        EXPECT_TRUE(pPerson->IsNinja());
    }
    // Bonus points weigh about a tenth: -20 + 300 / 10 = 10. Five points on a popularity of 0
    // still count as 1 instead of vanishing.
    pPerson->m_nPopularity = 0;
    pPerson->m_Reward.m_nBonusPoints = 5;
    EXPECT_EQ(pPerson->GetPopularity(), 1);
    pPerson->m_nPopularity = -20;
    pPerson->m_Reward.m_nBonusPoints = 300;
    EXPECT_EQ(pPerson->GetPopularity(), 10);
    // Both limits are exclusive: 75 and 35 set nothing, 34 sets 0x200 and 76 adds 0x100. The two
    // neutral values must be tried first, because a bit set earlier would stay and spoil their
    // check for 0.
    pPerson->m_nAmbition = 75;
    pPerson->UpdateDerivedTraits();
    EXPECT_EQ(pPerson->m_dwPersonalityFlags, 0);
    pPerson->m_nAmbition = 35;
    pPerson->UpdateDerivedTraits();
    EXPECT_EQ(pPerson->m_dwPersonalityFlags, 0);
    pPerson->m_nAmbition = 34;
    pPerson->UpdateDerivedTraits();
    EXPECT_EQ(pPerson->m_dwPersonalityFlags, 0x200);
    pPerson->m_nAmbition = 76;
    pPerson->UpdateDerivedTraits();
    EXPECT_EQ(pPerson->m_dwPersonalityFlags, 0x300) << "no bit is ever cleared";
}

TEST(PersonTest, NationsRulersAndCastlesNeedTheCampaign)
{
    auto pPerson = MakePerson(8);
    EXPECT_EQ(pPerson->GetNation(), nullptr);
    EXPECT_EQ(pPerson->GetCastle(), nullptr);
    EXPECT_FALSE(pPerson->IsRuler());
    // No former nation gives -1. With entries present, the one added first is returned, so 4 and
    // not the later 6.
    EXPECT_EQ(pPerson->GetFirstNationID(), -1);
    pPerson->m_Memory.m_lstFormerNationIDs.AddTail(4);
    pPerson->m_Memory.m_lstFormerNationIDs.AddTail(6);
    EXPECT_EQ(pPerson->GetFirstNationID(), 4);
    CTestCampaign campaign;
    campaign.Attach(*pPerson);
    // The ruler is recognised by comparing the nation's ruler ID with the person's own ID, 8.
    // HasStatAbove(90) follows the same status: it holds while the person rules and fails once the
    // nation is gone.
    campaign.m_nRulerID = 8;
    EXPECT_NE(pPerson->GetCastle(), nullptr);
    EXPECT_TRUE(pPerson->IsRuler());
    EXPECT_TRUE(pPerson->HasStatAbove(90));
    campaign.m_bHasNation = false;
    EXPECT_FALSE(pPerson->IsRuler());
    EXPECT_FALSE(pPerson->HasStatAbove(90));
}

TEST(PersonTest, Appointments)
{
    auto pPerson = MakePerson(8);
    EXPECT_TRUE(pPerson->IsAppointable());
    pPerson->m_dwJob = PERSON_JOB_RULER_SPOUSE;
    EXPECT_FALSE(pPerson->IsAppointable());
    pPerson->m_dwJob = PERSON_JOB_GENERAL;
    CTestCampaign campaign;
    campaign.Attach(*pPerson);
    campaign.m_nRulerID = 3;
    // Being married to the ruler is a different matter from holding the spouse job. The job rules
    // out an appointment above, but the marriage does so only in the edition without a flag.
    pPerson->m_nSpouseID = 3;
    EXPECT_TRUE(pPerson->IsAppointable());
    CEditionScope jusk(0);
    EXPECT_FALSE(pPerson->IsAppointable()) << "the ruler's spouse in the edition without a flag";
}

TEST(PersonTest, TrustAndRelatives)
{
    auto pPerson = MakePerson(1);
    auto pOther = MakePerson(2);
    // Each ground for trust is set up and then taken away before the next one, so that a true
    // answer can be put down to a single cause. Honour 50 is not enough, 71 is.
    pOther->m_nHonour = 50;
    EXPECT_FALSE(pPerson->TrustsPerson(*pOther));
    pOther->m_nHonour = 71;
    EXPECT_TRUE(pPerson->TrustsPerson(*pOther));
    pPerson->m_Memory.m_lstEnemyIDs.AddTail(2);
    EXPECT_FALSE(pPerson->TrustsPerson(*pOther));
    pPerson->m_Memory.m_lstFriendIDs.AddTail(2);
    EXPECT_TRUE(pPerson->TrustsPerson(*pOther)) << "a friend before an enemy";
    // Replacing the memory drops the friend and the enemy together. The owner is then set again so
    // that the memory still points at this person.
    pPerson->m_Memory = CPersonMemory();
    pPerson->m_Memory.m_pOwner = pPerson.get();
    // Honour 10 keeps honour from earning the trust, leaving the father ID, which is this person's
    // ID 1.
    pOther->m_nHonour = 10;
    pOther->m_nFatherID = 1;
    EXPECT_TRUE(pPerson->IsCloseRelativeOf(*pOther));
    EXPECT_TRUE(pPerson->TrustsPerson(*pOther));
    pOther->m_nFatherID = -1;
    pPerson->m_nBondID = 2;
    EXPECT_TRUE(pPerson->TrustsPerson(*pOther));
    pPerson->m_nBondID = -1;
    pPerson->m_nAmbition = 80;
    pOther->m_nLeadership = 66;
    EXPECT_TRUE(pPerson->TrustsPerson(*pOther)) << "an ambitious person trusts ability";
    pOther->m_nLeadership = 10;
    // A special-unit skill of 70 means nothing to the free-standing person. It earns trust from
    // the ambitious one once the attached campaign gives the castle a special unit.
    pOther->m_nSpecialUnitSkill = 70;
    EXPECT_FALSE(pPerson->TrustsPerson(*pOther));
    CTestCampaign campaign;
    campaign.Attach(*pPerson);
    campaign.m_nSpecialUnitID = 4;
    EXPECT_TRUE(pPerson->TrustsPerson(*pOther)) << "special-unit skill where the castle has one";
    auto pSibling = MakePerson(3);
    // One person has 20 as mother and the other has 20 as father, so shared parents are matched
    // across both roles. -1 stands for no parent and must not match a missing one.
    pSibling->m_nMotherID = 20;
    pOther->m_nFatherID = 20;
    EXPECT_TRUE(pSibling->SharesParentWith(*pOther));
    EXPECT_FALSE(pOther->IsChildOf(-1));
}

TEST(PersonTest, JobTextsByJobAndStatus)
{
    auto pPerson = MakePerson(8);
    // The person starts out not notable. Combat skill 91 lifts that, and from there on the job
    // decides the text.
    EXPECT_EQ(GAME_GetPersonJobTextIndex(pPerson.get(), nullptr), PERSON_TEXT_NOT_NOTABLE);
    pPerson->m_nCombatSkill = 91;
    const struct
    {
        int32_t nJob;
        int32_t nText;
    } cases[] = {{PERSON_JOB_GENERAL, 4616},       {PERSON_JOB_VISITOR, 4622}, {PERSON_JOB_UNASSIGNED, 4623},
                 {PERSON_JOB_NINJA, 4618},         {PERSON_JOB_RULER, 4621},   {PERSON_JOB_GOVERNOR, 4617},
                 {PERSON_JOB_PRIME_MINISTER, 4620}};
    for (const auto& c : cases)
    {
        pPerson->m_dwJob = c.nJob;
        EXPECT_EQ(GAME_GetPersonJobTextIndex(pPerson.get(), nullptr), c.nText) << c.nJob;
    }
    pPerson->m_dwJob = PERSON_JOB_GENERAL;
    CTestCampaign campaign;
    campaign.Attach(*pPerson);
    // Commanding an army shows up just when the castle list is passed. With a null list the same
    // general falls back to the plain general text.
    campaign.m_nArmyCommanderID = 8;
    const CCastleList* pCastles = reinterpret_cast<const CCastleList*>(&campaign);
    EXPECT_EQ(GAME_GetPersonJobTextIndex(pPerson.get(), pCastles), PERSON_TEXT_ARMY_COMMANDER);
    EXPECT_EQ(GAME_GetPersonJobTextIndex(pPerson.get(), nullptr), PERSON_TEXT_GENERAL);
}

TEST(PersonDisplayTest, GaugeCells)
{
    auto pPerson = MakePerson(1);
    const struct
    {
        int32_t nLoyalty;
        // The columns fit (loyalty - 1) / 20 in whole numbers: 81 gives 4, 80 gives 3, 20 gives 0.
        // Each band thus includes its upper end.
        int32_t nColumn;
    } columns[] = {{81, 4}, {80, 3}, {61, 3}, {41, 2}, {21, 1}, {20, 0}, {1, 0}};
    for (const auto& c : columns)
    {
        pPerson->m_nLoyalty = c.nLoyalty;
        EXPECT_EQ(GAME_GetPersonGaugeColumn(*pPerson), c.nColumn) << c.nLoyalty;
    }
    const struct
    {
        int32_t nPopularity;
        int32_t nRows;
        // Rows count down from the most popular. For 20 rows the values fit 19 - (popularity - 1)
        // / 250, so 4750 gives 19 - 18 = 1. For 10 rows the step is 500, so 4500 gives 9 - 8 = 1.
        // Seven rows have no scale of their own and return the third argument, 3.
        int32_t nRow;
    } rows[] = {{4800, 20, 0}, {4750, 20, 1}, {300, 20, 18}, {250, 20, 19}, {4600, 10, 0},
                {4500, 10, 1}, {550, 10, 8},  {500, 10, 9},  {4800, 7, 3}};
    for (const auto& r : rows)
    {
        pPerson->m_nPopularity = r.nPopularity;
        EXPECT_EQ(GAME_GetPersonGaugeRow(*pPerson, r.nRows, 3), r.nRow) << r.nPopularity << " " << r.nRows;
    }
    // The second argument picks the row, from 4 at 59 up to 0 at 90. The first picks the column,
    // and 9 falls back to column 0.
    EXPECT_EQ(GAME_GetGradeIconCell(0, 59).y, 4);
    EXPECT_EQ(GAME_GetGradeIconCell(0, 90).y, 0);
    EXPECT_EQ(GAME_GetGradeIconCell(0, 75).x, 2);
    EXPECT_EQ(GAME_GetGradeIconCell(3, 75).x, 4);
    EXPECT_EQ(GAME_GetGradeIconCell(9, 75).x, 0);
}

TEST(PersonDisplayTest, PortraitMarks)
{
    auto pRuler = MakePerson(1);
    pRuler->m_dwJob = PERSON_JOB_RULER;
    pRuler->m_nSpouseID = 2;
    auto pSpouse = MakePerson(2);
    auto pChild = MakePerson(3);
    pChild->m_nFatherID = 1;
    // No kinship is set for this person, so the icon for other members comes from being in the
    // family list alone.
    auto pCousin = MakePerson(4);
    auto pStranger = MakePerson(5);
    CPersonList family;
    for (CPerson* p : {pRuler.get(), pSpouse.get(), pChild.get(), pCousin.get()})
        family.Add(p);
    EXPECT_EQ(GAME_GetPersonPortraitMarks(*pRuler, &family, pRuler.get()).eFamilyIcon, PERSON_FAMILY_ICON_RULER);
    EXPECT_EQ(GAME_GetPersonPortraitMarks(*pSpouse, &family, pRuler.get()).eFamilyIcon, PERSON_FAMILY_ICON_SPOUSE);
    EXPECT_EQ(GAME_GetPersonPortraitMarks(*pChild, &family, pRuler.get()).eFamilyIcon, PERSON_FAMILY_ICON_CHILD);
    EXPECT_EQ(GAME_GetPersonPortraitMarks(*pCousin, &family, pRuler.get()).eFamilyIcon,
              PERSON_FAMILY_ICON_OTHER_MEMBER);
    // Without a ruler there is nobody to be a child of, so the same child drops to an ordinary
    // member.
    EXPECT_EQ(GAME_GetPersonPortraitMarks(*pChild, &family, nullptr).eFamilyIcon, PERSON_FAMILY_ICON_OTHER_MEMBER);
    EXPECT_EQ(GAME_GetPersonPortraitMarks(*pStranger, &family, pRuler.get()).eFamilyIcon, PERSON_FAMILY_ICON_NONE);

    SPersonPortraitMarks marks = GAME_GetPersonPortraitMarks(*pStranger, nullptr, nullptr);
    // No stars gives row -1, meaning no star mark, whereas seven stars give row 4.
    EXPECT_EQ(marks.nStarRow, -1);
    EXPECT_TRUE(marks.bUnitTypeIcon);
    pStranger->m_Reward.m_nStars = 7;
    // Unit type 3 selects column 4, as in the grade icon test, and the rifle skill of 85 selects
    // row 1. With 200 rank points the icon disappears although type and skill are unchanged.
    pStranger->m_nUnitType = 3;
    pStranger->m_tblSkills.m_nSkillRifle = 85;
    marks = GAME_GetPersonPortraitMarks(*pStranger, nullptr, nullptr);
    EXPECT_EQ(marks.nStarRow, 4);
    EXPECT_EQ(marks.cellUnitType.x, 4);
    EXPECT_EQ(marks.cellUnitType.y, 1);
    pStranger->m_nRankPoints = 200;
    EXPECT_FALSE(GAME_GetPersonPortraitMarks(*pStranger, nullptr, nullptr).bUnitTypeIcon);
}

TEST(PersonDisplayTest, EditionPlacesAndPortraitFiles)
{
    EXPECT_EQ(GAME_GetDialogPortraitFileName("a\\b.bmp"), "a\\b.bmp");
    EXPECT_EQ(GAME_GetUnitTypeIconOffset().x, -4);
    EXPECT_EQ(GAME_GetPortraitLabelOffset().x, -1);
    CEditionScope jusk(0);
    // The suffix goes in front of the extension and the folder part is kept.
    EXPECT_EQ(GAME_GetDialogPortraitFileName("a\\b.bmp"), "a\\bBttl.bmp");
    EXPECT_EQ(GAME_GetUnitTypeIconOffset().y, -23);
    // This scope lies on top of the one above, so the last two checks run under the Yarv flag.
    CEditionScope yarv(EDITION_FLAG_YARV);
    EXPECT_EQ(GAME_GetPortraitLabelOffset().y, 83);
    EXPECT_EQ(GAME_GetUnitTypeIconOffset().x, 54);
}

TEST(PersonTest, AggressivenessWeighsBoldnessAndAmbitionAgainstCharisma)
{
    auto pPerson = MakePerson(9);
    pPerson->m_nBoldness = 80;
    pPerson->m_nAmbition = 60;
    pPerson->m_nCharisma = 40;
    // Charisma counts by what it lacks to 100: (80 + 60 + (100 - 40)) / 300 = 200 / 300. The
    // second case gives (1 + 1 + 1) / 300.
    EXPECT_FLOAT_EQ(pPerson->GetAggressiveness(), 200.0f / 300.0f);
    pPerson->m_nBoldness = 1;
    pPerson->m_nAmbition = 1;
    pPerson->m_nCharisma = 99;
    EXPECT_FLOAT_EQ(pPerson->GetAggressiveness(), 3.0f / 300.0f);
}
