// Fifty years (600 months) of the data tree's first start campaign in the headless campaign, with
// every nation computer-controlled, in an edition whose persons die of old age, over the land's
// costs: the same seed gives the same campaign on two threads side by side, nations go to war,
// castles change hands and rulers follow each other, and the saved campaign reads back to the same
// hash. Under the sanitizers the campaign runs until those outcomes have been seen (see
// EveryOutcomeSeen).
#include "SharedTreeTest.h"

#include "CampaignEditionFlags.h"
#include "CampaignTreeFiles.h"

#include "CampaignSim.h"

#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "nations/Job.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "platform/PathResolver.h"
#include "shell/FileCatalogue.h"
#include "support/EditionScope.h"
#include "support/Sanitizers.h"

#include "foundation/Edition.h"
#include "foundation/FlagWords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{
constexpr int32_t SIM_MONTHS = 600;

class CampaignSimTest : public CSharedTreeTest
{
};

struct SCampaignRun
{
    uint64_t nHash = 0;
    int32_t nNationsAtWar = 0;
    int32_t nRulersChanged = 0;
    int32_t nGone = 0;
    int32_t nCastlesTaken = 0;
    // Missions sent, which the saved campaign keeps.
    int32_t nMissions = 0;
    bool bSaved = false;
    // The month by whose end every outcome had been seen (-1: never).
    int32_t nOutcomesMonth = -1;
};

int32_t CountRulersChanged(const CCampaignSim& sim, const std::vector<int32_t>& rulers)
{
    int32_t nChanged = 0;
    size_t i = 0;
    for (const CNation* pNation : sim.GetCampaign()->m_NationList)
        nChanged += i < rulers.size() && rulers[i++] != pNation->GetRulerID(false) ? 1 : 0;
    return nChanged;
}

// Under the sanitizers, many times slower, the campaign ends once every outcome the test looks for
// has been seen (wars, a castle taken, a ruler followed, persons gone): the same rules have run by
// then. Both threads stop in the same month, as their campaigns are the same. The main build plays
// all fifty years.
bool EveryOutcomeSeen(const CCampaignSim& sim, const std::vector<int32_t>& rulers, const SCampaignRun& run)
{
    return run.nNationsAtWar > 0 && run.nCastlesTaken > 0 && CountRulersChanged(sim, rulers) > 0 && sim.CountGone() > 0;
}

SCampaignRun Simulate(const std::string& bytes, const std::string& savePath)
{
    SCampaignRun run;
    CEditionScope edition(DOLV_FLAGS);
    CCampaignSim sim;
    if (!sim.Load(bytes, -1, 2026, DOLV_FLAGS, true))
        return run;
    sim.StartNewGame();
    std::map<int32_t, int32_t> owners;
    for (const CCastle* pCastle : sim.GetCampaign()->m_CastleList)
        owners[pCastle->m_nCastleID] = pCastle->GetNationID();
    std::vector<int32_t> rulers;
    for (const CNation* pNation : sim.GetCampaign()->m_NationList)
        rulers.push_back(pNation->GetRulerID(false));
    for (int32_t nMonth = 0; nMonth < SIM_MONTHS; ++nMonth)
    {
        sim.RunMonth();
        int32_t nAtWar = 0;
        for (const CNation* pNation : sim.GetCampaign()->m_NationList)
            nAtWar += pNation->m_setAtWar.empty() ? 0 : 1;
        // The most nations at war at once: a war may end with the last castle of the beaten.
        run.nNationsAtWar = std::max(run.nNationsAtWar, nAtWar);
        for (const CCastle* pCastle : sim.GetCampaign()->m_CastleList)
        {
            int32_t& nOwner = owners[pCastle->m_nCastleID];
            run.nCastlesTaken += nOwner != pCastle->GetNationID() ? 1 : 0;
            nOwner = pCastle->GetNationID();
        }
        if (run.nOutcomesMonth < 0 && EveryOutcomeSeen(sim, rulers, run))
            run.nOutcomesMonth = nMonth;
        if (TEST_UNDER_SANITIZER && run.nOutcomesMonth >= 0)
            break;
    }
    run.nRulersChanged = CountRulersChanged(sim, rulers);
    run.nGone = sim.CountGone();
    run.nMissions = sim.GetCampaign()->m_JobList.GetCount();
    run.bSaved = savePath.empty() || sim.Save(savePath.c_str());
    run.nHash = sim.Hash();
    return run;
}
} // namespace

