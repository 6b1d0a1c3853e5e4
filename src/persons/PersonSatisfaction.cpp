// How content and how loyal a person is and how the people esteem him: the clamped adjusters, the
// cause-tagged changes that reach the rulers' popularity and the memory, the change of nation, the
// monthly steps, and the scores shown at a campaign's end.
#include "persons/Person.h"
#include "persons/PersonCampaign.h"
#include "persons/PersonCauses.h"
#include "persons/PersonEditions.h"
#include "persons/PersonList.h"
#include "persons/PersonWorld.h"

#include "foundation/Log.h"
#include "foundation/MathHelpers.h"
#include "foundation/RandStream.h"

#include <algorithm>
#include <cmath>

namespace
{
// A rise of satisfaction lifts loyalty no further than this. From here on only honour of 90 or
// more moves it, straight to LOYALTY_DEVOTED.
constexpr int32_t LOYALTY_CAP_BY_GAIN = 75;
// One above the 99 that AdjustLoyalty and DriftLoyalty clamp to, so the next call of either brings
// a devoted person back to 99 or less.
constexpr int32_t LOYALTY_DEVOTED = 100;

int32_t DrawForSatisfaction(int32_t nLow, int32_t nHigh)
{
    return MATH_RandomInRange(nLow, nHigh, 0, __FILE__, __LINE__);
}

// The loyalty a fall of satisfaction costs: the less honour, the more it costs.
int32_t LoyaltyLoss(int32_t nAmount, int32_t nHonour)
{
    // One factor for each ten points of honour below 60. The amount is negative and so is the
    // result: a fall of -4 at honour 25 takes factors[2] and costs -16 loyalty. The std::max keeps
    // a negative honour from indexing before the table.
    static constexpr int32_t factors[] = {6, 5, 4, 3, 2, 1};
    if (nHonour < 60)
        return nAmount * factors[std::max(nHonour, 0) / 10];
    if (nHonour < 70)
        return MATH_Round(nAmount * 0.75);
    if (nHonour < 80)
        return MATH_Round(nAmount * 0.6);
    if (nHonour < 90)
        return MATH_Round(nAmount * 0.4);
    if (nHonour < 95)
        return MATH_Round(nAmount * 0.15);
    // From honour 95 a fall of satisfaction leaves loyalty alone; ApplySatisfactionToLoyalty then
    // skips the adjustment altogether.
    return 0;
}

// The loyalty a rise of satisfaction brings below the cap.
int32_t LoyaltyGain(int32_t nAmount, int32_t nHonour)
{
    // The cast drops the fraction where the other steps round: a rise of 2 gives 3.6 and so 3.
    if (nHonour < 10)
        return static_cast<int32_t>(nAmount * 1.8);
    if (nHonour < 20)
        return MATH_Round(nAmount * 1.6);
    if (nHonour < 30)
        return MATH_Round(nAmount * 1.4);
    if (nHonour < 40)
        return MATH_Round(nAmount * 1.25);
    if (nHonour < 60)
        return nAmount;
    if (nHonour < 70)
        return MATH_Round(nAmount * 0.85);
    if (nHonour < 80)
        return MATH_Round(nAmount * 0.8);
    if (nHonour < 90)
        return MATH_Round(nAmount * 0.75);
    return 0;
}
} // namespace

// Null for a person outside a campaign as well as for a campaign without a world. Callers that get
// a world may therefore use m_pCampaign without testing it again.
CPersonWorld* CPerson::GetWorld() const
{
    return m_pCampaign ? m_pCampaign->GetWorld() : nullptr;
}

int32_t CPerson::AdjustLoyalty(int32_t nAmount)
{
    m_nLoyalty = std::clamp(m_nLoyalty + nAmount, 1, 99);
    return m_nLoyalty;
}

void CPerson::AdjustHonour(int32_t nAmount)
{
    m_nHonour = std::clamp(m_nHonour + nAmount, 1, 99);
}

void CPerson::AdjustAmbition(int32_t nAmount)
{
    m_nAmbition = std::clamp(m_nAmbition + nAmount, 1, 99);
}

