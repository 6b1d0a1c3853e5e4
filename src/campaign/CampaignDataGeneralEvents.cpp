// The month's event checks: in the Cirn edition three chance events touch the player's nation (a
// disloyal general goes over to the strongest enemy, a citizen presents a special item, a daughter
// married abroad sends one), then in every edition one castle's leader may rise. The model carries
// each event out and tells the screen, which shows its notice; the headless campaign hears nothing.
#include "campaign/CampaignData.h"

#include "campaign/CampaignInterface.h"
#include "campaign/StoryEventFlags.h"
#include "castles/Castle.h"
#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "foundation/RandStream.h"
#include "nations/Nation.h"
#include "nations/NationCampaign.h"
#include "nations/NationList.h"
#include "persons/Person.h"
#include "persons/PersonList.h"
#include "persons/SpecialItem.h"
#include "persons/SpecialItemList.h"

namespace
{
// A month's draw at most this lets a disloyal general leave and a citizen present an item.
constexpr int32_t GENERAL_EVENTS_RARE_DRAW = 10;
// A daughter's nation's goodwill weighs most in her chance of sending nothing; the nation's own
// treasure counts too: the more items it holds (in steps of the whole collection), the likelier a
// gift.
constexpr double GENERAL_EVENTS_FRIENDLINESS_WEIGHT = 0.85;
constexpr double GENERAL_EVENTS_ITEMS_WEIGHT = 0.15;
constexpr int32_t GENERAL_EVENTS_ITEM_COLLECTION = 37;

int32_t GeneralEventsDraw()
{
    return MATH_RandomInRange(1, 100, 0, __FILE__, __LINE__);
}

int32_t GeneralEventsItemIndex(const CSpecialItemList& items, const CSpecialItem* pItem)
{
    for (int32_t i = 0; i < items.GetCount(); ++i)
        if (items.GetAt(i) == pItem)
            return i;
    return -1;
}
} // namespace

void CCampaignData::CheckForEvents()
{
    LOG_Message(100, "Entering CCampaignData::CheckForEvents()\n");
    const EEdition edition = GAME_GetEdition();
    if (edition == EDITION_CIRN)
        CheckForGeneralEventsCirn();
    else if (edition == EDITION_JUSK || edition == EDITION_YARV)
    {
        CheckForGeneralEventsJusk();
        CheckForSpecialCheats();
        if (m_nPlayerNationID == HESK_CLAN_NATION)
            CheckForHeskClanEvents();
        else if (m_nPlayerNationID == VAROSA_CLAN_NATION)
            CheckForVarosaClanEvents();
        else if (m_nPlayerNationID == ULVRETH_CLAN_NATION)
            CheckForUlvrethClanEvents();
    }
    CheckForRebellion();
    LOG_Message(100, "Exiting CCampaignData::CheckForEvents()\n");
}

void CCampaignData::CheckForGeneralEventsCirn()
{
    CNation* pNation = FindNation(m_nPlayerNationID);
    if (!pNation)
        return;
    const int32_t nDraw = GeneralEventsDraw();
    if (nDraw <= GENERAL_EVENTS_RARE_DRAW)
    {
        TryGeneralLeaves(*pNation);
        TryCitizenGift(*pNation, GeneralEventsDraw());
    }
    TryDaughterGift(*pNation, nDraw);
}

bool CCampaignData::TryGeneralLeaves(CNation& nation, int32_t nLoyaltyLimit)
{
    CPerson* pGeneral = FindDisloyalGeneral(nation, nLoyaltyLimit);
    if (!pGeneral || !SendGeneralToStrongestEnemy(*pGeneral, nation))
        return false;
    SGeneralEventNotice notice;
    notice.eKind = GENERAL_EVENT_GENERAL_LEFT;
    notice.nPersonID = pGeneral->GetID();
    notice.nNationID = pGeneral->GetNationID();
    GetCampaignInterface()->OnGeneralEvent(notice);
    return true;
}

