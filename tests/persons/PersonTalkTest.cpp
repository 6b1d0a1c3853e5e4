// What persons say: the subject they pick, their small talk drawn from a seeded stream, complaints
// and strategy topics. The test's lookup numbers the keys in the order they are first asked for.
#include "WorldCampaign.h"
#include "WorldCampaignIds.h"

#include "persons/PersonTalkText.h"

#include "foundation/Edition.h"
#include "foundation/RandStream.h"
#include "support/EditionScope.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
// Filled by RecordingLookup and emptied before each test's persons are placed, so an entry's
// position plus one is the index handed out for it.
std::vector<std::string> g_keys;

// Numbers start at 1 because the size is read after the push, which leaves 0 free to mean that no
// text was chosen. A key asked for twice is appended twice and gets two numbers, both leading back
// to the same string.
int32_t RecordingLookup(const char* pKey)
{
    g_keys.push_back(pKey);
    return static_cast<int32_t>(g_keys.size());
}

class PersonTalkTest : public ::testing::Test
{
protected:
    PersonTalkTest()
    {
        PERSON_SetTextIndexLookup(RecordingLookup);
        g_keys.clear();
        m_campaign.AddWorldNation(NATION, CAPITAL, RULER);
        m_pRuler = m_campaign.AddPlaced(RULER, CAPITAL, PERSON_JOB_RULER);
        m_pPerson = m_campaign.AddPlaced(1, CAPITAL);
    }
    // The lookup is shared beyond this fixture, so it is taken out again when the test ends.
    ~PersonTalkTest() override { PERSON_SetTextIndexLookup(nullptr); }

    // The key of a small talk.
    std::string Talk(DWORD dwSubject, DWORD dwMode)
    {
        // Index 3 leads to g_keys[2]. An index beyond the recorded keys makes at() throw instead
        // of reading past the end.
        const int32_t nIndex = m_pPerson->GetSmallTalkText(dwSubject, dwMode);
        return nIndex == 0 ? std::string("<none>") : g_keys.at(static_cast<size_t>(nIndex - 1));
    }

    // Members are built in the order they are declared, so the Cirn flag is in force before the
    // campaign exists and until after it is destroyed.
    CEditionScope m_edition{EDITION_FLAG_CIRN};
    CWorldCampaign m_campaign;
    CPerson* m_pRuler = nullptr;
    CPerson* m_pPerson = nullptr;
};
} // namespace

TEST_F(PersonTalkTest, SubjectsByPriority)
{
    // 0x1800 offers the bits 0x1000 and 0x800, and mode 0x2 settles on one of them.
    EXPECT_EQ(m_pPerson->SelectTalkSubject(0x1800, 0x2), 0x800u);
    EXPECT_EQ(m_pPerson->SelectTalkSubject(0x8, 0x2), 0x8u);
    // The castle's state decides between the two bits of 0x280: state 2 gives 0x80 and state 1
    // gives 0x200. Mode 0x600 hands the whole mask back, even though the state is still 1.
    m_campaign.m_worldCastles[CAPITAL].dwStateFlags = 2;
    EXPECT_EQ(m_pPerson->SelectTalkSubject(0x280, 0x4), 0x80u);
    m_campaign.m_worldCastles[CAPITAL].dwStateFlags = 1;
    EXPECT_EQ(m_pPerson->SelectTalkSubject(0x280, 0x4), 0x200u);
    EXPECT_EQ(m_pPerson->SelectTalkSubject(0x280, 0x600), 0x280u);
}

