// A nation's grants of court ranks: which rank it can give a person now, and the grant itself. A
// rank of the imperial court (below the nation's own ranks) is recorded by the court's government
// as well, so that the court's table and the nation's agree on who holds it. (Granted by both
// tables in turn, the second would find the person holding the rank already and skip him.)
#include "nations/Nation.h"

#include "nations/NationCampaign.h"
#include "nations/NationList.h"
#include "persons/Person.h"

#include "foundation/IntList.h"

ECourtRankGrant CNation::CheckCourtRankGrant(int32_t nRank, const CPerson& person) const
{
    CIntList open;
    m_Government.CollectOpenRanks(open);
    bool bOpen = false;
    for (int32_t nOpen : open)
        bOpen = bOpen || nOpen == nRank;
    if (!bOpen)
        return ECourtRankGrant::NotOpen;
    return person.m_nTitleRank == nRank ? ECourtRankGrant::AlreadyHeld : ECourtRankGrant::Grantable;
}

bool CNation::GrantCourtRank(int32_t nRank, CPerson* pPerson)
{
    if (!pPerson || CheckCourtRankGrant(nRank, *pPerson) != ECourtRankGrant::Grantable)
        return false;
    // A table not linked to its nation cannot find a rank's holder among the nation's persons, and
    // would refuse to pass a held rank on: each government learns its nation before it grants.
    if (!m_Government.GetNation())
        m_Government.SetNation(this);
    const int32_t nFormerRank = pPerson->m_nTitleRank;
    m_Government.AppointToPost(nRank, pPerson);
    if (pPerson->m_nTitleRank != nRank)
        return false;
    // The person's rank now mirrors his nation's table; the court's table records him beside it,
    // and no longer in a court rank he left.
    CNation* pCourt = m_pCampaignData && m_nCourtNationID != m_nID
                          ? m_pCampaignData->GetNationList().FindByID(m_nCourtNationID)
                          : nullptr;
    if (!pCourt)
        return true;
    if (!pCourt->m_Government.GetNation())
        pCourt->m_Government.SetNation(pCourt);
    if (nFormerRank >= 0 && nFormerRank < CGovernment::FIRST_NATION_POST &&
        pCourt->m_Government.m_anPosts[nFormerRank] == pPerson->m_nID)
        pCourt->m_Government.m_anPosts[nFormerRank] = CGovernment::POST_VACANT;
    if (nRank < CGovernment::FIRST_NATION_POST)
        pCourt->m_Government.RecordHolder(nRank, *pPerson);
    return true;
}
