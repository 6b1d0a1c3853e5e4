/*
 * Encodes and decodes fields with shifts, so the layout does not depend on the machine's byte
 * order. The reader moves one position through memory it borrows, so fields must be read in the
 * order they were written.
 */
#include "platform/PeerBytes.h"

#include <cstring>

void CPeerByteWriter::U32(DWORD v)
{
    for (int i = 0; i < 4; ++i)
        m_bytes.push_back(static_cast<BYTE>(v >> (8 * i)));
}

void CPeerByteWriter::Bytes(const void* p, size_t n)
{
    const BYTE* b = static_cast<const BYTE*>(p);
    m_bytes.insert(m_bytes.end(), b, b + n);
}

void CPeerByteWriter::Blob(const std::vector<BYTE>& v)
{
    U32(static_cast<DWORD>(v.size()));
    Bytes(v.data(), v.size());
}

void CPeerByteWriter::WStr(const std::u16string& s)
{
    // The count is in UTF-16 units, not bytes: a three-letter text is 3 followed by 6 bytes.
    U32(static_cast<DWORD>(s.size()));
    for (char16_t c : s)
    {
        U8(static_cast<BYTE>(c));
        U8(static_cast<BYTE>(c >> 8));
    }
}

bool CPeerByteReader::U8(BYTE& v)
{
    if (m_pos + 1 > m_n)
        return false;
    v = m_p[m_pos++];
    return true;
}

bool CPeerByteReader::U32(DWORD& v)
{
    if (m_pos + 4 > m_n)
        return false;
    v = 0;
    for (int i = 0; i < 4; ++i)
        v |= static_cast<DWORD>(m_p[m_pos + i]) << (8 * i);
    m_pos += 4;
    return true;
}

bool CPeerByteReader::Guid(SGuid& g)
{
    if (m_pos + 16 > m_n)
        return false;
    memcpy(g.bytes, m_p + m_pos, 16);
    m_pos += 16;
    return true;
}

bool CPeerByteReader::Blob(std::vector<BYTE>& v)
{
    DWORD n = 0;
    // Comparing with what is left, rather than adding n to m_pos, cannot wrap around. A failure
    // here leaves the count already consumed.
    if (!U32(n) || n > m_n - m_pos)
        return false;
    v.assign(m_p + m_pos, m_p + m_pos + n);
    m_pos += n;
    return true;
}

bool CPeerByteReader::WStr(std::u16string& s)
{
    DWORD n = 0;
    // Halving the remainder avoids overflow from doubling n: 7 bytes left allow at most 3 units.
    if (!U32(n) || n > (m_n - m_pos) / 2)
        return false;
    s.clear();
    for (DWORD i = 0; i < n; ++i)
        s.push_back(static_cast<char16_t>(m_p[m_pos + 2 * i] | (m_p[m_pos + 2 * i + 1] << 8)));
    m_pos += 2 * n;
    return true;
}
