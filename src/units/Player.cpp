/*
 * Holds who plays in each slot of a battle and carries a player through a versioned stream. Names
 * from outside pass through SetName, which keeps them terminated within the fixed field. Read
 * fills a temporary player and takes it over by assignment only when the whole record was good.
 */
#include "units/Player.h"

#include "foundation/Log.h"

thread_local constinit int32_t g_nLocalPlayerID = -1;

CPlayer::CPlayer()
{
    Reset();
}

CPlayer::CPlayer(const CPlayer& other)
{
    *this = other;
}

CPlayer::~CPlayer() = default;

CPlayer& CPlayer::operator=(const CPlayer& other)
{
    if (&other == this)
        return *this;
    SetName(other.m_szName);
    m_nSlot = other.m_nSlot;
    m_eType = other.m_eType;
    m_nPlayerID = other.m_nPlayerID;
    for (int32_t i = 0; i < ARMY_SLOTS; ++i)
        m_aRelation[i] = other.m_aRelation[i];
    return *this;
}

void CPlayer::Reset()
{
    m_nSlot = -1;
    m_eType = -1;
    m_nPlayerID = -1;
    for (int32_t& nRelation : m_aRelation)
        nRelation = 0;
    // The first zero alone makes the name empty; later units keep their contents until the next
    // SetName.
    m_szName[0] = 0;
}

void CPlayer::SetName(const WCHAR* pName)
{
    int32_t n = 0;
    for (; pName && n < NAME_SIZE - 1 && pName[n]; ++n)
        m_szName[n] = pName[n];
    // The copy stops at 11 units at most, so this fill writes at least one zero and wipes what
    // remained of a longer earlier name.
    for (int32_t i = n; i < NAME_SIZE; ++i)
        m_szName[i] = 0;
}

bool CPlayer::Write(CFileStream& stream)
{
    m_nVersion = WRITE_VERSION;
    // Since &= does not short-circuit, the number fields after a failed write are still attempted;
    // only the name is skipped.
    bool bOk = stream.WriteValue(m_nVersion);
    bOk &= stream.WriteValue(m_nSlot);
    bOk &= stream.WriteValue(m_eType);
    bOk &= stream.WriteValue(m_nPlayerID);
    for (int32_t nRelation : m_aRelation)
        bOk &= stream.WriteValue(nRelation);
    // The name is kept terminated inside its field.
    m_szName[NAME_SIZE - 1] = 0;
    return bOk && stream.WriteWString(m_szName);
}

bool CPlayer::Read(CFileStream& stream)
{
    int32_t nVersion = 0;
    bool bOk = stream.ReadValue(nVersion);
    if (bOk && nVersion != 1 && nVersion != 2)
    {
        LOG_Message(100, "CPlayer::Read - unknown version %d\n", nVersion);
        m_nVersion = 0;
        return false;
    }
    // Read whole before anything changes, so that a short record leaves the player as it was.
    CPlayer read;
    bOk = bOk && stream.ReadValue(read.m_nSlot) && stream.ReadValue(read.m_eType) && stream.ReadValue(read.m_nPlayerID);
    for (int32_t& nRelation : read.m_aRelation)
        bOk = bOk && stream.ReadValue(nRelation);
    // For version 1 the current name goes into the temporary, as the assignment below would
    // otherwise blank it. A version 2 name of 14 units is logged and cut to 11, and the read still
    // succeeds.
    if (bOk && nVersion == 2)
    {
        std::u16string name;
        bOk = stream.ReadWString(name);
        if (bOk && name.size() > NAME_SIZE - 1)
            LOG_Message(100, "CPlayer::Read - the name of %zu characters is cut to %d\n", name.size(), NAME_SIZE - 1);
        read.SetName(name.c_str());
    }
    else
        read.SetName(m_szName);
    if (!bOk)
    {
        LOG_Message(100, "CPlayer::Read - the record is cut short\n");
        m_nVersion = 0;
        return false;
    }
    *this = read;
    // Assignment leaves the version out, so it is set here.
    m_nVersion = nVersion;
    return true;
}

CPlayerSet::CPlayerSet() = default;

CPlayerSet::~CPlayerSet() = default;

CPlayerSet::CPlayerSet(const CPlayerSet& other)
{
    *this = other;
}

CPlayerSet& CPlayerSet::operator=(const CPlayerSet& other)
{
    if (&other == this)
        return *this;
    // Each player keeps its own m_nVersion, which CPlayer's assignment does not copy.
    for (int32_t i = 0; i < PLAYER_COUNT; ++i)
        m_aPlayers[i] = other.m_aPlayers[i];
    return *this;
}

void CPlayerSet::Reset()
{
    for (CPlayer& player : m_aPlayers)
        player.Reset();
}
