// What a division takes from the persons who lead it: the aggressiveness of its general and of the
// army's, the recharge of the general's skill on every think, and the captains it chooses.
#include "DivisionFixtures.h"

#include "divisions/Battalion.h"
#include "persons/PersonList.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
// A grown man on the field.
void MakePresent(CPerson& person)
{
    person.m_bAlive = true;
    // Zero means present; the tests below use 3 for a general who is away.
    person.m_nAwayState = 0;
    person.m_nBirthYear = 1500;
}

// Aggressiveness rises with the first two values and falls with charisma: each person counts as
// (boldness + ambition - charisma + 100) / 300.
void SetTemper(CPerson& person, int32_t nBoldness, int32_t nAmbition, int32_t nCharisma)
{
    person.m_nBoldness = nBoldness;
    person.m_nAmbition = nAmbition;
    person.m_nCharisma = nCharisma;
}
} // namespace

TEST(DivisionGeneral, CommandAggressivenessWeighsTheGeneralAndTheArmysGeneral)
{
    SDivisionOwners owners;
    CPerson* pGeneral = owners.MakeGeneral(0, 10);
    CPerson commander(true);
    owners.army.m_pCommander = &commander;
    // Number 1 matters: building division 0 would make its own general the army's commander and
    // replace the one set above.
    auto pDivision = owners.MakeDivision(1, pGeneral);
    const struct
    {
        // Both arrays hold boldness, ambition and charisma, in the order SetTemper takes them.
        int32_t anGeneral[3];
        int32_t anCommander[3];
        // The division's general weighs 5/8 and the army's 3/8, so the first case gives 0.4167 +
        // 0.125 = 0.5417. In the last case both shares are (0 + 0 - 100 + 100) / 300 = 0, and the
        // lower limit takes over.
        float fExpected;
    } cases[] = {
        // (80 + 50 - 30 + 100) / 300 = 2/3 and (20 + 40 - 60 + 100) / 300 = 1/3.
        {{80, 50, 30}, {20, 40, 60}, 5.0f / 8 * 2 / 3 + 3.0f / 8 / 3},
        {{100, 100, 0}, {100, 100, 0}, 1.0f},
        // Never below 0.1.
        {{0, 0, 100}, {0, 0, 100}, 0.1f},
    };
    // One division serves all cases, as the result follows the persons' current values and not
    // those at construction.
    for (const auto& c : cases)
    {
        SetTemper(*pGeneral, c.anGeneral[0], c.anGeneral[1], c.anGeneral[2]);
        SetTemper(commander, c.anCommander[0], c.anCommander[1], c.anCommander[2]);
        EXPECT_NEAR(pDivision->GetCommandAggressiveness(), c.fExpected, 1e-5f) << c.anGeneral[0];
    }
}

TEST(DivisionGeneral, TheGeneralsSkillRechargesOnEveryThinkOfHisDivision)
{
    SDivisionOwners owners;
    CPerson* pGeneral = owners.MakeGeneral(0, 10);
    MakePresent(*pGeneral);
    auto pDivision = owners.MakeDivision(1, pGeneral);
    pGeneral->m_nSkillTimer2 = 25;
    // Each update takes 10 off the timer and stops at zero: 25, 15, 5, then 0 and not -5. The
    // second 0 shows that it stays there.
    for (const int32_t nLeft : {15, 5, 0, 0})
    {
        pDivision->UpdateStatus();
        EXPECT_EQ(pGeneral->m_nSkillTimer2, nLeft);
    }
    // The battle starts with the skill ready.
    pGeneral->m_nSkillTimer2 = 300;
    // Clears the whole timer at once, where updates alone would need thirty calls for 300.
    pDivision->ApplyCommanders(1.0, 1.0);
    EXPECT_EQ(pGeneral->m_nSkillTimer2, 0);
}

