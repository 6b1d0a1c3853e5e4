// What the person rules ask of the nations, castles and world armies of a campaign: offices and
// families, relations, the castles by id, the persons' moves in and out of castles and armies, and
// a person's death.
#include "campaign/CampaignData.h"

#include "campaign/CampaignInterface.h"
#include "campaign/StoryEventFlags.h"
#include "campaign/WorldArmy.h"

#include "castles/Castle.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "persons/PersonList.h"

#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "foundation/MathHelpers.h"
#include "foundation/RandStream.h"

#include <algorithm>

namespace
{
// The ruler-event bits that a ruler's death clears, in the first and the second event-flag words.
// A successor of the ruler's family wins by popularity when it exceeds the eldest's by this share.
constexpr double POPULARITY_MARGIN = 0.2;
// The draw that picks how an heir is chosen from the nation's persons runs over at least this many.
constexpr int32_t SUCCESSION_DRAW_MIN = 15;
// GetRelationFlag answers with this value when the asking nation's id finds no nation, so that a
// caller gets a flag word and not an error.
constexpr int32_t RELATION_FLAG_NONE = 0x40;
// In the Bexa edition two persons of the story may take the throne of nation 7 when its ruler's
// family gives no heir.
constexpr int32_t BEXA_HEIRS_NATION_ID = 7;
// ChooseBexaHeir looks these ids up in the campaign and takes a person over only while he is alive
// and grown up.
constexpr int32_t BEXA_HEIR_IDS[] = {10107, 10109};
// The number of persons CreateHeir may create in search of a man before it gives up and returns
// null.
constexpr int32_t HEIR_CREATION_LIMIT = 64;

// The army ids of a list, so that a loop survives armies that an officer's leaving deletes.
std::vector<int32_t> ArmyIDs(const CWorldArmyList& armies)
{
    // The ids are copied out before the caller changes anything; the caller looks each id up again
    // and skips those that no longer find an army. Keeping the pointers instead would leave some
    // dangling once an army is deleted.
    std::vector<int32_t> ids;
    for (const CWorldArmy* pArmy : armies)
        ids.push_back(pArmy->GetID());
    return ids;
}
} // namespace

CPerson* CCampaignData::GetRuler(int32_t nNationID, bool bPresentOnly) const
{
    return GetNationRuler(nNationID, bPresentOnly);
}

CPerson* CCampaignData::GetPrimeMinister(int32_t nNationID) const
{
    const CNation* pNation = FindNation(nNationID);
    return pNation ? pNation->GetPrimeMinister(false) : nullptr;
}

// An unknown nation gives -1, the value for no person id, while the getters for amounts in this
// file give 0 in the same case. A caller can't tell an unknown nation from one whose own answer is
// that value.
int32_t CCampaignData::GetMinister2ID(int32_t nNationID) const
{
    const CNation* pNation = FindNation(nNationID);
    return pNation ? pNation->GetMinister2ID(false) : -1;
}

int32_t CCampaignData::GetImperialFavour(int32_t nNationID) const
{
    const CNation* pNation = FindNation(nNationID);
    return pNation ? pNation->m_nImperialFavour : 0;
}

bool CCampaignData::IsPlayerNation(int32_t nNationID) const
{
    // The test against -1 keeps a castle or person without a nation from counting as the player's
    // when the player's nation id is itself -1.
    return nNationID != -1 && nNationID == m_nPlayerNationID;
}

int32_t CCampaignData::CountWeakerGovernors(int32_t nNationID, const CPerson& person) const
{
    const CNation* pNation = FindNation(nNationID);
    if (!pNation)
        return 0;
    CPersonList weaker;
    pNation->CollectWeakerGovernors(&person, weaker);
    return weaker.GetCount();
}

void CCampaignData::CollectNationCastlePersons(int32_t nNationID, CPersonList& out) const
{
    for (const CCastle* pCastle : m_CastleList)
        if (pCastle->GetNationID() == nNationID)
            for (CPerson* pPerson : pCastle->m_PersonList)
                out.Add(pPerson);
}

