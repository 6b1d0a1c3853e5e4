// The campaign start list from data/wrld/campaigns.txt: campaigns 0 to 3, each with the nations and
// castles of the source on land cells of the world map, a ruler at every capital, a prime minister,
// and generals of the nation's culture in every castle, named from the name lists. Written with the
// campaign list's own writer (version 201), so the game reads exactly what it writes.
#include "BuildContext.h"
#include "EditionPaths.h"
#include "StartListFileId.h"
#include "WorldMapGrid.h"

#include "campaign/CampaignData.h"
#include "campaign/CampaignDataList.h"

#include "castles/Castle.h"
#include "nations/Nation.h"
#include "persons/Person.h"

#include "foundation/RandStream.h"

#include <fstream>
#include <sstream>
#include <vector>

namespace
{
constexpr const char* NAME_FOLDER = "data\\cmn";
constexpr int32_t CELL_WIDTH = 60;
constexpr int32_t CELL_HEIGHT = 40;
constexpr int32_t GENERALS_PER_CASTLE = 2;
constexpr int32_t CAPACITY_SOLDIERS_FACTOR = 2;
constexpr int32_t CAPACITY_SUPPLIES_FACTOR = 3;
constexpr double OUTPUT_DIVISOR = 20.0;
constexpr DWORD CAMPAIGN_PERSON_SEED = 4801;
// The persons' name keys leave out the campaign, so each campaign numbers its persons' names in a
// range of its own.
constexpr int32_t TEXT_IDS_PER_CAMPAIGN = 1000;

struct SCampaignSource
{
    int32_t nID = 0;
    int32_t nYear = 0;
    std::string name;
};
struct SNationSource
{
    int32_t nID = 0;
    int32_t nColor = 0;
    int32_t nCulture = 0;
    std::string name;
};
struct SCastleSource
{
    int32_t nID = 0;
    int32_t nNation = 0;
    int32_t nColumn = 0;
    int32_t nRow = 0;
    int32_t nPopulation = 0;
    int32_t nSoldiers = 0;
    int32_t nSupplies = 0;
    std::string name;
};
struct SSource
{
    std::vector<SCampaignSource> campaigns;
    std::vector<SNationSource> nations;
    std::vector<SCastleSource> castles;
    std::vector<std::string> mapRows;
};

std::string RestOfLine(std::istringstream& in)
{
    std::string rest;
    std::getline(in >> std::ws, rest);
    return rest;
}

bool ReadCampaignSource(const std::filesystem::path& path, SSource& source)
{
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
    {
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        if (kind == "campaign")
        {
            SCampaignSource c;
            words >> c.nID >> c.nYear;
            c.name = RestOfLine(words);
            source.campaigns.push_back(c);
        }
        else if (kind == "nation")
        {
            SNationSource n;
            words >> n.nID >> n.nColor >> n.nCulture;
            n.name = RestOfLine(words);
            source.nations.push_back(n);
        }
        else if (kind == "castle")
        {
            SCastleSource c;
            words >> c.nID >> c.nNation >> c.nColumn >> c.nRow >> c.nPopulation >> c.nSoldiers >> c.nSupplies;
            c.name = RestOfLine(words);
            source.castles.push_back(c);
        }
        if (!kind.empty() && kind[0] != '#' && words.fail())
            return false;
    }
    return !source.campaigns.empty() && !source.nations.empty() && !source.castles.empty();
}

// The rows of cells of the world-map source, to keep castles off the sea.
bool ReadMapRows(const std::filesystem::path& path, std::vector<std::string>& rows)
{
    std::ifstream in(path);
    bool bInMap = false;
    for (std::string line; std::getline(in, line);)
    {
        if (bInMap)
            rows.push_back(line);
        else if (line.rfind("map ", 0) == 0)
            bInMap = true;
    }
    return static_cast<int32_t>(rows.size()) >= MAP_ROWS;
}

bool IsLand(const std::vector<std::string>& rows, int32_t nColumn, int32_t nRow)
{
    if (nRow < 0 || nRow >= MAP_ROWS || nColumn < 0 || nColumn >= MAP_COLUMNS ||
        static_cast<int32_t>(rows[static_cast<size_t>(nRow)].size()) <= nColumn)
        return false;
    const char c = rows[static_cast<size_t>(nRow)][static_cast<size_t>(nColumn)];
    return c != '~' && c != '#';
}

CPerson* MakePerson(CCampaignData& campaign, CCastle& castle, const SNationSource& nation, int32_t dwJob, int32_t nAge)
{
    CPerson* pPerson = campaign.CreatePerson(-1);
    if (!pPerson->InitRandom(pPerson->GetID(), NAME_FOLDER, &castle, &campaign, nation.nCulture, false, nullptr, 0,
                             nAge, nullptr))
        CPerson::SetText(pPerson->m_szName, (nation.name + " " + std::to_string(pPerson->GetID())).c_str());
    // The cultures whose full name is "<name> of <birth castle>".
    if (pPerson->m_szName[0] == '\0')
        CPerson::SetText(pPerson->m_szName, (std::string(pPerson->m_szCommonName) + " of " + castle.GetName()).c_str());
    pPerson->m_nNationID = nation.nID;
    pPerson->m_nBaseCityID = castle.m_nCastleID;
    pPerson->m_nHomeCityID = castle.m_nCastleID;
    pPerson->m_dwJob = dwJob;
    pPerson->m_nSpouseID = -1;
    pPerson->m_nWorldArmyID = -1;
    pPerson->m_bAlive = true;
    pPerson->m_bListed = true;
    pPerson->m_nTextID = campaign.GetCampaignID() * TEXT_IDS_PER_CAMPAIGN + pPerson->GetID();
    // The honour he starts with is his honour now, as the person reader would make it.
    pPerson->m_nStartHonour = pPerson->m_nHonour;
    if (pPerson->m_szPortrait[0] == '\0')
        CPerson::SetText(pPerson->m_szPortrait, "data\\cmn\\portraits\\default.bmp");
    return pPerson;
}

CCastle* MakeCastle(CCampaignData& campaign, const SCastleSource& source, int32_t nCulture)
{
    auto* pCastle = new CCastle();
    pCastle->m_nCastleID = source.nID;
    pCastle->m_strName = source.name.c_str();
    pCastle->m_nOwnerNationID = source.nNation;
    pCastle->m_nCivilization = nCulture;
    pCastle->m_ptMapPosition =
        CPoint2i(source.nColumn * CELL_WIDTH + CELL_WIDTH / 2, source.nRow * CELL_HEIGHT + CELL_HEIGHT / 2);
    pCastle->m_Resource.m_nPopulation = source.nPopulation;
    pCastle->m_Resource.m_nSupplies = source.nSupplies;
    // The soldiers as light and heavy infantry, cavalry and archers.
    CCastleResource& resource = pCastle->m_Resource;
    resource.m_nSoldiers0 = source.nSoldiers * 4 / 10;
    resource.m_nSoldiers1 = source.nSoldiers * 3 / 10;
    resource.m_nSoldiers2 = source.nSoldiers * 2 / 10;
    resource.m_nSoldiers4 = source.nSoldiers / 10;
    // A castle holds twice the soldiers it starts with and three times its supplies; it trains a
    // twentieth of its start soldiers a month, and its people harvest a twentieth of their number in
    // supplies, before the edition's and its leader's factors.
    resource.m_nCapacity0 = resource.m_nSoldiers0 * CAPACITY_SOLDIERS_FACTOR;
    resource.m_nCapacity1 = resource.m_nSoldiers1 * CAPACITY_SOLDIERS_FACTOR;
    resource.m_nCapacity2 = resource.m_nSoldiers2 * CAPACITY_SOLDIERS_FACTOR;
    resource.m_nCapacity4 = resource.m_nSoldiers4 * CAPACITY_SOLDIERS_FACTOR;
    resource.m_nSupplyCapacity = source.nSupplies * CAPACITY_SUPPLIES_FACTOR;
    resource.m_dBaseOutput0 = resource.m_nSoldiers0 / OUTPUT_DIVISOR;
    resource.m_dBaseOutput1 = resource.m_nSoldiers1 / OUTPUT_DIVISOR;
    resource.m_dBaseOutput2 = resource.m_nSoldiers2 / OUTPUT_DIVISOR;
    resource.m_dBaseOutput4 = resource.m_nSoldiers4 / OUTPUT_DIVISOR;
    resource.m_dBaseSupplyOutput = source.nPopulation / OUTPUT_DIVISOR;
    campaign.AddCastle(pCastle);
    return pCastle;
}

void AddNation(CCampaignData& campaign, const SSource& source, const SNationSource& nation)
{
    CNation* pNation = campaign.CreateNation(nation.nID);
    pNation->m_strName = nation.name.c_str();
    pNation->m_strPeopleName = (nation.name + "i").c_str();
    pNation->m_strAdjective = nation.name.c_str();
    pNation->m_nColorIndex = nation.nColor;
    pNation->m_nNationFlagID = nation.nID;
    for (const SCastleSource& castleSource : source.castles)
    {
        if (castleSource.nNation != nation.nID)
            continue;
        CCastle* pCastle = MakeCastle(campaign, castleSource, nation.nCulture);
        if (pNation->m_nCapitalID == -1)
        {
            pNation->m_nCapitalID = castleSource.nID;
            pNation->m_anOfficeLinkIDs[NATION_OFFICE_RULER] =
                MakePerson(campaign, *pCastle, nation, PERSON_JOB_RULER, 45)->GetID();
            pNation->m_anOfficeLinkIDs[NATION_OFFICE_PRIME_MINISTER] =
                MakePerson(campaign, *pCastle, nation, PERSON_JOB_PRIME_MINISTER, 50)->GetID();
        }
        for (int32_t i = 0; i < GENERALS_PER_CASTLE; ++i)
        {
            CPerson* pGeneral = MakePerson(campaign, *pCastle, nation, PERSON_JOB_GENERAL, 28 + 6 * i);
            // The first general of a castle other than the capital governs it.
            if (i == 0 && pNation->m_nCapitalID != castleSource.nID)
            {
                pGeneral->m_dwJob = PERSON_JOB_GOVERNOR;
                pCastle->m_nGovernorID = pGeneral->GetID();
            }
        }
    }
}

// The nation the player of the Cirn and Dolv editions rules.
constexpr int32_t FIRST_NATION_ID = 1;

CCampaignData* MakeCampaign(const SSource& source, const SCampaignSource& c)
{
    auto* pCampaign = new CCampaignData(c.nID);
    pCampaign->m_strCampaignName = c.name.c_str();
    pCampaign->m_Date = CDate(c.nYear, 0, 1, 0, 0);
    pCampaign->m_nRandomSeed = static_cast<int32_t>(CAMPAIGN_PERSON_SEED) + c.nID;
    for (const SNationSource& nation : source.nations)
        AddNation(*pCampaign, source, nation);
    pCampaign->SetOwnerPointers();
    pCampaign->ConvertLinkIDsToRealPointers();
    return pCampaign;
}
} // namespace

