// The month's general events of the Jusk and Yarv editions: a child of the player's ruler, the
// rifles, a suicide in protest at an evil ruler, a disloyal general leaving, the great battle that
// ends nation 10's campaign, a merchant's offer, the gifts of a citizen and of a daughter married
// abroad, the Buddhist name, and the raises of a castle's stock its leader offers. One draw a
// month serves every check that names it. The model carries each event out and tells the screen,
// which shows its notice or asks its question; the headless campaign hears nothing, and a question
// nobody answers is a No.
#include "campaign/CampaignData.h"

#include "campaign/CampaignInterface.h"
#include "campaign/StoryEventFlags.h"
#include "campaign/WorldArmy.h"
#include "castles/Castle.h"
#include "castles/CastleList.h"
#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "foundation/RandStream.h"
#include "nations/Nation.h"
#include "nations/NationCampaign.h"
#include "nations/NationList.h"
#include "persons/Person.h"
#include "persons/PersonCauses.h"
#include "persons/PersonList.h"
#include "persons/SpecialItem.h"
#include "persons/SpecialItemList.h"

#include <algorithm>
#include <cmath>

namespace
{
// The start list's fixed ids the scripted events name.
constexpr int32_t JUSK_NATION_GORVESSAN = 10;
constexpr int32_t JUSK_NATION_HESK = 9;
constexpr int32_t JUSK_NATION_VAROSA = 12;
constexpr int32_t JUSK_NATION_ULVRETH = 22;
constexpr int32_t JUSK_NATION_SELVATRIK = 2;
constexpr int32_t JUSK_PERSON_GORVESSAN_LORD = 266;

constexpr int32_t JUSK_RIFLES_USED_YEAR = 1549;
constexpr int32_t JUSK_SUICIDE_VIRTUE = 20;
constexpr int32_t JUSK_SUICIDE_DRAW = 80;
constexpr int32_t JUSK_DESERTER_DRAW = 70;
constexpr int32_t JUSK_DESERTER_LOYALTY = 30;
// Items held or lying in the nation, as a share of this many, keep the merchant and the gifts away.
constexpr int32_t JUSK_ITEM_COLLECTION = 37;
constexpr int32_t JUSK_MAX_UNASSIGNED_ITEMS = 5;
constexpr int32_t JUSK_CITIZEN_DRAW = 5;
constexpr int32_t JUSK_BUDDHIST_DRAW = 5;
constexpr int32_t JUSK_BUDDHIST_MIN_AGE = 35;
constexpr int32_t JUSK_RAISE_DRAW = 10;
constexpr int32_t JUSK_RAISE_COOLDOWN = 6;
constexpr double JUSK_MERCHANT_PRICE_MEAN = 2.0;
constexpr double JUSK_MERCHANT_PRICE_SIGMA = 0.3;
constexpr double JUSK_MERCHANT_PRICE_MAX = 6.0;
constexpr double JUSK_GREAT_BATTLE_LOSS = 0.05;
constexpr int32_t JUSK_DISBAND_REASON = 9;

const char* const JUSK_MERCHANT_KEY = "LOCALTEXT_JUSK_EVENTS_GENERAL_QUESTION_SPECIAL_ITEM_MERCHANT";
const char* const JUSK_RAISE_PICTURE = "images\\wrld\\dlgEventWithOptions_bkgndSpecialAbilityIncreseCityMaxInv.BMP";

// The kinds a leader's items let him raise, in the order their flags are looked at: the flag,
// the stock's kind, the question and the notice when his castle's gold is short.
struct SRaiseKind
{
    DWORD dwFlag;
    int32_t nKind;
    const char* pQuestion;
    const char* pShortGold;
};
const SRaiseKind JUSK_RAISE_KINDS[] = {
    {0x1, 1, "LOCALTEXT_JUSK_EVENTS_GENERAL_QUESTION_RAISE_MAX_INVENTORY_ASHI",
     "LOCALTEXT_JUSK_EVENTS_GENERAL_INFO_RAISE_MAX_INVENTORY_INSUFFICIENT_FUNDS_ASHI"},
    {0x2, 0, "LOCALTEXT_JUSK_EVENTS_GENERAL_QUESTION_RAISE_MAX_INVENTORY_KSAM",
     "LOCALTEXT_JUSK_EVENTS_GENERAL_INFO_RAISE_MAX_INVENTORY_INSUFFICIENT_FUNDS_KSAM"},
    {0x4, 3, "LOCALTEXT_JUSK_EVENTS_GENERAL_QUESTION_RAISE_MAX_INVENTORY_ARCHERS",
     "LOCALTEXT_JUSK_EVENTS_GENERAL_INFO_RAISE_MAX_INVENTORY_INSUFFICIENT_FUNDS_ARCHERS"},
    {0x200, 2, "LOCALTEXT_JUSK_EVENTS_GENERAL_QUESTION_RAISE_MAX_INVENTORY_CAVALRY",
     "LOCALTEXT_JUSK_EVENTS_GENERAL_INFO_RAISE_MAX_INVENTORY_INSUFFICIENT_FUNDS_CAVALRY"},
    {0x400, 4, "LOCALTEXT_JUSK_EVENTS_GENERAL_QUESTION_RAISE_MAX_INVENTORY_RIFLEMEN",
     "LOCALTEXT_JUSK_EVENTS_GENERAL_INFO_RAISE_MAX_INVENTORY_INSUFFICIENT_FUNDS_RIFLEMEN"},
    {0x800, 5, "LOCALTEXT_JUSK_EVENTS_GENERAL_QUESTION_RAISE_MAX_INVENTORY_SUPPLIES",
     "LOCALTEXT_JUSK_EVENTS_GENERAL_INFO_RAISE_MAX_INVENTORY_INSUFFICIENT_FUNDS_SUPPLIES"},
};

int32_t JuskDraw()
{
    return MATH_RandomInRange(1, 100, 0, __FILE__, __LINE__);
}

void JuskTell(CCampaignData& campaign, EStoryEventShow eShow, const char* pKey, const char* pPicture,
              int32_t nPersonID = -1)
{
    SStoryEventNotice notice;
    notice.eShow = eShow;
    notice.nGroup = CLAN_EVENT_CATEGORY_GENERAL;
    notice.pKey = pKey;
    notice.pPicture = pPicture;
    notice.nPersonID = nPersonID;
    campaign.GetCampaignInterface()->OnStoryNotice(notice);
}
} // namespace