int32_t CPerson::AdjustBoldness(int32_t nAmount)
{
    m_nBoldness = std::clamp(m_nBoldness + nAmount, 1, 99);
    return m_nBoldness;
}

void CPerson::AdjustVirtue(int32_t nAmount)
{
    m_nVirtue = std::clamp(m_nVirtue + nAmount, 1, 99);
}

void CPerson::AdjustLeadership(int32_t nAmount)
{
    // The sum is clamped as a wide integer before it is narrowed, so the cast cannot wrap.
    // Leadership may fall to 0, unlike the traits that stop at 1.
    m_nLeadership = static_cast<int8_t>(std::clamp(m_nLeadership + nAmount, 0, 99));
}

void CPerson::AdjustExperience(int32_t nAmount)
{
    m_tblAttributes.m_nExperience = static_cast<int8_t>(std::clamp(m_tblAttributes.m_nExperience + nAmount, 1, 99));
}

void CPerson::AdjustSatisfaction(int32_t nAmount, int32_t nCause)
{
    if (nAmount == 0 || IsChild(true))
        return;
    // Memory, popularity and loyalty all work from this limited amount, so one event counts for at
    // most 100 either way.
    nAmount = std::clamp(nAmount, -100, 100);
    // The dismissal causes lie outside the memory's sixteen slots: their effect applies, unrecorded.
    if (nCause >= 0 && nCause < CPersonMemory::SATISFACTION_CAUSES)
    {
        // The memory records the change asked for, not the part that fits the range: +10 at
        // satisfaction 98 is remembered as 10 though satisfaction rises by 2.
        m_Memory.m_anSatisfactionTotalByCause[nCause] += nAmount;
        m_Memory.AddSatisfactionForCause(nCause, nAmount);
    }
    LOG_Message(100, "CPerson::AdjustSatisfaction(id:%d, name:%s, amount:%d, cause:%d)\n", m_nID, m_szName, nAmount,
                nCause);
    // Must come before the rulers' share, which tests the new satisfaction against 70. The top is
    // 100 here, while AdjustLoyalty stops at 99.
    m_nSatisfaction = std::clamp(m_nSatisfaction + nAmount, 1, 100);
    // Loyalty is owed to a ruler: a person of no nation, or of a nation without one, only feels.
    const CPersonWorld* pWorld = GetWorld();
    if (!pWorld || !pWorld->GetRuler(m_nNationID, false))
        return;
    // Both steps take the full amount even where the clamp swallowed it: a person already at
    // satisfaction 1 still loses loyalty and still costs his ruler popularity.
    ShareSatisfactionWithRulers(nAmount, nCause);
    ApplySatisfactionToLoyalty(nAmount);
}

// Passes a subject's change of mood on to the ruler's popularity and, unless the subject is the
// prime minister himself, to the prime minister's. A ruler's own mood moves nobody's popularity.
void CPerson::ShareSatisfactionWithRulers(int32_t nAmount, int32_t nCause)
{
    CPersonWorld* pWorld = GetWorld();
    CPerson* pRuler = pWorld ? pWorld->GetRuler(m_nNationID, false) : nullptr;
    if (!pRuler || m_dwJob == PERSON_JOB_RULER)
        return;
    int32_t p = nAmount;
    if (PERSON_IsJuskEdition())
    {
        // The more castles a nation has, the less one subject weighs; the 5 keeps the divisor from
        // being tiny in a small nation. With 3 castles the divisor is 8: a rise of 20 from a
        // person now above 70 gives 2, and a rise of 4 is lifted from 0 to 1. A fall of 100 below
        // 70 gives -12, held at -5.
        const int32_t nDivisor = pWorld->GetNationCastleCount(m_nNationID) + 5;
        if (nAmount > 0 && m_nSatisfaction > 70)
            p = std::max(nAmount / nDivisor, 1);
        else if (nAmount < 0 && m_nSatisfaction < 70)
            p = std::clamp(nAmount / nDivisor, -5, -1);
        // Whole division weighs the change by the subject's own standing: popularity 1000
        // multiplies it by 4, and anything below 250 makes it 0.
        p *= GetPopularity() / 250;
    }
    pRuler->AdjustPopularity(p, POPULARITY_CAUSE_SUBJECTS, __FILE__, __LINE__);
    LOG_Message(100,
                "CPerson::AdjustSatisfaction(ID:%d, Name:%s, Adj amount:%d, Job: %d, Popularity: %d, Ambition: %d, "
                "Cause:%d, Ruler:%s, Adjust pop:%d)\n",
                m_nID, m_szName, nAmount, m_dwJob, m_nPopularity, m_nAmbition, nCause, pRuler->m_szName, p);
    // Without this return the prime minister would gain or lose popularity by his own mood.
    if (m_dwJob == PERSON_JOB_PRIME_MINISTER)
        return;
    if (CPerson* pPrimeMinister = pWorld->GetPrimeMinister(m_nNationID))
    {
        pPrimeMinister->AdjustPopularity(p, POPULARITY_CAUSE_SUBJECTS, __FILE__, __LINE__);
        LOG_Message(100, "Also(PM:%s, adjust pop:%d)\n", pPrimeMinister->m_szName, p);
    }
}

