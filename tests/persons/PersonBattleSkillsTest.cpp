// The recharge of a person's battle skills.
#include "PersonFixtures.h"

#include "persons/PersonBattleSides.h"
#include "persons/PersonTalkText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(PersonBattleSkillsTest, RechargeTimesFollowTheSkillAndTheIntelligence)
{
    struct SCase
    {
        int32_t nBit;
        int32_t nIntelligence;
        int32_t nTime;
    };
    const SCase cases[] = {
        {0x2, 30, 220},  {0x2, 10, 220},    {0x2, 60, 130},      {0x1, 90, 9999}, {0x4, 20, 9999},
        {0x10, 50, 680}, {0x200, 40, 1880}, {0x10000, 30, 3000}, {0x400, 50, 0},  {0x8000, 50, 0},
    };
    auto pPerson = MakePerson(1);
    for (const SCase& c : cases)
    {
        pPerson->m_nIntelligence = c.nIntelligence;
        EXPECT_EQ(pPerson->GetSkillRechargeTime(c.nBit), c.nTime) << "bit " << c.nBit;
    }
}

TEST(PersonBattleSkillsTest, AFailedUseRestartsAShorterRechargeThatRunsDownToReady)
{
    auto pPerson = MakePerson(1);
    pPerson->m_nIntelligence = 50;
    EXPECT_TRUE(pPerson->IsSkillReady());
    pPerson->ResetSkillTimer(0x10, false);
    EXPECT_EQ(pPerson->m_nSkillTimer2, 340);
    EXPECT_EQ(pPerson->m_nSkillTimer4, 340);
    EXPECT_FALSE(pPerson->IsSkillReady());
    pPerson->ResetSkillTimer(0x10, true);
    EXPECT_EQ(pPerson->m_nSkillTimer2, 680);
    pPerson->AddToSkillTimer2(-679);
    EXPECT_FALSE(pPerson->IsSkillReady());
    pPerson->AddToSkillTimer2(-5);
    EXPECT_EQ(pPerson->m_nSkillTimer2, 0) << "never below 0";
    EXPECT_TRUE(pPerson->IsSkillReady());
}

namespace
{
// The keys asked for, by text index (1 for the first); a key the texts lack gives 0.
std::vector<std::string> g_askedKeys;
const char* const MISSING_KEY = "LOCALTEXT_Yarv_BTTL_POPUP_SPORDER_RAISE_HEALTH_USE_0";

int32_t RecordKey(const char* pKey)
{
    if (std::string(pKey) == MISSING_KEY)
        return 0;
    g_askedKeys.emplace_back(pKey);
    return static_cast<int32_t>(g_askedKeys.size());
}

// Sides that name the one person commanding a division of an army of relation 3.
class CThirdPersonSides : public CPersonBattleSides
{
public:
    explicit CThirdPersonSides(const CPerson* pCommander) : m_pCommander(pCommander) {}
    bool HasCommanderWithRelation(const CPerson* pPerson, int32_t nRelation) const override
    {
        return pPerson && pPerson == m_pCommander && nRelation == 3;
    }

private:
    const CPerson* m_pCommander;
};
} // namespace

TEST(PersonBattleSkillsTest, SkillMessagesAreWordedByWhomTheyAreAbout)
{
    PERSON_SetTextIndexLookup(RecordKey);
    g_askedKeys.clear();
    auto pGeneral = MakePerson(1);
    auto pAlly = MakePerson(2);
    auto pSpeaker = MakePerson(10173);
    const CThirdPersonSides sides(pAlly.get());
    struct SCase
    {
        int32_t nBit;
        int32_t nMessage;
        const CPerson* pAbout;
        const char* pKey; // null: no text
    };
    const SCase cases[] = {
        {0x2, 0, nullptr, "CREATE_FIRE_USE_2"},
        {0x1, 1, pGeneral.get(), "CHANGE_WIND_SUCCESS_0"},
        {0x80, 2, pAlly.get(), "CAUSE_ENEMY_DIV_TO_RETREAT_FAILURE_1"},
        {0x20, 0, pSpeaker.get(), "DECREASE_MORALE_USE_3"},
        {0x10, 0, pSpeaker.get(), "RAISE_MORALE_USE_0"},
        {0x100, 3, pGeneral.get(), "CONTROL_ENEMY_DIV_END_0"},
        {0x200, 3, nullptr, "STOP_ENEMY_COMMUNICATION_END_2"},
        {0x10000, 1, pGeneral.get(), "RAISE_HEALTH_SUCCESS_0"},
        {0x10, 3, pGeneral.get(), nullptr},    // only the two holding skills say when they end
        {0x400, 0, pGeneral.get(), nullptr},   // no battle skill
        {0x2, 4, pGeneral.get(), nullptr},     // no such message
        {0x10000, 0, pGeneral.get(), nullptr}, // a key the texts lack
    };
    for (const SCase& c : cases)
    {
        const size_t nBefore = g_askedKeys.size();
        const int32_t nText = CPerson::GetSkillMessageText(c.nBit, c.nMessage, &sides, c.pAbout);
        if (!c.pKey)
        {
            EXPECT_EQ(nText, -1) << "bit " << c.nBit << ", message " << c.nMessage;
            continue;
        }
        ASSERT_EQ(g_askedKeys.size(), nBefore + 1) << c.pKey;
        EXPECT_EQ(nText, static_cast<int32_t>(g_askedKeys.size()));
        EXPECT_EQ(g_askedKeys.back(), std::string("LOCALTEXT_Yarv_BTTL_POPUP_SPORDER_") + c.pKey);
    }
    // Without the sides nobody is the third person.
    CPerson::GetSkillMessageText(0x2, 0, nullptr, pAlly.get());
    EXPECT_EQ(g_askedKeys.back(), "LOCALTEXT_Yarv_BTTL_POPUP_SPORDER_CREATE_FIRE_USE_0");
    PERSON_SetTextIndexLookup(nullptr);
}