bool CCampaignData::TryDaughterGift(CNation& nation, int32_t nDraw)
{
    CPersonList daughters;
    CollectGiftingDaughters(nation, nDraw, daughters);
    CPerson* pDaughter = daughters.GetRandom();
    const CNation* pHerNation = pDaughter ? FindNation(pDaughter->GetNationID()) : nullptr;
    if (!pHerNation)
        return false;
    SGeneralEventNotice notice;
    notice.eKind = GENERAL_EVENT_DAUGHTER_GIFT;
    notice.nPersonID = pDaughter->GetID();
    notice.nNationID = pHerNation->GetID();
    notice.nItemIndex = GiveOfferedItem(*pHerNation, nation);
    if (notice.nItemIndex < 0)
        return false;
    GetCampaignInterface()->OnGeneralEvent(notice);
    return true;
}

CPerson* CCampaignData::FindDisloyalGeneral(const CNation& nation, int32_t nLoyaltyLimit) const
{
    // Those at home only: a general on the march stays with his army.
    SNationPersonFilter filter;
    filter.bAliveAtHome = true;
    CPersonList persons;
    CollectCastlePersons(nation, persons, filter);
    for (CPerson* pPerson : persons)
        if (pPerson && pPerson->m_nLoyalty <= nLoyaltyLimit && pPerson->GetJob() == PERSON_JOB_GENERAL &&
            pPerson->m_bListed)
            return pPerson;
    return nullptr;
}

bool CCampaignData::SendGeneralToStrongestEnemy(CPerson& general, const CNation& nation)
{
    CNationList enemies;
    m_NationList.CollectByRelation(enemies, &nation, 0x1);
    const CNation* pEnemy = enemies.FindStrongest(nation.GetID());
    CCastle* pCapital = pEnemy ? pEnemy->GetCapital() : nullptr;
    if (!pCapital)
        return false;
    // He serves his new masters: a general in the enemy's capital who still counted as his old
    // nation's would stand in two camps at once.
    general.SetNationID(pEnemy->GetID());
    TransferPerson(general, *pCapital, true);
    general.MarkChanged();
    LOG_Message(100, "General %d leaves nation %d for nation %d\n", general.GetID(), nation.GetID(), pEnemy->GetID());
    return true;
}

bool CCampaignData::TryCitizenGift(CNation& nation, int32_t nDraw)
{
    if (nDraw >= nation.GetAverageLoyalty(true, false, false))
        return false;
    SGeneralEventNotice notice;
    notice.eKind = GENERAL_EVENT_CITIZEN_GIFT;
    notice.nNationID = nation.GetID();
    notice.nItemIndex = GiveOfferedItem(nation, nation);
    if (notice.nItemIndex < 0)
        return false;
    GetCampaignInterface()->OnGeneralEvent(notice);
    return true;
}

double CCampaignData::GetDaughterGiftChance(int32_t nFriendliness, int32_t nItemsHeld)
{
    const int32_t nCollections = nItemsHeld / GENERAL_EVENTS_ITEM_COLLECTION;
    return nFriendliness * GENERAL_EVENTS_FRIENDLINESS_WEIGHT + (1 - nCollections) * 100 * GENERAL_EVENTS_ITEMS_WEIGHT;
}

void CCampaignData::CollectGiftingDaughters(const CNation& nation, int32_t nDraw, CPersonList& out) const
{
    const CPerson* pRuler = nation.GetRuler(false);
    if (!pRuler)
        return;
    CSpecialItemList held;
    nation.CollectSpecialItems(held);
    for (CPerson* pPerson : m_PersonList)
    {
        if (!pPerson || !pPerson->IsChildOf(pRuler->GetID()) || pPerson->m_bMale || !pPerson->m_bAlive ||
            pPerson->m_nSpouseID == -1 || pPerson->GetNationID() == nation.GetID())
            continue;
        const CNation* pHerNation = FindNation(pPerson->GetNationID());
        if (!pHerNation || pHerNation->IsAtWarWith(nation.GetID()))
            continue;
        if (nDraw > GetDaughterGiftChance(pHerNation->GetFriendliness(&nation), held.GetCount()))
            out.Add(pPerson);
    }
}

int32_t CCampaignData::GiveOfferedItem(const CNation& giver, CNation& receiver)
{
    CSpecialItemList offered;
    giver.CollectOfferableSpecialItems(offered);
    CSpecialItem* pItem = offered.GetRandom();
    if (!pItem)
        return -1;
    pItem->GiveToNation(receiver.GetID());
    pItem->m_bAvailable = true;
    return GeneralEventsItemIndex(m_SpecialItemList, pItem);
}
