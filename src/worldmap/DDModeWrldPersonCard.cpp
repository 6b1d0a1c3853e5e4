// The person card: a right click on a portrait of one of the player's persons (in a row of the
// army panel, among the chosen officers, on the army's panel or in the castle's figures) opens his
// card, from which the player browses to the persons around him: the panel's table while a panel
// is open, else the officers of his army, else the persons of his castle. Another nation's persons
// keep their secrets.
#include "worldmap/DDModeWrld.h"

#include "campaign/CampaignData.h"
#include "campaign/WorldArmy.h"
#include "castles/Castle.h"
#include "persons/Person.h"
#include "worldmap/WrldPersonCardHook.h"

namespace
{
// The portrait families, in the order a click tries them: the army panel's officer row, the
// table's rows, the spouses in the rows, the chosen officers, the large portrait of the officer
// being equipped, the commander, the governor and the ruler.
constexpr int32_t PERSON_CARD_PORTRAIT_FAMILIES[] = {304283, 154280, 204281, 254282, 354284, 404285, 504287, 554288};
} // namespace

CPerson* CDDModeWrld::FindPortraitPerson(int32_t nSpriteID) const
{
    if (!m_pCampaignData)
        return nullptr;
    for (int32_t nBase : PERSON_CARD_PORTRAIT_FAMILIES)
        if (nSpriteID >= nBase && nSpriteID - nBase < PORTRAIT_FAMILY_SIZE)
            return m_pCampaignData->FindPerson(nSpriteID - nBase);
    return nullptr;
}

bool CDDModeWrld::ShowPortraitPersonCard(int32_t nSpriteID)
{
    CPerson* pPerson = FindPortraitPerson(nSpriteID);
    if (!pPerson || pPerson->GetNationID() != GetPlayerNationID() || GetPlayerNationID() == -1)
        return false;
    ShowPersonInfo(*pPerson);
    return true;
}

void CDDModeWrld::GetPersonCardBrowseList(CPerson& person, CPersonList& browse) const
{
    if (m_bArmyPanelOpen || m_bCityPanelOpen)
        browse = m_PersonList;
    else if (const CWorldArmy* pArmy = person.FindWorldArmy())
        browse = pArmy->m_Officers;
    else if (const CCastle* pCastle = person.GetCastle())
        pCastle->CollectPersons(browse, true, false, -1, true, false, true);
}

void CDDModeWrld::ShowPersonInfo(CPerson& person)
{
    const PersonCardBuilder pBuilder = WRLD_GetPersonCardBuilder();
    if (!pBuilder || !m_pCampaignData)
        return;
    CPersonList browse;
    GetPersonCardBrowseList(person, browse);
    if (CDDDialog* pCard = pBuilder(person, browse, *m_pCampaignData))
        NewDialog(pCard);
}
