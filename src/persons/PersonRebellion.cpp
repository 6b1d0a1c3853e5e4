// Whether a person may rebel against his nation, and how readily he follows a rebel leader.
#include "persons/Person.h"
#include "persons/PersonCampaign.h"
#include "persons/PersonEditions.h"
#include "persons/PersonWorld.h"

#include "foundation/Log.h"
#include "foundation/MathHelpers.h"
#include "foundation/RandStream.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace
{
// A campaign of this many nations takes no more rebels.
constexpr int32_t MAX_NATIONS = 12;
// The relation bit of nations at war, and the intelligence columns the backing choice reads.
constexpr int32_t RELATION_FLAG_WAR = 0x1;
constexpr int32_t STRENGTH_MILITARY_TREATY = 4;
constexpr int32_t STRENGTH_OWN = 5;
// Nations border each other when castles of both lie this close.
constexpr int32_t BORDER_DISTANCE = 3600;

int32_t DrawRebellion(int32_t nLow, int32_t nHigh)
{
    return MATH_RandomInRange(nLow, nHigh, 0, __FILE__, __LINE__);
}

// truncate(s x s x 100 / (o x o + 1)), kept within the int range for any strengths.
int32_t SupportChance(int32_t nSupport, int32_t nOthers)
{
    const double dSupport = nSupport;
    const double dOthers = nOthers;
    const double dChance = dSupport * dSupport * 100.0 / (dOthers * dOthers + 1);
    return static_cast<int32_t>(std::min(dChance, 1.0e9));
}

// Whether a castle's leader, with his chance c of following the person, backs the person.
bool Supports(int32_t nBoldness, int32_t c)
{
    return (nBoldness > 85 && c > 40) || (nBoldness > 65 && c > 50) || (nBoldness > 50 && c > 60) || c > 70;
}

// The candidate with the greatest value; the first met on a tie.
int32_t Greatest(const std::vector<int32_t>& candidates, const std::vector<int64_t>& values)
{
    int32_t nBest = -1;
    int64_t nBestValue = 0;
    for (size_t i = 0; i < candidates.size(); ++i)
        if (nBest == -1 || values[i] > nBestValue)
        {
            nBest = candidates[i];
            nBestValue = values[i];
        }
    return nBest;
}
} // namespace

bool CPerson::IsCastleSafeFromRebellion() const
{
    CPersonWorld* pWorld = GetWorld();
    if (pWorld->GetCapitalID(m_nNationID) != m_nBaseCityID)
        return false;
    return pWorld->GetNationCastleCount(m_nNationID) <= 1 || pWorld->CountWeakerGovernors(m_nNationID, *this) <= 1;
}

bool CPerson::IsSafeFromRebellion(int32_t nLoyaltyLimit, bool bOfficialsOnly) const
{
    if (bOfficialsOnly && (m_dwJob & PERSON_JOB_MASK_OFFICIALS) == 0)
        return true;
    CPersonWorld* pWorld = GetWorld();
    if (m_nLoyalty > nLoyaltyLimit || m_nHonour > 95 || !pWorld || pWorld->GetNationCount() >= MAX_NATIONS ||
        !m_pBaseCity)
        return true;
    return IsCastleSafeFromRebellion();
}

bool CPerson::CanRebel(int32_t nLoyaltyLimit) const
{
    return !IsSafeFromRebellion(nLoyaltyLimit, true);
}

