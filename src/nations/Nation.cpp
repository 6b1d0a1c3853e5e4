// The nation's identity, offices, friendliness and ratings. The tech tree and the emperor are in
// NationTechnology.cpp, the relations in NationRelations.cpp, the record in NationFile.cpp.
#include "nations/Nation.h"

#include "nations/NationCampaign.h"

#include "persons/Person.h"
#include "persons/PersonCampaign.h"

#include "foundation/Log.h"
#include "foundation/RandStream.h"

#include <algorithm>
#include <cmath>

namespace
{
// The job each office gives, and the office whose holder commands it (-1: none), by office.
constexpr int32_t anOfficeJobs[NATION_OFFICE_COUNT] = {PERSON_JOB_RULER,
                                                       PERSON_JOB_PRIME_MINISTER,
                                                       PERSON_JOB_MINISTER_OF_OFFICE2,
                                                       PERSON_JOB_ECONOMIC_MINISTER,
                                                       PERSON_JOB_MILITARY_MINISTER,
                                                       PERSON_JOB_CULTURE_MINISTER};
// The ministers answer to the prime minister, he to the ruler, and the ruler to nobody.
// SetOfficeHolder turns the entry into the person's m_nCommanderID, so the order must match that
// of anOfficeJobs.
constexpr int32_t anOfficeCommanders[NATION_OFFICE_COUNT] = {-1,
                                                             NATION_OFFICE_RULER,
                                                             NATION_OFFICE_PRIME_MINISTER,
                                                             NATION_OFFICE_PRIME_MINISTER,
                                                             NATION_OFFICE_PRIME_MINISTER,
                                                             NATION_OFFICE_PRIME_MINISTER};

// The position is the colour index that GetColorName takes, so moving a name gives it to another
// colour.
constexpr const char* apColorNames[NATION_COLOR_COUNT] = {
    "Red",   "Orange", "Yellow", "GreenCyan", "Blue",      "Purple",   "Pink",       "Brown", "Cyan",
    "Black", "White",  "Green",  "ArmyGreen", "Turquoise", "RustyRed", "FadedGreen", "Beige", "PaleBlue"};

// The position is the nation's id, 0 to 23. One id beyond the table has its name in
// GetDefaultClanName.
constexpr const char* apClanNames[24] = {
    "Pelvoran", "Velskorin", "Selvatrik",  "Trevallek", "Tremmevald", "Delvanth", "Volbezk",           "Vostermalk",
    "Vermik",   "Hesk",      "Dorvelsk",   "Throsk",    "Varosa",     "Vrenn",    "Thessilor",         "Gastvellin",
    "Dromvel",  "Korvell",   "Pemmerdask", "Zorvelt",   "Morrevan",   "Brolm",    "Ulvreth Wystrevan", "Drevok"};

// The value clamped into [lo, hi] and mapped onto 0..1.
double RatingWithin(double dValue, double dLow, double dHigh)
{
    // With a range of 0.001 to 0.14, a value of 0.07 gives 0.069 / 0.139, about 0.5; values
    // outside the range give exactly 0 or 1. The two bounds must differ, or the division is by
    // zero.
    return (std::min(std::max(dValue, dLow), dHigh) - dLow) / (dHigh - dLow);
}
} // namespace

CNation::CNation()
    : m_strName("UnknownNation"), m_strPeopleName("UnknownNationians"), m_strAdjective("UnknownNationian")
{
}

CNation::~CNation()
{
    // The treaties are deleted with the nation, while the list of persons is only emptied: the
    // persons are not the nation's to delete.
    m_listTreaties.DeleteAll(true);
    m_listPersons.Clear(false);
}

const char* CNation::GetColorName(int32_t nColorIndex)
{
    if (nColorIndex < 0 || nColorIndex >= NATION_COLOR_COUNT)
        return "";
    return apColorNames[nColorIndex];
}

const char* CNation::GetDefaultClanName(int32_t nNationID)
{
    // Tested before the range check, which would otherwise answer "Unknown Nation" for this id.
    if (nNationID == 61)
        return "Pellovrask";
    if (nNationID < 0 || nNationID >= static_cast<int32_t>(std::size(apClanNames)))
        return "Unknown Nation";
    return apClanNames[nNationID];
}