void CPerson::ApplySatisfactionToLoyalty(int32_t nAmount)
{
    if (nAmount < 0)
    {
        // The loss is already negative, so it is added. Zero is skipped because AdjustLoyalty(0)
        // would still clamp a devoted 100 down to 99.
        const int32_t nLoss = LoyaltyLoss(nAmount, m_nHonour);
        if (nLoss != 0)
            AdjustLoyalty(nLoss);
    }
    else if (m_nLoyalty < LOYALTY_CAP_BY_GAIN)
    {
        // The gain may overshoot and is then cut back: loyalty 72 with a gain of 8 at honour 50
        // reaches 80 and ends at 75.
        AdjustLoyalty(LoyaltyGain(nAmount, m_nHonour));
        m_nLoyalty = std::min(m_nLoyalty, LOYALTY_CAP_BY_GAIN);
    }
    else if (m_nHonour >= 90)
        m_nLoyalty = LOYALTY_DEVOTED;
}

// The source place that callers pass is not used. The memory gets the raw amount, before charisma
// weighs it and the range cuts it.
void CPerson::AdjustPopularity(int32_t nAmount, int32_t nCause, const char*, int32_t)
{
    m_Memory.AddPopularityForCause(nCause, nAmount);
    // Charisma weighs gains only; losses strike in full. The factor runs from 0.75 at charisma 0
    // through 1 at 50 to 1.25 at 100, where a gain of 100 becomes 125. The fraction is dropped, so
    // a gain of 1 comes to nothing below charisma 50.
    if (nAmount > 0)
        nAmount = static_cast<int32_t>((m_nCharisma * 0.5 / 100 + 0.75) * nAmount);
    const int32_t nPopularity = std::clamp(m_nPopularity + nAmount, 0, MAX_POPULARITY);
    // This method never leaves popularity at 0: 30 less 50 ends at 1.
    m_nPopularity = nPopularity == 0 ? 1 : nPopularity;
}

// The factor is the share to add, not the share to keep: -0.5 takes half away and 0.5 adds half,
// the latter still weighed by charisma.
void CPerson::ScalePopularity(double dFactor, int32_t nCause, const char* pFile, int32_t nLine)
{
    AdjustPopularity(MATH_Round(m_nPopularity * dFactor), nCause, pFile, nLine);
}

// The amount reaches popularity only. Satisfaction rises by a fifth of the ambition whatever the
// amount: ambition 60 gives 12, and below 5 it gives 0, which AdjustSatisfaction ignores.
void CPerson::AddPopularityAndSatisfaction(int32_t nAmount)
{
    AdjustPopularity(nAmount, POPULARITY_CAUSE_GAIN, __FILE__, __LINE__);
    AdjustSatisfaction(m_nAmbition / 5, SATISFACTION_CAUSE_POPULARITY_GAIN);
}