TEST(DivisionGeneral, NoRechargeForAGeneralAwayOrOutOfTheBattle)
{
    // Each case breaks one condition and leaves the others fulfilled, so a failure points to the
    // check concerned.
    const struct
    {
        const char* szName;
        bool bEliminated;
        bool bAlive;
        int32_t nAway;
    } cases[] = {
        {"eliminated division", true, true, 0},
        {"dead general", false, false, 0},
        {"general away", false, true, 3},
    };
    for (const auto& c : cases)
    {
        SDivisionOwners owners;
        CPerson* pGeneral = owners.MakeGeneral(0, 10);
        MakePresent(*pGeneral);
        auto pDivision = owners.MakeDivision(1, pGeneral);
        // Set after construction and after MakePresent, which would otherwise overwrite the
        // general's state.
        pDivision->m_bEliminated = c.bEliminated;
        pGeneral->m_bAlive = c.bAlive;
        pGeneral->m_nAwayState = c.nAway;
        // Would read 15 after the update if the recharge ran.
        pGeneral->m_nSkillTimer2 = 25;
        pDivision->UpdateStatus();
        EXPECT_EQ(pGeneral->m_nSkillTimer2, 25) << c.szName;
    }
}

namespace
{
// A captain of the general's unit type whose skill with it grows with the value.
CPerson* MakeCaptain(CPersonList& captains, int32_t nID, int32_t nValue)
{
    auto* pCaptain = new CPerson(true);
    pCaptain->m_nID = nID;
    pCaptain->m_nUnitType = 0;
    pCaptain->m_tblSkills.m_nSkillHeavyInfantry = 50;
    // These two values alone differ between captains, so they decide the order of strength.
    pCaptain->m_tblSkills.m_nBaseValue2 = nValue;
    pCaptain->m_tblSkills.m_nBaseValue3 = nValue;
    pCaptain->m_tblSkills.m_nExperience = 60;
    pCaptain->m_tblSkills.m_nTraining = 60;
    // The list owns the captain from here on; the returned pointer serves for comparison and must
    // not be deleted by the caller.
    captains.Add(pCaptain);
    return pCaptain;
}

// Keeps the order of the battalion list, so one comparison checks who leads which battalion.
std::vector<const CPerson*> Leaders(const CDivision& division)
{
    std::vector<const CPerson*> leaders;
    for (const CBattalion* pBattalion : division.m_BattList)
        leaders.push_back(pBattalion->m_pLeader);
    return leaders;
}
} // namespace

TEST(DivisionGeneral, TheStrongestCaptainsLeadTheBattalionsInTurn)
{
    SDivisionOwners owners;
    auto pDivision = owners.MakeDivision(1, 0, 70);
    CPersonList captains;
    CPerson* pWeak = MakeCaptain(captains, 1, 20);
    CPerson* pStrong = MakeCaptain(captains, 2, 90);
    CPerson* pMiddle = MakeCaptain(captains, 3, 50);
    // Asserted first, since the expected order below rests on these strengths.
    ASSERT_GT(pStrong->m_tblSkills.GetUnitValue(0), pMiddle->m_tblSkills.GetUnitValue(0));
    ASSERT_GT(pMiddle->m_tblSkills.GetUnitValue(0), pWeak->m_tblSkills.GetUnitValue(0));
    // The constructor has already made battalions with captains of its own; this call replaces
    // them, as the four leaders found below show.
    pDivision->CreateBattalions(&owners.formations, captains);
    const std::vector<const CPerson*> expected = {pDivision->m_pGeneral, pStrong, pMiddle, pWeak};
    EXPECT_EQ(Leaders(*pDivision), expected);
    // The battalions point to the captains, so the division goes before the list frees them.
    pDivision.reset();
    captains.Clear(true);
}

TEST(DivisionGeneral, OfEquallyStrongCaptainsTheLastIsChosenAndTheUnchosenAreFreed)
{
    SDivisionOwners owners;
    // Two battalions need one captain.
    auto pDivision = owners.MakeDivision(1, 0, 30);
    CPersonList captains;
    // The pointer is not kept, because this captain is freed when the other one is chosen.
    MakeCaptain(captains, 1, 50);
    CPerson* pLast = MakeCaptain(captains, 2, 50);
    pDivision->CreateBattalions(&owners.formations, captains);
    const std::vector<const CPerson*> expected = {pDivision->m_pGeneral, pLast};
    EXPECT_EQ(Leaders(*pDivision), expected);
    // Only the chosen captain stays in the list that owns him.
    EXPECT_EQ(captains.GetCount(false, false), 1);
    pDivision.reset();
    captains.Clear(true);
}
