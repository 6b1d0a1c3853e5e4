/*
 * Turns a slot description into a flat record on a stream and back. Write and ReadBody walk the
 * same members in the same order and no field carries a tag, so a member added or moved in one
 * must be added or moved in the other. Read starts from Reset, so values of an earlier slot never
 * show through when a record is old or short.
 */
#include "dialogs/SavedGameSlotInfo.h"

#include "foundation/Log.h"

#include <cstring>

CSavedGameSlotInfo::CSavedGameSlotInfo()
{
    Reset();
}

void CSavedGameSlotInfo::Reset()
{
    for (CMyString* pText : {&m_strSlotName, &m_strSaveDate, &m_strSaveTime, &m_strFlagImage, &m_strPortraitImage})
        pText->SetText("");
    for (CMyWideString* pText : {&m_wstrCampaignDate, &m_wstrNationName, &m_wstrRulerName})
        pText->SetText(u"");
    m_nNationColor = -1;
    m_nNationID = -1;
    m_nRulerID = -1;
    m_nMissionNumber = -1;
    m_nVersion = -1;
}

bool CSavedGameSlotInfo::Write(CFileStream& stream)
{
    m_nVersion = WRITE_VERSION;
    bool bOk = stream.WriteValue(m_nVersion);
    // The write stands left of && so that it still runs after an earlier failure, while bOk stays
    // false once a write was refused.
    for (CMyString* pText : {&m_strSlotName, &m_strSaveDate, &m_strSaveTime, &m_strFlagImage, &m_strPortraitImage})
        bOk = pText->Write(stream) && bOk;
    for (CMyWideString* pText : {&m_wstrCampaignDate, &m_wstrNationName, &m_wstrRulerName})
        bOk = pText->Write(stream) && bOk;
    for (int32_t nValue : {m_nNationColor, m_nNationID, m_nRulerID, m_nMissionNumber})
        bOk = stream.WriteValue(nValue) && bOk;
    return bOk;
}

bool CSavedGameSlotInfo::Read(CFileStream& stream)
{
    Reset();
    int32_t nVersion = -1;
    if (!stream.ReadValue(nVersion))
    {
        LOG_Message(100, "CSavedGameSlotInfo::Read - the slot description is empty\n");
        return false;
    }
    // ReadBody looks at m_nVersion to decide whether a mission number follows, so it must be set
    // before that call.
    m_nVersion = nVersion;
    if (nVersion != 1 && nVersion != 2)
    {
        LOG_Message(100, "CSavedGameSlotInfo::Read - unknown slot description version %d\n", nVersion);
        return false;
    }
    if (!ReadBody(stream))
    {
        LOG_Message(100, "CSavedGameSlotInfo::Read - the slot description (version %d) is cut short\n", nVersion);
        return false;
    }
    return true;
}

bool CSavedGameSlotInfo::ReadBody(CFileStream& stream)
{
    for (CMyString* pText : {&m_strSlotName, &m_strSaveDate, &m_strSaveTime, &m_strFlagImage, &m_strPortraitImage})
        if (!pText->Read(stream))
            return false;
    for (CMyWideString* pText : {&m_wstrCampaignDate, &m_wstrNationName, &m_wstrRulerName})
        if (!pText->Read(stream))
            return false;
    // A number is taken only when the stream holds it whole.
    for (int32_t* pValue : {&m_nNationColor, &m_nNationID, &m_nRulerID})
    {
        int32_t nValue = -1;
        if (!stream.ReadValue(nValue))
            return false;
        *pValue = nValue;
    }
    // A version 1 record ends here; the mission number keeps the -1 from Reset.
    if (m_nVersion < 2)
        return true;
    int32_t nMission = -1;
    if (!stream.ReadValue(nMission))
        return false;
    m_nMissionNumber = nMission;
    return true;
}

bool CSavedGameSlotInfo::IsValidSlotName(const char* pName)
{
    if (!pName)
        return false;
    const size_t nLength = std::strlen(pName);
    if (nLength == 0 || nLength > static_cast<size_t>(MAX_SLOT_NAME))
        return false;
    for (size_t i = 0; i < nLength; ++i)
    {
        // Without the cast a byte such as 0xE9 would be negative where char is signed, fall below
        // 0x20 and be refused as a control character.
        const auto c = static_cast<unsigned char>(pName[i]);
        if (c < 0x20 || c == 0x7F)
            return false;
    }
    return true;
}
