// The world map screen's own pictures drawn from the path-map grid: the big background the map
// scrolls over, the mini-map (the same picture shrunk), the mini-map's frame with the panel strip
// under the map, and the info slot at the screen's foot.
#include "BuildContext.h"
#include "DialogPictures.h"
#include "DrawingConstants.h"
#include "EditionPaths.h"
#include "PictureFile.h"
#include "Scenery.h"
#include "WorldMapPainter.h"
#include "WorldMapSource.h"

#include "ui/MyImage.h"

#include <algorithm>
#include <cstring>

namespace
{
constexpr int FILEID_MINI_MAP = 2331;
constexpr int FILEID_MINI_MAP_FRAME = 2842;
constexpr int MINI_MAP_WIDTH = 218;
constexpr int MINI_MAP_HEIGHT = 156;
// The frame stands at (0, 577) on the screen, the mini-map at (47, 583); the map view ends 155
// pixels above the screen's foot, at y 613.
constexpr int FRAME_HEIGHT = SCREEN_HEIGHT - 577;
constexpr int FRAME_MAP_X = 47;
constexpr int FRAME_MAP_Y = 583 - 577;
constexpr int FRAME_STRIP_Y = 613 - 577;
// The raised part around the mini-map holds the zoom buttons on its left and the mini-map mode
// and turn buttons on its right.
constexpr int FRAME_TAB_WIDTH = 400;
constexpr int INFO_SLOT_WIDTH = 640;
constexpr int INFO_SLOT_HEIGHT = SCREEN_HEIGHT - 747;

void PutWord(std::vector<uint8_t>& bytes, size_t at, uint32_t value, int nBytes)
{
    for (int i = 0; i < nBytes; ++i)
        bytes[at + size_t(i)] = uint8_t(value >> (8 * i));
}

// An 8-bit bitmap stored top row first (a negative height): the loader takes its rows as they
// stand, one copy of the file, without turning them over.
bool WriteTopDownBitmap(const std::string& treePath, const SWorldPicture& picture)
{
    constexpr size_t HEADERS = 14 + 40 + 256 * 4;
    const size_t nPitch = (size_t(picture.nWidth) + 3) & ~size_t(3);
    std::vector<uint8_t> bytes(HEADERS + nPitch * size_t(picture.nHeight), 0);
    bytes[0] = 'B';
    bytes[1] = 'M';
    PutWord(bytes, 2, uint32_t(bytes.size()), 4);
    PutWord(bytes, 10, uint32_t(HEADERS), 4);
    PutWord(bytes, 14, 40, 4);
    PutWord(bytes, 18, uint32_t(picture.nWidth), 4);
    PutWord(bytes, 22, uint32_t(-picture.nHeight), 4);
    PutWord(bytes, 26, 1, 2);
    PutWord(bytes, 28, 8, 2);
    PutWord(bytes, 34, uint32_t(nPitch * size_t(picture.nHeight)), 4);
    PutWord(bytes, 46, 256, 4);
    for (size_t i = 0; i < 256; ++i)
        PutWord(bytes, 54 + i * 4, picture.palette[i], 3); // blue, green, red
    for (int32_t y = 0; y < picture.nHeight; ++y)
        std::memcpy(&bytes[HEADERS + size_t(y) * nPitch], &picture.pixels[size_t(y) * size_t(picture.nWidth)],
                    size_t(picture.nWidth));
    return CBuildContext::WriteBytes(treePath, bytes);
}

// Each mini-map pixel is the mean colour of its block of the big picture (every second pixel of
// it, which looks the same and takes a quarter of the time).
bool WriteMiniMap(const std::string& treePath, const SWorldPicture& picture)
{
    CMyImage image;
    if (FAILED(image.Create(MINI_MAP_HEIGHT, MINI_MAP_WIDTH, (MINI_MAP_WIDTH * 3 + 3) & ~3, IMAGE_FORMAT_B8G8R8)))
        return false;
    for (int32_t my = 0; my < MINI_MAP_HEIGHT; ++my)
        for (int32_t mx = 0; mx < MINI_MAP_WIDTH; ++mx)
        {
            const int32_t x0 = mx * picture.nWidth / MINI_MAP_WIDTH, x1 = (mx + 1) * picture.nWidth / MINI_MAP_WIDTH;
            const int32_t y0 = my * picture.nHeight / MINI_MAP_HEIGHT;
            const int32_t y1 = (my + 1) * picture.nHeight / MINI_MAP_HEIGHT;
            uint64_t sum[3] = {0, 0, 0}, n = 0;
            for (int32_t y = y0; y < y1; y += 2)
                for (int32_t x = x0; x < x1; x += 2, ++n)
                {
                    const uint32_t rgb =
                        picture.palette[picture.pixels[size_t(y) * size_t(picture.nWidth) + size_t(x)]];
                    sum[0] += (rgb >> 16) & 0xFF;
                    sum[1] += (rgb >> 8) & 0xFF;
                    sum[2] += rgb & 0xFF;
                }
            n = std::max<uint64_t>(n, 1);
            // SetPixel takes 0x00BBGGRR.
            image.SetPixel(mx, my, DWORD(sum[0] / n) | DWORD(sum[1] / n) << 8 | DWORD(sum[2] / n) << 16);
        }
    return SUCCEEDED(image.Save(CBuildContext::PrepareOutput(treePath).c_str()));
}

void BuildMapPictures(CBuildContext& context)
{
    const std::filesystem::path sourcePath = context.Source("wrld/worldmap.txt");
    const std::string background = DT_EditionPath("images\\wrld\\CampaignLong\\wrld_bkgnd_big.bmp");
    const std::string miniMap = DT_FilePath(FILEID_MINI_MAP);
    if (miniMap.empty())
        return context.Fail("the mini-map has no file name");
    if (context.IsUpToDate({background, miniMap}, {sourcePath}))
        return;
    SWorldMapSource source;
    std::string error;
    if (!DT_ReadWorldMapSource(sourcePath, source, error))
        return context.Fail(error);
    SWorldPicture picture;
    DT_PaintWorldMap(source, picture);
    if (!WriteTopDownBitmap(background, picture))
        return context.Fail("cannot write " + background);
    if (!WriteMiniMap(miniMap, picture))
        return context.Fail("cannot write " + miniMap);
    context.CountWritten(2);
}

// The strip under the map and the raised tab that frames the mini-map; above the strip, right of
// the tab, the key colour lets the map show through.
void PaintFrame(CCanvas& c)
{
    const SColor gold = DT_DialogGold();
    c.FillRoundRect(0, FRAME_STRIP_Y, SCREEN_WIDTH, FRAME_HEIGHT, 0, DT_Rgb(0x2A2018));
    c.FillRoundRectGradient(0, FRAME_STRIP_Y + 2, SCREEN_WIDTH, FRAME_HEIGHT, 0, DT_Rgb(0x4A3A28), DT_Rgb(0x241A12));
    c.Line(0, FRAME_STRIP_Y + 1.0f, SCREEN_WIDTH, FRAME_STRIP_Y + 1.0f, 2.0f, gold);
    c.FillRoundRect(1, 1, FRAME_TAB_WIDTH, FRAME_HEIGHT + 12, 12, gold);
    c.FillRoundRectGradient(3, 3, FRAME_TAB_WIDTH - 2, FRAME_HEIGHT + 12, 10, DT_Rgb(0x5A4630), DT_Rgb(0x2A2016));
    // The well the mini-map sits in.
    c.FillRoundRect(FRAME_MAP_X - 3, FRAME_MAP_Y - 3, FRAME_MAP_X + MINI_MAP_WIDTH + 3,
                    FRAME_MAP_Y + MINI_MAP_HEIGHT + 3, 3, DT_Rgb(0x100C08));
    c.Bevel(FRAME_MAP_X - 3, FRAME_MAP_Y - 3, FRAME_MAP_X + MINI_MAP_WIDTH + 3, FRAME_MAP_Y + MINI_MAP_HEIGHT + 3, 2,
            0.5f, true);
    DT_KeyTheEdges(c);
}

void PaintInfoSlot(CCanvas& c)
{
    c.FillRoundRect(1, 1, INFO_SLOT_WIDTH - 1, INFO_SLOT_HEIGHT, 8, DT_DialogGold());
    c.FillRoundRectGradient(3, 3, INFO_SLOT_WIDTH - 3, INFO_SLOT_HEIGHT, 7, DT_Rgb(0x3A2E22), DT_Rgb(0x1A140E));
    // Its rounded end shows when the castle's panel has risen from beside it.
    DT_KeyTheEdges(c);
}
} // namespace

void DT_BuildWorldMapPictures(CBuildContext& context)
{
    BuildMapPictures(context);
    const std::string frame = DT_FilePath(FILEID_MINI_MAP_FRAME);
    if (frame.empty())
        return context.Fail("the mini-map frame has no file name");
    DT_BuildDialogPicture(context, frame, SCREEN_WIDTH, FRAME_HEIGHT, PaintFrame, true);
    DT_BuildDialogPicture(context, DT_EditionPath("images\\wrld\\wrld_icon_infoSlot.BMP"), INFO_SLOT_WIDTH,
                          INFO_SLOT_HEIGHT, PaintInfoSlot, true);
}