void CPerson::AdjustRewardStars(int32_t nAmount)
{
    const int32_t nOld = m_Reward.m_nStars;
    const int32_t nNew = std::clamp(nOld + nAmount, 0, 5);
    // Asking for more than five stars or fewer than none changes nothing further: no bonus, no
    // popularity and no change mark.
    if (nNew == nOld)
        return;
    m_Reward.m_nStars = nNew;
    // This edition pays in bonus points, the others in popularity at 500 a star: going from 1 star
    // to 3 asks for 1000, and going back asks for -1000.
    if (PERSON_IsOwnFeaturesEdition())
    {
        m_Reward.m_nBonusPoints += 300;
        const int32_t nScore = m_Reward.GetScore(true);
        // Adds the shortfall against 300 points a level: level 4 wants 1200, so a score of 900
        // brings 300 more.
        if (nScore < m_nLevel * 300)
            m_Reward.m_nBonusPoints += m_nLevel * 300 - nScore;
    }
    else
        AdjustPopularity((nNew - nOld) * 500, POPULARITY_CAUSE_REWARD, __FILE__, __LINE__);
    MarkChanged();
}

void CPerson::SetNationID(int32_t nNationID)
{
    // The old nation is kept because the list of former nations and the world's notice need it
    // after the field is overwritten. Outside a campaign, or when the nation stays the same,
    // nothing but the assignment happens.
    const int32_t nOld = m_nNationID;
    m_nNationID = nNationID;
    if (!m_pCampaign || nNationID == nOld)
        return;
    CPersonWorld* pWorld = GetWorld();
    // The new nation's ruler is asked for. If it has none, loyalty and satisfaction stay as they
    // were.
    if (const CPerson* pRuler = pWorld ? pWorld->GetRuler(nNationID, false) : nullptr)
        TakeValuesFromRuler(pRuler->m_nHonour);
    m_Memory.Reset();
    // Service starts again here: GetYearsOfService and the second-year test in
    // ReviewSatisfactionByJob count from this date.
    m_dateRecord = m_pCampaign->GetCurrentDate();
    m_nPopularity /= 2;
    m_nStartPopularity /= 2;
    m_Reward.m_nStars = 0;
    AddFormerNation(nOld);
    // Told last, so the world meets a person whose values, memory and former nations are already
    // settled.
    if (pWorld)
        pWorld->OnPersonNationChanged(*this, nOld);
}

// Sets loyalty and satisfaction from the ruler's honour r and the person's own h, first match
// first. Ruler 80 with person 85 gives loyalty 80, satisfaction 65. An upright person under a bad
// ruler starts loyal but unhappy: h 95 with r 40 gives 91 and 40, and DriftLoyalty can then wear
// the loyalty down. The fields are written directly, so neither memory nor any ruler's popularity
// notices.
void CPerson::TakeValuesFromRuler(int32_t r)
{
    const int32_t h = m_nHonour;
    if (r > 90 && h > 90)
        m_nLoyalty = h, m_nSatisfaction = h - 20;
    else if (r > 75 && h > 75)
        m_nLoyalty = r, m_nSatisfaction = r - 15;
    else if (h > 90 && r < 50)
        m_nLoyalty = 91, m_nSatisfaction = r;
    else if (h > 75 && r < 25)
        m_nLoyalty = 61, m_nSatisfaction = r;
    else
        m_nSatisfaction = 61, m_nLoyalty = std::clamp(r - 10, 65, 90);
}

void CPerson::GainMonthlyPopularity()
{
    // Comes before the tests, so persons without a post or a base city get it too.
    AdjustPopularity(1, POPULARITY_CAUSE_EVENT, __FILE__, __LINE__);
    CPersonWorld* pWorld = GetWorld();
    if (!pWorld || !m_pBaseCity)
        return;
    const CPerson* pOwnRuler = pWorld->GetRuler(m_nNationID, false);
    const bool bRuler = pOwnRuler == this;
    if (!bRuler && !m_pCampaign->IsCastleGovernor(*this))
        return;
    // Castle supplies of 1000 give 5, and an empty store still gives 1.
    const int32_t g = pWorld->GetCastleSupplies(m_nBaseCityID) / 250 + 1;
    AdjustPopularity(g, POPULARITY_CAUSE_GOVERNING, __FILE__, __LINE__);
    if (bRuler)
        return;
    // The ruler is found through the castle's nation rather than the governor's. A ruler returned
    // above, so he is not credited twice for his own castle.
    if (CPerson* pOwnerRuler = pWorld->GetRuler(pWorld->GetCastleNationID(m_nBaseCityID), true))
        pOwnerRuler->AdjustPopularity(g, POPULARITY_CAUSE_GOVERNING, __FILE__, __LINE__);
}

