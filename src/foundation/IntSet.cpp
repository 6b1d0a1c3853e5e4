/*
 * Stores a set of ints as version, count and values, and rebuilds it by inserting them one at a
 * time.
 */
#include "foundation/IntSet.h"

#include "foundation/Log.h"
#include "foundation/StreamLimits.h"
#include "foundation/SysHooks.h"

namespace
{
constexpr int32_t INT_SET_VERSION = 2;
}

bool CIntSet::Write(CFileStream& stream) const
{
    stream.WriteValue(INT_SET_VERSION);
    stream.WriteValue(static_cast<int32_t>(size()));
    for (int32_t nValue : *this)
        stream.WriteValue(nValue);
    return true;
}

bool CIntSet::Read(CFileStream& stream)
{
    // Cleared before the version is checked, so a failed read leaves the set empty rather than
    // with its former values.
    clear();
    int32_t nVersion = 0;
    stream.ReadValue(nVersion);
    if (nVersion != 1 && nVersion != 2)
    {
        SYS_Assert(false, __FILE__, __LINE__);
        LOG_Message(75, "CIntSet::Read() - invalid version %d\n", nVersion);
        return false;
    }
    int32_t nCount = 0;
    if (!STREAM_ReadCount(stream, nCount, sizeof(int32_t), "CIntSet"))
        return false;
    for (int32_t i = 0; i < nCount; ++i)
    {
        int32_t nValue = 0;
        stream.ReadValue(nValue);
        // The loop follows the stored count, not the set's size: 3, 3, 8 uses up three values and
        // leaves two in the set.
        insert(nValue);
    }
    return true;
}
