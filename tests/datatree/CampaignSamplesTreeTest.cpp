// The sample campaigns of the data tree are made as the game's rules expect a campaign: every office
// held by a person with the skills of his post, castles with the population, order, wealth,
// treasury, soldiers and developments a castle of the campaign holds, nations that border one another
// over the land's costs in every edition's table, of different strengths, friends and foes.
#include "SharedTreeTest.h"

#include "BuildContext.h"

#include "CampaignEditionFlags.h"
#include "CampaignSim.h"
#include "CampaignTreeFiles.h"

#include "campaign/CampaignData.h"
#include "campaign/CampaignDataList.h"
#include "castles/Castle.h"
#include "castles/CastleDevelopmentTypes.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "persons/PersonList.h"
#include "platform/PathResolver.h"
#include "shell/FileCatalogue.h"
#include "support/EditionScope.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

namespace
{
constexpr int32_t CAMPAIGNS = 4;
// The castle's default army code raises an army of 1,920 soldiers times its factor 0.85.
constexpr int32_t DEFAULT_ARMY_CODE = 0x6423;
// A mission of the Cirn, Bexa and Dolv editions needs an agent of this intelligence, and a castle
// of three such agents sends one mission a turn.
constexpr int32_t MISSION_INTELLIGENCE = 60;
constexpr int32_t AGENTS_FOR_A_MISSION = 3;
// The move time within which two nations' castles make them neighbours.
constexpr int32_t BORDER_MOVE_TIME = 3600;
// The house of research, whose finished count buys the nation's knowledge.
constexpr int32_t DEVELOPMENT_RESEARCH = 12;
// The nations whose capitals keep a house of research: Quesmir, Malvorra and Kessol.
constexpr int32_t LEARNED_COURTS = 3;

class CampaignSamplesTreeTest : public CSharedTreeTest
{
protected:
    void SetUp() override
    {
        CSharedTreeTest::SetUp();
        if (HasFatalFailure())
            return;
        m_Bytes = FileBytes(PLAT_ResolvePath(FILE_GetFileName(FILEID_START_LIST)));
        ASSERT_FALSE(m_Bytes.empty());
        CFileStream stream;
        ASSERT_TRUE(stream.OpenMemoryForRead(m_Bytes.data(), static_cast<DWORD>(m_Bytes.size())));
        ASSERT_TRUE(m_List.Read(stream));
        ASSERT_EQ(m_List.GetCount(), CAMPAIGNS);
    }

    std::string m_Bytes;
    CCampaignDataList m_List;
};

struct SSkillCase
{
    const char* pSkill;
    std::function<int32_t(const CPerson&)> get;
    int32_t nMin;
    int32_t nMax;
};

int32_t Political(const CPerson& p)
{
    return p.m_nPoliticalSkill;
}
int32_t Intelligence(const CPerson& p)
{
    return p.m_nIntelligence;
}
int32_t Leadership(const CPerson& p)
{
    return p.m_nLeadership;
}
int32_t Loyalty(const CPerson& p)
{
    return p.m_nLoyalty;
}

// The skills each office needs, wide enough for every culture's range: a generated recruit has a
// political skill near 10 and an intelligence near 20, and fails them.
void ExpectSkills(const CPerson* pPerson, const char* pOffice, std::initializer_list<SSkillCase> cases)
{
    ASSERT_NE(pPerson, nullptr) << pOffice;
    for (const SSkillCase& c : cases)
    {
        const int32_t nValue = c.get(*pPerson);
        EXPECT_TRUE(nValue >= c.nMin && nValue <= c.nMax) << pOffice << " " << pPerson->GetID() << ": " << c.pSkill
                                                          << " " << nValue << " outside " << c.nMin << "-" << c.nMax;
    }
}

int32_t SoldiersOf(const CCampaignData& campaign, int32_t nNationID)
{
    int32_t nTotal = 0;
    for (const CCastle* pCastle : campaign.m_CastleList)
        if (pCastle->GetNationID() == nNationID)
            nTotal += pCastle->m_Resource.GetSoldiers(false, false, pCastle->m_nCivilization, -1);
    return nTotal;
}
} // namespace