// Political skill counts on both sides, ambition only for the subordinate, and the superior has
// 200 points in hand. Popularity 1000, skill 60 and ambition 70 make 1130, which does not beat 900
// with skill 50, making 1150. The sums are taken wide so they cannot overflow.
bool CPerson::OutshinesSuperior() const
{
    const CPerson* pSuperior = GetSuperior();
    return pSuperior && static_cast<int64_t>(GetPopularity()) + m_nPoliticalSkill + m_nAmbition >
                            static_cast<int64_t>(pSuperior->GetPopularity()) + pSuperior->m_nPoliticalSkill + 200;
}

DWORD CPerson::ReviewSatisfaction()
{
    // Bits 22..27 belong to other rules and are kept.
    constexpr DWORD KEPT_BITS = 0x0fc00000;
    constexpr DWORD WEAK_RULER = 0x10000000;
    DWORD dwFlags = m_Memory.m_dwComplaintFlags & KEPT_BITS;
    // The other editions judge by job history; the steps below are this edition's alone.
    if (!PERSON_IsMessengerEdition())
        return ReviewSatisfactionByJob(dwFlags);
    if (m_nLoyalty < 49)
    {
        // Only a draw of 1 or 2 helps, and the less ambitious gain more: ambition 34 gives 3,
        // ambition 90 gives 1.
        if (DrawForSatisfaction(1, 12) < 3)
            AdjustSatisfaction((100 - m_nAmbition) / 33 + 1, SATISFACTION_CAUSE_MONTHLY);
        // Asked again because the rise above may just have carried loyalty to 49 or beyond.
        if (m_nLoyalty < 49)
            dwFlags |= WEAK_RULER;
    }
    else if (m_nAmbition > 25 && m_nHonour < 75 && m_nLoyalty > 59)
    {
        // Ambition 70 costs 2 points. From 26 to 32 the division gives 0 and nothing is lost.
        if (OutshinesSuperior())
            AdjustSatisfaction(-(m_nAmbition / 33), SATISFACTION_CAUSE_EVENT);
    }
    else
    {
        AdjustSatisfaction(1, SATISFACTION_CAUSE_MONTHLY);
        const CPerson* pSpouse = m_pCampaign ? m_pCampaign->FindPerson(m_nSpouseID) : nullptr;
        if (pSpouse && pSpouse->m_bAlive && pSpouse->m_nNationID == m_nNationID)
            AdjustSatisfaction(5, SATISFACTION_CAUSE_SPOUSE);
    }
    m_Memory.m_dwComplaintFlags = dwFlags;
    return dwFlags;
}