// Returns a reference to the member itself, so that the overload below can write through it. A
// number without a case of its own falls to the ruler's slot, so an unchecked office would read or
// overwrite the ruler.
CPerson* const& CNation::OfficeSlot(int32_t nOffice) const
{
    switch (nOffice)
    {
    case NATION_OFFICE_PRIME_MINISTER:
        return m_pPrimeMinister;
    case NATION_OFFICE_MINISTER2:
        return m_pMinister2;
    case NATION_OFFICE_ECONOMY:
        return m_pMinister3;
    case NATION_OFFICE_MILITARY:
        return m_pMinister4;
    case NATION_OFFICE_CULTURE:
        return m_pMinister5;
    default:
        return m_pRuler;
    }
}

CPerson*& CNation::OfficeSlot(int32_t nOffice)
{
    // Casting const away is allowed because this overload is only reached on a nation that is not
    // const. It keeps the mapping from office to member in one switch.
    return const_cast<CPerson*&>(static_cast<const CNation*>(this)->OfficeSlot(nOffice));
}

// With bAvailable the holder counts only if he is a living adult and m_nAwayState is 0; without it
// whoever fills the slot is returned, even if dead or away. An office out of range gives null
// before OfficeSlot could take it for the ruler's.
CPerson* CNation::GetOfficeHolder(int32_t nOffice, bool bAvailable) const
{
    if (nOffice < 0 || nOffice >= NATION_OFFICE_COUNT)
        return nullptr;
    CPerson* pHolder = OfficeSlot(nOffice);
    if (pHolder && bAvailable && !(pHolder->IsAliveAdult() && pHolder->m_nAwayState == 0))
        return nullptr;
    return pHolder;
}

// With bAvailable set, -1 can mean a holder who is away as well as a vacant office.
int32_t CNation::GetOfficeHolderID(int32_t nOffice, bool bAvailable) const
{
    const CPerson* pHolder = GetOfficeHolder(nOffice, bAvailable);
    return pHolder ? pHolder->m_nID : -1;
}

CPerson* CNation::GetPrimeMinister(bool bAvailable) const
{
    return GetOfficeHolder(NATION_OFFICE_PRIME_MINISTER, bAvailable);
}

int32_t CNation::GetPrimeMinisterID(bool bAvailable) const
{
    return GetOfficeHolderID(NATION_OFFICE_PRIME_MINISTER, bAvailable);
}

int32_t CNation::GetMinister2ID(bool bAvailable) const
{
    return GetOfficeHolderID(NATION_OFFICE_MINISTER2, bAvailable);
}

int32_t CNation::GetMinister3ID(bool bAvailable) const
{
    return GetOfficeHolderID(NATION_OFFICE_ECONOMY, bAvailable);
}

int32_t CNation::GetMinister4ID(bool bAvailable) const
{
    return GetOfficeHolderID(NATION_OFFICE_MILITARY, bAvailable);
}

int32_t CNation::GetMinister5ID(bool bAvailable) const
{
    return GetOfficeHolderID(NATION_OFFICE_CULTURE, bAvailable);
}

bool CNation::IsOfficeHolder(int32_t nPersonID) const
{
    // A vacant office stands for id -1; no person has that id, so it must not match.
    if (nPersonID == -1)
        return false;
    static constexpr int32_t anOrder[] = {NATION_OFFICE_MINISTER2, NATION_OFFICE_ECONOMY,        NATION_OFFICE_MILITARY,
                                          NATION_OFFICE_CULTURE,   NATION_OFFICE_PRIME_MINISTER, NATION_OFFICE_RULER};
    // Availability is not asked for, so a holder who is away or dead still counts while the slot
    // names him. The order of the offices does not change the answer.
    for (int32_t nOffice : anOrder)
        if (GetOfficeHolderID(nOffice, false) == nPersonID)
            return true;
    return false;
}

int32_t CNation::GetOfficeJob(int32_t nOffice)
{
    if (nOffice < 0 || nOffice >= NATION_OFFICE_COUNT)
        return 0;
    return anOfficeJobs[nOffice];
}

