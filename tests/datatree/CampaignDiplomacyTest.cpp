// The computer nations' diplomacy on the data tree's first start campaign (over its land, with the
// influence map that tells whose territory an army stands in): the answer of a nation to armies in
// its territory, the end of a joint attack after a year, a nation annexed by another and the
// nations that give themselves up, to a computer nation or to the player's.
#include "SharedTreeTest.h"

#include "CampaignEditionFlags.h"
#include "CampaignTreeFiles.h"

#include "CampaignSim.h"

#include "campaign/CampaignData.h"
#include "campaign/CampaignInterface.h"
#include "campaign/WorldArmy.h"
#include "castles/Castle.h"
#include "nations/Nation.h"
#include "nations/Treaty.h"
#include "persons/Person.h"
#include "platform/PathResolver.h"
#include "shell/FileCatalogue.h"
#include "support/EditionScope.h"

#include "foundation/FlagWords.h"
#include "foundation/RandStream.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
constexpr DWORD DIPLOMACY_EDITION = (GAME_EDITION_FLAGS & ~EDITION_MASK_ROOTED) | EDITION_FLAG_CIRN;
constexpr int32_t WAR_REASON_TRESPASSING = 26;

// What the diplomacy tells the player's screen, and its answer to a nation that offers to join.
class CNoticeRecorder : public CEmptyCampaignInterface
{
public:
    void OnDiplomacyNotice(const SDiplomacyNotice& notice) override { m_notices.push_back(notice); }
    bool OnNationOffersToJoin(int32_t nNationID, bool) override
    {
        m_offers.push_back(nNationID);
        return m_bTakeJoiners;
    }
    int32_t Count(int32_t nKind) const
    {
        int32_t n = 0;
        for (const SDiplomacyNotice& notice : m_notices)
            n += notice.nKind == nKind ? 1 : 0;
        return n;
    }

    std::vector<SDiplomacyNotice> m_notices;
    std::vector<int32_t> m_offers;
    bool m_bTakeJoiners = true;
};

class CampaignDiplomacyTest : public CSharedTreeTest
{
protected:
    void SetUp() override
    {
        m_pEdition = std::make_unique<CEditionScope>(DIPLOMACY_EDITION);
        const std::string bytes = FileBytes(PLAT_ResolvePath(FILE_GetFileName(FILEID_START_LIST)));
        ASSERT_TRUE(m_sim.Load(bytes, -1, 2026, DIPLOMACY_EDITION, true));
        m_sim.StartNewGame();
        m_pCampaign = m_sim.GetCampaign();
        m_told.m_notices.clear();
        m_told.m_offers.clear();
        m_pCampaign->SetCampaignInterface(&m_told, false);
        // Nothing stands between the nations of the start: every war, treaty and joint attack ends.
        for (CNation* pNation : m_pCampaign->m_NationList)
        {
            pNation->m_setAtWar.clear();
            pNation->m_setMilitaryTreaties.clear();
            pNation->m_setPoliticalTreaties.clear();
            pNation->m_setTradeTreaties.clear();
            pNation->m_JointAttack.Reset();
        }
        m_pCampaign->m_TreatyList.DeleteAll(true);
    }
    void TearDown() override
    {
        if (m_pCampaign)
            m_pCampaign->SetCampaignInterface(nullptr, false);
    }

    CNation& Nation(int32_t n) const { return *m_pCampaign->m_NationList.GetAt(n); }
    // The friendliness between A and B, set on both sides as the nations keep it.
    static void SetFriendliness(CNation& a, CNation& b, int32_t nValue)
    {
        a.m_mapFriendliness.Set(static_cast<DWORD>(b.GetID()), static_cast<DWORD>(nValue));
        b.m_mapFriendliness.Set(static_cast<DWORD>(a.GetID()), static_cast<DWORD>(nValue));
    }
    // An army of the nation's capital standing at the other nation's capital.
    CWorldArmy& ArmyAt(const CNation& nation, const CNation& other) const
    {
        CWorldArmy* pArmy = m_pCampaign->CreateWorldArmy(-1);
        CCastle* pHome = nation.GetCapital();
        pArmy->m_nBaseCastleID = pHome->m_nCastleID;
        pArmy->m_ptPosition = other.GetCapital()->GetMapPoint();
        pHome->m_WorldArmyList.Add(pArmy);
        return *pArmy;
    }

    std::unique_ptr<CEditionScope> m_pEdition;
    CCampaignSim m_sim;
    CCampaignData* m_pCampaign = nullptr;
    CNoticeRecorder m_told;
};

