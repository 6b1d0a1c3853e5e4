// What the campaign learns from a battle when the after-battle screen hands back to the world map:
// who won, the commanders of each side (each once), the engagement values the world map put into
// the battle set-up, and the captured enemy persons the player had killed or hired. Released
// captives are in neither list.
#pragma once

#include "foundation/IntList.h"
#include "foundation/UIntMap.h"
#include "platform/WinTypes.h"

class CAfbtInfo;

class CWorldBattleResult
{
public:
    CWorldBattleResult() = default;

    // The battle's values and both sides' commanders from the after-battle record: the own
    // commander first, then each allied one, then each enemy one, slot by slot, none twice and
    // none of the empty slots (-1).
    void FillFromAfbtInfo(const CAfbtInfo& info);
    // The player's decisions about the captives (person ids).
    void SetCaptiveDecisions(const CIntList& killed, const CIntList& hired);

    CUIntMap m_mapArmyStrength;
    CUIntMap m_mapArmySoldiers;
    int32_t m_nOwnCommanderID = -1;
    BYTE m_bVictory = 0;
    int32_t m_nPersonListFileID = -1;
    int32_t m_nEngagementParam1 = -1;
    int32_t m_nEngagementParam2 = -1;
    int32_t m_nCastleID = -1;
    int32_t m_nEngagementParam3 = 0;
    CIntList m_lstOwnSideCommanderIDs;
    CIntList m_lstEnemySideCommanderIDs;
    CIntList m_lstKilledCaptiveIDs;
    CIntList m_lstHiredCaptiveIDs;
};
