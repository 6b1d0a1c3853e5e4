/*
 * Pairs a UTF-16 text with a temporary buffer that GetBuffer copies it into; edits to the buffer
 * leave the text alone. Write sends the buffer's copy to the stream and drops it, and Read
 * replaces the text itself.
 */
#include "foundation/MyWideString.h"

#include "foundation/Log.h"
#include "foundation/SysHooks.h"

#include <algorithm>
#include <cstring>

CMyWideString::CMyWideString() = default;

CMyWideString::CMyWideString(const WCHAR* pText) : m_text(pText ? pText : u"") {}

CMyWideString::CMyWideString(const CMyWideString& other) : m_text(other.m_text) {}

CMyWideString& CMyWideString::operator=(const CMyWideString& other)
{
    if (this != &other)
        m_text = other.m_text;
    return *this;
}

CMyWideString::~CMyWideString() = default;

void CMyWideString::SetText(const WCHAR* pText)
{
    m_text = pText ? pText : u"";
}

WCHAR* CMyWideString::GetBuffer(int32_t nLength)
{
    SYS_Assert(!m_pBuffer && nLength >= 0, __FILE__, __LINE__);
    m_pBuffer.reset();
    if (nLength < 0)
        return nullptr;
    size_t nCopy = std::min(static_cast<size_t>(nLength), m_text.size());
    // The zero fill is also the terminator, since at most nLength of the nLength + 1 units are
    // overwritten.
    m_pBuffer = std::make_unique<WCHAR[]>(static_cast<size_t>(nLength) + 1); // zeroed
    // Lengths count units but memcpy takes bytes: three units are six bytes.
    memcpy(m_pBuffer.get(), m_text.data(), nCopy * sizeof(WCHAR));
    return m_pBuffer.get();
}

bool CMyWideString::Write(CFileStream& stream)
{
    // Written as it stands and whatever its length.
    bool bOk = stream.WriteWString(GetBuffer(GetLength()));
    m_pBuffer.reset();
    return bOk;
}

bool CMyWideString::Read(CFileStream& stream)
{
    if (stream.ReadWString(m_text))
        return true;
    LOG_Message(75, "CMyWideString::Read() - the text has no terminator\n");
    return false;
}
