// How the story-event records keep their texts on a stream: the records written now hold counted
// texts (the characters and one zero byte); the oldest records hold fixed fields of a set number of
// bytes whose text ends at the first zero byte, or at the field's end when it has none.
#pragma once

#include "foundation/FileStream.h"
#include "foundation/MyString.h"

#include <vector>

// The width of the oldest records' name and text fields, and of their descriptions.
constexpr DWORD EVENT_FIXED_TEXT_BYTES = 257;
constexpr DWORD EVENT_FIXED_DESCRIPTION_BYTES = 514;

inline bool EVENT_ReadFixedText(CFileStream& stream, CMyString& text, DWORD nBytes)
{
    std::vector<char> field(nBytes + 1, 0);
    const bool bOk = stream.Read(field.data(), nBytes);
    text.SetText(bOk ? field.data() : "");
    return bOk;
}

// A counted text, or a fixed field of nFixedBytes when that is not 0.
inline bool EVENT_ReadText(CFileStream& stream, CMyString& text, DWORD nFixedBytes)
{
    return nFixedBytes != 0 ? EVENT_ReadFixedText(stream, text, nFixedBytes) : text.Read(stream);
}

template <class T, size_t N> bool EVENT_ReadValues(CFileStream& stream, T (&values)[N])
{
    for (T& value : values)
        if (!stream.ReadValue(value))
            return false;
    return true;
}

template <class T, size_t N> bool EVENT_WriteValues(CFileStream& stream, const T (&values)[N])
{
    for (const T& value : values)
        if (!stream.WriteValue(value))
            return false;
    return true;
}