TEST_F(CampaignSamplesTreeTest, EveryOfficeIsHeldWithTheSkillsOfItsPost)
{
    for (const CCampaignData* pCampaign : m_List)
    {
        SCOPED_TRACE("campaign " + std::to_string(pCampaign->GetCampaignID()));
        for (const CNation* pNation : pCampaign->m_NationList)
        {
            // The ruler's political skill is the nation's political factor in every castle.
            ExpectSkills(pNation->GetRulerNoCheck(), "ruler", {{"political", Political, 55, 85}});
            ExpectSkills(pNation->GetPrimeMinister(false), "prime minister",
                         {{"political", Political, 60, 90}, {"intelligence", Intelligence, 50, 85}});
        }
        for (const CCastle* pCastle : pCampaign->m_CastleList)
        {
            if (pCastle->IsCapital())
                continue;
            ExpectSkills(pCastle->GetGovernor(), "governor",
                         {{"political", Political, 30, 85}, {"loyalty", Loyalty, 45, 90}});
            // A recruit leads at about 30; the castle's commander at 45 and more.
            const auto pBest = std::max_element(pCastle->m_GeneralList.begin(), pCastle->m_GeneralList.end(),
                                                [](const CPerson* a, const CPerson* b)
                                                { return a->m_nLeadership < b->m_nLeadership; });
            ASSERT_TRUE(pBest != pCastle->m_GeneralList.end()) << pCastle->GetName() << " has no general";
            ExpectSkills(*pBest, "general", {{"leadership", Leadership, 45, 85}});
        }
    }
}

// In the Cirn edition a campaign begins with combat, leadership and intelligence cut by an eighth;
// every capital still sends missions.
TEST_F(CampaignSamplesTreeTest, EveryCapitalKeepsAgentsWhoseIntelligenceAMissionTakes)
{
    const DWORD cirnFlags = (GAME_EDITION_FLAGS & ~EDITION_MASK_ROOTED) | EDITION_FLAG_CIRN;
    for (int32_t nCampaign = 0; nCampaign < CAMPAIGNS; ++nCampaign)
    {
        SCOPED_TRACE("campaign " + std::to_string(nCampaign));
        CEditionScope edition(cirnFlags);
        CCampaignSim sim;
        ASSERT_TRUE(sim.Load(m_Bytes, nCampaign, 2026, cirnFlags));
        // The edition's cut alone: the first turn's production, which follows it, may send them out.
        sim.GetCampaign()->PrepareNewGame(true, true);
        for (const CNation* pNation : sim.GetCampaign()->m_NationList)
        {
            CCastle* pCapital = pNation->GetCapital();
            ASSERT_NE(pCapital, nullptr);
            CPersonList candidates;
            pCapital->SelectGeneralsForArmy(&candidates, true, -1, false, false, 0, nullptr);
            const auto nAgents = std::count_if(candidates.begin(), candidates.end(),
                                               [](const CPerson* p) {
                                                   return p->GetIntelligence(true) >= MISSION_INTELLIGENCE &&
                                                          p->GetCombatSkill(true) <= 90;
                                               });
            EXPECT_GE(nAgents, AGENTS_FOR_A_MISSION) << pCapital->GetName();
        }
    }
}

