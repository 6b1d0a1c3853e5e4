// The world armies' answer to the nations' question which armies can reach a point, and the army's
// own threat questions on it: the steps of a march that an enemy can reach cost more, and the
// world map marks them as dangerous.
#include "campaign/CampaignData.h"
#include "campaign/WorldArmy.h"
#include "campaign/WorldArmyList.h"
#include "campaign/WorldArmyRelationMasks.h"
#include "nations/Nation.h"
#include "nations/NationArmyReach.h"
#include "nations/NationList.h"

#include <cmath>

namespace
{
// Answers which armies can come to a point, both for a nation asking about others and for an army
// judging its own march. The class filters the campaign's armies by nation, by land or water and
// by reach, and its single instance is registered during static initialisation. The army's own
// questions start from its nation, pass on whether it stands on water, and in the simplest form
// name the nations at war as the ones to fear. The answers rest on each army's CanReach, and so on
// its reach map where the edition uses one.
class CWorldArmyReach : public CNationArmyReach
{
public:
    bool CollectArmiesReaching(const CNation& nation, const CPoint2i& pt, CWorldArmyList* pOut,
                               const CNationList& nations, bool bWater, int32_t nDistance) const override
    {
        const auto* pCampaign = dynamic_cast<const CCampaignData*>(nation.GetCampaign());
        if (!pCampaign)
            return false;
        bool bFound = false;
        for (CWorldArmy* pArmy : pCampaign->m_WorldArmyList)
        {
            const CNation* pOwner = pArmy ? pArmy->GetNation() : nullptr;
            if (!pOwner || pOwner == &nation || !nations.FindByID(pOwner->GetID()) || pArmy->IsOnWater() != bWater)
                continue;
            // Either test is enough: the army's own reach, or standing closer than nDistance. A
            // distance of -1 leaves reach alone to decide.
            if (!pArmy->CanReach(pt) && !(nDistance != -1 && IsCloser(pArmy->GetPosition(true), pt, nDistance)))
                continue;
            bFound = true;
            // Without a list the first army found settles the answer; with one, the search goes on
            // to gather them all.
            if (!pOut)
                return true;
            pOut->Add(pArmy);
        }
        return bFound;
    }

private:
    static bool IsCloser(const CPoint2i& a, const CPoint2i& b, int32_t nDistance)
    {
        // The limit itself is outside: points 30 and 40 apart on the axes are 50 away and not
        // closer than 50.
        return std::hypot(static_cast<double>(a.x - b.x), static_cast<double>(a.y - b.y)) <
               static_cast<double>(nDistance);
    }
};

const CWorldArmyReach s_WorldArmyReach;
// The registration keeps to the same file and follows the instance, so the instance is set up
// before its address is handed over.
const SNationArmyReachRegistration s_WorldArmyReachRegistration(&s_WorldArmyReach);
} // namespace

bool CWorldArmy::IsPointThreatened(const CPoint2i& pt, CWorldArmyList* pOut, const CNationList* pNations,
                                   int32_t nDistance) const
{
    const CNation* pNation = GetNation();
    return pNation && pNation->CollectArmiesReaching(pt, pOut, pNations, IsOnWater(), nDistance);
}

bool CWorldArmy::IsPointThreatenedBy(const CPoint2i& pt, const CNationList* pNations, int32_t nDistance) const
{
    CWorldArmyList found;
    return IsPointThreatened(pt, &found, pNations, nDistance);
}

// This is the form GetPathCost uses to make a step four times as dear. Only nations at war count,
// and -1 switches the distance test off.
bool CWorldArmy::IsPointThreatened(const CPoint2i& pt) const
{
    const CNation* pNation = GetNation();
    if (!pNation || !m_pCampaignData)
        return false;
    CNationList enemies;
    m_pCampaignData->GetNationList().CollectByRelation(enemies, pNation, RELATION_MASK_WAR);
    return IsPointThreatenedBy(pt, &enemies, -1);
}
