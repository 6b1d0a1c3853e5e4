// The battle of an engagement the player commands, as the campaign hands it to the battle
// preparation: up to four armies by slot (the attackers in slots 0 and 2, the defenders in 1 and
// 3), each with its lord, nation, colours, morale and strength, who plays it and how it stands to
// the others, where it deploys and which way it faces; the battle map and the castle fought for.
#pragma once

#include "platform/WinTypes.h"

#include <string>
#include <vector>

struct SEngagementSlot
{
    int32_t nWorldArmyID = -1;
    int32_t nLordID = -1;
    int32_t nNationID = -1;
    int32_t nCivilization = 0;
    int32_t nColorIndex = 0;
    int32_t nFlagID = 0;
    int32_t nMorale = 50;
    int32_t nStrength = 0;
    int32_t nSoldiers = 0;
    bool bHuman = false;
    // 1 the same side, 3 the other side, 0 an empty slot.
    int32_t aRelation[4] = {0, 0, 0, 0};
    // Compass point of 16 (-1: none set) and the edge (0-7 of 8) the army deploys from.
    int32_t nFacing = -1;
    int32_t nDeploymentEdge = -1;
};

class CEngagementBattle
{
public:
    static constexpr int32_t SLOTS = 4;
    static constexpr int32_t RELATION_ALLIED = 1;
    static constexpr int32_t RELATION_HOSTILE = 3;

    int32_t m_nNumArmies = 0;
    int32_t m_nPlayerSlot = -1;
    SEngagementSlot m_aSlots[SLOTS];
    std::string m_strBattlefieldName;
    bool m_bCastle = false;
    int32_t m_nCastleID = -1;
    int32_t m_nDefendingGeneralID = 0;
    int32_t m_nStartingArmyID = -1;
    // The first army of each side, and the castle's two battle values (a castle battle only).
    int32_t m_nAttackerWorldArmyID = -1;
    int32_t m_nDefenderWorldArmyID = -1;
    int32_t m_nCastleBattleFlags = 0;
    int32_t m_nCastleBattleValue = -1;
};

// What the battle's after-battle screen brings back: whether the player's side won, the commanders
// of both sides (the player's side first), the captives he had killed and those he hired, the
// castle fought for (-1 in the field), and the special merits each side's divisions won.
struct SEngagementOutcome
{
    bool bPlayerWon = false;
    int32_t nCastleID = -1;
    int32_t nPlayerSpecialMerit = 0;
    int32_t nEnemySpecialMerit = 0;
    std::vector<int32_t> ownCommanderIDs;
    std::vector<int32_t> enemyCommanderIDs;
    std::vector<int32_t> killedCaptiveIDs;
    std::vector<int32_t> hiredCaptiveIDs;
};