int32_t CCampaignData::CountUnassignedItemsOfNation(int32_t nNationID) const
{
    int32_t nCount = 0;
    for (int32_t i = 0; i < m_SpecialItemList.GetCount(); ++i)
        if (const CSpecialItem* pItem = m_SpecialItemList.GetAt(i);
            pItem && !pItem->HasOwner() && pItem->IsInNation(nNationID))
            ++nCount;
    return nCount;
}

DWORD CCampaignData::GetItemRaiseFlags(const CSpecialItem& item)
{
    // What an item's kind lets its holder's castle hold more of: arms the foot soldiers, bows the
    // archers, gear the horsemen; an item of no kind the stores.
    switch (item.m_nCategory)
    {
    case 17:
        return 0x2;
    case 15:
        return 0x4;
    case 14:
        return 0x200;
    default:
        return 0x800;
    }
}

void CCampaignData::CheckForGeneralEventsJusk()
{
    LOG_Message(100, "Entering CCampaignData::CheckForGeneralEventsJusk()\n");
    CNation* pNation = FindNation(m_nPlayerNationID);
    // Without a player's nation, the campaign army of nation 10 and the nations the scripted
    // history names no check that draws can fire: the month's draw is not taken, and the headless
    // campaign runs as it did without the checks.
    if (!pNation && !FindWorldArmy(m_nCampaignArmyID) && !HasScriptedHistory())
    {
        CheckRifles();
        return;
    }
    const int32_t nDraw = JuskDraw();
    if (pNation)
        CheckRulersChild(*pNation);
    CheckJuskHistory(nDraw);
    CheckRifles();
    if (pNation)
    {
        CheckProtestSuicide(*pNation, nDraw);
        if (nDraw >= JUSK_DESERTER_DRAW)
            TryGeneralLeaves(*pNation, JUSK_DESERTER_LOYALTY);
    }
    CheckNorthernNation();
    CheckGreatBattle(nDraw);
    CheckGorvessanCampaign();
    // The nation may have fallen in the campaign's war.
    pNation = FindNation(m_nPlayerNationID);
    if (pNation)
    {
        CheckReligiousUprising(*pNation);
        CheckBecomeChristian(*pNation, nDraw);
        CheckPromoteChristian(*pNation, nDraw);
        CheckMerchantOffer(*pNation, nDraw);
        CheckJuskGifts(*pNation, nDraw);
        CheckBuddhistName(*pNation, nDraw);
        if (nDraw < JUSK_RAISE_DRAW)
            CheckRaiseMaxInventory(*pNation);
        CheckPlunderingArmy(*pNation);
        CheckLandQuestions(*pNation, nDraw);
    }
    LOG_Message(100, "Exiting CCampaignData::CheckForGeneralEventsJusk()\n");
}

