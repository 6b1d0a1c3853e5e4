/*
 * Gives a new castle its random philosophy, ties a loaded one to the campaign's objects, and
 * answers small questions about its counters, facility slots and developments. A castle that has
 * been read holds only ids for its owner, governor and generals until ConvertLinkIDsToRealPointers
 * looks them up in the campaign's maps. SetCampaignData has to come before that step, since
 * without a campaign the castle is not entered in its nation's castle list.
 */
#include "castles/Castle.h"

#include "castles/CastleCampaign.h"
#include "castles/CastleList.h"

#include "foundation/Log.h"
#include "foundation/RandStream.h"
#include "persons/Person.h"
#include "persons/PersonCampaign.h"

#include <algorithm>

CCastle::CCastle() : m_strName("Unknown Castle")
{
    DrawPhilosophy();
}

CCastle::~CCastle() = default;

// The philosophy and the three shares are drawn independently. The shares go to the indices in
// random order and sum to 1: with 60 drawn first, the second is redrawn until it is at most 40,
// say 25, and the last index gets 0.15. The redraws make the number of values taken from the
// random stream vary.
void CCastle::DrawPhilosophy()
{
    auto draw = [](int32_t nLow, int32_t nHigh) { return MATH_RandomInRange(nLow, nHigh, 0, __FILE__, __LINE__); };
    m_nPhilosophy = draw(0, 2);
    const int32_t nFirst = draw(0, 2);
    const int32_t nFirstPercent = draw(1, 99);
    m_adPhilosophyShares[nFirst] = nFirstPercent / 100.0;
    int32_t nSecond = draw(0, 2);
    while (nSecond == nFirst)
        nSecond = draw(0, 2);
    int32_t nSecondPercent = draw(1, 99);
    // This always can end: even a first share of 99 leaves room for a 1, and the third share is
    // then 0.
    while (nFirstPercent + nSecondPercent > 100)
        nSecondPercent = draw(1, 99);
    m_adPhilosophyShares[nSecond] = nSecondPercent / 100.0;
    int32_t nThird = draw(0, 2);
    while (nThird == nFirst || nThird == nSecond)
        nThird = draw(0, 2);
    m_adPhilosophyShares[nThird] = 1.0 - (nFirstPercent + nSecondPercent) / 100.0;
}

void CCastle::SetCampaignData(CCastleCampaign* pCampaign)
{
    m_pCampaignData = pCampaign;
    // The castle's own member hides the territory's, so the base needs its own assignment.
    CTerritory::m_pCampaignData = pCampaign;
}

void CCastle::ConvertLinkIDsToRealPointers(const std::map<int32_t, CPerson*>& persons,
                                           const std::map<int32_t, CNation*>& nations,
                                           const std::map<int32_t, CTerritory*>& territories)
{
    LOG_Message(25, "Entering CCastle::ConvertLinkIDsToRealPointers\n");
    const auto itNation = nations.find(m_nOwnerNationID);
    m_pNation = itNation != nations.end() ? itNation->second : nullptr;
    if (!m_pNation)
        m_nOwnerNationID = -1;

    const auto itGovernor = persons.find(m_nGovernorID);
    CPerson* pGovernor = itGovernor != persons.end() ? itGovernor->second : nullptr;
    // The owner must be resolved by now, and the persons must already point to their castle and
    // nation; a governor who does not match both loses the post.
    m_pGovernor =
        pGovernor && pGovernor->GetCastle() == this && pGovernor->GetNation() == m_pNation ? pGovernor : nullptr;
    // The id follows the pointer, so a rejected governor leaves -1 behind.
    m_nGovernorID = m_pGovernor ? m_pGovernor->GetID() : -1;

    ResolveGenerals(persons);
    if (m_pNation && m_pCampaignData)
        if (CCastleList* pNationCastles = m_pCampaignData->GetNationCastles(m_nOwnerNationID))
            pNationCastles->Add(this);
    m_lstDevelopments.ConvertLinkIDsToRealPointers(territories);
}

void CCastle::ResolveGenerals(const std::map<int32_t, CPerson*>& persons)
{
    // The ids are copied out before the list is cleared and refilled with the persons kept.
    const std::vector<int32_t> ids = m_GeneralList.GetIDs();
    CPersonList kept;
    for (int32_t nID : ids)
    {
        const auto it = persons.find(nID);
        CPerson* pPerson = it != persons.end() ? it->second : nullptr;
        if (!pPerson)
            continue;
        // A governor stays in the list as he is, as the month's check keeps him there: made a
        // general here, a saved campaign would play on otherwise than the campaign it saved.
        if (pPerson->GetJob() == PERSON_JOB_GENERAL || (pPerson->GetJob() & PERSON_JOB_GOVERNOR) != 0)
        {
            kept.Add(pPerson);
            continue;
        }
        LOG_Message(100, "Person found in general list who wasn't general (name:%s,id:%d,campaignid:%d)\n",
                    pPerson->GetFullName(), pPerson->GetID(), m_pCampaignData ? m_pCampaignData->GetCampaignID() : 0);
    }
    m_GeneralList.Clear(false);
    m_GeneralList.Append(&kept);
}

int32_t CCastle::GetMaxCounter() const
{
    // Starting from 0 means negative counters never show in the result.
    int32_t nMax = 0;
    for (int32_t nCounter : m_anCounters)
        nMax = std::max(nMax, nCounter);
    return nMax;
}

void CCastle::CountDownCounters()
{
    int32_t nMax = 0;
    for (int32_t& nCounter : m_anCounters)
    {
        if (nCounter > 0)
            --nCounter;
        nMax = std::max(nMax, nCounter);
        if (nMax <= 0)
        {
            m_nMark1 = 0;
            m_nMark2 = -1;
        }
    }
}

bool CCastle::IsFacilitySlotFree(int32_t nSlot) const
{
    // An index outside the table counts as not free, so callers may pass one unchecked.
    if (nSlot < 0 || nSlot >= FACILITY_SLOT_COUNT)
        return false;
    return m_aFacilities[nSlot].m_nLevel <= 0 && !m_aFacilities[nSlot].m_bBuilding;
}

int32_t CCastle::CountDevelopments(int32_t nType, int32_t nMinProgress) const
{
    int32_t nCount = 0;
    for (const CTerritory* pDevelopment : m_lstDevelopments)
        if (pDevelopment && pDevelopment->MatchesKind(TERRITORY_KIND_DEVELOPMENT) &&
            pDevelopment->m_nProgress >= nMinProgress && (nType == -1 || pDevelopment->m_nDevelopmentType == nType))
            ++nCount;
    return nCount;
}
