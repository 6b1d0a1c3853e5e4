// A castle's fleet: its generals take the special units aboard, one share of a full division each,
// while the castle keeps its reserve.
#include "castles/Castle.h"

#include "campaign/WorldArmy.h"
#include "castles/CastleCampaign.h"
#include "castles/CastleRaiseShares.h"
#include "persons/Person.h"
#include "persons/PersonList.h"

namespace
{
constexpr int32_t SPECIAL_UNIT_TYPE = 8;
// A fleet's divisions per unit of the army-type code's share.
constexpr double FLEET_DIVISIONS = 24.0;
} // namespace

// The army-type factor sets both the troop share and the size: a factor of 0.5 gives 0.5 * 24 = 12
// special units, with any fraction cut off. Without a special unit id the size is 0, so RaiseFleet
// finds no officer and returns null.
CWorldArmy* CCastle::RaiseFleetOfType(int32_t nKind, int32_t nArmyTypeCode, int32_t nMaxArmies, int32_t,
                                      int32_t nKeepBack)
{
    const double dShare = GetArmyTypeFactor(nArmyTypeCode);
    const int32_t nSpecialUnits = m_nSpecialUnitID != -1 ? static_cast<int32_t>(dShare * FLEET_DIVISIONS) : 0;
    return RaiseFleet(nKind, nMaxArmies, dShare, nSpecialUnits, false, nKeepBack);
}

CWorldArmy* CCastle::RaiseFleet(int32_t nKind, int32_t nMaxArmies, double dTroopShare, int32_t nSpecialUnits,
                                bool bNational, int32_t nReserve)
{
    // All refusals come before the army is created, so there is nothing to undo.
    if (!m_pCampaignData || m_WorldArmyList.CountOfKind(CWorldArmy::KIND_FLEET) >= nMaxArmies ||
        m_Resource.m_nSoldiers8 < nSpecialUnits)
        return nullptr;
    CWorldArmy* pArmy = m_pCampaignData->CreateWorldArmy();
    if (!pArmy)
        return nullptr;
    if (nKind == CWorldArmy::KIND_FLEET && dTroopShare > 0.0)
    {
        CPersonList chosen;
        SelectGeneralsForArmy(&chosen, true, nSpecialUnits, true, false, 0, nullptr);
        const int32_t nUnitCost = GetSoldierCost(SPECIAL_UNIT_TYPE, GetCivilization());
        int32_t nToPlace = nSpecialUnits;
        double h = 1.0;
        while (nToPlace > 0 && chosen.GetCount() > 0 && h > SHARE_FLOOR)
        {
            // The stock is tested again on each pass and must exceed the reserve plus one unit's
            // cost; at exactly that sum nobody is picked.
            CPerson* pGeneral = nReserve + nUnitCost < m_Resource.m_nSoldiers8
                                    ? chosen.PickCommanderForUnitType(SPECIAL_UNIT_TYPE, 0, false)
                                    : nullptr;
            // A failed handover is retried with a smaller share. If h sinks to SHARE_FLOOR it is
            // not reset, which also ends the outer loop.
            while (pGeneral && h > SHARE_FLOOR &&
                   !GiveTroopsToGeneral(pGeneral, dTroopShare * h, SPECIAL_UNIT_TYPE, true))
                h *= SHARE_STEP;
            if (pGeneral && h > SHARE_FLOOR)
            {
                chosen.Remove(pGeneral, false);
                AddOfficerToArmy(pArmy, pGeneral);
                h = 1.0;
            }
            // This counts passes, not successes, so the loop ends even when no general can be
            // picked.
            --nToPlace;
        }
    }
    // Only a national fleet may go on without officers; any other is deleted again.
    if (pArmy->m_Officers.GetCount() == 0 && !bNational)
    {
        m_pCampaignData->DeleteWorldArmy(*pArmy);
        return nullptr;
    }
    pArmy->Init(m_nCastleID, m_ptMapPosition, m_pCampaignData->GetPortNodeID(m_nCastleID), nKind);
    pArmy->m_dTroopShare = dTroopShare;
    pArmy->m_bNationalArmy = bNational;
    if (!bNational)
        m_WorldArmyList.Add(pArmy);
    pArmy->ChooseCommander(-1);
    // The assignment replaces the whole flag word, so flags set earlier do not survive it.
    pArmy->m_dwUnitFlags = CWorldArmy::UNIT_FLAG_FLEET;
    return pArmy;
}
