/*
 * Saves and loads an extent behind a version word, stopping at the first value that fails.
 */
#include "foundation/Size2i.h"

#include "foundation/FileStream.h"

namespace
{
constexpr int32_t SIZE_VERSION = 1;
}

bool CSize2i::Write(CFileStream& stream) const
{
    return stream.WriteValue(SIZE_VERSION) && stream.WriteValue(cx) && stream.WriteValue(cy);
}

bool CSize2i::Read(CFileStream& stream)
{
    int32_t nVersion = 0;
    if (!stream.ReadValue(nVersion))
        return false;
    if (nVersion != SIZE_VERSION)
        return true;
    // cx is already replaced when reading cy fails.
    return stream.ReadValue(cx) && stream.ReadValue(cy);
}
