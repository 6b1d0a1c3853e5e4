// The sky around the battlefield as the battle map gives it: six face textures (top, bottom and
// four sides), or a plain colour where a face has none, with the box's size as a multiple of the
// field's width and its height as a share of that size.
#pragma once

#include "foundation/MyString.h"

class CFileStream;

class CSkyBoxInfo
{
public:
    static constexpr int32_t FACE_COUNT = 6;
    // Red 130, green 210, blue 235.
    static constexpr int32_t DEFAULT_COLOUR = 15454850;
    // Written as version 2.
    static constexpr int32_t VERSION = 2;

    CSkyBoxInfo() { SetDefaults(); }
    virtual ~CSkyBoxInfo() = default;

    void SetDefaults();
    // Version 1: six names and the colour; version 2 adds the size multiple and the height factor.
    // Another version reads nothing further and keeps the values. False (logged) on a short
    // stream; the values read before then are kept.
    bool Read(CFileStream& stream);
    // Version 2, for the data-tree builder and for round trips.
    bool Write(CFileStream& stream);

    // The colour's red, green and blue bytes (the three low bytes, red lowest).
    BYTE GetRed() const { return static_cast<BYTE>(m_nColour & 0xFF); }
    BYTE GetGreen() const { return static_cast<BYTE>((m_nColour >> 8) & 0xFF); }
    BYTE GetBlue() const { return static_cast<BYTE>((m_nColour >> 16) & 0xFF); }

    CMyString m_aNames[FACE_COUNT];
    int32_t m_nColour = DEFAULT_COLOUR;
    int32_t m_nSizeMultiple = 1;
    double m_dHeightFactor = 0.5;
};