TEST_F(CampaignSamplesTreeTest, CastlesHoldTheFiguresTheCastleRulesExpect)
{
    const CCampaignData& campaign = *m_List.Find(0);
    int32_t nResearch = 0;
    for (const CCastle* pCastle : campaign.m_CastleList)
    {
        SCOPED_TRACE(pCastle->GetName());
        const bool bCapital = pCastle->IsCapital();
        const int32_t nPopulation = pCastle->GetPopulation();
        EXPECT_GE(nPopulation, bCapital ? 30000 : 12000);
        EXPECT_LE(nPopulation, bCapital ? 55000 : 25000);
        EXPECT_GE(pCastle->m_nOrder, 40);
        EXPECT_LE(pCastle->m_nOrder, 85);
        // Wealth a head within the span the economy rating counts (0.001 to 0.14).
        const double dWealthPerHead = static_cast<double>(pCastle->m_nWealth) / nPopulation;
        EXPECT_GE(dWealthPerHead, 0.02);
        EXPECT_LE(dWealthPerHead, 0.12);
        EXPECT_GE(pCastle->m_Resource.m_nGold, bCapital ? 3000 : 500);
        EXPECT_LE(pCastle->m_Resource.m_nGold, 9000);
        EXPECT_GE(pCastle->m_Resource.m_nSupplies, 3000);
        // A capital raises an army at once; every castle holds soldiers below its capacity.
        if (bCapital)
        {
            EXPECT_TRUE(pCastle->CanRaiseArmy(DEFAULT_ARMY_CODE, 0.0, 0));
        }
        EXPECT_LT(pCastle->GetTotalSoldiers(false), pCastle->GetTotalSoldiers(true));
        EXPECT_GE(pCastle->CountDevelopments(-1, 100), 1) << "no finished development";
        if (bCapital)
            for (const int32_t nType : {DEVELOPMENT_MARKET, DEVELOPMENT_FARM})
            {
                EXPECT_EQ(pCastle->CountDevelopments(nType, 100), 1) << "type " << nType;
                EXPECT_EQ(pCastle->m_Resource.m_anBuilt[nType], 1) << "type " << nType;
            }
        EXPECT_EQ(pCastle->CountDevelopments(-1, 0), pCastle->CountDevelopments(-1, 100)) << "one unfinished";
        nResearch += pCastle->CountDevelopments(DEVELOPMENT_RESEARCH, 100);
    }
    EXPECT_EQ(nResearch, LEARNED_COURTS);
}

// Every nation shares a front line with another over the land's costs of the Cirn and Dolv table
// (sea closed) and of the other editions' (sea at a cost).
TEST_F(CampaignSamplesTreeTest, EveryNationBordersAnotherInEveryEditionsTable)
{
    const DWORD cirnFlags = (GAME_EDITION_FLAGS & ~EDITION_MASK_ROOTED) | EDITION_FLAG_CIRN;
    // One world for both: the tree holds the running edition's map data.
    for (const DWORD dwFlags : {cirnFlags, YARV_FLAGS})
    {
        SCOPED_TRACE(dwFlags == cirnFlags ? "Cirn" : "Yarv");
        CEditionScope edition(dwFlags);
        CCampaignSim sim;
        ASSERT_TRUE(sim.Load(m_Bytes, 0, 2026, dwFlags, true));
        const CCampaignData& campaign = *sim.GetCampaign();
        int32_t nPairs = 0;
        for (const CNation* pNation : campaign.m_NationList)
        {
            int32_t nNeighbours = 0;
            for (const CNation* pOther : campaign.m_NationList)
                if (pOther != pNation && pNation->IsBordering(pOther))
                {
                    EXPECT_LT(pNation->GetMinMoveTimeTo(pOther), BORDER_MOVE_TIME);
                    ++nNeighbours;
                }
            EXPECT_GE(nNeighbours, 1) << pNation->m_strName.GetText() << " borders nobody";
            nPairs += nNeighbours;
        }
        // Four fronts at least: the south's three and the island's.
        EXPECT_GE(nPairs / 2, 4);
    }
}

// In the Cirn and Dolv editions no army crosses the sea, so every castle must be reachable from every
// other over land: otherwise lands that no land joins stop meeting once each has one master. The
// castles' floods keep a trade path for each pair they reach; together the paths join every castle.
TEST_F(CampaignSamplesTreeTest, EveryCastleReachesEveryOtherOverLand)
{
    const DWORD cirnFlags = (GAME_EDITION_FLAGS & ~EDITION_MASK_ROOTED) | EDITION_FLAG_CIRN;
    CEditionScope edition(cirnFlags);
    CCampaignSim sim;
    ASSERT_TRUE(sim.Load(m_Bytes, 0, 2026, cirnFlags, true));
    const CWrldInfluenceMap& map = sim.GetCampaign()->m_InfluenceMap;
    const int32_t nCities = map.GetCityCount();
    ASSERT_EQ(nCities, static_cast<int32_t>(sim.GetCampaign()->m_CastleList.GetCount()));
    std::vector<int32_t> group(static_cast<size_t>(nCities));
    std::iota(group.begin(), group.end(), 0);
    const auto root = [&](int32_t n)
    {
        while (group[static_cast<size_t>(n)] != n)
            n = group[static_cast<size_t>(n)];
        return n;
    };
    for (int32_t i = 0; i < nCities; ++i)
        for (int32_t j = i + 1; j < nCities; ++j)
            if (map.GetRouteLength(i, j) > 0)
                group[static_cast<size_t>(root(j))] = root(i);
    for (int32_t i = 1; i < nCities; ++i)
        EXPECT_EQ(root(i), root(0)) << "castle of city " << i << " cannot be reached over land";
}

