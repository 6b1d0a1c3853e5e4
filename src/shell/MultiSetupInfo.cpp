/*
 * Copies and clears the multiplayer set-up as it passes between screens. The player lists hold
 * pointers they never delete, and they change only under the set-up's lock.
 */
#include "shell/MultiSetupInfo.h"

#include <cstring>

void MULTI_CopyText(WCHAR* pTarget, const WCHAR* pSource, size_t nMaxChars)
{
    size_t n = 0;
    if (pSource)
        while (n < nMaxChars && pSource[n])
        {
            pTarget[n] = pSource[n];
            ++n;
        }
    // n is at most nMaxChars here, hence the extra unit the buffer needs. A null source gives an
    // empty text, and units after the terminator are left alone.
    pTarget[n] = 0;
}

CMultiSetupInfo::CMultiSetupInfo()
{
    // The text arrays have no initialisers, so this gives them their first contents.
    Clear();
}

CMultiSetupInfo::~CMultiSetupInfo()
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    m_firstPlayers.Clear(false);
    m_secondPlayers.Clear(false);
    m_reservedPositions.RemoveAll();
}

void CMultiSetupInfo::Clear()
{
    memset(m_szSessionName, 0, sizeof(m_szSessionName));
    memset(m_szPlayerName, 0, sizeof(m_szPlayerName));
    memset(m_szPort, 0, sizeof(m_szPort));
    m_bIsHost = false;
    m_hostAddress.Clear();
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    m_firstPlayers.Clear(false);
    m_secondPlayers.Clear(false);
    m_reservedPositions.RemoveAll();
}

void CMultiSetupInfo::CopyFrom(CMultiSetupInfo& other)
{
    // Copying onto itself would empty the lists before they are read.
    if (&other == this)
        return;
    m_gameInfo.CopyFrom(other.m_gameInfo);
    MULTI_CopyText(m_szSessionName, other.m_szSessionName, 51);
    MULTI_CopyText(m_szPlayerName, other.m_szPlayerName, 10);
    MULTI_CopyText(m_szPort, other.m_szPort, 9);
    m_bIsHost = other.m_bIsHost;
    m_hostAddress = other.m_hostAddress;
    // Takes both locks without deadlock, even when two threads copy in opposite directions.
    std::scoped_lock lock(m_lock, other.m_lock);
    m_firstPlayers.Clear(false);
    m_secondPlayers.Clear(false);
    for (CMultiPlayerInfo* pRecord : other.m_firstPlayers)
    {
        // Raised only around the insert, so the count does not show that this list refers to the
        // record.
        ++pRecord->m_nUseCount;
        m_firstPlayers.InsertSorted(pRecord);
        --pRecord->m_nUseCount;
    }
    for (CMultiPlayerInfo* pRecord : other.m_secondPlayers)
    {
        ++pRecord->m_nUseCount;
        m_secondPlayers.InsertSorted(pRecord);
        --pRecord->m_nUseCount;
    }
    m_reservedPositions = other.m_reservedPositions;
}
