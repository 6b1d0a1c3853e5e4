// The record with which the set-up lobby hands a network battle to the preparation screens: side A
// (the first player on team 0) is army 0, side B (the first on team 1) army 1; their nations,
// colours, commanders and players, the battle map with its facings and the lobby's players, whom
// the preparation screens exchange their deployments with.
#pragma once

#include "lobby/LobbyHandOver.h"
#include "preparation/TctcInfo.h"

#include <memory>
#include <vector>

// What the lobby knows of the battle map, read from the loaded map.
struct SLobbyBattleMap
{
    const char* pName = "";
    int32_t nMapID = -1;
    bool bCastleMap = false;
    int32_t nAttackCode = -1;
};

class CLobbyTctcInfo
{
public:
    // The set-up kind of a network battle, and the file the battle's generals are written to.
    static constexpr int32_t GAME_TYPE_NETWORK = 2;
    static constexpr int32_t PERSON_LIST_FILE_ID = 3732;
    static constexpr int32_t CIVILIZATION = 6;
    static constexpr int32_t MORALE = 50;

    // Fills the record for the two sides; the commanders of army 0 and army 1 given. The players
    // of the record's set-up are copies, owned by players (they outlive the lobby): each knows his
    // session id, his lobby slot and his army, and the host's carries the host flag.
    static void FillTctcInfo(CTctcInfo& record, const SLobbySides& sides, const SLobbyBattleMap& map,
                             const int32_t (&anCommanders)[2], DPNID idHost,
                             std::vector<std::unique_ptr<CMultiPlayerInfo>>& players);

private:
    static void FillSide(CTctcInfo& record, int32_t nArmy, const SLobbySide& side, int32_t nCommander);
    static CMultiPlayerInfo* CopyPlayer(const CMultiPlayerInfo& player, int32_t nArmy, DPNID idHost);
};
