// The UTF-16 string the game keeps in its records. On a stream it is its UTF-16LE units and one
// zero unit, with no length.
#pragma once

#include "foundation/FileStream.h"

#include <memory>
#include <string>

class CMyWideString
{
public:
    CMyWideString();
    // From a zero-terminated text (null gives an empty string).
    explicit CMyWideString(const WCHAR* pText);
    CMyWideString(const CMyWideString& other);
    CMyWideString& operator=(const CMyWideString& other);
    virtual ~CMyWideString();

    void SetText(const WCHAR* pText);
    // Valid until the text changes.
    const WCHAR* GetText() const { return m_text.c_str(); }
    const std::u16string& GetStdString() const { return m_text; }
    int32_t GetLength() const { return static_cast<int32_t>(m_text.size()); }

    // A zeroed temporary buffer of nLength + 1 units holding at most nLength units of the text,
    // held until the next Write or the destructor. Null for a negative length.
    WCHAR* GetBuffer(int32_t nLength);

    // The units and one zero unit; true when all were written.
    bool Write(CFileStream& stream);
    // One zero-terminated text; false (text empty) when the stream ends before the terminator.
    bool Read(CFileStream& stream);

private:
    std::unique_ptr<WCHAR[]> m_pBuffer;
    std::u16string m_text;
};