void DT_BuildCampaigns(CBuildContext& context)
{
    const std::string path = DT_FilePath(FILEID_START_LIST);
    if (path.empty())
        return context.Fail("the campaign start list has no file name");
    DT_BuildStartList(context, path, FIRST_NATION_ID);
}

void DT_BuildStartList(CBuildContext& context, const std::string& path, int32_t nPlayerNationID)
{
    const std::filesystem::path sourcePath = context.Source("wrld/campaigns.txt");
    const std::filesystem::path mapPath = context.Source("wrld/worldmap.txt");
    if (context.IsUpToDate({path}, {sourcePath, mapPath}))
        return;
    SSource source;
    if (!ReadCampaignSource(sourcePath, source) || !ReadMapRows(mapPath, source.mapRows))
        return context.Fail("cannot read " + sourcePath.string());
    for (const SCastleSource& castle : source.castles)
        if (!IsLand(source.mapRows, castle.nColumn, castle.nRow))
            return context.Fail("castle " + castle.name + " does not stand on land");
    // An edition whose player rules another nation number finds the first nation under it.
    for (SNationSource& nation : source.nations)
        if (nation.nID == FIRST_NATION_ID)
            nation.nID = nPlayerNationID;
    for (SCastleSource& castle : source.castles)
        if (castle.nNation == FIRST_NATION_ID)
            castle.nNation = nPlayerNationID;
    MATH_SeedRandomStream(0, CAMPAIGN_PERSON_SEED);
    CCampaignDataList list;
    for (const SCampaignSource& c : source.campaigns)
        list.Add(MakeCampaign(source, c));
    CFileStream stream;
    if (!stream.OpenMemoryForWrite() || !list.Write(stream))
        return context.Fail("cannot write the campaign start list");
    const std::vector<BYTE>& bytes = stream.GetMemory();
    if (!CBuildContext::WriteBytes(path, std::vector<uint8_t>(bytes.begin(), bytes.end())))
        return context.Fail("cannot write " + path);
    context.CountWritten();
}
