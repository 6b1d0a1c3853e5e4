/*
 * Holds the description of a hosted game and converts it to and from a stream or a flat buffer.
 * Write always puts out version 2, while Read also takes the shorter version 1, which stops after
 * the version text. CopyFrom stands in for the deleted copy operations.
 */
#include "shell/MultiplayerGameInfo.h"

#include "foundation/Log.h"
#include "foundation/RecordPacking.h"

// The date arguments are year, month, day, hour and minute, the order Read passes them in.
CMultiplayerGameInfo::CMultiplayerGameInfo() : m_versionText(u"0.0"), m_date(1542, 0, 1, 8, 0) {}

CMultiplayerGameInfo::~CMultiplayerGameInfo() = default;

bool CMultiplayerGameInfo::Write(CFileStream& stream)
{
    // The constant 2 is written whatever m_nVersion holds; that is -1 until a Read or CopyFrom
    // sets it.
    return stream.WriteValue<int32_t>(2) && m_mapName.Write(stream) && stream.WriteValue(m_nGold) &&
           stream.WriteValue(m_nWeather) && stream.WriteValue(m_nOption) && m_versionText.Write(stream) &&
           stream.WriteValue(m_nAttackTime) && stream.WriteValue(m_date.GetVersion()) &&
           stream.WriteValue(m_date.GetYear()) && stream.WriteValue(m_date.GetMonth()) &&
           stream.WriteValue(m_date.GetDay()) && stream.WriteValue(m_date.GetHour()) &&
           stream.WriteValue(m_date.GetMinute());
}

bool CMultiplayerGameInfo::Read(CFileStream& stream)
{
    int32_t nVersion = 0;
    if (!stream.ReadValue(nVersion) || (nVersion != 1 && nVersion != 2))
    {
        m_nVersion = 0;
        LOG_Message(100, "CMultiplayerGameInfo::Read - unknown version %d\n", nVersion);
        return false;
    }
    m_nVersion = nVersion;
    if (!m_mapName.Read(stream) || !stream.ReadValue(m_nGold) || !stream.ReadValue(m_nWeather) ||
        !stream.ReadValue(m_nOption) || !m_versionText.Read(stream))
        return false;
    // The attack time and date keep their values, which in a new object are 3 and the
    // constructor's date.
    if (nVersion == 1)
        return true;
    // The date is read into locals and built only when all parts have arrived, so a short stream
    // leaves m_date unchanged. nDateVersion is read just to get past its four bytes.
    int32_t nDateVersion = 0, nYear = 0, nMonth = 0, nDay = 0, nHour = 0, nMinute = 0;
    if (!stream.ReadValue(m_nAttackTime) || !stream.ReadValue(nDateVersion) || !stream.ReadValue(nYear) ||
        !stream.ReadValue(nMonth) || !stream.ReadValue(nDay) || !stream.ReadValue(nHour) || !stream.ReadValue(nMinute))
        return false;
    m_date = CDate(nYear, nMonth, nDay, nHour, nMinute);
    return true;
}

DWORD CMultiplayerGameInfo::GetPackedSize()
{
    return STREAM_GetPackedSize(*this);
}

void CMultiplayerGameInfo::PackToBuffer(void* pBuffer, DWORD nSize)
{
    STREAM_PackToBuffer(*this, pBuffer, nSize);
}

bool CMultiplayerGameInfo::UnpackFromBuffer(const void* pBytes, DWORD nSize)
{
    return STREAM_UnpackFromBuffer(*this, pBytes, nSize);
}

void CMultiplayerGameInfo::CopyFrom(const CMultiplayerGameInfo& other)
{
    m_versionText = other.m_versionText;
    // The copy also takes over the version last read, not only the settings.
    m_nVersion = other.m_nVersion;
    m_mapName.CopyFrom(other.m_mapName);
    m_nGold = other.m_nGold;
    m_nWeather = other.m_nWeather;
    m_nOption = other.m_nOption;
    m_nAttackTime = other.m_nAttackTime;
    m_date = other.m_date;
}