TEST_F(PersonTalkTest, SmallTalkByAgeModeAndSubject)
{
    struct SCase
    {
        int32_t nAge;
        DWORD dwSubject, dwMode;
        const char* pExpected;
    };
    // Ages 13, 2 and 8 get a child's text whatever the subject. Age -3 skips those texts and
    // answers like the adult of 30. Adding 0x80 to mode 0x2 silences subject 0x8000, while 0x10000
    // with 0x20000 still gets a text.
    const SCase cases[] = {
        {13, 0x800, 0x2, "LOCALTEXT_CMN_TALK_BABY_TEEN"},
        {2, 0, 0x4, "LOCALTEXT_CMN_TALK_BABY_INFANT"},
        {8, 0, 0x600, "LOCALTEXT_CMN_TALK_BABY_NON_TEEN"},
        {-3, 0x8000, 0x2, "LOCALTEXT_CMN_TALK_Q_INCOME_TOO_LOW"},
        {30, 0x8000, 0x82, "<none>"},
        {30, 0x8000, 0x2, "LOCALTEXT_CMN_TALK_Q_INCOME_TOO_LOW"},
        {30, 0x10000 | 0x20000, 0x82, "LOCALTEXT_CMN_TALK_Q_CENTRAL_ARMY_WEAK"},
        {30, 0x4000 | 0x800000, 0x802, "LOCALTEXT_CMN_TALK_Q_RULER_NO_SUCCESSOR"},
        {30, 0x0, 0x4, "LOCALTEXT_CMN_TALK_A_GENETIC"},
        {30, 0x2000 | 0x20, 0x4, "LOCALTEXT_CMN_TALK_Q_CASTLE_ARMY_RESERVE_TOO_LOW"},
        {30, 0x40000, 0x201, "LOCALTEXT_CMN_TALK_Q_PARTY_TOO_POWERFUL"},
        {30, 0, 0x201, "LOCALTEXT_CMN_TALK_A_GENETIC"},
        {30, 0, 0x2000, "LOCALTEXT_CMN_TALK_Q_PERSONAL_GOOD_DAY"},
    };
    for (const SCase& c : cases)
    {
        // The age is set through the birth year, so -3 means a birth three years ahead of the
        // campaign's current year.
        m_pPerson->m_nBirthYear = m_campaign.GetCurrentYear() - c.nAge;
        EXPECT_EQ(Talk(c.dwSubject, c.dwMode), c.pExpected) << c.nAge << " " << c.dwSubject << " " << c.dwMode;
    }
}

TEST_F(PersonTalkTest, TheRulersSpouseAndThePersonalTalkDrawFromTheStream)
{
    m_pPerson->m_nSpouseID = RULER;
    MATH_SeedRandomStream(0, 7);
    // This draw reveals the number the stream yields for seed 7. Seeding again rewinds the stream,
    // so the talk must make the same draw from 1 to 5 first to arrive at the same suffix.
    const int32_t n = MATH_RandomInRange(1, 5, 0, __FILE__, __LINE__);
    MATH_SeedRandomStream(0, 7);
    EXPECT_EQ(Talk(0x800, 0x2), "LOCALTEXT_CMN_TALK_SPOUSE_" + std::to_string(n));

    // With the spouse still set to the ruler, the talk could take the spouse branch tested above.
    m_pPerson->m_nSpouseID = -1;
    m_pPerson->m_nCulture = 7;
    m_pRuler->m_nSpouseID = -1;
    m_campaign.m_worldCastles[CAPITAL].nPhilosophy = 2;
    const char* const expected[] = {"",
                                    "LOCALTEXT_CMN_TALK_Q_PERSONAL_AT_YOUR_SERVICE",
                                    "LOCALTEXT_CMN_TALK_Q_PERSONAL_BORING",
                                    "LOCALTEXT_CMN_TALK_Q_PERSONAL_GOOD_DAY",
                                    "LOCALTEXT_CMN_TALK_Q_PERSONAL_YES",
                                    "LOCALTEXT_CMN_TALK_Q_PERSONAL_HOST_FESTIVAL",
                                    "LOCALTEXT_CMN_TALK_Q_PERSONAL_FROWN",
                                    "LOCALTEXT_CMN_TALK_Q_PERSONAL_POWERFUL",
                                    "LOCALTEXT_CMN_TALK_Q_PERSONAL_NOTHING_NEW",
                                    "LOCALTEXT_CMN_TALK_GENERAL_OSTRAGUND",
                                    "LOCALTEXT_CMN_TALK_PHILOSOPHY_CHRISTIAN",
                                    "LOCALTEXT_CMN_TALK_Q_PERSONAL_HAVING_FUN_BEING_SINGLE"};
    for (DWORD nSeed = 1; nSeed <= 12; ++nSeed)
    {
        MATH_SeedRandomStream(0, nSeed);
        const int32_t r = MATH_RandomInRange(1, 12, 0, __FILE__, __LINE__);
        MATH_SeedRandomStream(0, nSeed);
        // The draw runs from 1 to 12 and the table from 0, so draw 12 reads expected[11]. Seeds
        // may repeat a draw, so twelve seeds need not reach twelve different entries.
        EXPECT_EQ(Talk(0, 0x600), expected[r - 1]) << "draw " << r;
    }
}

