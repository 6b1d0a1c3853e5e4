/*
 * Turns the lobby's two sides into the record of a network battle. FillTctcInfo writes the battle
 * and map values, has FillSide fill the army columns of each side, then puts a copy of each side's
 * player into the set-up lists. The lists hold bare pointers into the players vector, so that
 * vector must live as long as the lists are used.
 */
#include "lobby/LobbyTctcInfo.h"

#include "foundation/Log.h"

void CLobbyTctcInfo::FillTctcInfo(CTctcInfo& record, const SLobbySides& sides, const SLobbyBattleMap& map,
                                  const int32_t (&anCommanders)[2], DPNID idHost,
                                  std::vector<std::unique_ptr<CMultiPlayerInfo>>& players)
{
    record.m_nNumArmies = 2;
    record.m_nGameType = GAME_TYPE_NETWORK;
    record.m_nPersonListFileID = PERSON_LIST_FILE_ID;
    record.m_strBattleMapName.SetText(map.pName ? map.pName : "");
    record.m_nBattleMapID = map.nMapID;
    for (int32_t i = 0; i < CTctcInfo::ARMY_COUNT; ++i)
    {
        // FillSide leaves an army without a player untouched, so these -1 values are what remains
        // for it.
        record.m_aNationID[i] = -1;
        record.m_aLordID[i] = -1;
    }
    const int32_t d = CLobbyHandOver::GetAttackDirection(map.pName, map.bCastleMap, map.nAttackCode);
    const SLobbyFacings facings = CLobbyHandOver::GetFacings(d);
    // A first code of -1 means the armies get no facing of their own: both then take
    // COrientation(360, 0) instead of a facing out of 16.
    const bool bFaceToFace = facings.nCodeA != -1;
    record.m_aArmyFacing[0] = bFaceToFace ? COrientation(16, facings.nFacingA) : COrientation(360, 0);
    record.m_aArmyFacing[1] = bFaceToFace ? COrientation(16, facings.nFacingB) : COrientation(360, 0);
    record.m_aDeploymentEdge[0] = facings.nCodeA;
    record.m_aDeploymentEdge[1] = facings.nCodeB;
    FillSide(record, 0, sides.a, anCommanders[0]);
    FillSide(record, 1, sides.b, anCommanders[1]);

    players.clear();
    CMultiSetupInfo& setup = record.m_MultiSetupInfo;
    // Held to the end of the function, so the clearing and refilling of both lists happen under
    // one lock.
    std::lock_guard<std::recursive_mutex> lock(setup.GetLock());
    setup.m_firstPlayers.Clear(false);
    setup.m_secondPlayers.Clear(false);
    int32_t nArmy = 0;
    for (const SLobbySide* pSide : {&sides.a, &sides.b})
    {
        if (pSide->pPlayer)
        {
            players.emplace_back(CopyPlayer(*pSide->pPlayer, nArmy, idHost));
            // Computer players go to the second list, human ones to the first.
            CMultiPlayerInfoList& list = pSide->bComputer ? setup.m_secondPlayers : setup.m_firstPlayers;
            list.InsertSorted(players.back().get());
        }
        // Counted for an empty side too, so side B is army 1 even when side A has no player.
        ++nArmy;
    }
    LOG_Message(200, "CLobbyTctcInfo: the battle on \"%s\" (map %d), attack direction %d, commanders %d and %d\n",
                record.m_strBattleMapName.GetText(), map.nMapID, d, anCommanders[0], anCommanders[1]);
}

void CLobbyTctcInfo::FillSide(CTctcInfo& record, int32_t nArmy, const SLobbySide& side, int32_t nCommander)
{
    if (!side.pPlayer)
        return;
    record.m_aNationID[nArmy] = side.pPlayer->m_nNation;
    record.m_aCivilization[nArmy] = CIVILIZATION;
    record.m_aLordID[nArmy] = nCommander;
    record.m_aNationColor[nArmy] = side.pPlayer->m_nColour;
    record.m_aNationFlagID[nArmy] = nArmy;
    record.m_aMorale[nArmy] = MORALE;
    CPlayer& player = record.m_PlayerSet.m_aPlayers[nArmy];
    player.m_nSlot = nArmy;
    player.m_eType = side.bComputer ? CPlayer::PLAYER_COMPUTER : CPlayer::PLAYER_HUMAN;
    // The session id: the battle's lockstep knows its players by it.
    player.m_nPlayerID = static_cast<int32_t>(side.pPlayer->m_dpnid);
    // The other of the two armies: 1 for army 0, and 0 for army 1.
    const int32_t nOther = 1 - nArmy;
    player.m_aRelation[nArmy] = CPlayer::RELATION_ALLIED;
    player.m_aRelation[nOther] = CPlayer::RELATION_HOSTILE;
    player.m_aRelation[2] = 0;
    player.m_aRelation[3] = 0;
}

CMultiPlayerInfo* CLobbyTctcInfo::CopyPlayer(const CMultiPlayerInfo& player, int32_t nArmy, DPNID idHost)
{
    auto* pCopy = new CMultiPlayerInfo;
    pCopy->CopyFrom(player);
    pCopy->m_nArmy = nArmy;
    pCopy->m_nSide = nArmy % 2;
    SDPNPlayerInfo info;
    info.pwszName = player.GetName();
    // The host flag is taken from the copy and given back only on a matching session id, so a
    // stale flag in the lobby's record cannot mark a second host.
    info.dwPlayerFlags = player.GetPlayerFlags() & ~DPNPLAYER_HOST;
    if (player.m_dpnid == idHost)
        info.dwPlayerFlags |= DPNPLAYER_HOST;
    pCopy->SetPlayerInfo(&info);
    return pCopy;
}
