// A person going over to another nation without the welcome a new subject gets: a castle's
// governor brings his castle, anyone else comes to the nation's capital as he is.
#include "persons/Person.h"

#include "persons/PersonWorld.h"

void CPerson::JoinNation(int32_t nNationID)
{
    CPersonWorld* pWorld = GetWorld();
    if (pWorld && m_nBaseCityID != -1 && pWorld->GetCastleGovernorID(m_nBaseCityID) == m_nID)
    {
        pWorld->ChangeCastleOwnerNation(m_nBaseCityID, nNationID);
        return;
    }
    // Not through SetNationID: his loyalty, satisfaction, popularity and memory stay his own.
    const int32_t nOld = m_nNationID;
    m_nNationID = nNationID;
    if (!pWorld || nOld == nNationID)
        return;
    pWorld->OnPersonNationChanged(*this, nOld);
    // He leaves his castle, its posts and its armies for the capital's list.
    const int32_t nCapitalID = pWorld->GetCapitalID(nNationID);
    if (nCapitalID != -1)
        MoveToCastle(nCapitalID, false, true, true);
}
