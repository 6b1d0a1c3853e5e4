// What the general-info pop-up changes in the campaign: a general's division (its type, and troops
// moved between his castle's pools and his division) and his level-up points spent on combat skill,
// intelligence and leadership. Every change goes into the person and his castle at once through
// their own operations; nothing is kept aside to be written back later.
#pragma once

#include <cstdint>

class CCastle;
class CPerson;

class CGeneralInfoEdits
{
public:
    // The most troops of a division of the type the person may lead: the full strength when he
    // is at a castle of a campaign, -1 otherwise.
    static int32_t GetFiguresPerUnit(const CPerson& person, int32_t nType);
    // The castle's pool of a division type (light and heavy infantry, cavalry, archers); -1 for a
    // type without a pool.
    static int32_t GetPool(const CCastle& castle, int32_t nType);

    // Another type: the division shrinks to one soldier, the rest back to the old type's pool, and
    // fills from the new type's pool.
    static void ChangeDivisionType(CPerson& person, int32_t nType);
    static void FillTroopsFromCastle(CPerson& person, int32_t nType);
    // Troops moved between the castle's pool and the division (+ from the pool, - back to it),
    // within 0..full strength and what the pool holds; never below one soldier by a minus step.
    static void AdjustTroops(CPerson& person, int32_t nStep);

    // The floors are the skills when the person was shown: a minus step gives back only what was
    // spent since.
    void SetFloors(const CPerson& person);
    // One step (+1 or -1) of points on a skill, through the person's own rule (the cap of 99, the
    // floor, the points he has); false when no point changed hands.
    bool SpendPointsOnCombatSkill(CPerson& person, int32_t nStep) const;
    bool SpendPointsOnIntelligence(CPerson& person, int32_t nStep) const;
    bool SpendPointsOnLeadership(CPerson& person, int32_t nStep) const;

    int32_t GetMinCombatSkill() const { return m_nMinCombatSkill; }
    int32_t GetMinIntelligence() const { return m_nMinIntelligence; }
    int32_t GetMinLeadership() const { return m_nMinLeadership; }

private:
    int32_t m_nMinCombatSkill = -1;
    int32_t m_nMinIntelligence = -1;
    int32_t m_nMinLeadership = -1;
};
