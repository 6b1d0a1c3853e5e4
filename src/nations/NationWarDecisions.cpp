// Whether a computer nation answers another's call to war: it weighs how it stands toward the
// target and toward the nation that asks, then draws against its friendliness toward both.
#include "nations/Nation.h"

#include "foundation/RandStream.h"

namespace
{
constexpr int32_t REFUSAL_FRIENDLINESS = -10;

int32_t GetTargetBase(const CNation& self, const CNation& target)
{
    if (target.m_nID == self.m_Intelligence.m_nTargetEnemyID)
        return 100;
    if (self.IsAtWarWithNation(&target))
        return 50;
    if (self.IsFriendOfEnemy(&target))
        return 20;
    return self.HasMilitaryTreatyWith(&target) ? -50 : 0;
}

int32_t GetRequesterTerm(const CNation& self, const CNation& requester, int32_t nBase)
{
    if (&requester != &self && self.m_setAtWar.Contains(requester.m_nID))
        return nBase - 70;
    if (self.IsFriendOfEnemy(&requester))
        return nBase - 50;
    return self.HasMilitaryTreatyWith(&requester) ? nBase + 25 : nBase;
}
} // namespace

bool CNation::DecideToJoinWar(CNation* pRequester, const CNation* pTarget, int32_t /*nUnused*/, int32_t* pRefusal)
{
    // Without both nations there is no war to join.
    if (!pRequester || !pTarget)
        return false;
    const int32_t c = GetRequesterTerm(*this, *pRequester, GetTargetBase(*this, *pTarget));
    const int32_t d = MATH_RandomInRange(1, 100, 0, __FILE__, __LINE__);
    if (d < c + GetFriendliness(pRequester) - GetFriendliness(pTarget))
        return true;
    if (pRefusal)
        *pRefusal = REFUSAL_FRIENDLINESS;
    AdjustFriendliness(pRequester, REFUSAL_FRIENDLINESS, FRIEND_CAUSE_REQUEST_REFUSED);
    return false;
}