// Every ruler of the Cirn, Dolv and Jusk start lists keeps his wife at court, married years before the
// campaign begins, with children at the capital and children due in the years ahead, so that the
// months that open those years bring births.
TEST_F(CampaignSamplesTreeTest, EveryRulerKeepsHisFamilyAtCourtWithChildrenToCome)
{
    for (const CCampaignData* pCampaign : m_List)
    {
        SCOPED_TRACE("campaign " + std::to_string(pCampaign->GetCampaignID()));
        const int32_t nYear = pCampaign->m_Date.GetYear();
        for (const CNation* pNation : pCampaign->m_NationList)
        {
            const CPerson* pRuler = pNation->GetRulerNoCheck();
            ASSERT_NE(pRuler, nullptr);
            const CPerson* pWife = pCampaign->FindPerson(pRuler->m_nSpouseID);
            ASSERT_NE(pWife, nullptr) << pNation->m_strName.GetText() << "'s ruler is not married";
            EXPECT_EQ(pWife->m_nSpouseID, pRuler->GetID());
            EXPECT_FALSE(pWife->m_bMale);
            EXPECT_EQ(pWife->m_dwJob, PERSON_JOB_RULER_SPOUSE);
            EXPECT_EQ(pWife->m_nNationID, pNation->GetID());
            EXPECT_EQ(pWife->m_nBaseCityID, pNation->m_nCapitalID);
            // Nine months at least, so that the first year's child may come.
            EXPECT_GE(pCampaign->m_Date.GetMonthsSince(pWife->m_dateMarried), 24);
            EXPECT_LE(nYear - pWife->m_nBirthYear, 32);
            int32_t nBorn = 0;
            int32_t nToCome = 0;
            for (const CPerson* pPerson : pCampaign->GetPersonList())
            {
                if (pPerson->m_nFatherID != pRuler->GetID())
                    continue;
                // A grown daughter married into another nation lives at her husband's court.
                if (pPerson->m_nNationID != pNation->GetID())
                {
                    const CPerson* pHusband = pCampaign->FindPerson(pPerson->m_nSpouseID);
                    ASSERT_NE(pHusband, nullptr) << "a daughter abroad is married";
                    EXPECT_FALSE(pPerson->m_bMale);
                    EXPECT_EQ(pHusband->m_nSpouseID, pPerson->GetID());
                    EXPECT_EQ(pHusband->m_nNationID, pPerson->m_nNationID);
                    EXPECT_EQ(pPerson->m_nBaseCityID, pHusband->m_nBaseCityID);
                    continue;
                }
                EXPECT_EQ(pPerson->m_nMotherID, pWife->GetID());
                EXPECT_EQ(pPerson->m_dwJob, PERSON_JOB_RULER_SPOUSE);
                EXPECT_EQ(pPerson->m_nBaseCityID, pNation->m_nCapitalID);
                const int32_t nAge = nYear - pPerson->m_nBirthYear;
                EXPECT_GE(nAge, -3);
                EXPECT_LE(nAge, 14);
                // Born children are at least a year old: a baby would hold back the first birth.
                EXPECT_NE(nAge, 0);
                (nAge > 0 ? nBorn : nToCome) += 1;
            }
            EXPECT_GE(nToCome, 1) << pNation->m_strName.GetText();
            EXPECT_LE(nBorn + nToCome, 4) << pNation->m_strName.GetText();
        }
    }
}

