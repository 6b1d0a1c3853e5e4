/*
 * Keeps one pass's unit centres for reuse within a turn: BeginRecording hands out the buffer,
 * EndRecording makes it valid, and GetCentres serves it until Forget or a turn boundary.
 */
#include "army/FieldCentres.h"

#include "battlefield/BattlefieldUnitList.h"

CFieldCentres& CFieldCentres::ForThread()
{
    static thread_local CFieldCentres s_centres;
    return s_centres;
}

void CFieldCentres::OpenTurn()
{
    m_bInTurn = true;
    Forget();
}

void CFieldCentres::CloseTurn()
{
    m_bInTurn = false;
    Forget();
}

void CFieldCentres::Reserve(int32_t nUnits)
{
    if (nUnits > 0 && m_centres.size() < static_cast<size_t>(nUnits))
        m_centres.resize(static_cast<size_t>(nUnits));
}

const CPoint2i* CFieldCentres::GetCentres(const CBattlefieldUnitList& list) const
{
    // A list that has grown or shrunk since the recording is refused: 300 recorded against 299 now
    // gives null.
    if (!m_bInTurn || m_pRecorded != &list || m_nRecorded != list.GetCount())
        return nullptr;
    return m_centres.data();
}

CPoint2i* CFieldCentres::BeginRecording(const CBattlefieldUnitList& list)
{
    // Dropped first, because the caller is about to overwrite the centres that GetCentres would
    // still hand out.
    Forget();
    if (!m_bInTurn)
        return nullptr;
    // The room stays from step to step: only a list grown past it asks the heap.
    if (m_centres.size() < static_cast<size_t>(list.GetCount()))
        m_centres.resize(static_cast<size_t>(list.GetCount()));
    return m_centres.data();
}

void CFieldCentres::EndRecording(const CBattlefieldUnitList& list)
{
    if (!m_bInTurn)
        return;
    m_pRecorded = &list;
    m_nRecorded = list.GetCount();
}