TEST_F(PersonTalkTest, ComplaintsAndStrategy)
{
    // Together these pairs give the order 0x40, 0x10000000, 0x20, 0x200000, whatever the numeric
    // size of the bits. A mask holding just 0x80000000 yields 0.
    EXPECT_EQ(CPerson::SelectComplaint(0x20 | 0x10000000), 0x10000000u);
    EXPECT_EQ(CPerson::SelectComplaint(0x20 | 0x200000), 0x20u);
    EXPECT_EQ(CPerson::SelectComplaint(0x10000000 | 0x40), 0x40u);
    EXPECT_EQ(CPerson::SelectComplaint(0x80000000), 0u);

    int32_t n = m_pPerson->GetComplaintText(0x800 | 0x10000000);
    EXPECT_EQ(g_keys.at(size_t(n - 1)), "LOCALTEXT_STD_TALK_C_NOT_ENOUGH_REWARD");
    n = m_pPerson->GetComplaintText(0x1);
    EXPECT_EQ(g_keys.at(size_t(n - 1)), "LOCALTEXT_STD_TALK_C_GENERIC_COMPLAIN");
    int32_t nVoiced = 0;
    // Asking for a text also records the complaint. The entry is the chosen bit, 0x800, not the
    // mask passed in, and GetAt counts from 1 here. The assertion stops the test before positions
    // 1 and 2 are read from a shorter list.
    ASSERT_EQ(m_pPerson->GetMemory().m_lstVoicedComplaints.GetCount(), 2);
    m_pPerson->GetMemory().m_lstVoicedComplaints.GetAt(1, nVoiced);
    EXPECT_EQ(nVoiced, 0x800);
    m_pPerson->GetMemory().m_lstVoicedComplaints.GetAt(2, nVoiced);
    EXPECT_EQ(nVoiced, 0x1);
    {
        // The inner scope replaces Cirn for this block alone, and 0x10000000 then leads to the
        // weak ruler text.
        CEditionScope jusk(0);
        n = m_pPerson->GetComplaintText(0x10000000);
        EXPECT_EQ(g_keys.at(size_t(n - 1)), "LOCALTEXT_CMN_TALK_C_WEAK_RULER");
    }

    n = CPerson::GetStrategyTalkText(5);
    EXPECT_EQ(g_keys.at(size_t(n - 1)), "LOCALTEXT_CMN_TALK_STRATEGY_BTTL_CHAIN_OF_COMMAND");
    n = CPerson::GetStrategyTalkText(14);
    EXPECT_EQ(g_keys.at(size_t(n - 1)), "LOCALTEXT_CMN_TALK_STRATEGY_RIOTING_USE_ARMY");
    // Topic 15 gets the back-to-work line instead of a strategy text. The double underscore
    // belongs to the key.
    n = CPerson::GetStrategyTalkText(15);
    EXPECT_EQ(g_keys.at(size_t(n - 1)), "LOCALTEXT_CMN_TALK_Q_PERSONAL__BACK_TO_WORK");
}
