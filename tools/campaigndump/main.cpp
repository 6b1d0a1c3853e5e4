// campaign_dump <file> [id...]: reads a campaign list file (the start list, a tournament list, a
// saved game) and prints each campaign's counts, its nations with their rulers and capitals, its
// castles with owners and governors, its nations' wars and treaties, the persons on the road, and its
// world armies with their base castles, every link as the campaign resolved it. With ids only those campaigns are read
// (through the list's index). Exits with 1 when the file does not read, with 2 for a wrong command line
// (an id that is not a whole number); --help prints the usage.
#include "campaign/CampaignData.h"
#include "campaign/CampaignDataList.h"
#include "campaign/WorldArmy.h"

#include "castles/Castle.h"
#include "nations/Nation.h"
#include "persons/Person.h"

#include "foundation/Log.h"

#include "ToolArguments.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{
const char* NameOf(const CPerson* pPerson)
{
    return pPerson ? pPerson->GetFullName() : "(none)";
}

void PrintNations(const CCampaignData& campaign)
{
    for (const CNation* pNation : campaign.m_NationList)
    {
        const CPerson* pRuler = pNation->GetRulerNoCheck();
        const CCastle* pCapital = campaign.FindCastle(pNation->m_nCapitalID);
        const CCastle* pRulerAt = pRuler ? pRuler->m_pBaseCity : nullptr;
        std::printf("  nation %d %s colour %d capital %d %s ruler %d %s at %s%s\n", pNation->GetID(),
                    pNation->m_strName.GetText(), pNation->m_nColorIndex, pNation->m_nCapitalID,
                    pCapital ? pCapital->GetName() : "(missing)", pRuler ? pRuler->GetID() : -1, NameOf(pRuler),
                    pRulerAt ? pRulerAt->GetName() : "(nowhere)",
                    pRulerAt && pRulerAt == pCapital ? "" : " (not at the capital)");
    }
}

// Each nation's wars and military treaties, by the other nations' ids.
void PrintRelations(const CCampaignData& campaign)
{
    for (const CNation* pNation : campaign.m_NationList)
    {
        std::string wars;
        std::string allies;
        for (const CNation* pOther : campaign.m_NationList)
        {
            if (pOther == pNation)
                continue;
            if (pNation->IsAtWarWithNation(pOther))
                wars += " " + std::to_string(pOther->GetID());
            if (pNation->HasMilitaryTreatyWith(pOther))
                allies += " " + std::to_string(pOther->GetID());
        }
        std::printf("  relations %d at war%s allies%s\n", pNation->GetID(), wars.empty() ? " none" : wars.c_str(),
                    allies.empty() ? " none" : allies.c_str());
    }
}

// The persons on the road: whose, to which castle, and how many turns they still travel.
void PrintTravellers(const CCampaignData& campaign)
{
    for (const CPerson* pPerson : campaign.GetPersonList())
        if (pPerson->m_bAlive && pPerson->m_nAwayState > 0)
            std::printf("  travelling person %d %s nation %d castle %d turns %d job %d\n", pPerson->GetID(),
                        NameOf(pPerson), pPerson->GetNationID(), pPerson->m_nBaseCityID, pPerson->m_nAwayState,
                        pPerson->GetJob());
}

void PrintCastles(const CCampaignData& campaign)
{
    for (const CCastle* pCastle : campaign.m_CastleList)
    {
        const CNation* pOwner = pCastle->GetNation();
        std::printf("  castle %d %s owner %d %s at (%d, %d) population %d soldiers %d supplies %d persons %d "
                    "generals %d governor %s\n",
                    pCastle->m_nCastleID, pCastle->GetName(), pCastle->GetNationID(),
                    pOwner ? pOwner->m_strName.GetText() : "(none)", pCastle->GetMapPoint().x, pCastle->GetMapPoint().y,
                    pCastle->GetPopulation(), pCastle->GetTotalSoldiers(), pCastle->m_Resource.m_nSupplies,
                    pCastle->m_PersonList.GetCount(), pCastle->m_GeneralList.GetCount(),
                    NameOf(pCastle->GetGovernor()));
    }
}

void PrintCampaign(const CCampaignData& campaign)
{
    std::printf("campaign %d \"%s\" date %d-%02d player nation %d\n", campaign.GetCampaignID(),
                campaign.m_strCampaignName.GetText(), campaign.m_Date.GetYear(), campaign.m_Date.GetMonth() + 1,
                campaign.m_nPlayerNationID);
    std::printf("  counts: nations %d castles %d persons %d states %d territories %d jobs %d armies %d items %d "
                "history %d\n",
                campaign.m_NationList.GetCount(), campaign.m_CastleList.GetCount(), campaign.GetPersonList().GetCount(),
                campaign.m_StateList.GetCount(), campaign.m_TerritoryList.GetCount(), campaign.m_JobList.GetCount(),
                campaign.m_WorldArmyList.GetCount(), campaign.m_SpecialItemList.GetCount(),
                campaign.m_HistoryList.GetCount());
    PrintNations(campaign);
    PrintRelations(campaign);
    PrintCastles(campaign);
    PrintTravellers(campaign);
    for (const CWorldArmy* pArmy : campaign.m_WorldArmyList)
        std::printf("  army %d base castle %d commander %d officers %d at (%d, %d)\n", pArmy->GetID(),
                    pArmy->GetBaseCastleID(), pArmy->m_nCommanderID, pArmy->m_Officers.GetCount(),
                    pArmy->m_ptPosition.x, pArmy->m_ptPosition.y);
}
} // namespace

int main(int argc, char** argv)
{
    constexpr const char* USAGE = "campaign_dump <file> [id...]";
    if (TOOL_AsksForHelp(argc, argv))
        return TOOL_PrintUsage(USAGE);
    if (argc < 2 || !*argv[1])
        return TOOL_WrongCommandLine("campaign_dump", "no campaign list file", USAGE);
    CIntSet wanted;
    for (int i = 2; i < argc; ++i)
    {
        long long nID = 0;
        if (!TOOL_ParseWholeNumber(argv[i], 0, INT32_MAX, nID))
            return TOOL_WrongCommandLine(
                "campaign_dump", (std::string("no campaign id \"") + argv[i] + "\" (a whole number)").c_str(), USAGE);
        wanted.insert(static_cast<int32_t>(nID));
    }
    // The campaign's own findings (the integrity check, failed reads: level 100) go to the console.
    // Written to the error output as it stands: "2>>file" keeps what the file held.
    LOG_Open("/dev/stderr");
    LOG_SetThreshold(100);
    CCampaignDataList list;
    if (!list.ReadFile(argv[1], wanted.empty() ? nullptr : &wanted))
    {
        std::fprintf(stderr, "campaign_dump: %s does not read as a campaign list\n", argv[1]);
        return 1;
    }
    std::printf("%s: %d campaigns\n", argv[1], list.GetCount());
    for (const CCampaignData* pCampaign : list)
        PrintCampaign(*pCampaign);
    return 0;
}
