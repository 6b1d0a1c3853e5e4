// The narrow string the game keeps in its records (ANSI text, Windows-1252). On a stream it is its
// characters and one zero byte, with no length.
#pragma once

#include "foundation/FileStream.h"

#include <memory>
#include <string>

class CMyString
{
public:
    CMyString();
    // From a zero-terminated text (null gives an empty string).
    CMyString(const char* pText);
    explicit CMyString(const std::string& text);
    CMyString(const CMyString& other);
    CMyString& operator=(const CMyString& other) { return CopyFrom(other); }
    virtual ~CMyString();

    // Copies the text; the temporary buffer is never shared between strings.
    CMyString& CopyFrom(const CMyString& other);
    void SetText(const char* pText);
    // Valid until the text changes.
    const char* GetText() const { return m_text.c_str(); }
    const std::string& GetStdString() const { return m_text; }
    int32_t GetLength() const { return static_cast<int32_t>(m_text.size()); }
    // Exact, case-sensitive comparison (null compares as the empty text).
    bool IsEqualTo(const char* pText) const;
    // Appends the tail to this string and returns a copy of the result.
    CMyString GetConcat(const char* pTail);
    // The first / last min(n, length) characters; empty for n <= 0.
    CMyString Left(int32_t n) const;
    CMyString Right(int32_t n) const;

    // A temporary copy of at most nLength characters in a buffer of nLength + 1, terminated, held
    // until the next Write or the destructor. Null for a negative length.
    char* GetBuffer(int32_t nLength);

    // The characters and one zero byte; true when all were written.
    bool Write(CFileStream& stream);
    // One zero-terminated text; false (text empty) when the stream ends before the terminator.
    bool Read(CFileStream& stream);

private:
    std::unique_ptr<char[]> m_pBuffer;
    std::string m_text;
};