TEST_F(CampaignSimTest, FiftyYearsOfTheStartCampaignRunAlikeOnTwoThreadsAndTheSavedCampaignReadsBack)
{
    const std::string bytes = FileBytes(PLAT_ResolvePath(FILE_GetFileName(FILEID_START_LIST)));
    ASSERT_FALSE(bytes.empty());
    // Named by the process: the main and the sanitizer builds may run this test at the same time.
    const std::string savePath =
        (std::filesystem::temp_directory_path() / ("campaign_sim_test_" + std::to_string(getpid()) + ".ste")).string();
    SCampaignRun first;
    SCampaignRun second;
    std::thread one([&] { first = Simulate(bytes, savePath); });
    std::thread two([&] { second = Simulate(bytes, ""); });
    one.join();
    two.join();
    ASSERT_NE(first.nHash, 0u);
    EXPECT_EQ(first.nHash, second.nHash) << "the two threads' campaigns differ";
    EXPECT_GT(first.nNationsAtWar, 0);
    EXPECT_GT(first.nRulersChanged, 0) << "fifty years without a succession";
    EXPECT_GT(first.nGone, 0);
    EXPECT_GT(first.nCastlesTaken, 0) << "fifty years without a castle changing hands";
    ASSERT_TRUE(first.bSaved);
    RecordProperty("months_until_every_outcome", first.nOutcomesMonth + 1);

    CEditionScope edition(DOLV_FLAGS);
    CCampaignSim reread;
    ASSERT_TRUE(reread.Load(FileBytes(savePath), -1, 2026, DOLV_FLAGS, true));
    EXPECT_EQ(reread.Hash(), first.nHash);
    EXPECT_EQ(reread.GetCampaign()->m_JobList.GetCount(), first.nMissions);
    // Written again, the campaign read back gives the very bytes it was read from.
    const std::string againPath = savePath + ".again";
    ASSERT_TRUE(reread.Save(againPath.c_str()));
    EXPECT_TRUE(FileBytes(againPath) == FileBytes(savePath)) << "the campaign read back writes other bytes";
    std::filesystem::remove(savePath);
    std::filesystem::remove(againPath);
}

TEST_F(CampaignSimTest, TheStartListsCampaignIsPreparedForANewGameAndASavedOneIsNot)
{
    const std::string bytes = FileBytes(PLAT_ResolvePath(FILE_GetFileName(FILEID_START_LIST)));
    ASSERT_FALSE(bytes.empty());
    constexpr int32_t YARV_START_YEAR = 213;
    CEditionScope edition(YARV_FLAGS);
    CCampaignSim loaded;
    ASSERT_TRUE(loaded.Load(bytes, -1, 2026, YARV_FLAGS, false));
    CCampaignSim started;
    ASSERT_TRUE(started.Load(bytes, -1, 2026, YARV_FLAGS, false));
    // The preparation alone: the first production, which follows it, brings persons of its own.
    started.GetCampaign()->PrepareNewGame(true, true);
    EXPECT_EQ(started.GetCampaign()->m_Date.GetYear(), YARV_START_YEAR);
    // Every person starts as a general of one soldier of the first type, his skills at seven tenths.
    int32_t nScaled = 0;
    for (const CPerson* pPerson : started.GetCampaign()->GetPersonList())
    {
        const CPerson* pBefore = loaded.GetCampaign()->FindPerson(pPerson->GetID());
        ASSERT_NE(pBefore, nullptr);
        EXPECT_EQ(pPerson->m_nUnitType, 0);
        EXPECT_EQ(pPerson->GetDivisionTypeSkill(0), static_cast<int32_t>(pBefore->GetDivisionTypeSkill(0) * 0.7));
        nScaled += pPerson->GetDivisionTypeSkill(0) < pBefore->GetDivisionTypeSkill(0) ? 1 : 0;
    }
    EXPECT_GT(nScaled, 0);

    // A saved game reads back as it was written: nothing is scaled a second time.
    const std::string savePath = (std::filesystem::temp_directory_path() / "campaign_sim_start_test.ste").string();
    ASSERT_TRUE(started.Save(savePath.c_str()));
    CCampaignSim reread;
    ASSERT_TRUE(reread.Load(FileBytes(savePath), -1, 2026, YARV_FLAGS, false));
    EXPECT_EQ(reread.Hash(), started.Hash());
    std::filesystem::remove(savePath);
}