// The office must be in range, since it indexes arrays unchecked. The previous holder keeps his
// job and commander, and persons serving under this office keep the commander id they had. A
// minister placed while the office above him is vacant gets -1, so the ruler comes before the
// prime minister and he before the others.
void CNation::SetOfficeHolder(int32_t nOffice, CPerson* pPerson)
{
    OfficeSlot(nOffice) = pPerson;
    // Without this, an office vacated with a null person would still report the old id through
    // GetStoredOfficeID.
    m_anOfficeLinkIDs[nOffice] = -1;
    if (!pPerson)
        return;
    const int32_t nCommanderOffice = anOfficeCommanders[nOffice];
    pPerson->m_nCommanderID = nCommanderOffice < 0 ? -1 : GetOfficeHolderID(nCommanderOffice, false);
    pPerson->m_dwJob = anOfficeJobs[nOffice];
    // Marked after both fields have changed; a person who is in no campaign has nowhere to be
    // marked.
    if (CPersonCampaign* pCampaign = pPerson->GetCampaign())
        pCampaign->MarkPersonChanged(*pPerson);
}

// The pointer goes before the stored id, which counts only while the slot is empty, as before
// ConvertLinkIDsToRealPointers has run.
int32_t CNation::GetStoredOfficeID(int32_t nOffice) const
{
    const CPerson* pHolder = OfficeSlot(nOffice);
    return pHolder ? pHolder->m_nID : m_anOfficeLinkIDs[nOffice];
}

CPerson* CNation::FindCampaignPerson(int32_t nPersonID) const
{
    return m_pCampaignData ? m_pCampaignData->FindPerson(nPersonID) : nullptr;
}

// Fills the office slots from the ids using the map given. An id missing from the map, or one
// whose person belongs to another nation, leaves the office vacant. The nation's own person list
// is emptied here and not refilled.
void CNation::ConvertLinkIDsToRealPointers(const std::map<int32_t, CPerson*>& persons)
{
    m_listPersons.Clear(false);
    static constexpr int32_t anOrder[] = {NATION_OFFICE_RULER,   NATION_OFFICE_MINISTER2, NATION_OFFICE_PRIME_MINISTER,
                                          NATION_OFFICE_ECONOMY, NATION_OFFICE_MILITARY,  NATION_OFFICE_CULTURE};
    for (int32_t nOffice : anOrder)
    {
        // Read before the slot is overwritten. A slot that already has a pointer is followed for
        // its id, so that person must still exist when this runs again.
        const int32_t nID = GetStoredOfficeID(nOffice);
        auto found = persons.find(nID);
        CPerson* pHolder = found != persons.end() ? found->second : nullptr;
        if (pHolder && pHolder->m_nNationID != m_nID)
            pHolder = nullptr;
        OfficeSlot(nOffice) = pHolder;
        m_anOfficeLinkIDs[nOffice] = -1;
        // A holder whose job was lost on the way takes the office's job again.
        if (pHolder && pHolder->m_dwJob != anOfficeJobs[nOffice])
        {
            // Only the economy, military and culture offices log the mismatch; for the others the
            // job is put right silently.
            if (nOffice >= NATION_OFFICE_ECONOMY)
                LOG_Message(100, "Person(id:%d) %s holds office %d but has job flag set to something else\n",
                            pHolder->m_nID, pHolder->GetFullName(), nOffice);
            pHolder->m_dwJob = anOfficeJobs[nOffice];
            if (CPersonCampaign* pCampaign = pHolder->GetCampaign())
                pCampaign->MarkPersonChanged(*pHolder);
        }
    }
}

// Only the slot is emptied: the person who now belongs to another nation keeps his job and
// commander as they are.
void CNation::VacateOfficesOfOtherNations()
{
    for (int32_t nOffice = 0; nOffice < NATION_OFFICE_COUNT; ++nOffice)
    {
        const CPerson* pHolder = OfficeSlot(nOffice);
        if (pHolder && pHolder->m_nNationID != m_nID)
            OfficeSlot(nOffice) = nullptr;
    }
}

