/*
 * Saves and loads the army profile through a stream, with the generals written by the list object
 * given at construction. Write puts out the version-2 layout; Read also takes version 1, which
 * ends before the other side's nations.
 */
#include "shell/MultiSetupArmy.h"

#include "foundation/Log.h"

// Write, Read and GetGenerals use the list without a null check, so the caller must pass one.
CMultiSetupArmy::CMultiSetupArmy(std::unique_ptr<CRecordList> pGenerals) : m_pGenerals(std::move(pGenerals)) {}

CMultiSetupArmy::~CMultiSetupArmy() = default;

bool CMultiSetupArmy::Write(CFileStream& stream)
{
    return stream.WriteValue<int32_t>(2) && m_pGenerals->Write(stream) && stream.WriteValue(m_nNation) &&
           stream.WriteValue(m_nSide) && stream.WriteValue(m_nColour) && stream.WriteValue(m_nGold) &&
           stream.WriteValue(m_anReserved[0]) && stream.WriteValue(m_anReserved[1]) &&
           stream.WriteValue(m_nChosenGeneral) && stream.WriteValue(m_nBonusGold) &&
           stream.WriteValue(m_bBonusGoldPending) && m_otherNations.Write(stream);
}

bool CMultiSetupArmy::Read(CFileStream& stream)
{
    // Comes before the version check, so even a refused profile leaves the generals' list empty.
    m_pGenerals->Clear(false);
    int32_t nVersion = 0;
    if (!stream.ReadValue(nVersion) || (nVersion != 1 && nVersion != 2))
    {
        LOG_Message(100, "CMultiSetupArmy::Read - unknown version %d\n", nVersion);
        return false;
    }
    if (!m_pGenerals->Read(stream) || !stream.ReadValue(m_nNation) || !stream.ReadValue(m_nSide) ||
        !stream.ReadValue(m_nColour) || !stream.ReadValue(m_nGold) || !stream.ReadValue(m_anReserved[0]) ||
        !stream.ReadValue(m_anReserved[1]) || !stream.ReadValue(m_nChosenGeneral) || !stream.ReadValue(m_nBonusGold) ||
        !stream.ReadValue(m_bBonusGoldPending))
        return false;
    // A version-1 profile leaves m_otherNations as it was.
    if (nVersion == 1)
        return true;
    m_otherNations.RemoveAll();
    return m_otherNations.Read(stream);
}
