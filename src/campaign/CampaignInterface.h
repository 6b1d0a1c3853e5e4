// What the campaign tells the screen that runs it: births, deaths, comings of age, removed world
// armies and captures. The world-map screen implements it; without a screen the campaign makes a
// do-nothing one.
#pragma once

#include "platform/WinTypes.h"

class CCastle;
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
    // The warrior monks fell on the army on its march (Yarv and Jusk editions); it has taken its
    // losses and is still whole. The world map tells the player when the army is his.
    virtual void OnArmyAttackedByMonks(CWorldArmy* /*pArmy*/, int32_t /*nSoldiersLost*/) {}
    // Two sides meet and the player's armies are among them (the castle is null in the field). True
    // when the player is to be asked whether he commands the battle: the campaign then keeps the
    // engagement pending and stops the walk; false when it is reckoned on the map at once.
    virtual bool OnPlayerEngagement(const CWorldArmyList& attackers, const CWorldArmyList& defenders,
                                    const CCastle* pCastle) = 0;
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