// Gathers the living close relatives who belong to the ruler's nation and hold no ruler's job,
// each inserted by age as of the current year. The ruler himself and his spouse come in by their
// own switches, and bAdultsOnly drops the children. The list is added to, not emptied first.
void CCampaignData::CollectRulerFamily(int32_t nNationID, CPersonList& out, bool bWithRuler, bool bAdultsOnly,
                                       bool bWithSpouse) const
{
    const CNation* pNation = FindNation(nNationID);
    CPerson* pRuler = pNation ? pNation->GetRulerNoCheck() : nullptr;
    // Without a ruler, or when the capital's id finds no castle of this nation, the list stays as
    // it came. ChooseSuccessorByNationRule copes with an empty family by looking for sons itself.
    if (!pRuler || !FindCastleOfNation(pNation->m_nCapitalID, nNationID))
        return;
    if (bWithRuler)
        out.Add(pRuler);
    for (CPerson* pPerson : m_PersonList)
    {
        // The ruler is skipped here whether or not he was added above, so he can't appear twice.
        // The job is tested by its bit, so a job word that carries other bits beside the ruler's
        // is left out too.
        if (pPerson == pRuler || !pPerson->m_bAlive || !pPerson->IsCloseRelativeOf(*pRuler) ||
            pPerson->GetNationID() != nNationID || (bAdultsOnly && pPerson->IsChild(true)) ||
            (pPerson->GetJob() & PERSON_JOB_RULER) != 0 || (!bWithSpouse && pPerson->GetID() == pRuler->m_nSpouseID))
            continue;
        out.InsertByAgeDesc(pPerson, GetCurrentYear());
    }
}

void CCampaignData::ChooseSuccessor(int32_t nNationID, int32_t nFormerRulerID, const CPersonList& family)
{
    CNation* pNation = FindNation(nNationID);
    if (!pNation)
        return;
    // The player chooses his own ruler's successor when his screen asks him; the round waits.
    if (nNationID == m_nPlayerNationID && AskPlayerForSuccessor(nNationID, nFormerRulerID, family))
        return;
    ChooseSuccessorByNationRule(*pNation, nFormerRulerID, family);
}

// Tries the sources in a fixed order and stops at the first heir: the family, the two story
// persons of the Bexa edition, the nation's own men, and last a newly created general.
// ChooseSuccessor comes here when the player isn't asked.
void CCampaignData::ChooseSuccessorByNationRule(CNation& nation, int32_t nFormerRulerID, const CPersonList& family)
{
    CNation* pNation = &nation;
    const int32_t nNationID = nation.GetID();
    // A copy, because the sons found below and the story persons of ChooseBexaHeir are added to it
    // while the caller's family list must stay as it is.
    CPersonList candidates = family;
    if (candidates.GetCount() == 0)
        for (CPerson* pPerson : m_PersonList)
            if (pPerson->IsChildOf(nFormerRulerID) && pPerson->m_bMale)
                candidates.Add(pPerson);
    // The family may hold only children and women; ChooseHeirOfFamily passes over both and gives
    // null, so a list with entries can still lead on to the next source.
    CPerson* pHeir = ChooseHeirOfFamily(candidates, nFormerRulerID);
    if (!pHeir && GAME_GetEdition() == EDITION_BEXA && nNationID == BEXA_HEIRS_NATION_ID)
        pHeir = ChooseBexaHeir(candidates);
    if (!pHeir)
    {
        pHeir = ChooseHeirOfNation(*pNation, nFormerRulerID);
        if (!pHeir)
            pHeir = CreateHeir(*pNation);
        // A man of no family who takes the throne is given a face fit for it.
        if (pHeir && pHeir->CanBeReassigned(false) && GAME_GetEdition() != EDITION_CIRN)
            pHeir->ChoosePortrait(nullptr, false, true);
    }
    if (!pHeir)
    {
        // The nation is left untouched here: no ruler is set and no post changes, and the log line
        // is the one trace of it.
        LOG_Message(100, "CCampaignData::ChooseSuccessor() - nation %d has nobody to succeed %d\n", nNationID,
                    nFormerRulerID);
        return;
    }
    InstallSuccessor(*pNation, *pHeir, nFormerRulerID);
}