TEST_F(CampaignSimTest, AHeadlessCampaignComputesItsMoveCostsAndItsNationsLieApart)
{
    const std::string bytes = FileBytes(PLAT_ResolvePath(FILE_GetFileName(FILEID_START_LIST)));
    ASSERT_FALSE(bytes.empty());
    CEditionScope edition(GAME_EDITION_FLAGS);
    CCampaignSim without;
    ASSERT_TRUE(without.Load(bytes, -1, 2026, GAME_EDITION_FLAGS, false));
    CCampaignSim with;
    ASSERT_TRUE(with.Load(bytes, -1, 2026, GAME_EDITION_FLAGS, true));
    const CCampaignData& campaign = *with.GetCampaign();
    // Without tables every castle stands at move time 0 from every other; with them only from itself.
    for (const CCastle* pFrom : campaign.m_CastleList)
        for (const CCastle* pTo : campaign.m_CastleList)
        {
            const int32_t nTime = campaign.GetMoveTimeBetweenCastles(pFrom->m_nCastleID, pTo->m_nCastleID);
            EXPECT_EQ(nTime == 0, pFrom == pTo) << pFrom->m_nCastleID << " to " << pTo->m_nCastleID << ": " << nTime;
            EXPECT_EQ(nTime, campaign.GetMoveTimeBetweenCastles(pTo->m_nCastleID, pFrom->m_nCastleID));
            EXPECT_EQ(without.GetCampaign()->GetMoveTimeBetweenCastles(pFrom->m_nCastleID, pTo->m_nCastleID), 0);
        }
    const CNation* pFirst = *campaign.m_NationList.begin();
    for (const CNation* pOther : campaign.m_NationList)
        EXPECT_EQ(pFirst->GetMinMoveTimeTo(pOther) == 0, pOther == pFirst);
}

TEST_F(CampaignSimTest, OverTheLandsCostsNeighboursShareAFrontLineAndFarCastlesAMarch)
{
    const std::string bytes = FileBytes(PLAT_ResolvePath(FILE_GetFileName(FILEID_START_LIST)));
    ASSERT_FALSE(bytes.empty());
    CEditionScope edition(GAME_EDITION_FLAGS);
    CCampaignSim sim;
    ASSERT_TRUE(sim.Load(bytes, -1, 2026, GAME_EDITION_FLAGS, true));
    const CCampaignData& campaign = *sim.GetCampaign();
    // Belvask Keep and Highcairn lie within the front line's reach (3600, a cost of 60) over plains,
    // forests and a road; Quesmir Hold and Belvask Keep stand on the western lands and the north-eastern
    // island, which only the south and the Kessol neck join: a march far beyond a front line, and far
    // below the straight line's length in map pixels that a cell no march reaches would cost.
    constexpr int32_t FRONT_LINE_MOVE_TIME = 3600;
    constexpr int32_t MOVE_TIME_PER_COST = 60;
    const int32_t nNeighbours = campaign.GetMoveTimeBetweenCastles(4, 14);
    EXPECT_GT(nNeighbours, 0);
    EXPECT_LT(nNeighbours, FRONT_LINE_MOVE_TIME);
    const CPoint2i quesmir = campaign.m_CastleList.FindByID(1)->GetMapPoint();
    const CPoint2i belvask = campaign.m_CastleList.FindByID(4)->GetMapPoint();
    const double dStraight = std::hypot(quesmir.x - belvask.x, quesmir.y - belvask.y);
    const int32_t nAcross = campaign.GetMoveTimeBetweenCastles(1, 4);
    EXPECT_GT(nAcross, 2 * FRONT_LINE_MOVE_TIME);
    EXPECT_LT(nAcross / MOVE_TIME_PER_COST, dStraight / 10);
}

