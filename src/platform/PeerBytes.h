// The byte order of the peer session's frames and datagrams: little-endian integers, 16-byte
// identifiers, byte blobs and UTF-16 texts each behind a 32-bit count.
#pragma once

#include "platform/DirectPlay.h"

#include <cstddef>
#include <string>
#include <vector>

class CPeerByteWriter
{
public:
    void U8(BYTE v) { m_bytes.push_back(v); }
    void U32(DWORD v);
    void Bytes(const void* p, size_t n);
    void Guid(const SGuid& g) { Bytes(g.bytes, 16); }
    void Blob(const std::vector<BYTE>& v);
    void WStr(const std::u16string& s);
    std::vector<BYTE>& Get() { return m_bytes; }

private:
    std::vector<BYTE> m_bytes;
};

// Reads bounded fields; every count is checked against what is left before anything is taken.
class CPeerByteReader
{
public:
    CPeerByteReader(const BYTE* p, size_t n) : m_p(p), m_n(n) {}
    bool U8(BYTE& v);
    bool U32(DWORD& v);
    bool Guid(SGuid& g);
    bool Blob(std::vector<BYTE>& v);
    bool WStr(std::u16string& s);
    const BYTE* Rest() const { return m_p + m_pos; }
    size_t Left() const { return m_n - m_pos; }
    bool AtEnd() const { return m_pos == m_n; }

private:
    const BYTE* m_p;
    size_t m_n;
    size_t m_pos = 0;
};