// The order matters. The heir gives up his old posts first, so that this can't touch the new
// office, then takes over the title and moves to the capital, and becomes ruler last, when he
// already stands where the court is.
void CCampaignData::InstallSuccessor(CNation& nation, CPerson& heir, int32_t nFormerRulerID)
{
    const int32_t nNationID = nation.GetID();
    heir.RemoveFromPosts(false);
    // The title rank passes on only while the former ruler can still be found by his id, so the
    // succession has to run before his record is deleted. Otherwise the heir keeps his own rank.
    if (const CPerson* pFormer = FindPerson(nFormerRulerID))
        heir.m_nTitleRank = pFormer->m_nTitleRank;
    CCastle* pCapital = FindCastleOfNation(nation.m_nCapitalID, nNationID);
    // An heir without a base city, or one already at the capital, isn't moved. NO_POINT is handed
    // over in place of a map position.
    if (pCapital && heir.m_pBaseCity && heir.m_pBaseCity != pCapital)
        heir.m_pBaseCity->TransferPerson(&heir, pCapital, CPoint2i(CCastle::NO_POINT, CCastle::NO_POINT), false, false);
    SetNationRuler(nNationID, &heir);
}

CPerson* CCampaignData::ChooseHeirOfFamily(const CPersonList& candidates, int32_t nFormerRulerID) const
{
    CPerson* pPopular = nullptr;
    CPerson* pEldest = nullptr;
    for (CPerson* pPerson : candidates)
    {
        if (!pPerson || pPerson->IsChild(true) || !pPerson->m_bMale)
            continue;
        // The comparison is strict, so among equally popular men the one who stands first in the
        // list is kept.
        if (!pPopular || pPerson->m_nPopularity > pPopular->m_nPopularity)
            pPopular = pPerson;
        // A son of the former ruler goes before any elder relative.
        if (!pEldest || pPerson->m_nFatherID == nFormerRulerID || pPerson->GetAge() > pEldest->GetAge())
            pEldest = pPerson;
    }
    if (!pPopular || !pEldest)
        return nullptr;
    // With the eldest at popularity 50 the margin is 10: a rival at 60 takes the throne, one at 59
    // doesn't. With the eldest at 0 the margin is 0 as well, and the most popular man wins. When
    // both searches end at the same man the choice makes no difference.
    const double dMargin = pEldest->m_nPopularity * POPULARITY_MARGIN;
    return pPopular->m_nPopularity - pEldest->m_nPopularity >= dMargin && pPopular != pEldest ? pPopular : pEldest;
}

CPerson* CCampaignData::ChooseBexaHeir(CPersonList& candidates) const
{
    // The story persons join the caller's list, so they are weighed by popularity against whoever
    // was already in it. A missing, dead or underage one is simply left out.
    for (int32_t nID : BEXA_HEIR_IDS)
        if (CPerson* pPerson = FindPerson(nID); pPerson && pPerson->m_bAlive && !pPerson->IsChild(true))
            candidates.Add(pPerson);
    if (candidates.GetCount() == 0)
        return nullptr;
    candidates.SortByPopularityDesc2();
    return candidates.GetAt(1);
}

// Needs a castle to create the person in. When the recorded capital isn't found among the nation's
// castles, the most populous one is made the capital; a nation without a castle gets no heir.
CPerson* CCampaignData::CreateHeir(CNation& nation)
{
    CCastle* pCapital = FindCastleOfNation(nation.m_nCapitalID, nation.GetID());
    if (!pCapital)
    {
        pCapital = m_CastleList.FindMostPopulous(nation.GetID());
        if (!pCapital)
            return nullptr;
        // The new capital stays recorded even if no man is created afterwards. InstallSuccessor
        // reads the same id, so the heir finds his court at this castle.
        nation.m_nCapitalID = pCapital->m_nCastleID;
    }
    // Each new person is a man or a woman by even odds; the bound only keeps a broken generator
    // from looping for ever.
    for (int32_t nTry = 0; nTry < HEIR_CREATION_LIMIT; ++nTry)
    {
        // Each try creates a real person at the capital. A woman who comes up is not taken back
        // here; the loop just goes on to the next try.
        CPerson* pPerson = pCapital->CreatePerson(-1, PERSON_JOB_GENERAL, 0.0);
        if (!pPerson)
            return nullptr;
        if (pPerson->m_bMale)
            return pPerson;
    }
    return nullptr;
}

