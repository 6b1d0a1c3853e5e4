// A right click on a person's portrait or row in the palace opens his card (the general-info card
// of the world map). The player's own persons get the card with the personnel actions; another
// nation's get the card with its details closed, the generals he killed shown only where the
// player's nation spies on his castle. The card browses the persons of his castle, of his own
// nation (on the nations tab with a flag chosen, of all his nation's castles). It waits in the
// palace's queue like the palace's other dialogs, one card at a time.
#include "palace/DDDlgPalace.h"

#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "dialogs/DialogHelpers.h"
#include "foundation/Log.h"
#include "nations/Nation.h"
#include "nations/NationCampaign.h"
#include "persons/Person.h"
#include "ui/DDSprite.h"
#include "ui/ImageSet.h"
#include "worldmap/WrldPersonCardHook.h"

#include <algorithm>

namespace
{
// Each kind of portrait has an image set per person, its id the person's id after the kind's base.
constexpr int32_t PORTRAIT_SET_RANGE = 50000;
} // namespace

void CDDDlgPalace::OnRButtonDown(LPARAM lParam)
{
    if (m_pDraggedSprite)
        return;
    const CPoint2i point = DLG_PointOf(lParam);
    CPerson* pPerson = FindPortraitPersonAt(point);
    if (!pPerson)
        pPerson = FindPersonRowAt(point);
    if (pPerson)
        ShowPersonCard(*pPerson);
}

CPerson* CDDDlgPalace::FindPortraitPersonAt(const CPoint2i& point) const
{
    const CCampaignData* pCampaign = GetCampaign();
    const CDDSprite* pHit = GetSpriteAtPoint(point, false, false, false);
    if (!pCampaign || !pHit)
        return nullptr;
    // A mark laid on a portrait (a status, a cross) answers for the portrait under it.
    for (const CDDSprite* pSprite : {pHit, static_cast<const CDDSprite*>(pHit->GetParent())})
    {
        const CDDImageSet* pSet = pSprite ? pSprite->GetImageSet() : nullptr;
        if (!pSet)
            continue;
        for (int32_t nBase :
             {FULL_PORTRAIT_SET_BASE, SMALL_PORTRAIT_SET_BASE, MINI_PORTRAIT_SET_BASE, TINY_PORTRAIT_SET_BASE})
            if (const int32_t nID = pSet->GetID() - nBase; nID >= 0 && nID < PORTRAIT_SET_RANGE)
                if (CPerson* pPerson = pCampaign->FindPerson(nID))
                    return pPerson;
    }
    return nullptr;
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

void CDDDlgPalace::CollectCardBrowse(const CPerson& person, CPersonList& browse) const
{
    const CCampaignData* pCampaign = GetCampaign();
    const CNation* pNation = pCampaign ? pCampaign->FindNation(person.GetNationID()) : nullptr;
    CPersonList found;
    if (pNation && GetCurrentTab() == PALACE_TAB_NATIONS && m_nSelectedNationSpriteID != -1)
    {
        SNationPersonFilter everyone;
        everyone.bWithPlain = true;
        pNation->CollectCastlePersons(found, everyone);
    }
    else if (const CCastle* pCastle = pCampaign ? pCampaign->FindCastle(person.m_nBaseCityID) : nullptr)
        pCastle->CollectPersons(found, false, true, 0, true, false, true);
    // Only his own nation's: the card of one of the player's persons offers his personnel actions.
    for (CPerson* pOther : found)
        if (pOther && pOther->GetNationID() == person.GetNationID() && !browse.FindByID(pOther->GetID()))
            browse.Add(pOther);
    if (!browse.FindByID(person.GetID()))
        browse.Add(const_cast<CPerson*>(&person));
}

bool CDDDlgPalace::ShowPersonCard(CPerson& person)
{
    CCampaignData* pCampaign = GetCampaign();
    // One card at a time: a second click before the first card opens adds none.
    if (!pCampaign || !m_pPlayerNation || IsPersonCardWaiting() || !pCampaign->FindNation(person.GetNationID()))
        return false;
    CPersonList browse;
    CollectCardBrowse(person, browse);
    CDDDialog* pCard = nullptr;
    if (person.GetNationID() == m_pPlayerNation->GetID())
        pCard = NewPersonCard(person, browse, *pCampaign);
    else if (ForeignPersonCardBuilder pBuilder = WRLD_GetForeignPersonCardBuilder())
    {
        const CCastle* pCastle = pCampaign->FindCastle(person.m_nBaseCityID);
        pCard = pBuilder(person, browse, *pCampaign, pCastle && pCastle->IsSpiedOnBy(m_pPlayerNation));
    }
    browse.Clear(false);
    if (!pCard)
        return false;
    m_nCardPersonID = person.GetID();
    m_nCardSpouseID = person.m_nSpouseID;
    LOG_Message(200, "CDDDlgPalace: the card of person %d opens\n", person.GetID());
    m_pWaitingCard = pCard;
    QueueDialog(pCard);
    return true;
}

bool CDDDlgPalace::IsPersonCardWaiting() const
{
    // The card is only compared with the dialogs held: the closing of it forgets it.
    return m_pWaitingCard && (m_pSubDialog == m_pWaitingCard ||
                              std::ranges::find(m_lstPendingDialogs, m_pWaitingCard) != m_lstPendingDialogs.end());
}
