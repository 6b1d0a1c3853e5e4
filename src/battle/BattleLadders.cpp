// The siege ladders of a castle battle: in the editions whose walls are climbed, the first unit of
// every foot, spear and bow battalion of the assailants (each division with its general) starts
// the battle carrying a ladder. The battle's terrain objects own the ladders; the carrier knows his
// and sets it against a wall when his battalion finds a way up one.
#include "battle/Battle.h"

#include "army/Army.h"
#include "battlefield/Battlefield.h"
#include "battlefield/Terrain.h"
#include "divisions/Battalion.h"
#include "divisions/Division.h"
#include "foundation/FlagWords.h"
#include "units/Unit.h"

namespace
{
// Ladder objects are numbered after the armies' flags.
constexpr int32_t FIRST_LADDER_ID = 2000;

// Foot soldiers, spearmen and bowmen carry ladders; horsemen and the others do not.
bool CarriesLadder(int32_t nBattalionType)
{
    return nBattalionType == 0 || nBattalionType == 1 || nBattalionType == 3;
}
} // namespace

void CBattle::HandOutSiegeLadders()
{
    const EEdition edition = GAME_GetEdition();
    if (!m_pBattlefield || !m_pBattlefield->IsCastleMap() || (edition != EDITION_YARV && edition != EDITION_CIRN))
        return;
    int32_t nID = FIRST_LADDER_ID;
    for (CArmy* pArmy : m_ArmyList)
    {
        // The holders of the castle (armies 1 and 3) climb no walls.
        if (pArmy->IsDefenderSide())
            continue;
        for (CDivision* pDivision : pArmy->m_DivList)
        {
            if (!pDivision->GetGeneral())
                continue;
            for (CBattalion* pBattalion : pDivision->m_BattList)
            {
                CUnit* pUnit = pBattalion->GetFirstUnit(false, true, false);
                if (pUnit && CarriesLadder(pBattalion->m_nBattalionType))
                    GiveLadder(*pArmy, *pUnit, nID++);
            }
        }
    }
}

void CBattle::GiveLadder(const CArmy& army, CUnit& carrier, int32_t nID)
{
    // The ladder lies along the carrier's back: it faces away from where he goes.
    const COrientation facing = carrier.GetOrientation().GetOpposite();
    auto* pLadder = new CTerrain(TERRAIN_BUILT_IN_TYPE, nID, facing, carrier.GetPosition(), carrier.GetPosition());
    pLadder->m_dwTypeFlags = TERRAIN_LADDER;
    pLadder->CreateStates(nullptr, m_pBattlefield);
    pLadder->m_nOwnerArmy = army.m_nArmyIndex;
    m_pBattlefield->AddTerrainObject(pLadder);
    // A general whose nation knows the improved ladder gives his army that one.
    pLadder->CheckSiegeLadderAbility();
    pLadder->SetCarrier(&carrier);
    carrier.m_pCarriedObject = pLadder;
}
