/*
 * Holds three in-memory text lists that copy what they are given. Only the narrow list can be
 * stored: its Write puts out a version, a count and terminated texts, and its Read checks the
 * version and count before it appends any text. Indexed access walks the linked list from the
 * front, so going through all texts is cheaper with the iterators.
 */
#include "foundation/StringLists.h"

#include "foundation/Log.h"
#include "foundation/StreamLimits.h"
#include "foundation/SysHooks.h"

#include <cstring>

namespace
{
constexpr int32_t STRING_LIST_VERSION = 1;
// Each text of a string list is read into a buffer of this size, terminator included.
constexpr DWORD STRING_LIST_TEXT_CHARS = 512;

// strncpy fills the rest of the buffer with zeros, but adds no terminator when the text fills it:
// "abcd" with n = 4 leaves four letters and no zero. With n of 0 or less the buffer stays
// untouched, and the callers still return true.
void CopyWithStrncpyRules(const std::string& text, char* pBuffer, int32_t n)
{
    if (n > 0)
        strncpy(pBuffer, text.c_str(), static_cast<size_t>(n));
}
} // namespace

CMyStringList::CMyStringList() = default;

CMyStringList::~CMyStringList()
{
    Clear();
}

void CMyStringList::Add(const char* pText)
{
    m_texts.emplace_back(pText ? pText : "");
}

void CMyStringList::Clear()
{
    m_texts.clear();
}

bool CMyStringList::GetAt(int32_t i, char* pBuffer, int32_t n) const
{
    // With three texts, index 3 gives the text at index 2 and index 4 fails. On an empty list
    // index 0 comes here too, and GetLast returns false.
    if (i == GetCount())
        return GetLast(pBuffer, n);
    if (i < 0 || i > GetCount() || !pBuffer)
        return false;
    auto it = m_texts.begin();
    std::advance(it, i);
    CopyWithStrncpyRules(*it, pBuffer, n);
    return true;
}

bool CMyStringList::GetLast(char* pBuffer, int32_t n) const
{
    if (m_texts.empty() || !pBuffer)
        return false;
    CopyWithStrncpyRules(m_texts.back(), pBuffer, n);
    return true;
}

const char* CMyStringList::GetText(int32_t i) const
{
    if (i < 0 || i >= GetCount())
        return nullptr;
    auto it = m_texts.begin();
    std::advance(it, i);
    return it->c_str();
}

bool CMyStringList::Write(CFileStream& stream) const
{
    bool bOk = stream.WriteValue(STRING_LIST_VERSION);
    bOk = stream.WriteValue(GetCount()) && bOk;
    // The write stands before bOk in each step, so later texts are still attempted after a
    // failure, while the result stays false.
    for (const std::string& text : m_texts)
        bOk = stream.WriteString(text.c_str()) && bOk;
    return bOk;
}

bool CMyStringList::Read(CFileStream& stream)
{
    // The read's result is not tested: 0 is not a valid version, so a value left unread ends in
    // the mismatch branch.
    int32_t nVersion = 0;
    stream.ReadValue(nVersion);
    if (nVersion != STRING_LIST_VERSION)
    {
        SYS_Assert(false, __FILE__, __LINE__);
        LOG_Message(75, "CMyStringList::Read() - invalid version %d\n", nVersion);
        return false;
    }
    int32_t nCount = 0;
    // An empty text still takes its zero byte, hence a minimum of 1 byte each.
    if (!STREAM_ReadCount(stream, nCount, 1, "CMyStringList"))
        return false;
    char szText[STRING_LIST_TEXT_CHARS];
    for (int32_t i = 0; i < nCount; ++i)
    {
        if (!stream.ReadString(szText, STRING_LIST_TEXT_CHARS))
        {
            LOG_Message(75, "CMyStringList::Read() - text %d is too long or unterminated\n", i);
            // The texts read before this one stay in the list.
            return false;
        }
        m_texts.emplace_back(szText);
    }
    return true;
}

CMyWideStringList::CMyWideStringList() = default;

CMyWideStringList::~CMyWideStringList() = default;

void CMyWideStringList::Add(const CMyWideString& text)
{
    m_texts.push_back(text);
}

CMyWideString CMyWideStringList::PopFront()
{
    if (m_texts.empty())
        return CMyWideString();
    // Copied before pop_front, which destroys the element that front() refers to.
    CMyWideString first = m_texts.front();
    m_texts.pop_front();
    return first;
}

void CMyWideStringList::Clear()
{
    m_texts.clear();
}

CWideStringList::CWideStringList() = default;

CWideStringList::~CWideStringList()
{
    Clear();
}

void CWideStringList::Add(const WCHAR* pText)
{
    // A null pointer must not reach the std::u16string constructor, which needs a terminated text.
    m_texts.emplace_back(pText ? pText : u"");
}

void CWideStringList::Clear()
{
    m_texts.clear();
}