int32_t CPerson::GetChancesToJoinRebel(const CPerson* pLeader, int32_t, float fBonus) const
{
    if (pLeader == this)
        return 100;
    if (!CanRebel(89) && fBonus <= 0.0f)
        return 0;
    CPersonWorld* pWorld = GetWorld();
    // A nation without a ruler present leaves nobody to rebel against: neutral, no chance.
    const CPerson* pRuler = pWorld && m_nNationID != -1 ? pWorld->GetRuler(m_nNationID, true) : nullptr;
    if (!pRuler || !pLeader)
        return 0;
    const double dFollow =
        std::min(static_cast<double>(pLeader->m_nPopularity) / (pRuler->GetPopularity() + m_nPopularity + 1), 10.0);
    const double dRebel = (90 - m_nLoyalty) * 3.0 / 90.0 * (fBonus + 1.0);
    const double dDistance = std::min(pWorld->GetMoveCostToCapital(m_nBaseCityID, m_nNationID) * 0.01, 1.0);
    const double dTotal = std::max(dDistance, 0.0) * std::max(dFollow, 0.0) * std::max(dRebel, 0.0);
    LOG_Message(100,
                "GetChancesToJoinRebel(personid%d): total:%f, followcontribution:%f, rebelcontribution:%f, "
                "distcontribution:%f, partybonuscontribution:%d\n",
                m_nID, dTotal, dFollow, dRebel, dDistance, 0);
    return std::min(MATH_Round(dTotal * 100), 100);
}

bool CPerson::DecideToJoinRebel(const CPerson* pLeader, int32_t nRebelStrength, int32_t nLoyalStrength,
                                int32_t nPassed) const
{
    if (pLeader == this)
        return true;
    if (m_nHonour >= 90)
        return false;
    const double dShare = nRebelStrength + nLoyalStrength > 0
                              ? static_cast<double>(nRebelStrength) / (nRebelStrength + nLoyalStrength)
                              : 0.0;
    const int32_t s = static_cast<int32_t>((dShare + m_fBoldness) * 100 * 0.5);
    const int32_t p = GetChancesToJoinRebel(pLeader, nPassed, 0.0f);
    if (p > 99)
        return true;
    if (p <= 0)
        return false;
    if (MATH_RandomInRange(1, 100, 0, __FILE__, __LINE__) > p)
        return false;
    return m_nIntelligence < 25 || m_nHonour + s > 100;
}

bool CPerson::IsOpenToRebellion(int32_t nLoyaltyLimit) const
{
    CPersonWorld* pWorld = GetWorld();
    return (m_dwJob & PERSON_JOB_MASK_OFFICIALS) != 0 && m_nLoyalty <= nLoyaltyLimit && m_nHonour <= 95 && pWorld &&
           pWorld->GetNationCount() < MAX_NATIONS && m_pBaseCity && !IsCastleSafeFromRebellion();
}

bool CPerson::EvaluateRebelSupport(int32_t& nSupport, int32_t& nOthers) const
{
    CPersonWorld* pWorld = GetWorld();
    nSupport = 0;
    nOthers = 0;
    if (!pWorld)
        return false;
    const int32_t nCapitalID = pWorld->GetCapitalID(m_nNationID);
    std::vector<int32_t> castles;
    pWorld->CollectNationCastleIDs(m_nNationID, castles);
    bool bSupported = false;
    for (int32_t nCastleID : castles)
    {
        const CPerson* pLeader = nCastleID != nCapitalID ? pWorld->GetCastleBestLeader(nCastleID) : nullptr;
        const bool bBacks = pLeader && Supports(m_nBoldness, pLeader->GetChancesToJoinRebel(this, 50, 0.0f));
        (bBacks ? nSupport : nOthers) += pWorld->GetCastleMilitaryPower(nCastleID);
        bSupported |= bBacks;
    }
    return bSupported;
}

bool CPerson::DecideWithBacking(int32_t* pChance, int32_t nSupport, int32_t nOthers) const
{
    const int32_t nBacking = ChooseBackingNation();
    if (nBacking == -1)
        return false;
    const double dPower = 0.85 * GetWorld()->GetIntelligenceStrength(nBacking, STRENGTH_OWN) + nSupport;
    const int32_t nChance = SupportChance(static_cast<int32_t>(std::min(dPower, 2.0e9)), nOthers);
    if (pChance)
        *pChance = nChance;
    if (nChance < 35)
        return false;
    return nChance > 75 || m_nBoldness > 100 - nChance;
}