// Gives the ruler his post in the government and uses the post's number as his title rank too, the
// rank that HasHighRankingRuler compares. The court's ruler takes the emperor's post, other rulers
// the first nation post. Without a ruler nothing is set up.
void CNation::SetUpGovernment()
{
    if (!m_pRuler)
        return;
    m_Government.SetNation(this);
    const bool bCourt = m_nID == CGovernment::COURT_NATION_ID;
    const int32_t nPost = bCourt ? CGovernment::EMPEROR_POST : CGovernment::FIRST_NATION_POST;
    m_Government.m_anPosts[nPost] = m_pRuler->m_nID;
    m_pRuler->m_nTitleRank = nPost;
    // The court itself is left out, so its own m_nCourtNationID stays as it was.
    if (!bCourt)
        m_nCourtNationID = CGovernment::COURT_NATION_ID;
}

void CNation::CollectCastlePersons(CPersonList& out, const SNationPersonFilter& filter) const
{
    if (m_pCampaignData)
        m_pCampaignData->CollectCastlePersons(*this, out, filter);
}

// Friendliness is kept equal on both sides. The new value starts from what this nation reports and
// is written to both maps, so a differing value on the other side is overwritten.
void CNation::AdjustFriendliness(CNation* pOther, int32_t nAmount, DWORD dwCause)
{
    if (!pOther || pOther == this)
        return;
    // A pair with nothing stored moves from the 50 it reports, not from 0: a first slight between
    // strangers must not leave them sworn enemies.
    const int64_t nNew = std::clamp<int64_t>(int64_t{GetFriendlinessByID(pOther->m_nID)} + nAmount, 0, 100);
    m_mapFriendliness.Set(static_cast<DWORD>(pOther->m_nID), static_cast<DWORD>(nNew));
    pOther->m_mapFriendliness.Set(static_cast<DWORD>(m_nID), static_cast<DWORD>(nNew));
    const CDate today = m_pCampaignData ? m_pCampaignData->GetCurrentDate() : CDate();
    // The amount noted is the one asked for, not the one that took effect: +10 on a friendliness
    // of 95 stores 100 but notes 10. The entry goes to this nation only.
    m_AIData.m_CauseEffects.Add(dwCause, m_nID, pOther->m_nID, nAmount, today, today);
}

int32_t CNation::GetFriendliness(const CNation* pOther) const
{
    if (!pOther)
        return 50;
    return GetFriendlinessByID(pOther->m_nID);
}

int32_t CNation::GetFriendlinessByID(int32_t nNationID) const
{
    // A nation's view of itself is never stored, since AdjustFriendliness turns away a pair of the
    // same nation.
    if (nNationID == m_nID)
        return 100;
    // Stays at 50 when the map has no entry for the nation.
    DWORD nStored = 50;
    m_mapFriendliness.Get(static_cast<DWORD>(nNationID), nStored);
    return static_cast<int32_t>(nStored);
}

int32_t CNation::GetStrength() const
{
    return m_Intelligence.GetStrength(CNationalIntelligence::STRENGTH_BLEND, RELATION_SELF);
}

int32_t CNation::GetPopulation() const
{
    return m_pCampaignData ? m_pCampaignData->GetTotalPopulation(m_nID) : 0;
}

int32_t CNation::GetCastleCount() const
{
    return m_pCampaignData ? m_pCampaignData->GetCastleCount(m_nID) : 0;
}

double CNation::GetEconomyRating() const
{
    // Without population the mean does not exist; the top of the range stands for it.
    if (GetPopulation() <= 0)
        return 1.0;
    // The campaign pointer needs no check here: GetPopulation gives 0 without a campaign, and that
    // case has already returned.
    return RatingWithin(m_pCampaignData->GetMeanEconomy(m_nID), 0.001, 0.14);
}

double CNation::GetHappinessRating() const
{
    if (GetPopulation() <= 0)
        return 1.0;
    return RatingWithin(m_pCampaignData->GetMeanHappiness(m_nID), 0.01, 100.0);
}

double CNation::GetMilitaryRating() const
{
    // No population is needed for this one: a power of 1 or less rates 0, and 100000 or more rates
    // 1.
    return RatingWithin(GetMilitaryPower(), 1.0, 100000.0);
}

double CNation::GetCastleValueRatio() const
{
    if (GetPopulation() <= 0)
        return 1.0;
    // Limited from above only, unlike the ratings that go through RatingWithin.
    return std::min(m_pCampaignData->GetValuePerCapita(m_nID), 1.0);
}

