/*
 * Copies the join screen's texts through a bounded copy that zeroes the rest of each field.
 */
#include "shell/MultiConnectGameInfo.h"

void MULTI_CopyField(WCHAR* pField, const WCHAR* pText, int nChars)
{
    int i = 0;
    for (; pText && i < nChars && pText[i]; ++i)
        pField[i] = pText[i];
    // Runs up to and including nChars, so the last unit is always zero.
    for (; i <= nChars; ++i)
        pField[i] = 0;
}

void CMultiConnectGameInfo::CopyFrom(const CMultiConnectGameInfo& other)
{
    MULTI_CopyField(m_szPlayerName, other.m_szPlayerName, MULTI_NAME_CHARS);
    MULTI_CopyField(m_szHostIP, other.m_szHostIP, MULTI_HOST_IP_CHARS);
    MULTI_CopyField(m_szPort, other.m_szPort, MULTI_PORT_CHARS);
}
