// Nations giving themselves up in the sample campaign (Cirn edition): when one nation annexes
// another, the castles, the armies and the nations' own lists agree on who holds what, and the
// screen hears of each castle that changed hands, as it hears of every other.
#include "SharedTreeTest.h"

#include "CampaignEditionFlags.h"
#include "CampaignSim.h"
#include "CampaignTreeFiles.h"

#include "campaign/CampaignData.h"
#include "campaign/CampaignInterface.h"
#include "campaign/WorldArmy.h"
#include "castles/Castle.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "platform/PathResolver.h"
#include "shell/FileCatalogue.h"
#include "support/EditionScope.h"

#include "foundation/Edition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace
{
// Plays the campaign for 24 months on each of three seeds while a recorder listens as the
// campaign's interface. The recorder notes each castle's owner as a month begins, gathers the
// hand-over notices of that month, and does its checking inside the notice that one nation joined
// another. FindDisagreements compares owners, armies, officers and persons at that moment, so the
// campaign must already agree when the notice is sent. Faults are kept as text and turned into
// test failures after the seed's last month. BeginMonth has to run before each RunMonth.
constexpr DWORD ANNEXATION_CIRN = (GAME_EDITION_FLAGS & ~EDITION_MASK_ROOTED) | EDITION_FLAG_CIRN;
constexpr int32_t ANNEXATION_MONTHS = 24;

// What disagrees in the campaign, one line each.
std::vector<std::string> FindDisagreements(const CCampaignData& campaign, int32_t nGoneID)
{
    // Every check runs and adds its own line, so one call shows all disagreements; an empty list
    // means none.
    std::vector<std::string> faults;
    auto note = [&faults](const char* pWhat, int32_t nID)
    {
        char line[128] = {};
        std::snprintf(line, sizeof(line), "%s %d", pWhat, nID);
        faults.emplace_back(line);
    };
    if (campaign.FindNation(nGoneID))
        note("annexed nation still listed", nGoneID);
    // Catches both a castle still carrying the gone nation's id and one whose nation pointer
    // differs from what its id looks up.
    for (const CCastle* pCastle : campaign.m_CastleList)
        if (pCastle->GetNationID() == nGoneID || pCastle->GetNation() != campaign.FindNation(pCastle->GetNationID()))
            note("castle of a nation that is not its owner", pCastle->m_nCastleID);
    for (const CWorldArmy* pArmy : campaign.m_WorldArmyList)
    {
        const CNation* pNation = campaign.FindNation(pArmy->GetNationID());
        // Only armies flagged as national must stand in a nation's list; a flagged army whose
        // nation cannot be found is noted too.
        if (pArmy->m_bNationalArmy && (!pNation || !pNation->m_listArmies.Contains(pArmy->GetID())))
            note("nation's army missing from its nation's list", pArmy->GetID());
        for (const CPerson* pOfficer : pArmy->m_Officers)
            if (pOfficer && pOfficer->GetNationID() != pArmy->GetNationID())
                note("army whose officer serves another nation", pArmy->GetID());
    }
    for (const CNation* pNation : campaign.m_NationList)
    {
        // The reverse of the check above: a listed id must lead to an existing army that names
        // this nation as its own.
        for (int32_t nArmyID : pNation->m_listArmies)
        {
            const CWorldArmy* pArmy = campaign.m_WorldArmyList.FindByID(nArmyID);
            if (!pArmy || pArmy->GetNationID() != pNation->GetID())
                note("army listed by a nation not its own", nArmyID);
        }
        for (const CPerson* pPerson : pNation->m_listPersons)
            if (pPerson && pPerson->GetNationID() != pNation->GetID())
                note("person listed by a nation not his own", pPerson->GetID());
    }
    // The dead are passed over, so only a living person still carrying the annexed nation's id
    // counts.
    for (const CPerson* pPerson : campaign.GetPersonList())
        if (pPerson && pPerson->m_bAlive && pPerson->GetNationID() == nGoneID)
            note("person of the annexed nation", pPerson->GetID());
    return faults;
}

struct SHandOverNotice
{
    int32_t nCastleID = -1;
    int32_t nFormerID = -1;
    int32_t nNewID = -1;
};

class CAnnexationRecorder : public CEmptyCampaignInterface
{
public:
    explicit CAnnexationRecorder(CCampaignData& campaign) : m_Campaign(campaign) {}
    // Who held each castle when the month began.
    void BeginMonth()
    {
        m_Owners.clear();
        for (const CCastle* pCastle : m_Campaign.m_CastleList)
            m_Owners[pCastle->m_nCastleID] = pCastle->GetNationID();
        // Dropping last month's notices keeps an old hand-over from vouching for a castle that
        // passes now.
        m_Told.clear();
    }
    void OnCastleChangedHands(CCastle* pCastle, int32_t nFormerNationID) override
    {
        // The new owner is read during the call, so the castle must already carry it; otherwise
        // former and new would be the same id.
        if (pCastle)
            m_Told.push_back({pCastle->m_nCastleID, nFormerNationID, pCastle->GetNationID()});
    }
    void OnDiplomacyNotice(const SDiplomacyNotice& notice) override
    {
        if (notice.nKind != DIPLOMACY_NOTICE_NATION_JOINED)
            return;
        ++m_nAnnexations;
        for (const std::string& fault : FindDisagreements(m_Campaign, notice.nNationID))
            m_Faults.push_back(fault);
        // Every castle the annexed nation held this month was told of as it passed, with the
        // owner it has now.
        for (const auto& owner : m_Owners)
        {
            // Named copies: a lambda may not capture a structured binding in every compiler we build with.
            const int32_t nCastleID = owner.first;
            const int32_t nOwnerID = owner.second;
            // Castles the nation gained after the month began are not in the snapshot and go
            // unchecked.
            if (nOwnerID != notice.nNationID)
                continue;
            const CCastle* pCastle = m_Campaign.FindCastle(nCastleID);
            const bool bTold = std::any_of(m_Told.begin(), m_Told.end(),
                                           [&](const SHandOverNotice& told)
                                           {
                                               // If castle 7 passed from nation 3 to 5, only a
                                               // notice {7, 3, 5} matches, and only while 5 still
                                               // holds it.
                                               return told.nCastleID == nCastleID && told.nFormerID == nOwnerID &&
                                                      pCastle && told.nNewID == pCastle->GetNationID();
                                           });
            if (!bTold)
                m_Faults.push_back("castle " + std::to_string(nCastleID) + " passed untold");
        }
    }

    CCampaignData& m_Campaign;
    std::map<int32_t, int32_t> m_Owners;
    std::vector<SHandOverNotice> m_Told;
    int32_t m_nAnnexations = 0;
    std::vector<std::string> m_Faults;
};

class CampaignAnnexationTest : public CSharedTreeTest
{
};
} // namespace