DWORD CPerson::ReviewSatisfactionByJob(DWORD dwFlags)
{
    // The date's own year counts as one, so the review starts with the next calendar year. This
    // return leaves the stored complaint flags as they were.
    if (m_Memory.m_lstBaseCityHistory.GetCount() == 0 || IsChild(true) ||
        GetCurrentYear() - m_dateRecord.GetYear() + 1 < 2)
        return 0;
    // Negative when the present job ranks below the best recent one.
    const int32_t d = GetJobRank() - GetJobRank(m_Memory.GetBestRecentJob(3));
    // Damps the effect for the unambitious: 10 at ambition 1, 5 at 50, and 1 from 91 up. The
    // std::max prevents a division by zero at ambition 92 and above.
    const int32_t k = std::max((101 - m_nAmbition) / 10, 1);
    const bool bBestJobPast = m_Memory.GetTurnsSinceBestJob(0) >= 1;
    if (d < -100)
    {
        // The complaint is noted at once, but satisfaction falls only when the best job lies at
        // least one turn back.
        dwFlags |= 0x8;
        if (bBestJobPast)
        {
            // A rank difference of -600 at ambition 80 is divided by 2 and then by 100, a loss of
            // 3. Small differences can come out as 0.
            AdjustSatisfaction((d / k) / 100, SATISFACTION_CAUSE_JOB_RANK);
            if (GetJobRank() >= GetRankOfJob(PERSON_JOB_GOVERNOR))
                ShareDemotion();
        }
    }
    else if (d > 100 && bBestJobPast)
        AdjustSatisfaction((d / k) / 100, SATISFACTION_CAUSE_JOB_RANK);
    if (m_nAmbition > 25 && m_nHonour < 75 && OutshinesSuperior())
    {
        dwFlags |= 0x10000000;
        AdjustSatisfaction(-(m_nAmbition / 33), SATISFACTION_CAUSE_EVENT);
    }
    dwFlags |= CompareWithRuler();
    m_Memory.m_dwComplaintFlags = dwFlags;
    return dwFlags;
}

void CPerson::ShareDemotion()
{
    // Popularity 1000 gives -2. At 250 or less the result is -0.5 or nearer zero, too little to
    // pass on.
    const float x = -10 * GetPopularity() / 5000.0f;
    CPersonWorld* pWorld = GetWorld();
    if (x >= -0.5f || !pWorld)
        return;
    // Only persons less popular than he is are affected; the strict comparison also leaves out the
    // person himself.
    CPersonList persons;
    pWorld->CollectNationCastlePersons(m_nNationID, persons);
    // Through ids: a change of satisfaction never removes a person, but the list is the world's.
    for (CPerson* pPerson : persons)
        if (pPerson && pPerson->m_nPopularity < m_nPopularity)
            pPerson->AdjustSatisfaction(MATH_Round(x), SATISFACTION_CAUSE_NATION);
}

DWORD CPerson::CompareWithRuler()
{
    CPersonWorld* pWorld = GetWorld();
    const CPerson* pRuler = pWorld ? pWorld->GetRuler(m_nNationID, false) : nullptr;
    if (!pRuler)
        return 0;
    const int32_t nDiff = pRuler->GetPopularity() - GetPopularity();
    // The further the ruler is ahead, the likelier the point: a lead of 2500 needs a draw below
    // 500 out of 5000. A negative lead can never win.
    if (DrawForSatisfaction(1, 5000) < nDiff / 5)
        AdjustSatisfaction(1, SATISFACTION_CAUSE_EVENT);
    // Ambition is tested before it divides, so the order of these conditions matters. The campaign
    // needs no test, since the ruler was reached through it.
    const bool bRivalsRuler = nDiff < -500 && m_nAmbition > 60 && GetPopularity() >= 5000 / m_nAmbition &&
                              pRuler != this && m_nHonour < 80 && GetYearsOfService() > 2 && GetAge() > 20 &&
                              !m_pCampaign->IsCastleGovernor(*this);
    if (!bRivalsRuler || DrawForSatisfaction(1, 100) >= 25)
        return 0;
    AdjustSatisfaction(-(m_nAmbition / 33), SATISFACTION_CAUSE_EVENT);
    return m_nAmbition / 33 > 0 ? 0x800 : 0;
}

void CPerson::ApplyRivalry()
{
    if (m_nPersonRef == -1 || !m_pCampaign)
        return;
    CPerson* pRival = m_pCampaign->FindPerson(m_nPersonRef);
    if (!pRival || !pRival->IsAliveAdult())
        return;
    // The rival's intelligence is his chance out of 500: 80 succeeds on draws up to 80. The mark
    // goes into the rival's memory, not the victim's.
    if (DrawForSatisfaction(1, 500) <= pRival->GetIntelligence(true))
    {
        ScalePopularity(-0.5, POPULARITY_CAUSE_INTRIGUE, __FILE__, __LINE__);
        pRival->m_Memory.m_dwRivalFlags |= 1;
    }
}

