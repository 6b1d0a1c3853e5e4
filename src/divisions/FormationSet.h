// The formations one side uses in a battle: its army, division and battalion formations. It is the
// content of every ".fed" file, travels inside a replay and is sent to the network peer.
#pragma once

#include "divisions/ArmyFormationList.h"
#include "divisions/BattFormation.h"
#include "divisions/DivFormation.h"

class CFormationSet
{
public:
    static constexpr int32_t WRITE_VERSION = 1;

    CFormationSet() = default;
    virtual ~CFormationSet();
    CFormationSet(const CFormationSet&) = delete;
    CFormationSet& operator=(const CFormationSet&) = delete;

    // Version 1, then the battalion, division and army lists (the division list's child ids are
    // rebuilt first). False when a byte could not be written.
    bool Write(CFileStream& stream);
    // Empties the set, then reads version 1 and the three lists. False, with the set left empty,
    // on another version or a list that does not read whole, so that no caller takes a broken
    // file for a good one.
    bool Read(CFileStream& stream);
    // Empties the three lists, deleting their formations (battalion, division, army).
    void DeleteAll();

    // The record's bytes, packed in memory with exactly the bytes of the file.
    int32_t GetSerializedSize();
    void WriteToBuffer(void* pBuffer, DWORD nSize);
    bool ReadFromBuffer(const void* pBuffer, DWORD nSize);

    CArmyFormationList m_ArmyFormations;
    CDivFormationList m_DivFormations;
    CBattFormationList m_BattFormations;
};
