// Helpers for record tests: little-endian byte strings, a record's written bytes, reading a record
// from bytes, and the round trip through a real file.
#pragma once

#include "foundation/FileStream.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

inline std::string Le32(std::initializer_list<int64_t> values)
{
    std::string s;
    for (int64_t v : values)
        for (int i = 0; i < 4; ++i)
            s += static_cast<char>((static_cast<uint64_t>(v) >> (8 * i)) & 0xFF);
    return s;
}

// A narrow text with its zero byte.
inline std::string Sz(const std::string& text) { return text + std::string(1, '\0'); }

template <class TRecord>
std::string WrittenBytes(const TRecord& record)
{
    CFileStream stream;
    stream.OpenMemoryForWrite();
    const_cast<TRecord&>(record).Write(stream);
    const std::vector<BYTE>& bytes = stream.GetMemory();
    return std::string(bytes.begin(), bytes.end());
}

template <class TRecord>
bool ReadFromBytes(TRecord& record, const std::string& bytes)
{
    CFileStream stream;
    stream.OpenMemoryForRead(bytes.data(), static_cast<DWORD>(bytes.size()));
    return record.Read(stream);
}

// Written to a file, the record has exactly its memory bytes; read back from the file into a fresh
// record and written again, the bytes are the same.
template <class TRecord>
void ExpectFileRoundTrip(const TRecord& record)
{
    CTempFolder folder;
    std::string expected = WrittenBytes(record);
    CFileStream stream;
    ASSERT_TRUE(stream.Open("record.bin", "wb"));
    const_cast<TRecord&>(record).Write(stream);
    stream.Close();
    EXPECT_EQ(folder.ReadBytes("record.bin"), expected);

    TRecord copy;
    ASSERT_TRUE(stream.Open("record.bin", "rb"));
    EXPECT_TRUE(copy.Read(stream));
    EXPECT_EQ(stream.GetPosition(), stream.GetSize()) << "the reader takes the whole record";
    stream.Close();
    EXPECT_EQ(WrittenBytes(copy), expected);
}
