// The orders of a world army's menu: fortify (encamp, only before the army has moved this turn) or
// lift the fortification (which spends the turn's moves); return home (the fortification lifted,
// then the campaign's move order to the home castle); disband beside the nearest castle of its
// nation, within one cell, which takes in its men and food. They run the army's own steps, the
// ones a computer nation's armies take. A refused order changes nothing and says why.
#pragma once

#include <cstdint>

class CCampaignData;
class CCastle;
class CWorldArmy;

enum class EArmyMenuOrder : int32_t
{
    Accepted,
    // The army is not (or no longer) in the field.
    NoSuchArmy,
    // The army belongs to another nation.
    NotYourArmy,
    // The player left the army to its castle's command.
    LedByItsCastle,
    // An army fortifies only before it marches in the turn.
    MovedThisTurn,
    // An army is disbanded only beside one of its nation's castles.
    NoCastleNear,
    // The army already stands at its home castle.
    AlreadyHome,
    // No way leads the army home.
    NoWayHome,
};

class CArmyMenuOrder
{
public:
    explicit CArmyMenuOrder(CCampaignData& campaign) : m_Campaign(campaign) {}

    EArmyMenuOrder Fortify(int32_t nNationID, int32_t nArmyID);
    EArmyMenuOrder ReturnHome(int32_t nNationID, int32_t nArmyID);
    EArmyMenuOrder Disband(int32_t nNationID, int32_t nArmyID);
    // The nation's castle nearest the army when the army stands within one cell of it; else null.
    CCastle* FindCastleToDisbandAt(const CWorldArmy& army) const;

private:
    // Whether the nation may give the army its menu's orders.
    EArmyMenuOrder Check(const CWorldArmy* pArmy, int32_t nNationID, bool bPlayerMustLead) const;

    CCampaignData& m_Campaign;
};
