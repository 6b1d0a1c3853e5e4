// The maps keyed by text or holding text. Text keys are case-sensitive and order by byte (narrow)
// or by UTF-16 unit (wide), shorter prefixes first. Texts read from a stream must fit the readers'
// 1025-character buffers (at most 1024 characters); a longer one fails the read.
#pragma once

#include "foundation/FileStream.h"

#include <map>
#include <string>

// Narrow text to int (image and mesh ids by file name); never written.
class CStrToIntMap
{
public:
    CStrToIntMap();
    virtual ~CStrToIntMap();

    // Inserts or replaces under a copy of the text (null counts as the empty text).
    void Set(const char* pText, int32_t nValue);
    // The value into nValue; false (nValue untouched) when the text is absent.
    bool Get(const char* pText, int32_t& nValue) const;
    void Clear() { m_map.clear(); }
    int32_t GetCount() const { return static_cast<int32_t>(m_map.size()); }

    std::map<std::string, int32_t>::const_iterator begin() const { return m_map.begin(); }
    std::map<std::string, int32_t>::const_iterator end() const { return m_map.end(); }

private:
    std::map<std::string, int32_t> m_map;
};

// Narrow text to long (int32). Record: version 1, count, then {text with its zero byte, value}
// ascending by text.
class CStrToLongMap
{
public:
    CStrToLongMap();
    virtual ~CStrToLongMap();

    void Set(const char* pText, int32_t nValue);
    bool Get(const char* pText, int32_t& nValue) const;
    void Clear() { m_map.clear(); }
    int32_t GetCount() const { return static_cast<int32_t>(m_map.size()); }

    std::map<std::string, int32_t>::const_iterator begin() const { return m_map.begin(); }
    std::map<std::string, int32_t>::const_iterator end() const { return m_map.end(); }

    bool Write(CFileStream& stream) const;
    // Stores each pair read with Set (entries held stay). False on a version other than 1, a count
    // the stream cannot hold or a text that is too long or unterminated.
    bool Read(CFileStream& stream);

private:
    std::map<std::string, int32_t> m_map;
};

// Wide text to int (font names); never written.
class CWStrToIntMap
{
public:
    CWStrToIntMap();
    virtual ~CWStrToIntMap();

    void Set(const WCHAR* pText, int32_t nValue);
    bool Get(const WCHAR* pText, int32_t& nValue) const;
    void Clear() { m_map.clear(); }
    int32_t GetCount() const { return static_cast<int32_t>(m_map.size()); }

    std::map<std::u16string, int32_t>::const_iterator begin() const { return m_map.begin(); }
    std::map<std::u16string, int32_t>::const_iterator end() const { return m_map.end(); }

private:
    std::map<std::u16string, int32_t> m_map;
};

// Int to narrow text. Record: version 1, count, then {key, text with its zero byte} ascending by key.
class CIntToStrMap
{
public:
    CIntToStrMap();
    ~CIntToStrMap();

    // Stores a copy of the text under the key (insert or replace; null counts as the empty text).
    void Set(int32_t nKey, const char* pText);
    // The key's text into the caller's buffer of n characters with strncpy rules (zero-padded when
    // shorter, not terminated when the text has n or more characters); false, the buffer untouched,
    // when the key is absent.
    bool Get(int32_t nKey, char* pBuffer, int32_t n) const;
    // The key's text, null when absent; valid until the entry changes.
    const char* GetText(int32_t nKey) const;
    void Clear() { m_map.clear(); }
    int32_t GetCount() const { return static_cast<int32_t>(m_map.size()); }

    std::map<int32_t, std::string>::const_iterator begin() const { return m_map.begin(); }
    std::map<int32_t, std::string>::const_iterator end() const { return m_map.end(); }

    bool Write(CFileStream& stream) const;
    // Stores each pair read with Set (entries held stay). False on a version other than 1, a count
    // the stream cannot hold or a text that is too long or unterminated.
    bool Read(CFileStream& stream);

private:
    std::map<int32_t, std::string> m_map;
};

// The same map under its long-keyed name (the event database's); long is 32 bits.
class CLongToStrMap : public CIntToStrMap
{
};
