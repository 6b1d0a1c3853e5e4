// A point in the battlefield's files: its x, then its y. Reading stops at the first value that
// fails, and so does writing.
#pragma once

#include "foundation/FileStream.h"
#include "foundation/Point2i.h"

inline bool ReadPoint(CFileStream& stream, CPoint2i& point)
{
    return stream.ReadValue(point.x) && stream.ReadValue(point.y);
}

inline bool WritePoint(CFileStream& stream, const CPoint2i& point)
{
    return stream.WriteValue(point.x) && stream.WriteValue(point.y);
}