CPerson* CCampaignData::ChooseHeirOfNation(const CNation& nation, int32_t nFormerRulerID) const
{
    SNationPersonFilter filter;
    filter.bAliveAtHome = true;
    const EEdition edition = GAME_GetEdition();
    // In these three editions the search is narrowed to the capital; in the others the filter
    // leaves the nation's other castles in.
    filter.bOnlyCapital = edition == EDITION_YARV || edition == EDITION_BEXA || edition == EDITION_CIRN;
    CPersonList all;
    CollectCastlePersons(nation, all, filter);
    CPersonList candidates;
    for (CPerson* pPerson : all)
        if (pPerson->m_bMale && pPerson->GetID() != nFormerRulerID)
            candidates.Add(pPerson);
    // The sorted branches below read an entry without a test of their own, so an empty list has to
    // end here. The caller then creates an heir.
    if (candidates.GetCount() == 0)
        return nullptr;
    // The upper bound follows the nation's size: with 8 castles it stays at 15, with 40 it is 40.
    // Values 1 to 4 pick a sorting rule and the rest fall to the popularity search below, so the
    // special rules grow rarer in a large nation.
    const int32_t nDraw =
        MATH_RandomInRange(1, std::max(SUCCESSION_DRAW_MIN, GetCastleCount(nation.GetID())), 0, __FILE__, __LINE__);
    switch (nDraw)
    {
    case 1:
        candidates.SortByYearsOfServiceDesc();
        return candidates.GetAt(1);
    case 2:
        candidates.SortByStartPopularityDesc();
        return candidates.GetAt(1);
    case 3:
        candidates.SortByJobRankDesc();
        return candidates.GetAt(1);
    case 4:
        candidates.SortByLeadershipDesc(false);
        return candidates.GetAt(1);
    default:
        break;
    }
    // The usual case: the most popular man whose job ranks at least as high as a general's, ninjas
    // excepted. If nobody qualifies the result is null although there were candidates, and the
    // caller creates an heir.
    CPerson* pBest = nullptr;
    for (CPerson* pPerson : candidates)
        if (pPerson->GetJobRank() >= pPerson->GetJobRank(PERSON_JOB_GENERAL) && pPerson->GetJob() != PERSON_JOB_NINJA &&
            (!pBest || pPerson->m_nPopularity > pBest->m_nPopularity))
            pBest = pPerson;
    return pBest;
}

// Works in one direction, from the first nation toward the second; the other's feeling is not
// adjusted by this call. If either nation is unknown nothing happens.
void CCampaignData::AdjustFriendliness(int32_t nNationID, int32_t nTowardNationID, int32_t nAmount, DWORD dwCause)
{
    CNation* pNation = FindNation(nNationID);
    CNation* pOther = FindNation(nTowardNationID);
    if (pNation && pOther)
        pNation->AdjustFriendliness(pOther, nAmount, dwCause);
}

void CCampaignData::CollectNationIDs(std::vector<int32_t>& out) const
{
    for (const CNation* pNation : m_NationList)
        out.push_back(pNation->GetID());
}

void CCampaignData::CollectNationCastleIDs(int32_t nNationID, std::vector<int32_t>& out) const
{
    for (const CCastle* pCastle : m_CastleList)
        if (pCastle->GetNationID() == nNationID)
            out.push_back(pCastle->m_nCastleID);
}

int32_t CCampaignData::GetRelationFlag(int32_t nNationID, int32_t nTowardNationID) const
{
    const CNation* pNation = FindNation(nNationID);
    return pNation ? pNation->GetRelationFlag(FindNation(nTowardNationID)) : RELATION_FLAG_NONE;
}

// Compares every castle of the one nation with every castle of the other and stops at the first
// pair close enough. A nation asked about itself is within reach as soon as it has a castle, since
// that castle is compared with itself at distance 0.
bool CCampaignData::AreNationsWithin(int32_t nNationID, int32_t nOtherNationID, int32_t nDistance) const
{
    // Squares are compared, which spares the root, and in 64 bits so that large distances don't
    // overflow. For a distance of 5 the limit is 25, and castles 3 and 4 apart on the two axes
    // give 9 + 16 = 25, which still counts as within.
    const int64_t nLimit = int64_t{nDistance} * nDistance;
    for (const CCastle* pCastle : m_CastleList)
    {
        if (pCastle->GetNationID() != nNationID)
            continue;
        for (const CCastle* pOther : m_CastleList)
        {
            if (pOther->GetNationID() != nOtherNationID)
                continue;
            const int64_t dx = int64_t{pCastle->GetMapPoint().x} - pOther->GetMapPoint().x;
            const int64_t dy = int64_t{pCastle->GetMapPoint().y} - pOther->GetMapPoint().y;
            if (dx * dx + dy * dy <= nLimit)
                return true;
        }
    }
    return false;
}

