// Who commands one army of a battle: the player slot, human or computer, the network player id, the
// relation to each of the four army slots and the player's name. Travels inside the army set-up
// record. Record: version 2, slot, type, id, the four relations, then the name (UTF-16, up to and
// including its zero unit); version 1 has no name.
#pragma once

#include "foundation/FileStream.h"

// The network id of the player at this machine, set by the multiplayer set-up (the human player's
// id in a single-player battle). Per thread, like the battle's other program-wide values, so that
// the two peers of a network battle can run side by side in one test.
extern thread_local constinit int32_t g_nLocalPlayerID;

class CPlayer
{
public:
    static constexpr int32_t WRITE_VERSION = 2;
    static constexpr int32_t NAME_SIZE = 12; // UTF-16 units, terminator included
    static constexpr int32_t ARMY_SLOTS = 4;
    enum EType : int32_t
    {
        PLAYER_HUMAN = 0,
        PLAYER_COMPUTER = 1,
    };
    enum ERelation : int32_t
    {
        RELATION_ALLIED = 1,
        RELATION_HOSTILE = 3,
    };

    CPlayer();
    CPlayer(const CPlayer& other);
    virtual ~CPlayer();
    // Copies the name (cut to 11 units), slot, type, id and relations; never the version.
    CPlayer& operator=(const CPlayer& other);

    // Slot, type and id -1, relations 0, an empty name; the version is left alone.
    void Reset();
    bool IsLocalPlayer() const { return m_nPlayerID == g_nLocalPlayerID; }
    bool IsHuman() const { return m_eType == PLAYER_HUMAN; }

    const WCHAR* GetName() const { return m_szName; }
    // Cut to 11 units, always terminated; null gives an empty name.
    void SetName(const WCHAR* pName);

    // Version 2; the name as it stands, its zero unit included.
    bool Write(CFileStream& stream);
    // Versions 1 (the name is kept) and 2. A name longer than 11 units is cut to 11 and the stream
    // moves past it. False, nothing changed and the version 0, on another version or a short record.
    bool Read(CFileStream& stream);

    int32_t m_nSlot = -1;
    int32_t m_eType = -1;
    int32_t m_nPlayerID = -1;
    int32_t m_aRelation[ARMY_SLOTS] = {0, 0, 0, 0};
    WCHAR m_szName[NAME_SIZE] = {};
    int32_t m_nVersion = 0;
};

// The four players of a battle, one per player slot.
class CPlayerSet
{
public:
    static constexpr int32_t PLAYER_COUNT = 4;

    CPlayerSet();
    virtual ~CPlayerSet();
    CPlayerSet(const CPlayerSet& other);
    CPlayerSet& operator=(const CPlayerSet& other);

    void Reset();

    CPlayer m_aPlayers[PLAYER_COUNT];
};