TEST_F(CampaignSamplesTreeTest, NationsDifferInStrengthAndStandAsFriendsAndFoes)
{
    for (const CCampaignData* pCampaign : m_List)
    {
        SCOPED_TRACE("campaign " + std::to_string(pCampaign->GetCampaignID()));
        int32_t nFriends = 0;
        int32_t nFoes = 0;
        int32_t nWars = 0;
        int32_t nStrongest = 0;
        int32_t nWeakest = INT32_MAX;
        for (const CNation* pNation : pCampaign->m_NationList)
        {
            const int32_t nSoldiers = SoldiersOf(*pCampaign, pNation->GetID());
            nStrongest = std::max(nStrongest, nSoldiers);
            nWeakest = std::min(nWeakest, nSoldiers);
            for (const CNation* pOther : pCampaign->m_NationList)
            {
                if (pOther == pNation)
                    continue;
                // The same from either side.
                EXPECT_EQ(pNation->GetFriendliness(pOther), pOther->GetFriendliness(pNation));
                EXPECT_EQ(pNation->IsAtWarWithNation(pOther), pOther->IsAtWarWithNation(pNation));
                EXPECT_EQ(pNation->HasMilitaryTreatyWith(pOther), pOther->HasMilitaryTreatyWith(pNation));
                nFriends += pNation->IsFriendlyTo(pOther) ? 1 : 0;
                nFoes += pNation->IsAtWarWithNation(pOther) || pNation->GetFriendliness(pOther) < 40 ? 1 : 0;
                nWars += pNation->IsAtWarWithNation(pOther) ? 1 : 0;
            }
        }
        EXPECT_GE(nFriends, 2) << "no two nations friends";
        EXPECT_GE(nFoes, 2) << "no two nations foes";
        // The long summer begins at peace; the later campaigns with their wars begun.
        EXPECT_EQ(nWars > 0, pCampaign->GetCampaignID() > 0);
        EXPECT_GE(nStrongest, nWeakest * 3 / 2) << "the nations are of one strength";
    }
}

// The editions whose player rules another nation number get the same campaigns with the first nation
// under that number: its castles, its persons and its relations follow it.
TEST(CampaignSamplesBuilderTest, AnEditionsStartListRenumbersThePlayersNationWithItsRelations)
{
    constexpr int32_t BEXA_PLAYER_NATION = 12;
    constexpr int32_t QUESMIR_HOLD = 1;
    constexpr int32_t MALVORRA = 3;
    CTempFolder folder;
    const std::string path = "Bexa\\data\\wrld\\wrld_data_CampaignStartMasterList.ste";
    CBuildContext context(GAME_DATA_DIR, std::filesystem::file_time_type::min(), true);
    DT_BuildStartList(context, path, {BEXA_PLAYER_NATION, false, 0});
    ASSERT_TRUE(context.GetFailures().empty());
    const std::string bytes = FileBytes(PLAT_ResolvePath(path.c_str()));
    CCampaignDataList list;
    CFileStream stream;
    ASSERT_TRUE(stream.OpenMemoryForRead(bytes.data(), static_cast<DWORD>(bytes.size())));
    ASSERT_TRUE(list.Read(stream));
    ASSERT_EQ(list.GetCount(), CAMPAIGNS);
    const CCampaignData& campaign = *list.Find(0);
    EXPECT_EQ(campaign.FindNation(1), nullptr);
    const CNation* pPlayer = campaign.FindNation(BEXA_PLAYER_NATION);
    ASSERT_NE(pPlayer, nullptr);
    EXPECT_EQ(pPlayer->m_nCapitalID, QUESMIR_HOLD);
    EXPECT_EQ(campaign.FindCastle(QUESMIR_HOLD)->GetNationID(), BEXA_PLAYER_NATION);
    ASSERT_NE(pPlayer->GetRulerNoCheck(), nullptr);
    EXPECT_EQ(pPlayer->GetRulerNoCheck()->GetNationID(), BEXA_PLAYER_NATION);
    // The Bexa edition makes every member of a court a general: its rulers start without families.
    EXPECT_EQ(pPlayer->GetRulerNoCheck()->m_nSpouseID, -1);
    const CNation* pAlly = campaign.FindNation(MALVORRA);
    ASSERT_NE(pAlly, nullptr);
    EXPECT_TRUE(pPlayer->HasMilitaryTreatyWith(pAlly));
    EXPECT_TRUE(pAlly->HasMilitaryTreatyWith(pPlayer));
}

