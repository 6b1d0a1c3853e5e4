// What the campaign tells the screen that runs it: births, deaths, comings of age, removed world
// armies and captures. The world-map screen implements it; without a screen the campaign makes a
// do-nothing one.
#pragma once

#include "campaign/BattleReport.h"
#include "campaign/DiplomacyNotice.h"
#include "campaign/StoryEventNotice.h"
#include "campaign/WrldEventData.h"

#include "platform/WinTypes.h"

#include <string>
#include <vector>

class CCastle;
class CEventEntry;
class CNation;
class CPerson;
class CWorldArmy;
class CWorldArmyList;

// A castle's leader who rose against his nation: the castle went over to another nation, or he
// founded one of his own (the nation is -1 when that failed).
struct SRebellionNotice
{
    int32_t nRebelID = -1;
    int32_t nCastleID = -1;
    int32_t nFormerNationID = -1;
    int32_t nNationID = -1;
    bool bFoundedNation = false;
};

// A chance event of the player's nation in the Cirn edition: a disloyal general went over to the
// strongest enemy (the person, the nation he joined), a citizen presented a special item, or a
// daughter married abroad sent one (the item's index in the campaign's item list, the daughter).
enum EGeneralEvent : int32_t
{
    GENERAL_EVENT_GENERAL_LEFT,
    GENERAL_EVENT_CITIZEN_GIFT,
    GENERAL_EVENT_DAUGHTER_GIFT,
    GENERAL_EVENT_KIND_COUNT
};

struct SGeneralEventNotice
{
    EGeneralEvent eKind = GENERAL_EVENT_GENERAL_LEFT;
    int32_t nPersonID = -1;
    int32_t nNationID = -1;
    int32_t nItemIndex = -1;
};

// A nation's capital fell or was handed over and its court moved to another of its castles.
struct SCapitalMovedNotice
{
    int32_t nOldCapitalID = -1;
    int32_t nNewCapitalID = -1;
    int32_t nConqueredNationID = -1;
    int32_t nConqueringNationID = -1;
};