int32_t CCampaignData::GetIntelligenceStrength(int32_t nNationID, int32_t nLevel) const
{
    const CNation* pNation = FindNation(nNationID);
    // The level must lie from 0 to RELATION_LEVEL_COUNT - 1; any other is answered with 0 and
    // never reaches the intelligence record.
    if (!pNation || nLevel < 0 || nLevel >= RELATION_LEVEL_COUNT)
        return 0;
    return pNation->m_Intelligence.GetStrength(CNationalIntelligence::STRENGTH_MILITARY_POWER, nLevel);
}

// The nation's problems as the person would find them in charge, from a clear word; the low bits
// grade its strength and are no problems.
DWORD CCampaignData::DiagnoseNationProblems(int32_t nNationID, const CPerson& person) const
{
    // Clears the low 11 bits and keeps the rest: a diagnosis of 0x1805 comes out as 0x1800.
    constexpr DWORD PROBLEM_BITS = ~DWORD{0x7ff};
    const CNation* pNation = FindNation(nNationID);
    return pNation ? pNation->DiagnoseProblems(&person, 0) & PROBLEM_BITS : 0;
}

// Hands out pointers to the nation's own lists, not copies, so what the caller writes changes the
// nation, and the pointers are good only as long as the nation exists. On false both are left as
// they were.
bool CCampaignData::GetReportedProblems(int32_t nNationID, CIntList*& pProblems, CIntList*& pReporters)
{
    CNation* pNation = FindNation(nNationID);
    if (!pNation)
        return false;
    pProblems = &pNation->m_listReservedD;
    pReporters = &pNation->m_listReservedE;
    return true;
}

// The result is the square of the distance, so it must be compared with squared limits. A missing
// castle gives -1, which is smaller than any real distance: test for it before asking whether a
// castle is near.
int64_t CCampaignData::GetCapitalDistanceSquared(int32_t nNationID, int32_t nCastleID) const
{
    const CCastle* pCapital = FindCastle(GetNationCapitalID(nNationID));
    const CCastle* pCastle = FindCastle(nCastleID);
    if (!pCapital || !pCastle)
        return -1;
    const int64_t dx = int64_t{pCapital->GetMapPoint().x} - pCastle->GetMapPoint().x;
    const int64_t dy = int64_t{pCapital->GetMapPoint().y} - pCastle->GetMapPoint().y;
    return dx * dx + dy * dy;
}

void CCampaignData::RemoveFromNationPosts(CPerson& person, int32_t nNationID)
{
    CNation* pNation = FindNation(nNationID);
    if (!pNation)
        return;
    // The loop goes on after a hit, because one person may hold several offices of the nation.
    for (int32_t nOffice = 0; nOffice < NATION_OFFICE_COUNT; ++nOffice)
        if (pNation->GetOfficeHolder(nOffice, false) == &person)
        {
            // The holder's slot is emptied without the job change an appointment makes.
            switch (nOffice)
            {
            case NATION_OFFICE_RULER:
                // The pointer and the stored id both name the ruler and have to be cleared
                // together, or the id would still point to the person.
                pNation->m_pRuler = nullptr;
                pNation->m_anOfficeLinkIDs[NATION_OFFICE_RULER] = -1;
                break;
            case NATION_OFFICE_PRIME_MINISTER:
                pNation->SetPrimeMinister(nullptr);
                break;
            case NATION_OFFICE_MINISTER2:
                pNation->SetMinister2(nullptr);
                break;
            case NATION_OFFICE_ECONOMY:
                pNation->SetMinister3(nullptr);
                break;
            case NATION_OFFICE_MILITARY:
                pNation->SetMinister4(nullptr);
                break;
            default:
                pNation->SetMinister5(nullptr);
                break;
            }
        }
    for (int32_t nArmyID : ArmyIDs(m_WorldArmyList))
    {
        CWorldArmy* pArmy = m_WorldArmyList.FindByID(nArmyID);
        // The officer found by id must be this very object, and armies of other nations are passed
        // over; DeletePerson goes through the armies once more without regard to nation.
        if (pArmy && pArmy->GetNationID() == nNationID && pArmy->m_Officers.FindByID(person.GetID()) == &person)
            pArmy->RemoveOfficer(&person, true);
    }
}

int32_t CCampaignData::GetCastleNationID(int32_t nCastleID) const
{
    const CCastle* pCastle = FindCastle(nCastleID);
    return pCastle ? pCastle->GetNationID() : -1;
}