// A campaign run for some months and saved reads back, in a campaign that shares nothing with the one
// that saved it, to the same hash, and writes itself again to the same bytes: persons born and
// generals raised during the run are read back as they were held.
TEST_F(CampaignSimTest, ACampaignSavedAfterTwoYearsReadsBackToItsOwnHashInAFreshCampaign)
{
    const std::string bytes = FileBytes(PLAT_ResolvePath(FILE_GetFileName(FILEID_START_LIST)));
    ASSERT_FALSE(bytes.empty());
    const auto folder = std::filesystem::temp_directory_path();
    const DWORD cirnFlags = (GAME_EDITION_FLAGS & ~EDITION_MASK_ROOTED) | EDITION_FLAG_CIRN;
    for (const DWORD dwFlags : {DOLV_FLAGS, cirnFlags})
    {
        SCOPED_TRACE(dwFlags == DOLV_FLAGS ? "Dolv" : "Cirn");
        CEditionScope edition(dwFlags);
        const std::string name = "campaign_sim_fresh_" + std::to_string(getpid());
        const std::string savePath = (folder / (name + ".ste")).string();
        const std::string againPath = (folder / (name + "_again.ste")).string();
        uint64_t nSavedHash = 0;
        {
            CCampaignSim sim;
            ASSERT_TRUE(sim.Load(bytes, -1, 2026, dwFlags, true));
            for (int32_t nMonth = 0; nMonth < 24; ++nMonth)
                sim.RunMonth();
            ASSERT_TRUE(sim.Save(savePath.c_str()));
            nSavedHash = sim.Hash();
        }
        CCampaignSim reread;
        ASSERT_TRUE(reread.Load(FileBytes(savePath), -1, 2026, dwFlags, true));
        EXPECT_EQ(reread.Hash(), nSavedHash);
        ASSERT_TRUE(reread.Save(againPath.c_str()));
        EXPECT_TRUE(FileBytes(againPath) == FileBytes(savePath)) << "the campaign read back writes other bytes";
        std::filesystem::remove(savePath);
        std::filesystem::remove(againPath);
    }
}

// Saving a campaign and going on from the save gives the campaign that was never saved: the month
// draws from the campaign's own seed value, which the save keeps, begins and ends on a campaign the
// integrity check has mended, as a load leaves it, and reads nothing that the save does not hold
// or the load does not build again as the months build it (the nations' front lines and picture
// of the world, drawn afresh each month; the persons present at each castle, in the order of their
// ids; the joint attacks the nations agreed; a castle's armies, in the order of their ids, which
// the castle reinforces one after the other; no treaty dates with a nation gone). Two seeds in each
// of two editions; the second seed's nations give up a joint attack whose members stay. In the
// Jusk edition, with seed 3 a nation that held treaties has left the campaign before the save, and
// with seed 7 also a castle holds armies that came to it out of the order of their ids. The saved
// game is read with another seed, which a saved game does not take.
namespace
{
constexpr int32_t MONTHS_AFTER_SAVE = 12;

// The start campaign of the edition and seed begun as a new game, over the land's costs.
bool StartCampaign(CCampaignSim& sim, const std::string& bytes, uint32_t nSeed, DWORD dwFlags)
{
    if (!sim.Load(bytes, -1, nSeed, dwFlags, true))
        return false;
    sim.StartNewGame();
    return true;
}

// The hash of what the nations know, which the campaign's hash leaves out: the month draws it
// afresh, so that it too is the same whether the campaign was saved or not.
uint64_t HashIntelligence(const CCampaignData& campaign)
{
    CFileStream stream;
    stream.OpenMemoryForWrite();
    for (CNation* pNation : campaign.m_NationList)
        pNation->m_Intelligence.Write(stream);
    return CAMPAIGNSIM_Hash(stream.GetMemory());
}

// The hashes of the campaign and of what its nations know at the end of each of the months.
std::vector<std::pair<uint64_t, uint64_t>> PlayWatched(CCampaignSim& sim, int32_t nMonths)
{
    std::vector<std::pair<uint64_t, uint64_t>> hashes;
    for (int32_t nMonth = 0; nMonth < nMonths; ++nMonth)
    {
        sim.RunMonth();
        hashes.emplace_back(sim.Hash(), HashIntelligence(*sim.GetCampaign()));
    }
    return hashes;
}
} // namespace

