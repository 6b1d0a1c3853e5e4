/*
 * Copies the host screen's two texts with the join payload's bounded field copy.
 */
#include "shell/MultiCreateGameInfo.h"

void CMultiCreateGameInfo::CopyFrom(const CMultiCreateGameInfo& other)
{
    MULTI_CopyField(m_szPlayerName, other.m_szPlayerName, MULTI_NAME_CHARS);
    MULTI_CopyField(m_szPort, other.m_szPort, MULTI_PORT_CHARS);
}
