// Helpers for record tests: little-endian byte strings, a record's written bytes, reading a record
// from bytes, every shorter prefix refused, and the round trip through a real file. Bytes are a
// std::string unless the test asks for a std::vector<BYTE> (WrittenBytes<std::vector<BYTE>>).
#pragma once

#include "foundation/FileStream.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <vector>

inline std::string Le32(std::initializer_list<int64_t> values)
{
    std::string s;
    for (int64_t v : values)
        for (int i = 0; i < 4; ++i)
            s += static_cast<char>((static_cast<uint64_t>(v) >> (8 * i)) & 0xFF);
    return s;
}

// A narrow text with its zero byte.
inline std::string Sz(const std::string& text)
{
    return text + std::string(1, '\0');
}

// The bytes the record writes into a memory stream. A writer that answers with a bool fails the
// test when it answers false.
template <class TBytes = std::string, class TRecord> TBytes WrittenBytes(const TRecord& record)
{
    CFileStream stream;
    stream.OpenMemoryForWrite();
    TRecord& writable = const_cast<TRecord&>(record);
    if constexpr (std::is_same_v<decltype(writable.Write(stream)), bool>)
        EXPECT_TRUE(writable.Write(stream)) << "the record's writer failed";
    else
        writable.Write(stream);
    const std::vector<BYTE>& bytes = stream.GetMemory();
    return TBytes(bytes.begin(), bytes.end());
}

// The record's Read over the bytes (a std::string or a std::vector<BYTE>).
template <class TRecord, class TBytes> bool ReadFromBytes(TRecord& record, const TBytes& bytes)
{
    CFileStream stream;
    if (!stream.OpenMemoryForRead(bytes.data(), static_cast<DWORD>(bytes.size())))
        return false;
    return record.Read(stream);
}

// Every shorter prefix of a record's bytes fails to read into a fresh record (from make(), a
// pointer or an object): nothing is taken on trust.
template <class TBytes, class TMake> void ExpectEveryPrefixFails(const TBytes& bytes, TMake make)
{
    for (size_t n = 0; n < bytes.size(); ++n)
    {
        auto record = make();
        const TBytes prefix(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
        if constexpr (requires { *record; })
            EXPECT_FALSE(ReadFromBytes(*record, prefix)) << "prefix of " << n << " bytes";
        else
            EXPECT_FALSE(ReadFromBytes(record, prefix)) << "prefix of " << n << " bytes";
    }
}

// Written to a file, the record has exactly its memory bytes; read back from the file into a fresh
// record and written again, the bytes are the same.
template <class TRecord> void ExpectFileRoundTrip(const TRecord& record)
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