void CCampaignData::CheckRulersChild(CNation& nation)
{
    CPerson* pRuler = nation.GetRuler(false);
    if (pRuler && pRuler->CheckForNewChild())
        pRuler->CreateChild(0);
}

void CCampaignData::CheckRifles()
{
    DWORD& dwFlags = m_adwEventFlags[JUSK_GENERAL_WORD_2];
    if ((dwFlags & JUSK_FLAG_RIFLES_INTRODUCED) == 0)
    {
        dwFlags |= JUSK_FLAG_RIFLES_INTRODUCED;
        JuskTell(*this, STORY_SHOW_NOTICE, "LOCALTEXT_JUSK_EVENTS_GENERAL_INFO_RIFLE_INTRODUCTION",
                 "images\\wrld\\dlgEventWithOptions_bkgnRifleIntroduction.BMP");
    }
    // Two checks: in a campaign that begins in 1549 or later both come in the first month.
    if ((dwFlags & JUSK_FLAG_RIFLES_INTRODUCED) != 0 && (dwFlags & JUSK_FLAG_RIFLES_USED) == 0 &&
        GetCurrentYear() >= JUSK_RIFLES_USED_YEAR)
    {
        dwFlags |= JUSK_FLAG_RIFLES_USED;
        JuskTell(*this, STORY_SHOW_NOTICE, "LOCALTEXT_JUSK_EVENTS_GENERAL_INFO_RIFLE_FIRST_USED",
                 "images\\wrld\\dlgEventWithOptions_bkgnRifleFirstUsed.BMP");
    }
}

void CCampaignData::CheckProtestSuicide(CNation& nation, int32_t nDraw)
{
    const CPerson* pRuler = nation.GetRuler(false);
    if ((m_adwEventFlags[JUSK_GENERAL_WORD_2] & JUSK_FLAG_NO_SUICIDE) != 0 || !m_bEvilFactorEventEnabled || !pRuler ||
        pRuler->m_nVirtue > JUSK_SUICIDE_VIRTUE || nDraw < JUSK_SUICIDE_DRAW)
        return;
    CPerson* pVictim = FindProtestVictim(nation);
    if (!pVictim)
        return;
    // The notice names him while he is still among the persons: his death takes him out of them.
    JuskTell(*this, STORY_SHOW_NOTICE, "LOCALTEXT_JUSK_EVENTS_GENERAL_INFO_EVIL_FACTOR_SUICIDE",
             "images\\wrld\\dlgEvent_bkgnd_DlgSuicidePlayerEvilness.bmp", pVictim->GetID());
    pVictim->Kill(KILL_CAUSE_NATURAL, -1, true);
}