TEST_F(CampaignAnnexationTest, AfterAnnexationTheCastlesArmiesAndNationsAgree)
{
    const std::string bytes = FileBytes(PLAT_ResolvePath(FILE_GetFileName(FILEID_START_LIST)));
    for (const uint32_t nSeed : {11u, 6u, 77777u})
    {
        CEditionScope edition(ANNEXATION_CIRN);
        CCampaignSim sim;
        ASSERT_TRUE(sim.Load(bytes, -1, nSeed, ANNEXATION_CIRN, true));
        sim.StartNewGame();
        CCampaignData& campaign = *sim.GetCampaign();
        CAnnexationRecorder recorder(campaign);
        // Attached after StartNewGame, so nothing raised while the new game is set up reaches the
        // recorder.
        campaign.SetCampaignInterface(&recorder, false);
        for (int32_t nMonth = 0; nMonth < ANNEXATION_MONTHS; ++nMonth)
        {
            recorder.BeginMonth();
            sim.RunMonth();
        }
        // The recorder is destroyed before the sim, being declared later, so the campaign must let
        // go of its pointer first.
        campaign.SetCampaignInterface(nullptr, false);
        // Without an annexation no check would ever run, and an empty fault list would prove
        // nothing.
        EXPECT_GT(recorder.m_nAnnexations, 0) << "seed " << nSeed;
        for (const std::string& fault : recorder.m_Faults)
            ADD_FAILURE() << "seed " << nSeed << ": " << fault;
    }
}