// Moves loyalty one point a call towards satisfaction, so gaps left by a change of nation close
// slowly.
void CPerson::DriftLoyalty()
{
    if (m_nLoyalty < m_nSatisfaction)
        ++m_nLoyalty;
    else if (m_nLoyalty > m_nSatisfaction)
        --m_nLoyalty;
    m_nLoyalty = std::clamp(m_nLoyalty, 1, 99);
}

CPerson* CPerson::GetSuperior() const
{
    CPersonWorld* pWorld = GetWorld();
    // Rulers and persons of no nation answer to nobody.
    if (!pWorld || m_dwJob == PERSON_JOB_RULER || m_nNationID == -1)
        return nullptr;
    CPerson* pRuler = pWorld->GetRuler(m_nNationID, false);
    switch (m_dwJob)
    {
    case PERSON_JOB_PRIME_MINISTER:
    case PERSON_JOB_NINJA:
    case PERSON_JOB_RULER_SPOUSE:
    case PERSON_JOB_MINISTER_OF_OFFICE2:
        return pRuler;
    case PERSON_JOB_GOVERNOR:
    case PERSON_JOB_ECONOMIC_MINISTER:
    case PERSON_JOB_MILITARY_MINISTER:
    case PERSON_JOB_CULTURE_MINISTER:
    {
        CPerson* pPrimeMinister = pWorld->GetPrimeMinister(m_nNationID);
        // With no prime minister in office these posts answer to the ruler directly, as a general
        // does without a governor.
        return pPrimeMinister ? pPrimeMinister : pRuler;
    }
    case PERSON_JOB_GENERAL:
    {
        CPerson* pGovernor = m_pBaseCity ? m_pCampaign->GetCastleGovernor(m_nBaseCityID) : nullptr;
        return pGovernor ? pGovernor : pRuler;
    }
    default:
        // Jobs not named above have no superior, so OutshinesSuperior is false for them.
        return nullptr;
    }
}

int32_t CPerson::GetYearsOfService(int32_t nYear) const
{
    if (IsChild())
        return 0;
    if (nYear == CURRENT_YEAR)
        nYear = GetCurrentYear();
    // The year of entry counts as the first: entry in 200 gives 4 in 203. Years before the entry
    // give 0.
    return std::max(nYear - m_dateRecord.GetYear() + 1, 0);
}

int32_t CPerson::GetRulerAffinity(int32_t nNationID, int32_t nCastleID) const
{
    CPersonWorld* pWorld = GetWorld();
    const CPerson* pRuler = pWorld ? pWorld->GetRuler(nNationID, false) : nullptr;
    if (!pRuler)
        return 0;
    const CPerson* pGovernor = nCastleID != -1 ? m_pCampaign->GetCastleGovernor(nCastleID) : nullptr;
    // Enmity towards the ruler or the castle's governor outweighs friendship and kinship, so it is
    // tested first. Honour 80 leaves an affinity of 20.
    if (m_Memory.m_lstEnemyIDs.Contains(pRuler->m_nID) ||
        (pGovernor && m_Memory.m_lstEnemyIDs.Contains(pGovernor->m_nID)))
        return std::max(100 - m_nHonour, 0);
    if (pRuler->m_Memory.m_lstFriendIDs.Contains(m_nID) || m_Memory.m_lstFriendIDs.Contains(pRuler->m_nID))
        return 100;
    if (pRuler->m_nID == m_nBondID || pRuler->m_nID == m_nSpouseID || pRuler->m_nSpouseID == m_nID)
        return 100;
    if (IsCloseRelativeOf(*pRuler))
        return 90;
    const int32_t nCharisma = pRuler->m_nCharisma + (pGovernor ? pGovernor->m_nCharisma : 0);
    // A ruler 1200 popularity ahead adds 20; charisma 90 with a governor's 60 adds 30, making 50.
    return std::clamp((pRuler->GetPopularity() - GetPopularity()) / 60 + nCharisma / 5, 0, 100);
}

