// Three years of the data tree's first start campaign with every nation computer-controlled and bold
// rulers: each month ends with the nations' turns, which sign treaties and declare wars, and every
// war and treaty stays held on both sides.
// Two runs side by side on two threads keep the same diplomacy and write the same record, and the
// record reads back without a repair of the integrity check.
#include "SharedTreeTest.h"

#include "CampaignTreeFiles.h"

#include "campaign/CampaignData.h"
#include "campaign/CampaignDataList.h"

#include "castles/Castle.h"
#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "foundation/RandStream.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "platform/PathResolver.h"
#include "shell/FileCatalogue.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <thread>
#include <utility>

namespace
{
constexpr int32_t NATION_TURN_MONTHS = 36;
// The bits of the situation word that only the diagnosis of a nation's problems sets.
constexpr DWORD PROBLEM_BITS = 0x7E73D800;

class CampaignNationTurnsTest : public CSharedTreeTest
{
};

using CPairs = std::set<std::pair<int32_t, int32_t>>;

// The pairs (a, b) with a < b whose sets name each other on a's side.
CPairs Pairs(const CCampaignData& campaign, CIntSet CNation::*pSet)
{
    CPairs pairs;
    for (const CNation* pNation : campaign.m_NationList)
        for (int32_t nOther : pNation->*pSet)
            pairs.insert({std::min(pNation->m_nID, nOther), std::max(pNation->m_nID, nOther)});
    return pairs;
}

int32_t CountNew(const CPairs& before, const CPairs& after)
{
    int32_t n = 0;
    for (const auto& pair : after)
        n += before.count(pair) ? 0 : 1;
    return n;
}

// What the diplomacy did over the run, and the record at its end.
struct SDiplomacyRun
{
    int32_t nWarsDeclared = 0;
    int32_t nPeaces = 0;
    int32_t nTreatiesSigned = 0;
    int32_t nTreatiesEnded = 0;
    // Nation turns that ended with a problem bit of the diagnosis in the situation word, and
    // marriages between persons of two nations.
    int32_t nDiagnosedProblems = 0;
    int32_t nMarriagesAcross = 0;
    // Months that ended with a one-sided war or treaty, or a pair at war and allied.
    int32_t nUnsound = 0;
    bool bLoaded = false;
    std::string record;
};

// 1 when some nation is at war with itself, a war or military treaty is held on one side only, or
// two nations are at war and allied at once; 0 otherwise.
int32_t CountUnsound(const CCampaignData& campaign)
{
    for (const CNation* pNation : campaign.m_NationList)
        for (const CNation* pOther : campaign.m_NationList)
        {
            const bool bWar = pNation->m_setAtWar.Contains(pOther->m_nID);
            const bool bAllied = pNation->m_setMilitaryTreaties.Contains(pOther->m_nID);
            if ((pNation == pOther && (bWar || bAllied)) || bWar != pOther->m_setAtWar.Contains(pNation->m_nID) ||
                bAllied != pOther->m_setMilitaryTreaties.Contains(pNation->m_nID) || (bWar && bAllied))
                return 1;
        }
    return 0;
}

SDiplomacyRun RunCampaign(const std::string& startList)
{
    SDiplomacyRun run;
    // The streams and flag words are this thread's: each run starts from the same state.
    g_dwEditionFlags = GAME_EDITION_FLAGS;
    g_dwFeatureFlags = GAME_FEATURE_FLAGS;
    MATH_SeedRandomStream(0, 2026);
    CCampaignDataList list;
    CFileStream stream;
    if (!stream.OpenMemoryForRead(startList.data(), static_cast<DWORD>(startList.size())) || !list.Read(stream))
        return run;
    CCampaignData* pCampaign = list.Find(0);
    if (!pCampaign)
        return run;
    run.bLoaded = true;
    CCampaignData& campaign = *pCampaign;
    campaign.m_nPlayerNationID = -1;
    // Bold rulers, who offer treaties whenever the other side may accept.
    for (CNation* pNation : campaign.m_NationList)
        if (CPerson* pRuler = pNation->GetRulerNoCheck())
            pRuler->m_nBoldness = 100;
    // The persons married at the start, whose marriages are not the nations' doing.
    std::set<int32_t> spouses;
    for (const CPerson* pPerson : campaign.GetPersonList())
        if (pPerson->m_nSpouseID != -1)
            spouses.insert(pPerson->GetID());
    for (int32_t nMonth = 0; nMonth < NATION_TURN_MONTHS; ++nMonth)
    {
        const CPairs wars = Pairs(campaign, &CNation::m_setAtWar);
        const CPairs treaties = Pairs(campaign, &CNation::m_setMilitaryTreaties);
        campaign.PlayRound();
        run.nUnsound += CountUnsound(campaign);
        for (const CNation* pNation : campaign.m_NationList)
            run.nDiagnosedProblems += (pNation->m_Intelligence.m_dwSituationFlags & PROBLEM_BITS) != 0 ? 1 : 0;
        const CPairs warsAfter = Pairs(campaign, &CNation::m_setAtWar);
        const CPairs treatiesAfter = Pairs(campaign, &CNation::m_setMilitaryTreaties);
        run.nWarsDeclared += CountNew(wars, warsAfter);
        run.nPeaces += CountNew(warsAfter, wars);
        run.nTreatiesSigned += CountNew(treaties, treatiesAfter);
        run.nTreatiesEnded += CountNew(treatiesAfter, treaties);
    }
    for (const CPerson* pPerson : campaign.GetPersonList())
    {
        const CPerson* pSpouse = pPerson->m_nSpouseID != -1 ? campaign.FindPerson(pPerson->m_nSpouseID) : nullptr;
        run.nMarriagesAcross += pSpouse && spouses.count(pPerson->GetID()) == 0 &&
                                        pSpouse->GetFirstNationID() != pPerson->GetFirstNationID()
                                    ? 1
                                    : 0;
    }
    // What a nation knows is rebuilt at each of its turns, and loading clears it: the record to read
    // back is the one without it.
    for (CNation* pNation : campaign.m_NationList)
        pNation->m_Intelligence.Clear();
    CFileStream out;
    out.OpenMemoryForWrite();
    if (campaign.Write(out))
        run.record.assign(out.GetMemory().begin(), out.GetMemory().end());
    return run;
}
} // namespace

