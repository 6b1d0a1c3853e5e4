// The quick battle of the main menu's battle-map prompt: the player's nation of the start list's
// first campaign against nation 2, each with an army from its capital, on the typed battle map,
// handed to the preparation screen as its tactics record.
#pragma once

#include "foundation/Orientation.h"

#include <cstdint>
#include <string>
#include <vector>

class CCampaignData;
class CTctcInfo;
class CWorldArmy;

// The typed number as a battle map: below 1, 31-50, 66-69, 80, 84, 89 and 90 give map 1.
int32_t QUICK_ValidateBattleMapNumber(int32_t nNumber);
// Maps 1 to 30 are castle battles.
bool QUICK_IsCastleBattle(int32_t nMapNumber);

// The facings of a battle by the map's attack direction (0, 2, 4 or 6 of 8): slot 1's, the other
// slots', and the other slots' side code (slot 1's side code is the direction itself).
struct SQuickFacings
{
    COrientation defender;
    COrientation attackers;
    int32_t nAttackerSide = -1;
};
SQuickFacings QUICK_GetFacings(int32_t nAttackDirection);

// The player's nation in the start list's campaign of this edition.
int32_t QUICK_GetPlayerNationID();

// The record of a battle between the two armies of the campaign (the opponent attacks from slot
// 0, the player defends in slot 1) on the map, its weather left to the preparation screen to draw;
// the caller's campaign becomes the record's.
void QUICK_FillRecord(CTctcInfo& record, CCampaignData& campaign, CWorldArmy& opponent, CWorldArmy& player,
                      int32_t nMapNumber, int32_t nAttackDirection);

// Allies of the player's side (slot 3) that wear the player's colour get one of 0-17 that no army
// wears yet (drawn on the default stream); the colours given join the used list.
void QUICK_SeparateColours(CTctcInfo& record, std::vector<int32_t>& used);

// The whole quick battle: null, with the reason in refusal (a text tag), when the start list,
// either nation, its capital or the battle map is missing.
CTctcInfo* BuildQuickBattle(int32_t nTypedNumber, std::string& refusal);
