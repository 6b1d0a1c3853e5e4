/*
 * Wraps a std::string, which holds the text, and a separate heap buffer that GetBuffer fills with
 * a copy. Changes made in that buffer do not reach the text. Write goes through the buffer and
 * releases it, while Read fills the text directly.
 */
#include "foundation/MyString.h"

#include "foundation/Log.h"
#include "foundation/SysHooks.h"

#include <algorithm>
#include <cstring>

CMyString::CMyString() = default;

CMyString::CMyString(const char* pText) : m_text(pText ? pText : "") {}

CMyString::CMyString(const std::string& text) : m_text(text) {}

// Only the text is copied: the new string starts without a buffer, and the two never free the same
// one.
CMyString::CMyString(const CMyString& other) : m_text(other.m_text) {}

CMyString::~CMyString() = default;

CMyString& CMyString::CopyFrom(const CMyString& other)
{
    if (this != &other)
        m_text = other.m_text;
    return *this;
}

void CMyString::SetText(const char* pText)
{
    m_text = pText ? pText : "";
}

bool CMyString::IsEqualTo(const char* pText) const
{
    return m_text == (pText ? pText : "");
}

CMyString CMyString::GetConcat(const char* pTail)
{
    if (pTail)
        m_text += pTail;
    return *this;
}

CMyString CMyString::Left(int32_t n) const
{
    if (n <= 0 || m_text.empty())
        return CMyString();
    return CMyString(m_text.substr(0, static_cast<size_t>(n)));
}

CMyString CMyString::Right(int32_t n) const
{
    if (n <= 0 || m_text.empty())
        return CMyString();
    // Without the clamp the start below would wrap under zero: for "abc" and n = 5, nTake is 3 and
    // the start 0.
    size_t nTake = std::min(static_cast<size_t>(n), m_text.size());
    return CMyString(m_text.substr(m_text.size() - nTake));
}

char* CMyString::GetBuffer(int32_t nLength)
{
    SYS_Assert(!m_pBuffer && nLength >= 0, __FILE__, __LINE__);
    m_pBuffer.reset();
    if (nLength < 0)
        return nullptr;
    // From "abcd", a length of 2 gives "ab"; a length of 6 copies four characters and ends them at
    // index 4.
    size_t nCopy = std::min(static_cast<size_t>(nLength), m_text.size());
    m_pBuffer = std::make_unique<char[]>(static_cast<size_t>(nLength) + 1);
    memcpy(m_pBuffer.get(), m_text.data(), nCopy);
    m_pBuffer[nCopy] = '\0';
    return m_pBuffer.get();
}

bool CMyString::Write(CFileStream& stream)
{
    // Written as it stands (a percent sign stays a percent sign) and whatever its length.
    bool bOk = stream.WriteString(GetBuffer(GetLength()));
    // GetBuffer asserts that no buffer is held, so it is released whether or not the write
    // succeeded.
    m_pBuffer.reset();
    return bOk;
}

bool CMyString::Read(CFileStream& stream)
{
    if (stream.ReadString(m_text))
        return true;
    LOG_Message(75, "CMyString::Read() - the text has no terminator\n");
    return false;
}
