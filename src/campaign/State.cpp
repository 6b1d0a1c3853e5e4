/*
 * Saves and loads the campaign's states, each as a castle record followed by its own version,
 * values and texts, behind a list header of version and count. Reading must mirror writing field
 * for field, since nothing in the record marks where a field begins. Loading a list is all or
 * nothing: the states join it only after the last one has been read.
 */
#include "campaign/State.h"

#include "campaign/StateList.h"

#include "foundation/Log.h"
#include "foundation/StreamLimits.h"

#include <memory>

bool CState::Write(CFileStream& stream)
{
    m_nStateVersion = WRITE_VERSION;
    bool bOk = CCastle::Write(stream) && stream.WriteValue(m_nStateVersion);
    for (int32_t nIndex : STORED_ORDER)
        bOk = bOk && stream.WriteValue(m_anStateValues[nIndex]);
    return bOk && m_strStateText1.Write(stream) && m_strStateText2.Write(stream);
}

bool CState::Read(CFileStream& stream)
{
    if (!CCastle::Read(stream) || !stream.ReadValue(m_nStateVersion))
        return false;
    if (m_nStateVersion != WRITE_VERSION)
    {
        LOG_Message(100, "CState::Read - unknown state version %d\n", m_nStateVersion);
        return false;
    }
    bool bOk = true;
    for (int32_t nIndex : STORED_ORDER)
        bOk = bOk && stream.ReadValue(m_anStateValues[nIndex]);
    bOk = bOk && m_strStateText1.Read(stream) && m_strStateText2.Read(stream);
    if (!bOk)
        LOG_Message(100, "CState::Read - state record cut short\n");
    return bOk;
}

CStateList::~CStateList()
{
    DeleteAll(true);
}

void CStateList::DeleteAll(bool bDelete)
{
    // Without bDelete the pointers are merely forgotten, and whoever else holds the states must
    // delete them.
    if (bDelete)
        for (CState* pState : m_states)
            delete pState;
    m_states.clear();
}

void CStateList::Add(CState* pState)
{
    m_states.push_back(pState);
}

bool CStateList::Write(CFileStream& stream)
{
    bool bOk = stream.WriteValue(WRITE_VERSION) && stream.WriteValue(GetCount());
    for (CState* pState : m_states)
        bOk = bOk && pState->Write(stream);
    return bOk;
}

bool CStateList::Read(CFileStream& stream)
{
    int32_t nVersion = 0;
    if (!stream.ReadValue(nVersion) || nVersion != WRITE_VERSION)
    {
        LOG_Message(100, "CStateList::Read - unknown version %d\n", nVersion);
        return false;
    }
    int32_t nCount = 0;
    // Every state record contains a castle record, so the castle's minimum size serves as the
    // lower bound for checking the count.
    if (!STREAM_ReadCount(stream, nCount, CCastle::MIN_RECORD_BYTES, "CStateList"))
        return false;
    std::vector<std::unique_ptr<CState>> read;
    for (int32_t i = 0; i < nCount; ++i)
    {
        read.push_back(std::make_unique<CState>());
        if (!read.back()->Read(stream))
        {
            LOG_Message(100, "CStateList::Read - state %d of %d does not read\n", i + 1, nCount);
            return false;
        }
    }
    // Ownership passes to the list only here; on an earlier return the temporary vector deletes
    // what was read.
    for (auto& pState : read)
        m_states.push_back(pState.release());
    return true;
}
