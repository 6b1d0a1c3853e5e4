// What screens and the campaign ask of a person: his close relatives, and whether he may be picked
// or posted.
#include "persons/Person.h"
#include "persons/PersonCampaign.h"
#include "persons/PersonList.h"
#include "persons/PersonWorld.h"

namespace
{
constexpr int32_t ADULT_AGE = 15;
} // namespace

void CPerson::CollectCloseRelatives(CPersonList* pOut, bool bIncludeSpouse, bool bIncludeSelf, bool bAnyNation,
                                    bool bIncludeChildren) const
{
    if (!pOut)
        return;
    if (bIncludeSelf)
        pOut->Add(const_cast<CPerson*>(this));
    const CPersonList* pPersons = m_pCampaign ? m_pCampaign->GetPersons() : nullptr;
    if (!pPersons)
        return;
    for (CPerson* pRelative : *pPersons)
        if (pRelative && pRelative != this && pRelative->IsCloseRelativeOf(*this) && pRelative->m_bAlive &&
            (bAnyNation || pRelative->m_nNationID == m_nNationID) && (bIncludeChildren || !pRelative->IsChild(true)) &&
            (bIncludeSpouse || pRelative->m_nSpouseID != m_nID))
            pOut->InsertByAgeDesc(pRelative, CURRENT_YEAR);
}

BYTE CPerson::GetSelectionBlockers(int32_t nYear) const
{
    if (nYear == CURRENT_YEAR)
        nYear = GetCurrentYear();
    const int32_t nAge = nYear - m_nBirthYear;
    const CPersonWorld* pWorld = GetWorld();
    BYTE nBlockers = 0;
    if (!IsAliveAdult() || m_nAwayState != 0)
        nBlockers |= 0x4;
    if (m_dwJob == PERSON_JOB_NINJA)
        nBlockers |= 0x2;
    if (nAge < ADULT_AGE)
        nBlockers |= 0x8;
    if ((pWorld && pWorld->IsWorldArmyOfficer(m_nID)) || (m_nAwayState > 0 && nAge >= ADULT_AGE))
        nBlockers |= 0x10;
    return nBlockers == 0 ? 0x1 : nBlockers;
}

bool CPerson::IsFreeForPost() const
{
    const CPersonWorld* pWorld = GetWorld();
    return IsAliveAdult() && m_nAwayState == 0 && m_dwJob != PERSON_JOB_VISITOR && m_dwJob != PERSON_JOB_NINJA &&
           m_dwJob != PERSON_JOB_RULER && !(pWorld && pWorld->IsWorldArmyOfficer(m_nID));
}