bool CPerson::DecideToRebel(int32_t* pChance, int32_t nLoyaltyLimit, bool bForced, bool bOfficialsOnly) const
{
    if (!bForced && IsSafeFromRebellion(nLoyaltyLimit, bOfficialsOnly))
        return false;
    if (!bForced && m_nIntelligence < 15)
        return true;
    int32_t nSupport = 0;
    int32_t nOthers = 0;
    if (!EvaluateRebelSupport(nSupport, nOthers))
        return false;
    const int32_t nChance = SupportChance(nSupport, nOthers);
    if (pChance)
        *pChance = nChance;
    if (m_nBoldness > 100 - nChance)
        return true;
    if (bForced && IsOpenToRebellion(100) && nChance > 50 - m_nBoldness)
        return true;
    return DecideWithBacking(pChance, nSupport, nOthers);
}

bool CPerson::DecideToRebelOverJobChange(int32_t dwJobA, int32_t dwJobB, int32_t nDestinationCastleID,
                                         bool bQuickAnswer, int32_t nLoyaltyLimit) const
{
    if (!CanRebel(nLoyaltyLimit))
        return false;
    // The same post at his own castle is the post he holds (a governor the castle had lost sight of
    // is made its governor again): there is nothing to refuse. A move to a lesser castle in the same
    // post may still be refused.
    const bool bSamePost = (dwJobA & dwJobB) != 0;
    if (bSamePost && nDestinationCastleID == m_nBaseCityID)
        return false;
    if (bSamePost ? IsMoveToLargerCity(nDestinationCastleID) : !IsJobChangeDemotion(dwJobA, dwJobB))
        return false;
    if (bQuickAnswer)
        return true;
    if (!IsOpenToRebellion(nLoyaltyLimit))
        return false;
    if (m_nIntelligence < 15)
        return true;
    int32_t nSupport = 0;
    int32_t nOthers = 0;
    if (!EvaluateRebelSupport(nSupport, nOthers))
        return false;
    return m_nBoldness > 100 - SupportChance(nSupport, nOthers) || DecideWithBacking(nullptr, nSupport, nOthers);
}

int32_t CPerson::ChooseBackingNation() const
{
    CPersonWorld* pWorld = GetWorld();
    if (!pWorld)
        return -1;
    std::vector<int32_t> nations;
    pWorld->CollectNationIDs(nations);
    std::vector<int32_t> candidates;
    for (int32_t nNationID : nations)
        if (nNationID != m_nNationID && (pWorld->GetRelationFlag(nNationID, m_nNationID) & RELATION_FLAG_WAR) != 0 &&
            pWorld->AreNationsWithin(nNationID, m_nNationID, BORDER_DISTANCE))
            candidates.push_back(nNationID);
    if (candidates.empty())
        return -1;
    // The story of the rooted edition: its first ruler's rival backs the rebels of the early years.
    if (PERSON_IsJuskEdition())
    {
        const CPerson* pRuler = pWorld->GetRuler(m_nNationID, false);
        const CPerson* pRival = pWorld->GetRuler(22, false);
        if (pRuler && pRuler->m_nID == 367 && GetCurrentYear() < 1552 && pRival && pRival->m_nID == 495 &&
            std::find(candidates.begin(), candidates.end(), 22) != candidates.end())
            return 22;
    }
    const int32_t nDraw = DrawRebellion(1, 100);
    if (nDraw >= 95)
        return -1;
    std::vector<int64_t> values;
    for (int32_t nNationID : candidates)
    {
        const int64_t nOwn = pWorld->GetIntelligenceStrength(nNationID, STRENGTH_OWN);
        if (nDraw < 15)
            values.push_back(nOwn);
        else if (nDraw >= 75)
            values.push_back(nOwn + pWorld->GetIntelligenceStrength(nNationID, STRENGTH_MILITARY_TREATY));
        else
        {
            // Nearest capital: the negated distance, a nation without a capital coming last.
            const int64_t nDistance = pWorld->GetCapitalDistanceSquared(nNationID, m_nBaseCityID);
            values.push_back(nDistance < 0 ? INT64_MIN : -nDistance);
        }
    }
    return Greatest(candidates, values);
}

int32_t CPerson::ChooseNationToJoin() const
{
    // The enemy that would back his rising takes him in; without one he stands alone.
    return ChooseBackingNation();
}