CPerson* CCampaignData::FindProtestVictim(const CNation& nation) const
{
    // The start list's loyal retainers of two rulers die for their lords first.
    const int32_t nRulerID = nation.GetRulerID(false);
    const struct
    {
        int32_t nRuler;
        int32_t nVictim;
    } retainers[] = {{192, 529}, {312, 315}};
    for (const auto& retainer : retainers)
    {
        const CPerson* pLord = FindPerson(retainer.nRuler);
        if (pLord && pLord->m_bAlive && nRulerID == retainer.nRuler)
        {
            if (CPerson* pVictim = FindPerson(retainer.nVictim); pVictim && pVictim->m_bAlive)
                return pVictim;
            break;
        }
    }
    // The most popular are living adults: the most virtuous of them.
    CPersonList popular;
    nation.CollectMostPopularPersons(popular, 10, 5, false, false);
    return popular.FindHighestVirtue();
}

void CCampaignData::CheckGreatBattle(int32_t nDraw)
{
    CWorldArmy* pArmy = FindWorldArmy(m_nCampaignArmyID);
    CNation* pGorvessan = FindNation(JUSK_NATION_GORVESSAN);
    CPerson* pLord = FindPerson(JUSK_PERSON_GORVESSAN_LORD);
    if (!pArmy || !pGorvessan || !pLord || m_nPlayerNationID == JUSK_NATION_HESK || m_nClanWarTally <= nDraw)
        return;
    DisbandArmiesOfNation(JUSK_NATION_GORVESSAN, JUSK_GREAT_BATTLE_LOSS);
    if (pLord->m_bAlive)
        pLord->Kill(KILL_CAUSE_CAPTIVE, -1, true);
    m_nCampaignArmyID = -1;
    JuskTell(*this, STORY_SHOW_NOTICE, "LOCALTEXT_JUSK_EVENTS_GENERAL_INFO_BATTLE_OF_PRISTEVOLD",
             "images\\wrld\\dlgEvent_bkgnd_DlgBattleOfPristevold.bmp");
}

void CCampaignData::DisbandArmiesOfNation(int32_t nNationID, double dLoss)
{
    // Disbanding takes the army out of the list: the ids are gathered first.
    std::vector<int32_t> ids;
    for (CWorldArmy* pArmy : m_WorldArmyList)
        if (pArmy && pArmy->GetNationID() == nNationID)
            ids.push_back(pArmy->m_nArmyID);
    for (int32_t nID : ids)
        if (CWorldArmy* pArmy = FindWorldArmy(nID))
            pArmy->Disband(dLoss, true, JUSK_DISBAND_REASON, false);
}

bool CCampaignData::CheckMerchantOffer(CNation& nation, int32_t nDraw)
{
    CSpecialItemList held;
    nation.CollectSpecialItems(held);
    const double dHeldShare = static_cast<double>(held.GetCount()) / JUSK_ITEM_COLLECTION * 100.0;
    if (dHeldShare >= nDraw || CountUnassignedItemsOfNation(nation.GetID()) > JUSK_MAX_UNASSIGNED_ITEMS)
        return false;
    CSpecialItemList offered;
    nation.CollectOfferableSpecialItems(offered);
    const CSpecialItem* pItem = offered.GetRandom();
    if (!pItem)
        return false;
    const double v = pItem->m_nValue;
    const double dPrice = MATH_RandomGaussian(JUSK_MERCHANT_PRICE_MEAN * v, JUSK_MERCHANT_PRICE_SIGMA * v, 0, __FILE__,
                                              __LINE__, true, v, JUSK_MERCHANT_PRICE_MAX * v);
    SStoryEventNotice notice;
    notice.eShow = STORY_SHOW_MERCHANT;
    notice.nGroup = CLAN_EVENT_CATEGORY_GENERAL;
    notice.pKey = JUSK_MERCHANT_KEY;
    notice.nItemType = pItem->m_nType;
    notice.nPrice = static_cast<int32_t>(std::lround(dPrice));
    GetCampaignInterface()->OnStoryNotice(notice);
    return true;
}

