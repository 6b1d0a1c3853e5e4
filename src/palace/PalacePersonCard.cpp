// A right click on a person's row of the palace list opens his card (the general-info card of the
// world map), browsing the persons of the list; the card waits in the palace's queue like the
// palace's other dialogs. Only the player's own persons have a card.
#include "palace/DDDlgPalace.h"

#include "campaign/CampaignData.h"
#include "dialogs/DialogHelpers.h"
#include "foundation/Log.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "ui/DDSprite.h"
#include "worldmap/WrldPersonCardHook.h"

void CDDDlgPalace::OnRButtonDown(LPARAM lParam)
{
    if (CPerson* pPerson = FindPersonRowAt(DLG_PointOf(lParam)))
        ShowPersonCard(*pPerson);
}

CPerson* CDDDlgPalace::FindPersonRowAt(const CPoint2i& point) const
{
    for (int32_t i = 1; i <= m_PersonList.GetCount(); ++i)
    {
        CPerson* pPerson = m_PersonList.GetAt(i);
        const CDDSprite* pRow = pPerson ? GetSprite(PERSON_ROW_BASE + pPerson->GetID()) : nullptr;
        if (pRow && pRow->IsVisible() && pRow->GetRect().Contains(point))
            return pPerson;
    }
    return nullptr;
}

bool CDDDlgPalace::ShowPersonCard(CPerson& person)
{
    CCampaignData* pCampaign = GetCampaign();
    if (!pCampaign || !m_pPlayerNation || person.GetNationID() != m_pPlayerNation->GetID())
        return false;
    CDDDialog* pCard = NewPersonCard(person, m_PersonList, *pCampaign);
    if (!pCard)
        return false;
    m_nCardPersonID = person.GetID();
    m_nCardSpouseID = person.m_nSpouseID;
    LOG_Message(200, "CDDDlgPalace: the card of person %d opens\n", person.GetID());
    QueueDialog(pCard);
    return true;
}
