// An army's battle flag: a standing banner that the enemy attacks like a structure. When its hit
// points are gone it is captured; when both flags of an army are lost, the army's morale collapses.
#pragma once

#include "battlefield/Terrain.h"

class CTerrainArmy;

class CFlag : public CTerrain
{
public:
    static constexpr int32_t NEVER_HIT = -1000;
    static constexpr int32_t ATTACK_MEMORY = 100;
    static constexpr int32_t CAPTURE_MORALE = 300;
    static constexpr int32_t FLAGS_LOST_MORALE = -1100;

    CFlag(int32_t nTypeID, int32_t nID, const CPoint2i& position, CTerrainArmy* pArmy);

    void ApplyDamage(int32_t nAmount, CTerrainUnit* pAttacker) override;
    bool IsUnderAttack() const;
    bool IsUnderSustainedAttack() const;

    int32_t m_nPrevHitFrame = -2000;
    int32_t m_nLastHitFrame = NEVER_HIT;
    CTerrainArmy* m_pArmy = nullptr; // not owned

private:
    void AnnounceFirstHit(CTerrainUnit* pAttacker) const;
    void AnnounceFlagsLost(CTerrainUnit* pAttacker) const;
    bool AreBothFlagsDown() const;
    CTerrainArmy* GetLocalArmy() const;
};
