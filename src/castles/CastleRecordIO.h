// Values of the castle code's records read and written one after another: reading stops at the
// first value that fails, and so does writing.
#pragma once

#include "foundation/FileStream.h"

template <class... T> bool ReadAll(CFileStream& stream, T&... values)
{
    return (stream.ReadValue(values) && ...);
}

template <class... T> bool WriteAll(CFileStream& stream, const T&... values)
{
    return (stream.WriteValue(values) && ...);
}
