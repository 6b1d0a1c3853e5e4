// A picture drawn by code in floating-point colour: gradients, shapes with soft edges, bevels,
// grain and text, handed to the program's own image class to be saved.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CMyImage;

struct SColor
{
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;
};

// 0xRRGGBB and an opacity.
SColor DT_Rgb(uint32_t rgb, float a = 1.0f);
SColor DT_Mix(const SColor& a, const SColor& b, float t);

struct SPointF
{
    float x = 0.0f;
    float y = 0.0f;
};

// Where text of a given face and pixel size lands, and how it looks.
struct STextStyle
{
    std::string fontFile;
    int pixelSize = 16;
    SColor color;
    SColor outline = {0, 0, 0, 0}; // drawn when its opacity is above 0
    SColor shadow = {0, 0, 0, 0};
    int shadowOffset = 2;
};

class CCanvas
{
public:
    CCanvas(int width, int height, const SColor& fill = {0, 0, 0, 1});

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    SColor Get(int x, int y) const { return m_pixels[static_cast<size_t>(y) * m_width + x]; }
    void Set(int x, int y, const SColor& c) { m_pixels[static_cast<size_t>(y) * m_width + x] = c; }
    // Over-blends colour c with coverage a (0..1) onto one pixel; outside pixels are ignored.
    void Blend(int x, int y, const SColor& c, float coverage);

    void VerticalGradient(int x0, int y0, int x1, int y1, const SColor& top, const SColor& bottom);
    // Darkens towards the corners.
    void Vignette(float strength);
    // Fine grain, the same for the same seed.
    void Grain(float amount, uint32_t seed);
    // Soft-edged shapes (coverage by 4 x 4 samples at the edges).
    void FillRoundRect(float x0, float y0, float x1, float y1, float radius, const SColor& c);
    void FillRoundRectGradient(float x0, float y0, float x1, float y1, float radius, const SColor& top,
                               const SColor& bottom);
    void FillCircle(float cx, float cy, float radius, const SColor& c);
    void Ring(float cx, float cy, float radius, float thickness, const SColor& c);
    void FillPolygon(const std::vector<SPointF>& points, const SColor& c);
    // A raised (or, with bSunken, sunken) frame of the given thickness along a rectangle's inside.
    void Bevel(int x0, int y0, int x1, int y1, int thickness, float strength, bool bSunken = false);
    void Line(float x0, float y0, float x1, float y1, float width, const SColor& c);
    // Light falling from a point, added.
    void Glow(float cx, float cy, float radius, const SColor& c);
    // The shield and crossed spears of the game's crest, centred on (cx, cy), size = shield height.
    void Emblem(float cx, float cy, float size, const SColor& metal, const SColor& field);

    // Text with its baseline's left end at (x, y); the advance width drawn.
    int DrawText(const std::u16string& text, int x, int y, const STextStyle& style);
    // Text centred horizontally on cx with its baseline at y.
    int DrawTextCentred(const std::u16string& text, int cx, int y, const STextStyle& style);
    static int MeasureText(const std::u16string& text, const STextStyle& style);

    // Copies the picture into an image of 24 bits (bAlpha false) or 32 bits with alpha.
    void ToImage(CMyImage& image, bool bAlpha) const;
    // Blends another canvas of the same size over this one, its opacity scaled; the colours of
    // this one are multiplied by fBrightness first.
    void Composite(const CCanvas& over, float fOpacity, float fBrightness = 1.0f);
    // Copies a rectangle of another canvas to (x, y).
    void Paste(const CCanvas& other, int x, int y);
    // 0xAARRGGBB, top-down, for cursors and movie frames (movie frames take blue, green, red, 0).
    std::vector<uint32_t> ToArgb() const;

private:
    template <class TInside> void FillShape(float x0, float y0, float x1, float y1, TInside inside, const SColor& c);

    int m_width;
    int m_height;
    std::vector<SColor> m_pixels;
};

// UTF-8 source text to UTF-16.
std::u16string DT_Utf16(const std::string& utf8);