TEST_F(CampaignNationTurnsTest, TheNationsOfTheFirstStartCampaignSignTreatiesAndDeclareWarsAlikeOnTwoThreads)
{
    const std::string startList = FileBytes(PLAT_ResolvePath(FILE_GetFileName(FILEID_START_LIST)));
    ASSERT_FALSE(startList.empty());
    SDiplomacyRun first;
    SDiplomacyRun second;
    std::thread one([&] { first = RunCampaign(startList); });
    std::thread two([&] { second = RunCampaign(startList); });
    one.join();
    two.join();
    ASSERT_TRUE(first.bLoaded);
    EXPECT_GT(first.nWarsDeclared, 0);
    EXPECT_GT(first.nTreatiesSigned, 0);
    EXPECT_EQ(first.nUnsound, 0) << "months with one-sided relations";
    EXPECT_GT(first.nDiagnosedProblems, 0) << "the nations' turns diagnose their problems";
    EXPECT_EQ(first.nDiagnosedProblems, second.nDiagnosedProblems);
    EXPECT_EQ(first.nMarriagesAcross, second.nMarriagesAcross);
    EXPECT_EQ(first.nWarsDeclared, second.nWarsDeclared);
    EXPECT_EQ(first.nTreatiesSigned, second.nTreatiesSigned);
    ASSERT_FALSE(first.record.empty());
    EXPECT_TRUE(first.record == second.record) << "the two threads' campaigns differ";
    std::cout << "wars declared " << first.nWarsDeclared << ", peaces " << first.nPeaces << ", treaties signed "
              << first.nTreatiesSigned << ", ended " << first.nTreatiesEnded << ", problems diagnosed "
              << first.nDiagnosedProblems << ", marriages across nations " << first.nMarriagesAcross << "\n";

    // The record reads back without a repair and writes the same bytes.
    const std::string logPath = std::filesystem::temp_directory_path() / "campaign_nation_turns_log.txt";
    const DWORD nThreshold = LOG_GetThreshold();
    ASSERT_EQ(LOG_Open(logPath.c_str()), S_OK);
    LOG_SetThreshold(100);
    CCampaignData reread;
    CFileStream in;
    ASSERT_TRUE(in.OpenMemoryForRead(first.record.data(), static_cast<DWORD>(first.record.size())));
    const bool bRead = reread.Read(in);
    LOG_SetThreshold(nThreshold);
    LOG_Close();
    ASSERT_TRUE(bRead);
    EXPECT_EQ(FileBytes(logPath), "") << "the integrity check logged";
    CFileStream again;
    again.OpenMemoryForWrite();
    ASSERT_TRUE(reread.Write(again));
    EXPECT_TRUE(std::string(again.GetMemory().begin(), again.GetMemory().end()) == first.record);
}