TEST_F(CampaignSimTest, ACampaignSavedAndContinuedIsTheCampaignNeverSaved)
{
    const std::string bytes = FileBytes(PLAT_ResolvePath(FILE_GetFileName(FILEID_START_LIST)));
    ASSERT_FALSE(bytes.empty());
    const DWORD cirnFlags = (GAME_EDITION_FLAGS & ~EDITION_MASK_ROOTED) | EDITION_FLAG_CIRN;
    const DWORD juskFlags = GAME_EDITION_FLAGS & ~EDITION_MASK_ROOTED;
    struct SCase
    {
        const char* pEdition;
        DWORD dwFlags;
        uint32_t nSeed;
        int32_t nMonthsBeforeSave;
    };
    const SCase cases[] = {
        {"Dolv", DOLV_FLAGS, 2026, 24},
        {"Dolv", DOLV_FLAGS, 7, 24},
        {"Cirn", cirnFlags, 2026, 24},
        {"Cirn", cirnFlags, 7, 24},
        {"Jusk", juskFlags, 3, 24},
        {"Jusk", juskFlags, 7, 44},
        // Saved in a month when a castle's governor stands in its general list.
        {"Yarv", YARV_FLAGS, 5, 120},
    };
    const std::string savePath =
        (std::filesystem::temp_directory_path() / ("campaign_sim_continued_" + std::to_string(getpid()) + ".ste"))
            .string();
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(std::string(c.pEdition) + " seed " + std::to_string(c.nSeed));
        CEditionScope edition(c.dwFlags);
        // Never saved, and never hashed before its end: nothing but its months touch it.
        uint64_t nNeverSaved = 0;
        uint64_t nSavedHash = 0;
        {
            CCampaignSim sim;
            ASSERT_TRUE(StartCampaign(sim, bytes, c.nSeed, c.dwFlags));
            for (int32_t nMonth = 0; nMonth < c.nMonthsBeforeSave + MONTHS_AFTER_SAVE; ++nMonth)
                sim.RunMonth();
            nNeverSaved = sim.Hash();
        }
        // Never saved, its months after the save's month hashed one by one.
        std::vector<std::pair<uint64_t, uint64_t>> watched;
        {
            CCampaignSim sim;
            ASSERT_TRUE(StartCampaign(sim, bytes, c.nSeed, c.dwFlags));
            for (int32_t nMonth = 0; nMonth < c.nMonthsBeforeSave; ++nMonth)
                sim.RunMonth();
            watched = PlayWatched(sim, MONTHS_AFTER_SAVE);
        }
        {
            CCampaignSim saving;
            ASSERT_TRUE(StartCampaign(saving, bytes, c.nSeed, c.dwFlags));
            for (int32_t nMonth = 0; nMonth < c.nMonthsBeforeSave; ++nMonth)
                saving.RunMonth();
            ASSERT_TRUE(saving.Save(savePath.c_str()));
            nSavedHash = saving.Hash();
        }
        CCampaignSim continued;
        ASSERT_TRUE(continued.Load(FileBytes(savePath), -1, 99, c.dwFlags, true));
        EXPECT_EQ(continued.Hash(), nSavedHash) << "the campaign reads back as it was saved";
        const auto hashes = PlayWatched(continued, MONTHS_AFTER_SAVE);
        const auto mismatch = std::mismatch(hashes.begin(), hashes.end(), watched.begin());
        EXPECT_TRUE(mismatch.first == hashes.end()) << "the campaign goes another way from month "
                                                    << (mismatch.first - hashes.begin()) + 1 << " after the save";
        EXPECT_EQ(hashes.back().first, nNeverSaved);
        std::filesystem::remove(savePath);
    }
}

TEST_F(CampaignSimTest, TheYearsMissionsCountTheAgentsTheyLost)
{
    const std::string bytes = FileBytes(PLAT_ResolvePath(FILE_GetFileName(FILEID_START_LIST)));
    ASSERT_FALSE(bytes.empty());
    CEditionScope edition(YARV_FLAGS);
    CCampaignSim sim;
    ASSERT_TRUE(sim.Load(bytes, -1, 2026, YARV_FLAGS, false));
    CCampaignData& campaign = *sim.GetCampaign();
    // Three missions against armies this year, two of whose agents died; their agents are no
    // longer among the persons, as the dead leave the campaign.
    for (bool bKilled : {true, false, true})
    {
        auto* pJob = new CJob(900001, NINJA_ACTION_ARMY_ASSASSINATION, 1);
        pJob->m_dateExecuted = campaign.m_Date;
        pJob->m_bAttackingNinjaKilled = bKilled;
        campaign.m_JobList.Add(pJob);
    }
    ASSERT_EQ(campaign.FindPerson(900001), nullptr);
    char* pText = nullptr;
    size_t nSize = 0;
    std::FILE* pOut = open_memstream(&pText, &nSize);
    ASSERT_NE(pOut, nullptr);
    sim.PrintMissions(pOut);
    std::fclose(pOut);
    const std::string printed(pText, nSize);
    std::free(pText);
    EXPECT_NE(printed.find(", 2 agents lost"), std::string::npos) << printed;
}
