/*
 * Sets the soldier stocks of the capitals to fixed amounts and moves generals' soldiers back into
 * a castle.
 */
#include "lobby/LobbyCapitalTroops.h"

#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "castles/CastleResource.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "persons/PersonList.h"

void CLobbyCapitalTroops::ResetCapitalTroops(CCampaignData& campaign)
{
    for (CNation* pNation : campaign.GetNationList())
    {
        CCastle* pCapital = pNation ? pNation->GetCapital() : nullptr;
        if (!pCapital)
            continue;
        // The stock is overwritten, not added to, so a repeated reset gives the same amounts: if a
        // full division of type 1 were 100 men, its stock would be 4 * 100 = 400.
        for (int32_t nType = 0; nType < 5; ++nType)
            if (int32_t* pStock = pCapital->m_Resource.GetSoldierCount(nType))
                *pStock = FULL_DIVISIONS[nType] * CCastle::GetDivisionFullStrength(nType);
    }
}

void CLobbyCapitalTroops::ReturnTroops(CPersonList& generals, CCastle& castle)
{
    for (CPerson* pGeneral : generals)
    {
        if (!pGeneral)
            continue;
        const int32_t nType = pGeneral->m_nUnitType;
        if ((nType >= 0 && nType <= 2) || nType == 4)
            castle.AddSoldiersOfUnitType(nType, std::max(0, pGeneral->m_nTroops));
        // With the type at -1, a second call adds nothing for the same general.
        pGeneral->m_nUnitType = -1;
        pGeneral->m_nTroops = 0;
    }
}
