// The consistency of a list's armies with their base castles (see WorldArmyList.h).
#include "campaign/WorldArmyList.h"

#include "campaign/WorldArmy.h"

#include "castles/Castle.h"
#include "persons/Person.h"

#include "foundation/Log.h"

namespace
{
// An army id read as unsigned above this is a stale or broken record (-1 among them).
constexpr uint32_t MAX_SANE_ARMY_ID = 100000;
constexpr int32_t ALL_SOLDIERS = -1;

// An officer who stays in another castle than his army's: said in the log, his army's castle last.
bool OfficerAtBase(const CPerson& officer, const CCastle* pBase)
{
    const CCastle* pCastle = officer.GetCastle();
    if (pCastle != pBase)
    {
        LOG_Message(100, "Person");
        LOG_Message(100, "(id:%d)", officer.GetID());
        LOG_Message(100, "%s ", officer.GetFullName());
        LOG_Message(100, "has different base castle(%d) than his/her army's base castle",
                    pCastle ? pCastle->m_nCastleID : -1);
        LOG_Message(100, "(%d)\n", pBase ? pBase->m_nCastleID : -1);
        return false;
    }
    return pBase && pBase->m_PersonList.FindByID(officer.GetID()) == &officer;
}
} // namespace

bool CWorldArmyList::VerifyBaseCastles() const
{
    for (const CWorldArmy* pArmy : m_armies)
    {
        if (!pArmy || static_cast<uint32_t>(pArmy->m_nArmyID) > MAX_SANE_ARMY_ID)
            return false;
        if (pArmy->GetSoldiers(ALL_SOLDIERS) == 0)
            return false;
        if (!pArmy->m_Officers.FindByID(pArmy->m_nCommanderID))
            return false;
        const CCastle* pBase = pArmy->GetBaseCastle();
        for (const CPerson* pOfficer : pArmy->m_Officers)
            if (!pOfficer || !OfficerAtBase(*pOfficer, pBase))
                return false;
    }
    return true;
}
