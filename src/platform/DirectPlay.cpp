/*
 * Narrows a wide host name to plain characters, leaving the name empty and returning false for
 * null or non-ASCII text.
 */
#include "platform/DirectPlay.h"

bool CPeerAddress::SetHostName(const WCHAR* pHostName)
{
    m_hostName.clear();
    if (!pHostName)
        return false;
    for (const WCHAR* p = pHostName; *p; ++p)
    {
        if (*p > 0x7F)
        {
            m_hostName.clear();
            return false;
        }
        m_hostName.push_back(static_cast<char>(*p));
    }
    return true;
}
