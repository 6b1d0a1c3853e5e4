// The water of a battle map: flat or tilted textured surfaces over rectangles of the field. The
// battle screen loads each box's texture and rebuilds a mesh instance as its surface.
#pragma once

#include "foundation/Rect2f.h"
#include "platform/WinTypes.h"

#include <vector>

class CFileStream;

class CWaterBox
{
public:
    static constexpr DWORD NAME_CHARS = 256;
    // Written as version 3.
    static constexpr int32_t VERSION = 3;

    CWaterBox();
    virtual ~CWaterBox() = default;

    // Versions 1 to 3 (see the list's file); another version reads nothing more and keeps the
    // defaults. False (logged) on a short stream or a name longer than the box holds.
    bool Read(CFileStream& stream);
    bool Write(CFileStream& stream) const;

    CRect2f m_rcArea;
    float m_fHeight = 0.0f;
    // Degrees: the first tilts about the x axis (raising one z edge), the second about the z axis.
    float m_fTilt1 = 0.0f;
    float m_fTilt2 = 0.0f;
    CRect2f m_rcTexture;
    int32_t m_nTextureId = -1;
    char m_acTextureName[NAME_CHARS] = {};
};

// Owns its boxes.
class CWaterBoxList
{
public:
    static constexpr int32_t VERSION = 1;

    CWaterBoxList() = default;
    CWaterBoxList(const CWaterBoxList&) = delete;
    CWaterBoxList& operator=(const CWaterBoxList&) = delete;
    ~CWaterBoxList() { Clear(true); }

    // Clears the list, then reads version 1: the count and the boxes. Another version reads
    // nothing (true). A count the stream cannot hold or a box that fails fails the read (logged);
    // the boxes read before stay in the list.
    bool Read(CFileStream& stream);
    bool Write(CFileStream& stream) const;
    void Clear(bool bDestroy);
    void Append(CWaterBox* pBox) { m_apBoxes.push_back(pBox); }
    int32_t GetCount() const { return static_cast<int32_t>(m_apBoxes.size()); }
    CWaterBox* GetAt(int32_t n) const { return n >= 0 && n < GetCount() ? m_apBoxes[n] : nullptr; }

private:
    std::vector<CWaterBox*> m_apBoxes;
};
