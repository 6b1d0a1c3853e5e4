/*
 * Picks the two opponents from the lobby's slots and works out how they face each other. The
 * direction from GetAttackDirection is in the form GetFacings takes; it becomes side B's code, and
 * side A gets the opposite one.
 */
#include "lobby/LobbyHandOver.h"

#include "lobby/MultiSetupMessage.h"

#include <cstring>

SLobbySides CLobbyHandOver::ChooseSides(CMultiSetupSlots& slots)
{
    SLobbySides sides;
    for (int32_t nSlot = 0; nSlot < MULTISETUP_SLOT_COUNT; ++nSlot)
    {
        const CMultiPlayerInfo* pHuman = slots.FindHumanPlayer(nSlot);
        const CMultiPlayerInfo* pPlayer = pHuman ? pHuman : slots.FindComputerPlayer(nSlot);
        if (!pPlayer)
            continue;
        SLobbySide* pSide = pPlayer->m_nSide == 0 ? &sides.a : pPlayer->m_nSide == 1 ? &sides.b : nullptr;
        // Players on a team other than 0 or 1 are passed over, and a side already filled keeps its
        // lower slot.
        if (!pSide || pSide->pPlayer)
            continue;
        pSide->pPlayer = pPlayer;
        pSide->nSlot = nSlot;
        pSide->bComputer = pHuman == nullptr;
    }
    return sides;
}

int32_t CLobbyHandOver::GetAttackDirection(const char* pMapName, bool bCastleMap, int32_t nMapCode)
{
    if (pMapName && strcmp(pMapName, LOBBY_NORTH_ATTACK_MAP) == 0)
        return 0;
    // A null name skips both name tests, so a castle map's code then decides alone.
    const bool bCastleName = pMapName && (strstr(pMapName, "Castle") || strstr(pMapName, "castle"));
    if (!bCastleMap || bCastleName || nMapCode == -1)
        return 4;
    return nMapCode;
}

SLobbyFacings CLobbyHandOver::GetFacings(int32_t nDirection)
{
    SLobbyFacings facings;
    facings.nCodeB = nDirection;
    // Opposite codes differ by 4 and opposite facings by 8: direction 2 gives B code 2 and facing
    // 12, A code 6 and facing 4.
    switch (nDirection)
    {
    case 0:
        facings.nFacingB = 8;
        facings.nFacingA = 0;
        facings.nCodeA = 4;
        break;
    case 4:
        facings.nFacingB = 0;
        facings.nFacingA = 8;
        facings.nCodeA = 0;
        break;
    case 2:
        facings.nFacingB = 12;
        facings.nFacingA = 4;
        facings.nCodeA = 6;
        break;
    case 6:
        facings.nFacingB = 4;
        facings.nFacingA = 12;
        facings.nCodeA = 2;
        break;
    default:
        // Side B still carries the direction as its code, while side A's stays -1.
        break;
    }
    return facings;
}
