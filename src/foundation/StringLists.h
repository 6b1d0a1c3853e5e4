// The three lists of texts: narrow texts with a file layout, and two lists of wide texts that the
// screens keep in memory only.
#pragma once

#include "foundation/FileStream.h"
#include "foundation/MyWideString.h"

#include <list>
#include <string>

// Narrow texts in order. Record: version 1, count, then each text with its zero byte.
class CMyStringList
{
public:
    CMyStringList();
    ~CMyStringList();

    // Appends a copy of a zero-terminated text (null appends an empty text).
    void Add(const char* pText);
    void Clear();
    int32_t GetCount() const { return static_cast<int32_t>(m_texts.size()); }

    // Text i (0 first) into the caller's buffer of n characters with strncpy rules: zero-padded when
    // shorter, not terminated when the text has n or more characters. i equal to the count gives
    // the last text (GetLast's result); a larger or negative i, or no buffer, gives false.
    bool GetAt(int32_t i, char* pBuffer, int32_t n) const;
    // The last text the same way; false when the list is empty.
    bool GetLast(char* pBuffer, int32_t n) const;
    // Text i (0 first) as it is held, null outside 0..count - 1; valid until the list changes.
    const char* GetText(int32_t i) const;

    std::list<std::string>::const_iterator begin() const { return m_texts.begin(); }
    std::list<std::string>::const_iterator end() const { return m_texts.end(); }

    bool Write(CFileStream& stream) const;
    // Appends the texts read to what the list holds. False on a version other than 1, a count the
    // stream cannot hold, or a text of more than 511 characters or without its terminator.
    bool Read(CFileStream& stream);

private:
    std::list<std::string> m_texts;
};

// Wide strings in order, taken from the front.
class CMyWideStringList
{
public:
    CMyWideStringList();
    virtual ~CMyWideStringList();

    void Add(const CMyWideString& text);
    // Removes the first string and returns it; an empty list gives an empty string.
    CMyWideString PopFront();
    void Clear();
    int32_t GetCount() const { return static_cast<int32_t>(m_texts.size()); }
    bool IsEmpty() const { return m_texts.empty(); }

private:
    std::list<CMyWideString> m_texts;
};

// Wide texts in order, kept by the battle, preparation, after-battle, lobby and world-map screens.
class CWideStringList
{
public:
    CWideStringList();
    ~CWideStringList();

    // Appends a copy of a zero-terminated text (null appends an empty text).
    void Add(const WCHAR* pText);
    void Clear();
    int32_t GetCount() const { return static_cast<int32_t>(m_texts.size()); }

    std::list<std::u16string>::const_iterator begin() const { return m_texts.begin(); }
    std::list<std::u16string>::const_iterator end() const { return m_texts.end(); }

private:
    std::list<std::u16string> m_texts;
};