class CCampaignInterface
{
public:
    virtual ~CCampaignInterface() = default;
    virtual void OnPersonDeath(CPerson* pPerson, int32_t nValue) = 0;
    virtual void OnPersonComingOfAge(CPerson* pPerson) = 0;
    virtual void OnBabyBorn(CPerson* pPerson) = 0;
    // The army is still whole: the campaign deletes it after the call.
    virtual void OnWorldArmyRemoved(CWorldArmy* pArmy) = 0;
    virtual void OnPersonCaptured(CPerson* pPerson) = 0;
    virtual void OnRebellion(const SRebellionNotice& notice) = 0;
    // A chance event of the player's nation happened (the model has carried it out); the world map
    // shows its notice.
    virtual void OnGeneralEvent(const SGeneralEventNotice& /*notice*/) {}
    // A story event of the Jusk and Yarv editions for the player (carried out already): the world
    // map shows its notice or puts its question. Without a screen nobody answers, which is a No.
    virtual void OnStoryNotice(const SStoryEventNotice& /*notice*/) {}
    // While the screen has its story events suspended, the clans' checks open nothing (and mark
    // nothing asked): they run again once the screen lets them.
    virtual bool AreEventsSuspended() const { return false; }
    // The warrior monks fell on the army on its march (Yarv and Jusk editions); it has taken its
    // losses and is still whole. The world map tells the player when the army is his.
    virtual void OnArmyAttackedByMonks(CWorldArmy* /*pArmy*/, int32_t /*nSoldiersLost*/) {}
    // The end of a round: the nations whose colour changed (or that are new) when the colours were
    // handed out again; the player's turn has begun (his armies have their points back); the round
    // is over, and the world map saves the campaign when the player asked for saves every month.
    virtual void OnNationColoursChanged(const std::vector<int32_t>& /*nationIDs*/) {}
    virtual void OnPlayerTurnBegins() {}
    virtual void OnRoundEnded() {}
    // A commander of the player's nation may take the castle near his army's path without a battle:
    // the world map asks the player. Without a screen nobody is asked and nothing is taken.
    virtual void AskTacticAbility(CPerson* /*pPerson*/, CCastle* /*pCastle*/) {}
    // The player's governor offers to develop his castle for the cost; the capital holds the gold.
    // Without a screen nobody answers and nothing is developed.
    virtual void AskDevelopmentAbility(CPerson* /*pPerson*/, CCastle* /*pCastle*/, int32_t /*nCost*/, int32_t /*nGold*/)
    {
    }
    // The player took the castle by force outside the Bexa family's editions: the world map asks
    // what becomes of its persons and hands the choice to CCampaignData::AnswerCapturedPersonnel.
    // Without a screen nobody is asked and the persons stay as they are.
    virtual void AskCapturedPersonnel(CCastle* /*pCastle*/, CPerson* /*pConqueror*/) {}
    // What came of the tactic ability the player allowed: the castle taken, or the attempt failed.
    virtual void OnTacticAbilityOutcome(CPerson* /*pPerson*/, CCastle* /*pCastle*/, bool /*bTaken*/) {}
    // An army set a castle's building on fire (the map lights its fire); bDestroyed when nothing is
    // left of it and it is gone from its castle.
    virtual void OnDevelopmentBurnt(int32_t /*nTerritoryID*/, int32_t /*nCastleID*/, bool /*bDestroyed*/) {}
    // What the computer nations' diplomacy tells the player (the world map queues its dialog).
    virtual void OnDiplomacyNotice(const SDiplomacyNotice& /*notice*/) {}
    // A computer nation's offer to the player's nation. True: the campaign answers it now as a
    // computer nation would; false: the screen asks the player and hands his answer to
    // CCampaignData::AnswerTreatyOffer.
    virtual bool OnTreatyOffer(const STreatyOffer& /*offer*/) { return true; }
    // A guest at one of the player's castles offers him his service (nGold: the capital's gold
    // where agents are paid, -1 elsewhere); the screen asks the player and hands a yes to
    // CCampaignData::TakeVisitorIntoService. Without a screen nobody takes him.
    virtual void OnGuestOffersService(CPerson* /*pGuest*/, int32_t /*nGold*/) {}
    // A ruler rose to a higher court title in July (nOldTitle to nNewTitle); bPlayers when he
    // rules the player's nation. Told for the player's ruler and for a computer ruler's rise to a
    // title index of 5 or more.
    virtual void OnTitlePromotion(CPerson* /*pRuler*/, int32_t /*nOldTitle*/, int32_t /*nNewTitle*/, bool /*bPlayers*/)
    {
    }
    // What came of the player's answer: the texts to show him (none: nothing to show), and whether
    // treaties or wars changed the map's influence.
    virtual void OnTreatyAnswered(const std::vector<std::string>& /*resultKeys*/, bool /*bRelationsChanged*/) {}
    // A computer nation offers to give itself up to the player's nation (at war: its surrender).
    // True: the campaign takes it in now; false: the screen asks the player and, when he accepts,
    // calls CCampaignData::ProcessNationAnnexation.
    virtual bool OnNationOffersToJoin(int32_t /*nNationID*/, bool /*bSurrender*/) { return true; }
    // Two sides meet and the player's armies are among them (the castle is null in the field). True
    // when the player is to be asked whether he commands the battle: the campaign then keeps the
    // engagement pending and stops the walk; false when it is reckoned on the map at once.
    virtual bool OnPlayerEngagement(const CWorldArmyList& attackers, const CWorldArmyList& defenders,
                                    const CCastle* pCastle) = 0;
    // An engagement of the player's armies is over (reckoned or fought): the world map shows its
    // report. The armies are still whole; the beaten retreat or are disbanded after the call.
    virtual void OnBattleReport(const SBattleReport& /*report*/) {}
    // An officer with the morale ability lifted his beaten army's morale; the world map tells the
    // player when the army is his.
    virtual void OnMoraleBoost(CWorldArmy* /*pArmy*/, CPerson* /*pBooster*/) {}
    // The player's ruler died: true when the screen lets the player choose among the candidates
    // (the round waits until CCampaignData::AppointSuccessor has his choice); false, and the
    // nation's own rule chooses at once.
    // A castle changed hands and its nation's court moved to another castle (the old capital, the
    // new one, the nation that lost it, the nation that took it); only for nations the campaign
    // announces and never for a nation that gave itself up.
    virtual void OnCapitalMoved(const SCapitalMovedNotice& /*notice*/) {}
    // A castle passed to another nation (taken, given up, or handed over with its whole nation):
    // the castle, its armies and the former owner's other castles and armies show their owners as
    // they stand now. The former owner may be gone (its id is kept for that).
    virtual void OnCastleChangedHands(CCastle* /*pCastle*/, int32_t /*nFormerNationID*/) {}
    // The nation is about to lose its last castle to the other one (null when none takes it); both
    // are still whole during the call. Only for nations the campaign announces, and never for the
    // player's own (his campaign ends instead).
    virtual void OnNationEliminated(CNation* /*pNation*/, CNation* /*pTakeover*/, bool /*bMilitary*/) {}
    // A rebel founded a nation out of the old one (null when that is gone); the notice comes before
    // the news already waiting.
    virtual void OnNewNation(CNation* /*pNation*/, CNation* /*pOldNation*/) {}
    // A story event of the campaign's queue that the player is to read: it has been carried out;
    // the record and its entry of the event database live as long as the call.
    virtual void OnStoryEvent(const CWrldEventData& /*record*/, const CEventEntry& /*entry*/) {}
    virtual bool OnSuccessorChoice(int32_t /*nNationID*/, int32_t /*nFormerRulerID*/,
                                   const std::vector<int32_t>& /*candidateIDs*/)
    {
        return false;
    }
};

class CEmptyCampaignInterface : public CCampaignInterface
{
public:
    void OnPersonDeath(CPerson*, int32_t) override {}
    void OnPersonComingOfAge(CPerson*) override {}
    void OnBabyBorn(CPerson*) override {}
    void OnWorldArmyRemoved(CWorldArmy*) override {}
    void OnPersonCaptured(CPerson*) override {}
    void OnRebellion(const SRebellionNotice&) override {}
    // Without a player to ask, every engagement is reckoned on the map.
    bool OnPlayerEngagement(const CWorldArmyList&, const CWorldArmyList&, const CCastle*) override { return false; }
};