// The owner's answer to one army of the trespasser in its territory, by the owner's friendliness
// toward it and their standing.
TEST_F(CampaignDiplomacyTest, ANationAnswersArmiesInItsTerritoryByItsFriendliness)
{
    struct SCase
    {
        int32_t nFriendliness;
        bool bAlreadyAtWar;
        bool bAllied;
        bool bWarAfter;
        int32_t nFriendlinessAfter;
    };
    const SCase cases[] = {
        {19, false, false, true, -1}, {20, false, false, false, 10}, {55, false, false, false, 45},
        {55, false, true, false, 55}, {10, true, false, true, 10},
    };
    for (const SCase& c : cases)
    {
        SetUp();
        SCOPED_TRACE(c.nFriendliness);
        CNation& trespasser = Nation(1);
        CNation& owner = Nation(2);
        if (c.bAlreadyAtWar)
            trespasser.DeclareWar(&owner, 0, 0, nullptr, nullptr);
        if (c.bAllied)
        {
            owner.m_setMilitaryTreaties.insert(trespasser.GetID());
            trespasser.m_setMilitaryTreaties.insert(owner.GetID());
        }
        SetFriendliness(owner, trespasser, c.nFriendliness);
        ArmyAt(trespasser, owner);
        m_pCampaign->AI_CheckForArmiesInNationsTerritory(trespasser.GetID());
        EXPECT_EQ(owner.IsAtWarWithNation(&trespasser), c.bWarAfter);
        EXPECT_EQ(trespasser.IsAtWarWithNation(&owner), c.bWarAfter);
        if (c.nFriendlinessAfter >= 0)
        {
            EXPECT_EQ(owner.GetFriendliness(&trespasser), c.nFriendlinessAfter);
        }
        TearDown();
    }
}

TEST_F(CampaignDiplomacyTest, TwoArmiesInOneTerritoryMakeItsNationAnswerOnce)
{
    CNation& trespasser = Nation(1);
    CNation& owner = Nation(2);
    SetFriendliness(owner, trespasser, 60);
    ArmyAt(trespasser, owner);
    ArmyAt(trespasser, owner);
    m_pCampaign->AI_CheckForArmiesInNationsTerritory(trespasser.GetID());
    EXPECT_EQ(owner.GetFriendliness(&trespasser), 50);
}

// The player's trespassing armies: the war declared on him is told at once (and leaves the list of
// declarations), a friendlier nation tells him it thinks less of him.
TEST_F(CampaignDiplomacyTest, ThePlayerHearsOfTheAnswerToHisArmies)
{
    CNation& player = Nation(1);
    CNation& owner = Nation(2);
    CNation& other = Nation(3);
    m_pCampaign->m_nPlayerNationID = player.GetID();
    player.m_bComputerControlled = false;
    SetFriendliness(other, player, 30);
    SetFriendliness(owner, player, 19);
    ArmyAt(player, owner);
    ArmyAt(player, other);
    m_pCampaign->AI_CheckForArmiesInNationsTerritory(player.GetID());
    ASSERT_EQ(m_told.Count(DIPLOMACY_NOTICE_WAR_DECLARED), 1);
    ASSERT_EQ(m_told.Count(DIPLOMACY_NOTICE_ARMY_IN_TERRITORY), 1);
    for (const SDiplomacyNotice& notice : m_told.m_notices)
    {
        if (notice.nKind == DIPLOMACY_NOTICE_WAR_DECLARED)
        {
            EXPECT_EQ(notice.nNationID, owner.GetID());
            EXPECT_EQ(notice.nOtherNationID, player.GetID());
            EXPECT_EQ(notice.nReason, WAR_REASON_TRESPASSING);
        }
        if (notice.nKind == DIPLOMACY_NOTICE_ARMY_IN_TERRITORY)
        {
            EXPECT_EQ(notice.nNationID, other.GetID());
        }
    }
    for (int32_t i = 1; i <= m_pCampaign->m_TreatyList.GetCount(); ++i)
        EXPECT_NE(m_pCampaign->m_TreatyList.GetAt(i)->m_nFromNationID, owner.GetID());
}

// A member's joint attack ends in its nation's step a year after it was signed, on both sides.
TEST_F(CampaignDiplomacyTest, AJointAttackEndsAfterTwelveMonths)
{
    for (const int32_t nMonths : {11, 12})
    {
        SetUp();
        SCOPED_TRACE(nMonths);
        CNation& organizer = Nation(1);
        CNation& member = Nation(2);
        CNation& target = Nation(3);
        // The member is the player's: no foreign-policy step of its own signs another attack.
        m_pCampaign->m_nPlayerNationID = member.GetID();
        CDate signed_ = m_pCampaign->m_Date;
        for (int32_t i = 0; i < nMonths; ++i)
            signed_.DecrementMonth();
        for (CNation* pSide : {&organizer, &member})
        {
            pSide->m_JointAttack.m_dateSigned = signed_;
            pSide->m_JointAttack.m_nOrganizerID = organizer.GetID();
            pSide->m_JointAttack.m_nTargetID = target.GetID();
            pSide->m_JointAttack.m_listMemberIDs.Add(member.GetID());
        }
        m_pCampaign->AI_MainNations(member.GetID());
        const bool bGoesOn = nMonths < 12;
        EXPECT_EQ(member.m_JointAttack.m_nOrganizerID != -1, bGoesOn);
        EXPECT_EQ(organizer.m_JointAttack.m_listMemberIDs.Contains(member.GetID()), bGoesOn);
        EXPECT_EQ(organizer.m_JointAttack.m_nTargetID != -1, bGoesOn);
        TearDown();
    }
}