// Asks for the total with the last two switches on, while GetCastleResourceValue leaves them off,
// so the two may differ for the same castle and category.
int32_t CCampaignData::GetCastleSupplies(int32_t nCastleID) const
{
    const CCastle* pCastle = FindCastle(nCastleID);
    return pCastle ? pCastle->GetResourceTotal(CASTLE_CATEGORY_SUPPLIES, false, false, true, true) : 0;
}

int32_t CCampaignData::GetCastlePopulation(int32_t nCastleID) const
{
    const CCastle* pCastle = FindCastle(nCastleID);
    return pCastle ? pCastle->GetPopulation() : 0;
}

DWORD CCampaignData::GetCastleStateFlags(int32_t nCastleID) const
{
    const CCastle* pCastle = FindCastle(nCastleID);
    return pCastle ? pCastle->m_dwFlags : 0;
}

int32_t CCampaignData::GetCastlePhilosophy(int32_t nCastleID) const
{
    const CCastle* pCastle = FindCastle(nCastleID);
    return pCastle ? pCastle->m_nPhilosophy : -1;
}

int32_t CCampaignData::GetDivisionFullStrength(int32_t nCastleID, int32_t nUnitType) const
{
    // The castle is looked up just to see that it exists; the strength itself depends on the unit
    // type alone.
    return FindCastle(nCastleID) ? CCastle::GetDivisionFullStrength(nUnitType) : -1;
}

CPerson* CCampaignData::GetCastleBestLeader(int32_t nCastleID) const
{
    const CCastle* pCastle = FindCastle(nCastleID);
    return pCastle ? pCastle->FindBestLeader() : nullptr;
}

int32_t CCampaignData::GetCastleMilitaryPower(int32_t nCastleID) const
{
    const CCastle* pCastle = FindCastle(nCastleID);
    return pCastle ? pCastle->GetMilitaryPower() : 0;
}

bool CCampaignData::IsHomeAtCastle(int32_t nPersonID, int32_t nCastleID) const
{
    const CCastle* pCastle = FindCastle(nCastleID);
    const CPerson* pPerson = pCastle ? pCastle->m_PersonList.FindByID(nPersonID) : nullptr;
    // Being listed at the castle isn't enough: a person who is away keeps his entry there, with an
    // away state other than 0.
    return pPerson && pPerson->m_nAwayState == 0;
}

void CCampaignData::RemovePersonFromCastle(CPerson& person, int32_t nCastleID, bool bDropPosts, bool bLeaveArmies)
{
    if (CCastle* pCastle = FindCastle(nCastleID))
    {
        pCastle->RemovePerson(&person, bDropPosts, bLeaveArmies);
        pCastle->ReleaseFromPosts(person);
    }
    // Stands outside the castle's block on purpose of order: the armies are matched by the
    // castle's id, so he leaves them even when the id finds no castle.
    if (bLeaveArmies)
        LeaveCastleArmies(person, nCastleID);
}

bool CCampaignData::AddPersonToCastle(CPerson& person, int32_t nCastleID)
{
    CCastle* pCastle = FindCastle(nCastleID);
    if (!pCastle)
        return false;
    pCastle->AddPerson(&person);
    return true;
}

void CCampaignData::ChangeCastleOwnerNation(int32_t nCastleID, int32_t nNationID)
{
    CCastle* pCastle = FindCastle(nCastleID);
    CNation* pNation = FindNation(nNationID);
    if (pCastle && pNation)
        pCastle->ChangeOwnerNation(pNation, 0.0, false);
}

// Unlike RemovePersonFromCastle this leaves him in the castle's list of persons; he loses his
// posts there and, if asked, his place in its armies.
void CCampaignData::RemoveFromCastlePosts(CPerson& person, int32_t nCastleID, bool bLeaveArmies)
{
    if (CCastle* pCastle = FindCastle(nCastleID))
        pCastle->ReleaseFromPosts(person);
    if (bLeaveArmies)
        LeaveCastleArmies(person, nCastleID);
}

void CCampaignData::LeaveCastleArmies(CPerson& person, int32_t nCastleID)
{
    for (int32_t nArmyID : ArmyIDs(m_WorldArmyList))
    {
        CWorldArmy* pArmy = m_WorldArmyList.FindByID(nArmyID);
        // The base castle decides and not the army's nation, so an army of another nation based
        // here is covered as well.
        if (pArmy && pArmy->m_nBaseCastleID == nCastleID && pArmy->m_Officers.FindByID(person.GetID()) == &person)
            pArmy->RemoveOfficer(&person, true);
    }
}