void CCampaignData::CheckJuskGifts(CNation& nation, int32_t nDraw)
{
    if (CountUnassignedItemsOfNation(nation.GetID()) > JUSK_MAX_UNASSIGNED_ITEMS)
        return;
    // The citizen's gift and the daughter's are the Cirn edition's events, told the same way.
    if (nDraw <= JUSK_CITIZEN_DRAW)
        TryCitizenGift(nation, JuskDraw());
    TryDaughterGift(nation, nDraw);
}

void CCampaignData::CheckBuddhistName(CNation& nation, int32_t nDraw)
{
    const int32_t nYear = GetCurrentYear();
    const int32_t nID = nation.GetID();
    const CPerson* pRuler = nation.GetRuler(false);
    const bool bTime = (nYear >= 1551 && (nID == JUSK_NATION_VAROSA || nID == JUSK_NATION_ULVRETH)) ||
                       (nYear >= 1570 && nID == JUSK_NATION_HESK);
    if ((m_adwEventFlags[JUSK_GENERAL_WORD_1] & JUSK_FLAG_BUDDHIST_ASKED) != 0 ||
        (m_adwEventFlags[JUSK_GENERAL_WORD_2] & JUSK_FLAG_BUDDHIST_NAME) != 0 || !bTime || !pRuler ||
        pRuler->GetAge() < JUSK_BUDDHIST_MIN_AGE || nDraw >= JUSK_BUDDHIST_DRAW)
        return;
    m_adwEventFlags[JUSK_GENERAL_WORD_1] |= JUSK_FLAG_BUDDHIST_ASKED;
    JuskTell(*this, STORY_SHOW_QUESTION, JUSK_BUDDHIST_QUESTION,
             "images\\wrld\\dlgEventWithOptions_bkgndAdoptBuddhistName.BMP");
}

void CCampaignData::CheckRaiseMaxInventory(CNation& nation)
{
    CCastleList castles;
    m_CastleList.CollectOfNation(nation.GetID(), &castles);
    const CCastle* pCapital = nation.GetCapital();
    for (CCastle* pCastle : castles)
    {
        if (!pCastle)
            continue;
        CPerson* pLeader = pCastle == pCapital ? nation.GetRuler(false) : pCastle->GetGovernor();
        if (pLeader)
            OfferRaisesOfLeader(*pCastle, *pLeader);
    }
}

void CCampaignData::OfferRaisesOfLeader(CCastle& castle, CPerson& leader)
{
    for (int32_t i = 0; i < m_SpecialItemList.GetCount() && leader.m_nEventCooldown == 0; ++i)
    {
        const CSpecialItem* pItem = m_SpecialItemList.GetAt(i);
        if (!pItem || pItem->m_nOwnerID != leader.GetID())
            continue;
        const DWORD dwFlags = GetItemRaiseFlags(*pItem);
        const auto it = std::find_if(std::begin(JUSK_RAISE_KINDS), std::end(JUSK_RAISE_KINDS),
                                     [dwFlags](const SRaiseKind& kind) { return (dwFlags & kind.dwFlag) != 0; });
        if (it == std::end(JUSK_RAISE_KINDS))
            continue;
        leader.m_nEventCooldown = JUSK_RAISE_COOLDOWN;
        if (!leader.RollRaiseMaxInventory(it->nKind))
            continue;
        SStoryEventNotice notice;
        notice.nGroup = CLAN_EVENT_CATEGORY_GENERAL;
        notice.nPersonID = leader.GetID();
        notice.nCastleID = castle.m_nCastleID;
        notice.nKind = it->nKind;
        notice.nAmount = leader.GetInventoryRaise(it->nKind);
        // A castle already holding more than the reckoned limit has no raise to offer.
        if (notice.nAmount <= 0)
            continue;
        notice.nPrice = leader.GetInventoryRaiseCost(notice.nAmount, it->nKind);
        notice.pPicture = JUSK_RAISE_PICTURE;
        const bool bAffordable = notice.nPrice <= castle.m_Resource.m_nGold;
        notice.eShow = bAffordable ? STORY_SHOW_RAISE : STORY_SHOW_NOTICE;
        notice.pKey = bAffordable ? it->pQuestion : it->pShortGold;
        GetCampaignInterface()->OnStoryNotice(notice);
    }
}
