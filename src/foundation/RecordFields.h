// Reading and writing a record's fields one after the other. The reader stops at the first failure
// (a short stream, a text too long for its buffer, a nested record that refuses) and reads nothing
// after it, so a record reader checks once at its end; the writer collects the stream's answers the
// same way, so a refused write is reported rather than called success.
#pragma once

#include "foundation/FileStream.h"
#include "foundation/MyString.h"

#include <cstddef>
#include <string>

class CRecordFieldReader
{
public:
    explicit CRecordFieldReader(CFileStream& stream) : m_stream(stream) {}

    bool IsOk() const { return m_bOk; }
    // Marks the record as failed (a value out of range).
    void Fail() { m_bOk = false; }

    template <class... T> CRecordFieldReader& Values(T&... values)
    {
        (Value(values), ...);
        return *this;
    }
    template <class T, size_t N> CRecordFieldReader& Array(T (&values)[N])
    {
        for (T& value : values)
            Value(value);
        return *this;
    }
    // A text up to its zero byte; it never reads past the end of the stream.
    CRecordFieldReader& Text(CMyString& text)
    {
        if (m_bOk)
            m_bOk = text.Read(m_stream);
        return *this;
    }
    // A text into a fixed buffer; a text that does not fit fails the record.
    template <size_t N> CRecordFieldReader& Text(char (&buffer)[N])
    {
        if (m_bOk)
            m_bOk = m_stream.ReadString(buffer, static_cast<DWORD>(N));
        return *this;
    }
    // A text that an older version holds and this one drops.
    CRecordFieldReader& SkipText()
    {
        std::string skipped;
        if (m_bOk)
            m_bOk = m_stream.ReadString(skipped);
        return *this;
    }
    // A few bytes (at most 8) that an older version holds and this one drops.
    CRecordFieldReader& SkipBytes(DWORD nBytes)
    {
        BYTE skipped[8] = {};
        if (m_bOk)
            m_bOk = nBytes <= sizeof(skipped) && m_stream.Read(skipped, nBytes);
        return *this;
    }
    // Ints that an older version holds and this one drops.
    CRecordFieldReader& SkipInts(int32_t nCount)
    {
        for (int32_t i = 0; i < nCount && m_bOk; ++i)
        {
            int32_t nSkipped = 0;
            m_bOk = m_stream.ReadValue(nSkipped);
        }
        return *this;
    }
    // Each flag stored in a 4-byte word: the low byte is kept.
    template <size_t N> CRecordFieldReader& FlagWords(bool (&flags)[N])
    {
        for (bool& bFlag : flags)
        {
            BYTE word[4] = {};
            if (m_bOk)
                m_bOk = m_stream.Read(word, sizeof(word));
            if (m_bOk)
                bFlag = word[0] != 0;
        }
        return *this;
    }
    // A nested record or list that reads itself and answers whether it read.
    template <class TRecord> CRecordFieldReader& Record(TRecord& record)
    {
        if (m_bOk)
            m_bOk = record.Read(m_stream);
        return *this;
    }
    // Any other reading step, given the stream.
    template <class TStep> CRecordFieldReader& Step(TStep step)
    {
        if (m_bOk)
            m_bOk = step(m_stream);
        return *this;
    }

private:
    template <class T> void Value(T& value)
    {
        if (m_bOk)
            m_bOk = m_stream.ReadValue(value);
    }

    CFileStream& m_stream;
    bool m_bOk = true;
};

class CRecordFieldWriter
{
public:
    explicit CRecordFieldWriter(CFileStream& stream) : m_stream(stream) {}

    bool IsOk() const { return m_bOk; }

    template <class... T> CRecordFieldWriter& Values(const T&... values)
    {
        ((m_bOk &= m_stream.WriteValue(values)), ...);
        return *this;
    }
    template <class T, size_t N> CRecordFieldWriter& Array(const T (&values)[N])
    {
        for (const T& value : values)
            m_bOk &= m_stream.WriteValue(value);
        return *this;
    }
    // The text as it is held, with its zero byte.
    CRecordFieldWriter& Text(const CMyString& text)
    {
        m_bOk &= m_stream.WriteString(text.GetText());
        return *this;
    }
    CRecordFieldWriter& Text(const char* pText)
    {
        m_bOk &= m_stream.WriteString(pText);
        return *this;
    }
    // Each flag as a 4-byte word of 0 or 1.
    template <size_t N> CRecordFieldWriter& FlagWords(const bool (&flags)[N])
    {
        for (bool bFlag : flags)
            Values(static_cast<int32_t>(bFlag ? 1 : 0));
        return *this;
    }
    template <class TRecord> CRecordFieldWriter& Record(TRecord& record)
    {
        m_bOk &= record.Write(m_stream);
        return *this;
    }
    // A list written whole or by ids.
    template <class TList> CRecordFieldWriter& ListOf(TList& list, bool bIDsOnly)
    {
        m_bOk &= list.Write(m_stream, bIDsOnly);
        return *this;
    }
    template <class TStep> CRecordFieldWriter& Step(TStep step)
    {
        m_bOk &= step(m_stream);
        return *this;
    }

private:
    CFileStream& m_stream;
    bool m_bOk = true;
};