CWorldArmy* CCampaignData::FindArmyAtCastle(int32_t nCastleID, int32_t nPersonID, bool bCommander) const
{
    for (CWorldArmy* pArmy : m_WorldArmyList)
        if (pArmy->m_nBaseCastleID == nCastleID && HoldsOfficer(*pArmy, nPersonID, bCommander))
            return pArmy;
    return nullptr;
}

CWorldArmy* CCampaignData::FindArmyOfNation(int32_t nNationID, int32_t nPersonID, bool bCommander) const
{
    // The test for -1 keeps a search without a nation from matching armies that have none.
    for (CWorldArmy* pArmy : m_WorldArmyList)
        if (nNationID != -1 && pArmy->GetNationID() == nNationID && HoldsOfficer(*pArmy, nPersonID, bCommander))
            return pArmy;
    return nullptr;
}

CWorldArmy* CCampaignData::FindArmyAnywhere(int32_t nPersonID, bool bCommander) const
{
    for (CWorldArmy* pArmy : m_WorldArmyList)
        if (HoldsOfficer(*pArmy, nPersonID, bCommander))
            return pArmy;
    return nullptr;
}

// With bCommander the person must lead the army; without it a place among its officers is enough.
// The three FindArmy searches share this test and return the first army that passes.
bool CCampaignData::HoldsOfficer(const CWorldArmy& army, int32_t nPersonID, bool bCommander)
{
    if (bCommander)
        return army.m_nCommanderID == nPersonID;
    return army.m_Officers.FindByID(nPersonID) != nullptr;
}

void CCampaignData::CollectArmyOfficers(const CWorldArmy& army, CPersonList& out) const
{
    for (CPerson* pOfficer : army.m_Officers)
        out.Add(pOfficer);
}

int32_t CCampaignData::GetCastleGovernorID(int32_t nCastleID) const
{
    const CCastle* pCastle = FindCastle(nCastleID);
    return pCastle ? pCastle->GetGovernorID(false) : -1;
}

void CCampaignData::SetCastleGovernor(int32_t nCastleID, int32_t nPersonID)
{
    if (CCastle* pCastle = FindCastle(nCastleID))
        pCastle->SetGovernor(nPersonID);
}

void CCampaignData::ReplaceCastleGovernor(int32_t nCastleID, CPerson& person, int32_t dwJob)
{
    CCastle* pCastle = FindCastle(nCastleID);
    if (!pCastle)
        return;
    // Read before SetGovernor below replaces him, since afterwards the castle no longer names him.
    CPerson* pFormer = pCastle->GetGovernor();
    // The former governor stays at the castle as one of its generals.
    if (pFormer && pFormer != &person && (pFormer->GetJob() & PERSON_JOB_GOVERNOR) != 0)
    {
        pFormer->m_dwJob = PERSON_JOB_GENERAL;
        MarkPersonChanged(*pFormer);
    }
    pCastle->SetGovernor(person.GetID());
    // Set after SetGovernor, so the job the caller asked for is the one that stands whatever the
    // appointment did to it.
    person.m_dwJob = dwJob;
    MarkPersonChanged(person);
}

bool CCampaignData::IsCastleGeneral(int32_t nCastleID, int32_t nPersonID) const
{
    const CCastle* pCastle = FindCastle(nCastleID);
    return pCastle && pCastle->m_GeneralList.FindByID(nPersonID) != nullptr;
}

int32_t CCampaignData::GetCastleResourceValue(int32_t nCastleID, int32_t nCategory) const
{
    const CCastle* pCastle = FindCastle(nCastleID);
    return pCastle ? pCastle->GetResourceTotal(nCategory, false, false, false, false) : 0;
}

int32_t CCampaignData::GetCastleResourceCapacity(int32_t nCastleID, int32_t nCategory) const
{
    const CCastle* pCastle = FindCastle(nCastleID);
    return pCastle ? pCastle->GetResourceCapacity(nCategory, true) : 0;
}

int32_t CCampaignData::GetCastleBaseSupplyCapacity(int32_t nCastleID) const
{
    const CCastle* pCastle = FindCastle(nCastleID);
    return pCastle ? pCastle->m_Resource.m_nSupplyCapacity : 0;
}

int32_t CCampaignData::GetNationWorldArmyTroops(int32_t nNationID) const
{
    const CNation* pNation = FindNation(nNationID);
    return pNation ? pNation->GetWorldArmyTroops() : 0;
}