bool CPerson::IsJobChangeDemotion(int32_t dwJobA, int32_t dwJobB) const
{
    if ((dwJobA & dwJobB) != 0 || (m_dwJob & PERSON_JOB_MASK_OFFICIALS) == 0)
        return false;
    // The first job must outrank the second by 100 or more to escape this: ranks 550 and 500 still
    // count as a demotion.
    return GetRankOfJob(dwJobA) < GetRankOfJob(dwJobB) + 100;
}

bool CPerson::IsMoveToLargerCity(int32_t nCastleID) const
{
    CPersonWorld* pWorld = GetWorld();
    return pWorld && pWorld->GetCastlePopulation(nCastleID) > pWorld->GetCastlePopulation(m_nBaseCityID);
}

bool CPerson::CanBeDismissed() const
{
    return IsAdult() && m_bAlive && m_nAwayState >= 0 && m_dwJob != PERSON_JOB_VISITOR && m_dwJob != PERSON_JOB_RULER;
}

bool CPerson::CanBeReassigned(bool bRequireExceptional) const
{
    if (m_bListed || m_nFatherID != -1 || IsRuler() || (m_pCampaign && m_pCampaign->IsCastleGovernor(*this)))
        return false;
    if ((g_dwEditionFlags & 0x1000000) == 0 && IsNinja())
        return false;
    if (!bRequireExceptional)
        return true;
    // One of these four unit values above 90 is enough.
    for (int32_t nKind : {2, 6, 1, 0})
        if (m_tblSkills.GetUnitValue(nKind) > 90)
            return true;
    return false;
}

int32_t CPerson::GetBraveryScore() const
{
    return std::clamp(m_Reward.GetScore(true) / 10, 1, 99);
}

int32_t CPerson::GetHonourScore()
{
    SettleStartHonour();
    // A start honour of 0 would divide by zero: any honour gained is then the largest rise.
    if (m_nStartHonour == 0)
        return m_nHonour > 0 ? 99 : 50;
    // The change is relative to the start: 40 risen to 60 scores 75, 40 fallen to 20 scores 25.
    // Without the cast, whole division would lose the fraction.
    const double dChange = static_cast<double>(m_nHonour - m_nStartHonour) / m_nStartHonour;
    return std::clamp(MATH_Round(dChange * 50) + 50, 1, 99);
}

int32_t CPerson::GetAchievementScore() const
{
    return std::clamp(MATH_Round(GetPopularity() / 5000.0 * 100), 0, 100);
}

int32_t CPerson::GetTotalScore()
{
    // Counts read from a saved game may be anything: the sum is taken wide and kept in range.
    int64_t nTotal = 0;
    // Without a reign over his nation there are no reign deeds to count.
    if (const CHistoryRecord* pReign = m_lstHistoryRefs.FindLatestForNation(m_nNationID))
    {
        // Widens each count before it is multiplied, so that the weights below cannot overflow.
        auto r = [pReign](int32_t i) { return int64_t{pReign->m_anReign[i]}; };
        nTotal = r(CHistoryRecord::REIGN_ENGAGEMENTS_WON) - r(CHistoryRecord::REIGN_ENGAGEMENTS_LOST) +
                 5 * r(CHistoryRecord::REIGN_NATIONS_ELIMINATED) + 2 * r(CHistoryRecord::REIGN_CASTLES_GAINED) +
                 3 * r(CHistoryRecord::REIGN_CASTLES_GAINED2) - 3 * r(CHistoryRecord::REIGN_ASSASSINATIONS);
    }
    // Popularity enters unscaled and so dominates the average: scores of 40, 50 and 45 with
    // popularity 2000 give 533.
    const int64_t nScores =
        (int64_t{GetAchievementScore()} + GetHonourScore() + GetPopularity() + GetBraveryScore()) / 4;
    const CPersonWorld* pWorld = GetWorld();
    nTotal += 2 * int64_t{m_Reward.m_nBattlesA} + nScores + GetSpecialItemCount();
    nTotal += pWorld ? pWorld->GetNationWorldArmyTroops(m_nNationID) : 0;
    return static_cast<int32_t>(std::clamp<int64_t>(nTotal, INT32_MIN, INT32_MAX));
}
