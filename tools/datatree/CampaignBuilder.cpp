// The campaign start list from data/wrld/campaigns.txt and data/wrld/offices.txt: campaigns 0 to 3,
// each with the nations and castles of the source on land cells of the world map, with the castles'
// population, public order, wealth, treasury, soldiers and finished developments, the relations each
// campaign starts with, and the persons of every office (a ruler and a prime minister at every
// capital, a governor in every other castle, generals and the generals the nation sends on its
// missions) with the skills (and, where an office gives it, the fame) of their office and culture,
// named from the name lists, and the rulers who count another's among their friends. Written with the
// campaign list's own writer (version 201), so the game reads exactly what it writes.
#include "BuildContext.h"
#include "CampaignSource.h"
#include "EditionPaths.h"
#include "StartListFileId.h"

#include "campaign/CampaignData.h"
#include "campaign/CampaignDataList.h"

#include "castles/Castle.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "persons/PersonCultures.h"
#include "persons/SpecialItem.h"

#include "foundation/RandStream.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace
{
constexpr const char* NAME_FOLDER = "data\\cmn";
constexpr int32_t CELL_WIDTH = 60;
constexpr int32_t CELL_HEIGHT = 40;
constexpr int32_t CAPACITY_SOLDIERS_FACTOR = 2;
constexpr int32_t CAPACITY_SUPPLIES_FACTOR = 3;
constexpr double OUTPUT_DIVISOR = 20.0;
constexpr DWORD CAMPAIGN_PERSON_SEED = 4801;
// The start list's path under an edition's root folder.
constexpr const char* START_LIST_PATH = "data\\wrld\\wrld_data_CampaignStartMasterList.ste";
// The persons' name keys leave out the campaign, so each campaign numbers its persons' names in a
// range of its own.
constexpr int32_t TEXT_IDS_PER_CAMPAIGN = 1000;
// A development stands finished when the campaign begins: it was ordered its build time earlier.
constexpr int32_t DEVELOPMENT_BUILD_MONTHS = 6;
// A ruler's child at the start is a child still: he comes of age at 15.
constexpr int32_t MAX_CHILD_AGE = 14;
// The loyalty of a general who serves grudgingly.
constexpr int32_t GRUDGING_LOYALTY = 1;
// The age of a ruler's daughter married abroad.
constexpr int32_t BRIDE_MIN_AGE = 17;
constexpr int32_t BRIDE_MAX_AGE = 22;

int32_t Draw(const SSkillRange& range)
{
    return MATH_RandomInRange(range.nMin, range.nMax, 0, __FILE__, __LINE__);
}

// The skills of an office, drawn in the ranges of the office and the nation's culture over what the
// person's generation drew.
void GiveOfficeSkills(CPerson& person, const SOfficeSource& offices, EOffice office, int32_t nCulture)
{
    const auto draw = [&](ESkill skill) { return Draw(offices.GetRange(office, nCulture, skill)); };
    person.m_nPoliticalSkill = draw(SKILL_POLITICAL);
    person.m_nIntelligence = draw(SKILL_INTELLIGENCE);
    person.m_nLeadership = static_cast<int8_t>(draw(SKILL_LEADERSHIP));
    person.m_nCombatSkill = draw(SKILL_COMBAT);
    person.m_nLoyalty = draw(SKILL_LOYALTY);
    person.m_nHonour = draw(SKILL_HONOUR);
    // What generation derives from these follows them.
    person.m_nSatisfaction = person.m_nLoyalty;
    person.m_nValue8 = static_cast<int32_t>(person.m_nIntelligence * 1.4);
    // An office whose fame is given starts with it (the fame he is measured against later too).
    const SSkillRange fame = offices.GetRange(office, nCulture, SKILL_FAME);
    if (fame.bSet)
        person.m_nPopularity = person.m_nStartPopularity = Draw(fame);
}

// The start list's own persons are listed: the text files name them by their keys.
void ListPerson(CCampaignData& campaign, CPerson& person)
{
    person.m_bListed = true;
    person.m_nTextID = campaign.GetCampaignID() * TEXT_IDS_PER_CAMPAIGN + person.GetID();
    // The honour he starts with is his honour now, as the person reader would make it.
    person.m_nStartHonour = person.m_nHonour;
    if (person.m_szPortrait[0] == '\0')
        CPerson::SetText(person.m_szPortrait, "data\\cmn\\portraits\\default.bmp");
}

// A person of the nation generated at the castle from the name lists, with the job given.
CPerson* GeneratePerson(CCampaignData& campaign, CCastle& castle, const SNationSource& nation, int32_t nSex,
                        int32_t nAge, int32_t dwJob)
{
    CPerson* pPerson = campaign.CreatePerson(-1);
    if (!pPerson->InitRandom(pPerson->GetID(), NAME_FOLDER, &castle, &campaign, nation.nCulture, false, nullptr, nSex,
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
    return pPerson;
}

CPerson* MakePerson(CCampaignData& campaign, CCastle& castle, const SNationSource& nation, const SOfficeSource& offices,
                    EOffice office, int32_t dwJob)
{
    const int32_t nAge = Draw(offices.GetRange(office, nation.nCulture, SKILL_AGE));
    CPerson* pPerson = GeneratePerson(campaign, castle, nation, 0, nAge, dwJob);
    GiveOfficeSkills(*pPerson, offices, office, nation.nCulture);
    ListPerson(campaign, *pPerson);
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
    pCastle->m_nOrder = source.nOrder;
    pCastle->m_nWealth = source.nWealth;
    CCastleResource& resource = pCastle->m_Resource;
    resource.m_nPopulation = source.nPopulation;
    resource.m_nSupplies = source.nSupplies;
    resource.m_nGold = source.nGold;
    // The soldiers as light and heavy infantry, cavalry and archers.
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

void MakeStaff(CCampaignData& campaign, CCastle& castle, const SNationSource& nation, const SOfficeSource& offices,
               int32_t nGenerals, int32_t nAgents)
{
    for (int32_t i = 0; i < nGenerals; ++i)
        MakePerson(campaign, castle, nation, offices, OFFICE_GENERAL, PERSON_JOB_GENERAL);
    for (int32_t i = 0; i < nAgents; ++i)
        MakePerson(campaign, castle, nation, offices, OFFICE_AGENT, PERSON_JOB_GENERAL);
}

void AddNation(CCampaignData& campaign, const SSource& source, const SNationSource& nation)
{
    const SOfficeSource& offices = source.offices;
    CNation* pNation = campaign.CreateNation(nation.nID);
    pNation->m_strName = nation.name.c_str();
    pNation->m_strPeopleName = (nation.name + "i").c_str();
    pNation->m_strAdjective = nation.name.c_str();
    pNation->m_nColorIndex = nation.nColor;
    pNation->m_nNationFlagID = nation.nID;
    pNation->m_dNationalTax = nation.nTaxPercent / 100.0;
    for (const SCastleSource& castleSource : source.castles)
    {
        if (castleSource.nNation != nation.nID)
            continue;
        CCastle* pCastle = MakeCastle(campaign, castleSource, nation.nCulture);
        if (pNation->m_nCapitalID == -1)
        {
            pNation->m_nCapitalID = castleSource.nID;
            pNation->m_anOfficeLinkIDs[NATION_OFFICE_RULER] =
                MakePerson(campaign, *pCastle, nation, offices, OFFICE_RULER, PERSON_JOB_RULER)->GetID();
            pNation->m_anOfficeLinkIDs[NATION_OFFICE_PRIME_MINISTER] =
                MakePerson(campaign, *pCastle, nation, offices, OFFICE_PRIME_MINISTER, PERSON_JOB_PRIME_MINISTER)
                    ->GetID();
            MakeStaff(campaign, *pCastle, nation, offices, offices.nCapitalGenerals, offices.nCapitalAgents);
            continue;
        }
        pCastle->m_nGovernorID =
            MakePerson(campaign, *pCastle, nation, offices, OFFICE_GOVERNOR, PERSON_JOB_GOVERNOR)->GetID();
        MakeStaff(campaign, *pCastle, nation, offices, offices.nCastleGenerals, offices.nCastleAgents);
    }
}

// The ruler's wife at his court, married the given years before the campaign begins: a member of his
// family, not one of the castle's generals.
CPerson* MakeRulersWife(CCampaignData& campaign, CCastle& capital, const SNationSource& nation, CPerson& ruler,
                        const SFamilySource& family)
{
    CPerson* pWife = GeneratePerson(campaign, capital, nation, ruler.m_bMale ? 1 : 0, Draw(family.spouseAge),
                                    PERSON_JOB_RULER_SPOUSE);
    campaign.RemoveFromCastleGenerals(*pWife, capital.m_nCastleID);
    ListPerson(campaign, *pWife);
    CDate married = campaign.m_Date;
    for (int32_t nMonths = Draw(family.marriedYears) * 12; nMonths > 0; --nMonths)
        married.DecrementMonth();
    ruler.m_nSpouseID = pWife->GetID();
    pWife->m_nSpouseID = ruler.GetID();
    ruler.m_dateMarried = pWife->m_dateMarried = married;
    return pWife;
}

// The ruler's family: his wife, their children at the capital (born in the years of the marriage,
// the eldest first), and the children to come, each written with the year it is due; the game's own
// rule for a couple's child makes them, so they take after their parents.
void AddRulersFamily(CCampaignData& campaign, const SNationSource& nation, const SFamilySource& family)
{
    CNation* pNation = campaign.FindNation(nation.nID);
    CCastle* pCapital = pNation ? campaign.FindCastle(pNation->m_nCapitalID) : nullptr;
    CPerson* pRuler = pNation ? pNation->GetRulerNoCheck() : nullptr;
    if (!pCapital || !pRuler)
        return;
    const CPerson* pWife = MakeRulersWife(campaign, *pCapital, nation, *pRuler, family);
    const int32_t nYearsMarried = campaign.m_Date.GetYear() - pWife->m_dateMarried.GetYear();
    std::vector<int32_t> ages;
    for (int32_t nChildren = Draw(family.children); nChildren > 0; --nChildren)
        ages.push_back(MATH_RandomInRange(1, std::min(nYearsMarried, MAX_CHILD_AGE), 0, __FILE__, __LINE__));
    std::sort(ages.rbegin(), ages.rend());
    for (const int32_t nAge : ages)
        if (CPerson* pChild = pRuler->CreateChild(nAge))
            ListPerson(campaign, *pChild);
    for (int32_t nExpected = Draw(family.expected); nExpected > 0; --nExpected)
        if (CPerson* pChild = pRuler->CreateChild(0))
        {
            pChild->m_nBirthYear = campaign.m_Date.GetYear() + Draw(family.dueInYears);
            ListPerson(campaign, *pChild);
        }
}

// A ruler's grown daughter, married to a general at the capital of the other nation, lives there as
// one of its people: a member of his family, not one of the castle's generals.
void AddBride(CCampaignData& campaign, const SSource& source, int32_t nFatherNationID, int32_t nNationID)
{
    const auto fathers = std::find_if(source.nations.begin(), source.nations.end(),
                                      [nFatherNationID](const SNationSource& n) { return n.nID == nFatherNationID; });
    CNation* pFathers = campaign.FindNation(nFatherNationID);
    CNation* pHers = campaign.FindNation(nNationID);
    CPerson* pRuler = pFathers ? pFathers->GetRulerNoCheck() : nullptr;
    CCastle* pCapital = pHers ? campaign.FindCastle(pHers->m_nCapitalID) : nullptr;
    if (fathers == source.nations.end() || !pRuler || !pCapital)
        return;
    CPerson* pHusband = nullptr;
    for (CPerson* pPerson : campaign.GetPersonList())
        if (!pHusband && pPerson && pPerson->GetNationID() == nNationID && pPerson->GetJob() == PERSON_JOB_GENERAL &&
            pPerson->m_nBaseCityID == pCapital->m_nCastleID && pPerson->m_nSpouseID == -1)
            pHusband = pPerson;
    if (!pHusband)
        return;
    CPerson* pBride = GeneratePerson(campaign, *pCapital, *fathers, 1,
                                     MATH_RandomInRange(BRIDE_MIN_AGE, BRIDE_MAX_AGE, 0, __FILE__, __LINE__),
                                     PERSON_JOB_RULER_SPOUSE);
    campaign.RemoveFromCastleGenerals(*pBride, pCapital->m_nCastleID);
    ListPerson(campaign, *pBride);
    pBride->m_nNationID = nNationID;
    pBride->m_nFatherID = pRuler->GetID();
    pBride->m_nMotherID = pRuler->m_nSpouseID;
    pBride->m_nSpouseID = pHusband->GetID();
    pHusband->m_nSpouseID = pBride->GetID();
    pBride->m_dateMarried = pHusband->m_dateMarried = campaign.m_Date;
}

// The first general of the castle serves grudgingly: his loyalty is at its lowest.
void AddGrudge(CCampaignData& campaign, int32_t nCastleID)
{
    for (CPerson* pPerson : campaign.GetPersonList())
        if (pPerson && pPerson->m_nBaseCityID == nCastleID && pPerson->GetJob() == PERSON_JOB_GENERAL)
        {
            pPerson->m_nLoyalty = GRUDGING_LOYALTY;
            pPerson->m_nSatisfaction = GRUDGING_LOYALTY;
            return;
        }
}

// A ruler who counts another nation's ruler among his friends (not the other way round).
void AddFriend(CCampaignData& campaign, int32_t nNationID, int32_t nFriendsNationID)
{
    const CNation* pNation = campaign.FindNation(nNationID);
    const CNation* pFriends = campaign.FindNation(nFriendsNationID);
    CPerson* pRuler = pNation ? pNation->GetRulerNoCheck() : nullptr;
    const CPerson* pFriend = pFriends ? pFriends->GetRulerNoCheck() : nullptr;
    if (pRuler && pFriend && !pRuler->GetMemory().m_lstFriendIDs.Contains(pFriend->GetID()))
        pRuler->GetMemory().m_lstFriendIDs.Add(pFriend->GetID());
}

// The castles' developments, ordered a build time before the campaign begins and finished by the
// castle's own turn, so that they stand in their slots with their counts as a played game leaves them.
bool AddDevelopments(CCampaignData& campaign, const SSource& source, std::string& error)
{
    CDate ordered = campaign.m_Date;
    for (int32_t i = 0; i < DEVELOPMENT_BUILD_MONTHS; ++i)
        ordered.DecrementMonth();
    for (const SCastleSource& castleSource : source.castles)
    {
        CCastle* pCastle = campaign.FindCastle(castleSource.nID);
        for (const int32_t nType : castleSource.developments)
        {
            const int32_t nSlot = pCastle ? pCastle->GetFreeDevelopmentSlot() : -1;
            if (nSlot < 0 || !pCastle->StartDevelopment(nType, ordered, 0, nSlot))
            {
                error = "castle " + castleSource.name + " has no free development slot";
                return false;
            }
        }
        if (pCastle)
            pCastle->UpdateDevelopments();
    }
    return true;
}

void SetRelation(CNation& nation, CNation& other, const SRelationSource& relation, const CDate& date)
{
    const int32_t nOther = other.GetID();
    switch (relation.kind)
    {
    case ERelationKind::WAR:
        nation.m_setAtWar.insert(nOther);
        break;
    case ERelationKind::ALLIANCE:
        nation.m_setMilitaryTreaties.insert(nOther);
        nation.m_mapMilitaryTreatyDates[nOther] = date;
        break;
    case ERelationKind::PACT:
        nation.m_setPoliticalTreaties.insert(nOther);
        nation.m_mapPoliticalTreatyDates[nOther] = date;
        break;
    case ERelationKind::TRADE:
        nation.m_setTradeTreaties.insert(nOther);
        nation.m_mapTradeTreatyDates[nOther] = date;
        break;
    case ERelationKind::NONE:
        break;
    }
    nation.m_mapFriendliness.Set(static_cast<DWORD>(nOther), static_cast<DWORD>(relation.nFriendliness));
}

// The relations a campaign begins with, the same from either side.
bool AddRelations(CCampaignData& campaign, const SSource& source, std::string& error)
{
    for (const SRelationSource& relation : source.relations)
    {
        if (relation.nCampaign != campaign.GetCampaignID())
            continue;
        CNation* pNation = campaign.FindNation(relation.nNation);
        CNation* pOther = campaign.FindNation(relation.nOther);
        if (!pNation || !pOther)
        {
            error = "a relation of campaign " + std::to_string(relation.nCampaign) + " names no nation";
            return false;
        }
        SetRelation(*pNation, *pOther, relation, campaign.m_Date);
        SetRelation(*pOther, *pNation, relation, campaign.m_Date);
    }
    return true;
}

// The special items lie unowned in their castles, not yet in play.
void AddItems(CCampaignData& campaign, const SSource& source)
{
    for (const SItemSource& itemSource : source.items)
    {
        auto* pItem = new CSpecialItem();
        pItem->m_nType = itemSource.nType;
        pItem->m_nCategory = itemSource.nCategory;
        pItem->m_nValue = itemSource.nValue;
        pItem->m_strName = itemSource.name.c_str();
        // The icon's picture in the tree (its smaller sizes beside it), by the item's type.
        std::snprintf(pItem->m_szIconFile, sizeof(pItem->m_szIconFile),
                      "images\\cmn\\specialitems\\cmn_specialitems_Item%03d.bmp", itemSource.nType);
        pItem->m_strDescriptionKey = ("LOCALTEXT_PALACE_ITEM_DESCRIPTION_" + std::to_string(itemSource.nType)).c_str();
        pItem->PlaceAtCastle(itemSource.nCastle);
        if (itemSource.bNationTreasure)
            for (const SCastleSource& castle : source.castles)
                if (castle.nID == itemSource.nCastle)
                    pItem->m_nNationID = castle.nNation;
        campaign.m_SpecialItemList.Add(pItem);
    }
}

// Two persons of one full name in a campaign are two of one name in every list the player reads,
// and the lists of a nation (the palace's, the results', the battle's portraits) show the short name:
// a name repeated either way is drawn again from the name lists, on a stream of its own seeded by the
// person, so that the rest of the campaign draws what it drew before.
constexpr int32_t RENAME_TRIES = 64;
constexpr DWORD RENAME_SEED = 0x4E414D45;

void GiveRepeatedNamesAnother(CCampaignData& campaign)
{
    std::set<std::string> taken;
    std::set<std::pair<int32_t, std::string>> shownInNation;
    const auto isRepeated = [&](const CPerson& person)
    {
        return taken.contains(person.m_szName) ||
               shownInNation.contains({person.m_nNationID, person.m_strShortName.GetText()});
    };
    CRandStream& stream = MATH_GetRandomStream(0);
    const CRandStream kept = stream;
    for (CPerson* pPerson : campaign.GetPersonList())
    {
        if (!pPerson)
            continue;
        const CPerson* pFather = campaign.FindPerson(pPerson->m_nFatherID);
        CCastle* pCastle = campaign.FindCastle(pPerson->m_nHomeCityID);
        for (int32_t nTry = 0; nTry < RENAME_TRIES && isRepeated(*pPerson); ++nTry)
        {
            stream.Seed(RENAME_SEED + static_cast<DWORD>(pPerson->GetID() * RENAME_TRIES + nTry));
            pPerson->GenerateName(pCastle, NAME_FOLDER, pFather, -1);
        }
        taken.insert(pPerson->m_szName);
        shownInNation.insert({pPerson->m_nNationID, pPerson->m_strShortName.GetText()});
    }
    stream = kept;
}

// The nation the player of the Cirn and Dolv editions rules.
constexpr int32_t FIRST_NATION_ID = 1;

CCampaignData* MakeCampaign(const SSource& source, const SCampaignSource& c, const SStartListKind& kind,
                            std::string& error)
{
    auto* pCampaign = new CCampaignData(c.nID);
    pCampaign->m_strCampaignName = c.name.c_str();
    pCampaign->m_Date = CDate(kind.nYear > 0 ? kind.nYear : c.nYear, 0, 1, 0, 0);
    pCampaign->m_nRandomSeed = static_cast<int32_t>(CAMPAIGN_PERSON_SEED) + c.nID;
    for (const SNationSource& nation : source.nations)
        AddNation(*pCampaign, source, nation);
    AddItems(*pCampaign, source);
    pCampaign->SetOwnerPointers();
    pCampaign->ConvertLinkIDsToRealPointers();
    if (kind.bRulersFamilies && source.offices.family.bSet)
        for (const SNationSource& nation : source.nations)
            AddRulersFamily(*pCampaign, nation, source.offices.family);
    for (const auto& [nFatherNationID, nNationID] : source.brides)
        AddBride(*pCampaign, source, nFatherNationID, nNationID);
    for (const int32_t nCastleID : source.grudges)
        AddGrudge(*pCampaign, nCastleID);
    for (const auto& [nNationID, nFriendsNationID] : source.friends)
        AddFriend(*pCampaign, nNationID, nFriendsNationID);
    GiveRepeatedNamesAnother(*pCampaign);
    if (!AddDevelopments(*pCampaign, source, error) || !AddRelations(*pCampaign, source, error))
    {
        delete pCampaign;
        return nullptr;
    }
    return pCampaign;
}

// An edition whose player rules another nation number finds the first nation under it; a nation of
// the source that holds that number takes the first nation's, so that no two nations share one.
void RenumberPlayerNation(SSource& source, int32_t nPlayerNationID)
{
    const auto renumber = [nPlayerNationID](int32_t& nID)
    {
        if (nID == FIRST_NATION_ID)
            nID = nPlayerNationID;
        else if (nID == nPlayerNationID)
            nID = FIRST_NATION_ID;
    };
    for (SNationSource& nation : source.nations)
        renumber(nation.nID);
    for (SCastleSource& castle : source.castles)
        renumber(castle.nNation);
    for (SRelationSource& relation : source.relations)
    {
        renumber(relation.nNation);
        renumber(relation.nOther);
    }
    for (auto& [nNationID, nFriendsNationID] : source.friends)
    {
        renumber(nNationID);
        renumber(nFriendsNationID);
    }
}
} // namespace

void DT_BuildCampaigns(CBuildContext& context)
{
    const std::string path = DT_FilePath(FILEID_START_LIST);
    if (path.empty())
        return context.Fail("the campaign start list has no file name");
    DT_BuildStartList(context, path, DT_EditionStartListKind(EDITION_CIRN));
    // Every edition's own list under its root, so that a campaign of any edition (the game's, or
    // campaign_sim's of another edition) begins on the list its rules expect: the Bexa player's
    // nation 12 and its rulers without families, the Yarv list dated in the Yarv year, the player
    // nation 7 of the edition without a flag. The Dolv edition's list is made as the Cirn one.
    for (const EEdition edition : {EDITION_BEXA, EDITION_DOLV, EDITION_YARV, EDITION_JUSK})
        DT_BuildStartList(context, std::string(EDITION_GetRootFolder(edition)) + START_LIST_PATH,
                          DT_EditionStartListKind(edition));
}

SStartListKind DT_EditionStartListKind(EEdition edition)
{
    // The Bexa edition makes every member of a court a general when a campaign begins, so its rulers
    // start without their families. The Yarv edition does too, but its rulers keep their wives and
    // children to come, so that its courts have heirs; its campaigns begin in their own year, from
    // which its persons' ages and the children's due years count (a list dated in the 1500s would
    // leave every person unborn and every child due more than a thousand years on).
    switch (edition)
    {
    case EDITION_BEXA:
        return {12, false, 0};
    case EDITION_YARV:
        return {7, true, CCampaignData::YARV_START_YEAR};
    case EDITION_JUSK:
        return {7, true, 0};
    default:
        return {FIRST_NATION_ID, true, 0};
    }
}

void DT_BuildStartList(CBuildContext& context, const std::string& path, const SStartListKind& kind)
{
    const std::filesystem::path sourcePath = context.Source("wrld/campaigns.txt");
    const std::filesystem::path officePath = context.Source("wrld/offices.txt");
    const std::filesystem::path mapPath = context.Source("wrld/worldmap.txt");
    // The persons are named from the name lists: a list changed makes the start list anew.
    std::vector<std::filesystem::path> inputs = {sourcePath, officePath, mapPath};
    for (int i = 0; i < PERSON_NUM_NAME_LIST_FILES; ++i)
        inputs.push_back(DT_NameListSource(context, PERSON_GetNameListFileByIndex(i)));
    if (context.IsUpToDate({path}, inputs))
        return;
    SSource source;
    std::string error;
    if (!DT_ReadCampaignSource(sourcePath, source, error) || !DT_ReadOfficeSource(officePath, source.offices, error))
        return context.Fail(error);
    if (!DT_ReadMapRows(mapPath, source.mapRows))
        return context.Fail("cannot read " + mapPath.string());
    for (const SCastleSource& castle : source.castles)
        if (!DT_IsLand(source.mapRows, castle.nColumn, castle.nRow))
            return context.Fail("castle " + castle.name + " does not stand on land");
    RenumberPlayerNation(source, kind.nPlayerNationID);
    MATH_SeedRandomStream(0, CAMPAIGN_PERSON_SEED);
    CCampaignDataList list;
    for (const SCampaignSource& c : source.campaigns)
    {
        CCampaignData* pCampaign = MakeCampaign(source, c, kind, error);
        if (!pCampaign)
            return context.Fail(error);
        list.Add(pCampaign);
    }
    CFileStream stream;
    if (!stream.OpenMemoryForWrite() || !list.Write(stream))
        return context.Fail("cannot write the campaign start list");
    const std::vector<BYTE>& bytes = stream.GetMemory();
    if (!CBuildContext::WriteBytes(path, std::vector<uint8_t>(bytes.begin(), bytes.end())))
        return context.Fail("cannot write " + path);
    context.CountWritten();
}