// The annexing nation takes every castle of the annexed one, which leaves the campaign, its wars
// and treaties with the others ended on their side too.
TEST_F(CampaignDiplomacyTest, AnAnnexedNationHandsOverEveryCastleAndLeaves)
{
    CNation& annexing = Nation(1);
    CNation& annexed = Nation(2);
    CNation& enemy = Nation(3);
    CNation& ally = Nation(4);
    const int32_t nAnnexedID = annexed.GetID();
    std::vector<CCastle*> castles;
    for (CCastle* pCastle : m_pCampaign->m_CastleList)
        if (pCastle->GetNationID() == nAnnexedID)
            castles.push_back(pCastle);
    ASSERT_EQ(castles.size(), 3u);
    annexed.DeclareWar(&enemy, 0, 0, nullptr, nullptr);
    annexed.m_setMilitaryTreaties.insert(ally.GetID());
    ally.m_setMilitaryTreaties.insert(nAnnexedID);
    m_pCampaign->ProcessNationAnnexation(annexing.GetID(), nAnnexedID);
    EXPECT_EQ(m_pCampaign->FindNation(nAnnexedID), nullptr);
    for (const CCastle* pCastle : castles)
        EXPECT_EQ(pCastle->GetNationID(), annexing.GetID());
    EXPECT_FALSE(enemy.m_setAtWar.Contains(nAnnexedID));
    EXPECT_FALSE(ally.m_setMilitaryTreaties.Contains(nAnnexedID));
}

// A small nation beside a far stronger and far more popular ally gives itself up to it; offered
// to the player's nation, it waits for his answer.
TEST_F(CampaignDiplomacyTest, ANationOverpoweredByItsAllyJoinsIt)
{
    for (const bool bToPlayer : {false, true})
    {
        for (const bool bTaken : {false, true})
        {
            if (!bToPlayer && !bTaken)
                continue;
            SetUp();
            SCOPED_TRACE(bToPlayer * 2 + bTaken);
            CNation& master = Nation(1);
            CNation& joining = Nation(2);
            // Bordering capitals, so that the master's castles are within reach.
            joining.GetCapital()->m_ptMapPosition = master.GetCapital()->GetMapPoint() + CPoint2i(100, 0);
            if (bToPlayer)
            {
                m_pCampaign->m_nPlayerNationID = master.GetID();
                master.m_bComputerControlled = false;
            }
            m_told.m_bTakeJoiners = bTaken;
            joining.m_setMilitaryTreaties.insert(master.GetID());
            master.m_setMilitaryTreaties.insert(joining.GetID());
            SetFriendliness(joining, master, 100);
            // The treaty's draw of 75..100 must fall below 100: the streams' seed picks one that does.
            MATH_SeedRandomStream(0, 5);
            using SI = CNationalIntelligence;
            master.m_Intelligence.m_anStrength[SI::STRENGTH_MILITARY_POWER][RELATION_SELF] = 100000;
            joining.m_Intelligence.m_anStrength[SI::STRENGTH_MILITARY_POWER][RELATION_SELF] = 1000;
            master.GetRulerNoCheck()->m_nPopularity = 5000;
            joining.GetRulerNoCheck()->m_nPopularity = 100;
            // The nation answers in one month of five.
            while (!joining.WantsToJoinNation(&master) && m_pCampaign->m_Date.GetYear() < 1560)
                m_pCampaign->m_Date.IncrementMonth();
            MATH_SeedRandomStream(0, 5);
            const int32_t nJoiningID = joining.GetID();
            m_pCampaign->AI_MainNationsWantingToJoinOthers();
            EXPECT_EQ(m_pCampaign->FindNation(nJoiningID) == nullptr, bTaken);
            EXPECT_EQ(m_told.m_offers.size(), bToPlayer ? 1u : 0u);
            EXPECT_EQ(m_told.Count(DIPLOMACY_NOTICE_NATION_JOINED), bToPlayer ? 0 : 1);
            TearDown();
        }
    }
}
} // namespace
