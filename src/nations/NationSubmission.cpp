// Whether a computer nation gives itself up to another: a small nation before one that holds
// nearly everything, or a weak one before a close, far stronger and far more popular neighbour
// that it has a treaty with or that has an army at its gates. It answers only in one month of
// five, drawn from its id, so that it is not asked again and again in one season.
#include "nations/Nation.h"
#include "nations/NationCampaign.h"

#include "persons/Person.h"
#include "persons/PersonMemory.h"

#include "foundation/FlagWords.h"
#include "foundation/MathHelpers.h"
#include "foundation/RandStream.h"

#include <algorithm>

namespace
{
// A share of the campaign's castles and people (in percent) that makes a nation dominant, and the
// most castles a nation may hold to give itself up to a dominant one.
constexpr int64_t DOMINANT_SHARE = 95;
constexpr int32_t SMALL_NATION_CASTLES = 3;
// A capital farther than this from the other's nearest castle is out of its reach.
constexpr int32_t MAX_CAPITAL_DISTANCE = 1000;
// At war, an army of the other must stand closer than this to the capital.
constexpr int32_t SUBMISSION_ARMY_AT_GATES_MOVE_TIME = 50;
const CDate MONTH_RULE_START(-50000, 0, 1, 0, 0);

int32_t DrawForSubmission(int32_t nLow, int32_t nHigh)
{
    return MATH_RandomInRange(nLow, nHigh, 0, __FILE__, __LINE__);
}

int64_t SharePercent(int64_t nPart, int64_t nWhole)
{
    return nWhole > 0 ? nPart * 100 / nWhole : 0;
}

bool IsStoryHandOver(const CNation& self, const CNation& other, const CNationCampaign& campaign)
{
    if (GAME_GetEdition() != EDITION_JUSK || self.m_nID != 14 || other.m_nID != 22)
        return false;
    if (campaign.GetCastleCount(self.m_nID) != 1 || campaign.GetCastleCount(other.m_nID) < 2)
        return false;
    return DrawForSubmission(60, 80) < self.GetFriendliness(&other);
}

bool IsDominant(const CNation& self, const CNation& other, const CNationCampaign& campaign)
{
    return SharePercent(campaign.GetCastleCount(other.m_nID), campaign.GetTotalCastleCount()) >= DOMINANT_SHARE &&
           SharePercent(campaign.GetTotalPopulation(other.m_nID), campaign.GetTotalCampaignPopulation()) >=
               DOMINANT_SHARE &&
           campaign.GetCastleCount(self.m_nID) <= SMALL_NATION_CASTLES;
}

// How reluctant the nation is: its ruler's view of the other ruler, its friendliness, the war.
double GetReluctance(const CNation& self, const CNation& other)
{
    double m = 1.0;
    const CPerson* pRuler = self.GetRulerNoCheck();
    const CPerson* pOtherRuler = other.GetRulerNoCheck();
    if (pRuler && pOtherRuler)
    {
        if (pRuler->GetMemory().m_lstEnemyIDs.Contains(pOtherRuler->m_nID))
            m = 20.0;
        else if (pRuler->GetMemory().m_lstFriendIDs.Contains(pOtherRuler->m_nID))
            m = 0.75;
    }
    const int32_t f = std::max(self.GetFriendliness(&other), 1);
    m = 100.0 / f * m;
    return self.IsAtWarWithNation(&other) ? m * 1.5 : m;
}

bool IsBoundOrBeaten(const CNation& self, const CNation& other)
{
    const bool bAtWar = self.IsAtWarWithNation(&other);
    if (!self.HasMilitaryTreatyWith(&other))
        return bAtWar;
    return DrawForSubmission(75, 100) < self.GetFriendliness(&other) || bAtWar;
}

bool IsOverpowered(const CNation& self, const CNation& other, const CNationCampaign& campaign, int32_t nCapitalID,
                   double m)
{
    const double k = 3.0 * m;
    if (!(other.GetMilitaryPower() > self.GetMilitaryPower() * std::max(3.0, k)))
        return false;
    // Without both rulers there is nobody to hand the nation over to or by.
    const CPerson* pRuler = self.GetRulerNoCheck();
    const CPerson* pOtherRuler = other.GetRulerNoCheck();
    if (!pRuler || !pOtherRuler)
        return false;
    const int32_t nOtherFame = pOtherRuler->GetPopularity() / 100;
    if (!(nOtherFame > (pRuler->GetPopularity() / 100) * std::max(2.0, k)) || nOtherFame <= 5)
        return false;
    return !self.IsAtWarWithNation(&other) ||
           campaign.HasArmyNear(other.m_nID, nCapitalID, SUBMISSION_ARMY_AT_GATES_MOVE_TIME);
}

bool IsWithinReach(const CNation& self, const CNation& other, const CNationCampaign& campaign)
{
    CPoint2i capital;
    if (!campaign.FindCastleOfNation(self.m_nCapitalID, self.m_nID) ||
        !campaign.GetCastleMapPoint(self.m_nCapitalID, capital))
        return false;
    const int32_t nNearestID = campaign.FindNearestCastleOf(other.m_nID, capital);
    CPoint2i nearest;
    return nNearestID != -1 && campaign.GetCastleMapPoint(nNearestID, nearest) &&
           MATH_RoundedDistance(nearest, capital) < MAX_CAPITAL_DISTANCE;
}

bool IsAnsweringMonth(const CNation& self, const CNationCampaign& campaign)
{
    const int32_t nMonths = campaign.GetCurrentDate().GetMonthsSince(MONTH_RULE_START);
    return ((nMonths % 5) + 5) % 5 == ((self.m_nID % 5) + 5) % 5;
}
} // namespace

bool CNation::WantsToJoinNation(const CNation* pOther) const
{
    if (!pOther || pOther == this || !m_pCampaignData)
        return false;
    const CNationCampaign& campaign = *m_pCampaignData;
    if (IsStoryHandOver(*this, *pOther, campaign) || IsDominant(*this, *pOther, campaign))
        return IsAnsweringMonth(*this, campaign);
    const double m = GetReluctance(*this, *pOther);
    if (!IsBoundOrBeaten(*this, *pOther) || !IsWithinReach(*this, *pOther, campaign) ||
        !IsOverpowered(*this, *pOther, campaign, m_nCapitalID, m))
        return false;
    return IsAnsweringMonth(*this, campaign);
}