// The Yarv edition's campaigns begin in the year 213 whatever the list says: its list is dated in
// that year, so that every person of the start is alive at his office's age, and its rulers keep
// their wives with children due in the years just ahead.
TEST(CampaignSamplesBuilderTest, TheYarvStartListIsDatedInItsCampaignsYearWithHeirsToCome)
{
    constexpr int32_t YARV_YEAR = 213;
    CTempFolder folder;
    const std::string path = "Yarv\\data\\wrld\\wrld_data_CampaignStartMasterList.ste";
    CBuildContext context(GAME_DATA_DIR, std::filesystem::file_time_type::min(), true);
    DT_BuildStartList(context, path, DT_EditionStartListKind(EDITION_YARV));
    ASSERT_TRUE(context.GetFailures().empty());
    const std::string bytes = FileBytes(PLAT_ResolvePath(path.c_str()));
    CCampaignDataList list;
    CFileStream stream;
    ASSERT_TRUE(stream.OpenMemoryForRead(bytes.data(), static_cast<DWORD>(bytes.size())));
    ASSERT_TRUE(list.Read(stream));
    ASSERT_EQ(list.GetCount(), CAMPAIGNS);
    for (const CCampaignData* pCampaign : list)
    {
        SCOPED_TRACE("campaign " + std::to_string(pCampaign->GetCampaignID()));
        EXPECT_EQ(pCampaign->m_Date.GetYear(), YARV_YEAR);
        int32_t nDue = 0;
        for (const CPerson* pPerson : pCampaign->GetPersonList())
        {
            const int32_t nAge = YARV_YEAR - pPerson->m_nBirthYear;
            const bool bToCome = pPerson->m_nFatherID != -1 && nAge < 0;
            nDue += bToCome && nAge >= -3 ? 1 : 0;
            if (!bToCome)
            {
                EXPECT_TRUE(nAge >= 1 && nAge <= 70) << pPerson->m_szName << " is " << nAge;
            }
        }
        // One child or two due in each of the nations' courts.
        EXPECT_GE(nDue, pCampaign->m_NationList.GetCount());
        for (const CNation* pNation : pCampaign->m_NationList)
        {
            const CPerson* pRuler = pNation->GetRulerNoCheck();
            ASSERT_NE(pRuler, nullptr);
            EXPECT_NE(pRuler->m_nSpouseID, -1) << pNation->m_strName.GetText() << "'s ruler is not married";
        }
    }
}

// Every person of a sample campaign has a full name of his own (a daughter of a house of three names
// too), so that no list shows two persons alike.
TEST_F(CampaignSamplesTreeTest, NoTwoPersonsShareAFullName)
{
    for (const CCampaignData* pCampaign : m_List)
    {
        SCOPED_TRACE("campaign " + std::to_string(pCampaign->GetCampaignID()));
        std::map<std::string, int32_t> named;
        for (const CPerson* pPerson : pCampaign->GetPersonList())
        {
            const std::string name = pPerson->m_szName;
            EXPECT_FALSE(name.empty() || name.back() == ' ') << "person " << pPerson->GetID() << " \"" << name << "\"";
            EXPECT_EQ(++named[pPerson->m_szName], 1) << pPerson->m_szName << " twice";
        }
    }
}

// The palace's lists, the results and the battle's portraits show a person by his short name: two of
// one nation alike could not be told apart there.
TEST_F(CampaignSamplesTreeTest, NoTwoPersonsOfANationShareTheNameTheListsShow)
{
    for (const CCampaignData* pCampaign : m_List)
    {
        SCOPED_TRACE("campaign " + std::to_string(pCampaign->GetCampaignID()));
        std::map<std::pair<int32_t, std::string>, int32_t> named;
        for (const CPerson* pPerson : pCampaign->GetPersonList())
        {
            const std::string shortName = pPerson->m_strShortName.GetText();
            const std::pair<int32_t, std::string> key(pPerson->m_nNationID, shortName);
            EXPECT_EQ(++named[key], 1) << shortName << " twice in nation " << pPerson->m_nNationID;
        }
    }
}
