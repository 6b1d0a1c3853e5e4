// The maps keyed by text or holding text. Text keys are case-sensitive and order by byte (narrow)
// or by UTF-16 unit (wide), shorter prefixes first. Texts read from a stream must fit the readers'
// 1025-character buffers (at most 1024 characters); a longer one fails the read.
#pragma once

#include "foundation/FileStream.h"

#include <map>
#include <string>

// What the three text-keyed maps share: a copy of the text (null counts as the empty text) to a
// 32-bit value.
template <class TText> class CTextKeyedMap
{
public:
    using TChar = typename TText::value_type;
    using TMap = std::map<TText, int32_t>;

    virtual ~CTextKeyedMap() = default;

    // Inserts or replaces under a copy of the text.
    void Set(const TChar* pText, int32_t nValue) { m_map[Key(pText)] = nValue; }
    // The value into nValue; false (nValue untouched) when the text is absent.
    bool Get(const TChar* pText, int32_t& nValue) const
    {
        auto it = m_map.find(Key(pText));
        if (it == m_map.end())
            return false;
        nValue = it->second;
        return true;
    }
    void Clear() { m_map.clear(); }
    int32_t GetCount() const { return static_cast<int32_t>(m_map.size()); }

    typename TMap::const_iterator begin() const { return m_map.begin(); }
    typename TMap::const_iterator end() const { return m_map.end(); }

protected:
    static TText Key(const TChar* pText) { return pText ? TText(pText) : TText(); }

    TMap m_map;
};

// Narrow text to int (image and mesh ids by file name); never written.
class CStrToIntMap : public CTextKeyedMap<std::string>
{
public:
    CStrToIntMap();
    ~CStrToIntMap() override;
};

// Narrow text to long (int32). Record: version 1, count, then {text with its zero byte, value}
// ascending by text.
class CStrToLongMap : public CTextKeyedMap<std::string>
{
public:
    CStrToLongMap();
    ~CStrToLongMap() override;

    bool Write(CFileStream& stream) const;
    // Stores each pair read with Set (entries held stay). False on a version other than 1, a count
    // the stream cannot hold or a text that is too long or unterminated.
    bool Read(CFileStream& stream);
};

// Wide text to int (font names); never written.
class CWStrToIntMap : public CTextKeyedMap<std::u16string>
{
public:
    CWStrToIntMap();
    ~CWStrToIntMap() override;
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