void CCampaignData::AdjustCapitalGold(int32_t nNationID, int32_t nAmount)
{
    CCastle* pCapital = FindCastle(GetNationCapitalID(nNationID));
    if (!pCapital)
        return;
    // The sum is formed in 64 bits and then held to the 32-bit range: 2147483000 plus 1000 would
    // overflow and ends at 2147483647. There is no floor at zero, so 100 less 300 leaves -200.
    const int64_t nGold = int64_t{pCapital->m_Resource.m_nGold} + nAmount;
    pCapital->m_Resource.m_nGold = static_cast<int32_t>(std::clamp<int64_t>(nGold, INT32_MIN, INT32_MAX));
}

int32_t CCampaignData::GetMoveCostToCapital(int32_t nCastleID, int32_t nNationID) const
{
    const CCastle* pCapital = FindCastle(GetNationCapitalID(nNationID));
    // A cost of 0 therefore also stands for a capital or castle that isn't found.
    if (!pCapital || !FindCastle(nCastleID))
        return 0;
    return GetMoveCost(nCastleID, pCapital->GetMapPoint());
}

void CCampaignData::OnPersonDeath(CPerson& person, int32_t nCause)
{
    // The screen is told first, while the person's job and nation are still as they were in life;
    // the morale step below reads both too, so the call belongs before he is taken out of his
    // nation.
    GetCampaignInterface()->OnPersonDeath(&person, nCause);
    // A nation that loses its ruler loses heart: every living member's morale is halved.
    if (nCause != 0 && person.GetJob() == PERSON_JOB_RULER)
        if (CNation* pNation = FindNation(person.GetNationID()))
            pNation->HalveMembersAttribute(0.0);
}

// The first death recorded stands: a second call changes nothing and returns false until the field
// is -1 again. The id is kept and not the pointer, so it outlasts the person's deletion.
bool CCampaignData::RecordDeadPlayerRuler(CPerson& person)
{
    if (m_nFallenPlayerPersonID != -1)
        return false;
    m_nFallenPlayerPersonID = person.GetID();
    return true;
}

void CCampaignData::ClearRulerEventFlags()
{
    // Clears just the bits of the mask in each word; the other events recorded there keep their
    // state.
    m_adwEventFlags[JUSK_GENERAL_WORD_1] &= ~JUSK_RULER_FLAGS_1;
    m_adwEventFlags[JUSK_GENERAL_WORD_2] &= ~JUSK_RULER_FLAGS_2;
}

// The reference is dead once this returns, so the caller must not touch the person afterwards. The
// calls with false only take him out of a list; the last one, with true, deletes him, and so has
// to stay at the end.
void CCampaignData::DeletePerson(CPerson& person)
{
    // Every view that may still hold him lets him go before the person list deletes him: his own
    // castle first, which may stand in no list of the campaign (a castle being handed over).
    if (person.m_pBaseCity)
        person.m_pBaseCity->m_PersonList.Remove(&person, false);
    for (CCastle* pCastle : m_CastleList)
    {
        pCastle->m_PersonList.Remove(&person, false);
        pCastle->ReleaseFromPosts(person);
    }
    for (CNation* pNation : m_NationList)
    {
        pNation->m_listPersons.Remove(&person, false);
        RemoveFromNationPosts(person, pNation->GetID());
    }
    // RemoveFromNationPosts has already taken him out of the armies of the listed nations; this
    // pass catches any army whose nation is not in that list.
    for (int32_t nArmyID : ArmyIDs(m_WorldArmyList))
        if (CWorldArmy* pArmy = m_WorldArmyList.FindByID(nArmyID); pArmy && pArmy->m_Officers.FindByID(person.GetID()))
            pArmy->RemoveOfficer(&person, true);
    m_DeadPersonList.Remove(&person, false);
    m_ChangedPersonList.Remove(&person, false);
    m_PersonList.Remove(&person, true);
}

void CCampaignData::MarkPersonChanged(CPerson& person)
{
    // The world map is the one sink the campaign does not own: set while it runs the campaign.
    const bool bWorldMapRuns = m_pCampaignInterface && !m_bOwnsCampaignInterface;
    // The search by id keeps a person to one entry however often he changes. The list holds plain
    // pointers, which is why DeletePerson takes him out of it.
    if (bWorldMapRuns && !m_ChangedPersonList.FindByID(person.GetID()))
        m_ChangedPersonList.Add(&person);
}