double CNation::GetRulerPoliticalFactor(int32_t) const
{
    double s = 0.0;
    if (m_pRuler)
    {
        s = m_pRuler->m_nPoliticalSkill * 0.01;
        if (!m_pRuler->IsAliveAdult() || m_pRuler->m_nAwayState != 0)
            s *= 0.25;
    }
    // A skill of 80 gives s = 0.8 and a factor of 0.9 * 0.2 + 0.1 = 0.28. If that ruler is away, s
    // falls to 0.2 and the factor to 0.145; without a ruler it is 0.1.
    return 0.9 * (0.25 * s) + 0.1;
}

double CNation::GetRulerAggressiveness() const
{
    return m_pRuler ? m_pRuler->GetAggressiveness() : 0.5;
}

bool CNation::HasHighRankingRuler() const
{
    // A smaller number is the higher rank: 5 still passes, 6 does not.
    return m_pRuler && m_pRuler->m_nTitleRank <= 5;
}

CCastle* CNation::GetCapital() const
{
    return m_pCampaignData ? m_pCampaignData->FindCastleOfNation(m_nCapitalID, m_nID) : nullptr;
}

bool CNation::GetCapitalGold(int32_t& nGold) const
{
    // HasCapital must come first, as the campaign is used right after it without a check. When it
    // says no, nGold keeps the value the caller gave it.
    return HasCapital() && m_pCampaignData->GetCastleGold(m_nCapitalID, nGold);
}

bool CNation::CanCapitalAfford(DWORD dwMissionKind) const
{
    // A kind with none of the mask's bits is refused before the gold is looked at, for example a
    // kind of 0x4 alone.
    if ((dwMissionKind & (0x7b | 0x300)) == 0)
        return false;
    int32_t nGold = 0;
    // A capital with 0 gold passes; one whose gold cannot be read, or is negative, does not.
    return GetCapitalGold(nGold) && nGold >= 0;
}

// Demands up to half the gold in the other nation's capital, scaled by this nation's share of
// their joint strength. MIN_GOLD_DEMAND is the floor, and also the answer when that gold cannot be
// read.
int32_t CNation::GetGoldDemand(const CNation* pOther) const
{
    int32_t nGold = 0;
    if (!pOther || !pOther->GetCapitalGold(nGold))
        return MIN_GOLD_DEMAND;
    const double dOwn = GetStrength();
    const double dTotal = dOwn + pOther->GetStrength();
    // Two nations without strength share nothing: the least demand stands.
    if (dTotal <= 0)
        return MIN_GOLD_DEMAND;
    // With 10000 gold and strengths of 300 and 100, this is 10000 * 0.5 * 300 / 400 = 3750.
    // Strengths are held as doubles, so their sum cannot overflow.
    const double dDemand = std::floor(nGold * 0.5 * dOwn / dTotal);
    // The upper limit is applied before the cast, because converting a double beyond the int32_t
    // range is undefined.
    return dDemand < MIN_GOLD_DEMAND ? MIN_GOLD_DEMAND : static_cast<int32_t>(std::min(dDemand, 2147483647.0));
}

// Returns 1 or 2, with 1 likelier the lower the governor's honour and the higher his ambition.
// Honour 60, a stat above 90 and ambition 50 give 100 - 60 - 30 + 10 = 20, so draws of 1 to 19
// return 1. Without a governor t stays 0, and the answer is 2 for each draw from 1 up.
int32_t CNation::ChooseCapturedPersonnelFate(int32_t nCastleID) const
{
    int64_t t = 0;
    if (const CPerson* pGovernor = m_pCampaignData ? m_pCampaignData->GetCastleGovernor(nCastleID) : nullptr)
    {
        t = 100 - static_cast<int64_t>(pGovernor->m_nHonour);
        // The higher bound is tested first, so a governor with a stat above 90 takes off 30 alone,
        // not 30 and 15.
        if (pGovernor->HasStatAbove(90))
            t -= 30;
        else if (pGovernor->HasStatAbove(70))
            t -= 15;
        t += pGovernor->m_nAmbition / 5;
    }
    const int32_t d = MATH_RandomInRange(1, 100, 0, __FILE__, __LINE__);
    return d < t ? 1 : 2;
}
