// The world map's path-map picture from data/wrld/worldmap.txt: a legend that gives each character
// the colour of a terrain, then one row of characters per row of cells. Every colour must be one the
// world map knows, and the picture must have the world map's size, so that the terrain read from it
// covers every cell. A new picture makes the move-cost tables that the game computed from the old one
// and keeps in the game folder stale: they are removed with it, to be computed again.
#include "BuildContext.h"
#include "EditionPaths.h"
#include "PathMapFileId.h"
#include "WorldMapGrid.h"
#include "WorldMapSource.h"

#include "campaign/WrldTerrainColorMap.h"

#include "ui/MyImage.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

namespace
{

bool IsMoveCostTable(const std::filesystem::path& file)
{
    std::string name = file.filename().string();
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const std::string prefix = "wrld_data_movecosttable";
    const std::string suffix = ".tbl";
    return name.size() > prefix.size() + suffix.size() && name.compare(0, prefix.size(), prefix) == 0 &&
           name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Every edition's tables in the game folder (the working folder), which each edition computes from
// this picture or a copy of it; the castles' own places alone do not tell a table of the old land.
void RemoveMoveCostTables(CBuildContext& context)
{
    std::error_code ec;
    std::vector<std::filesystem::path> stale;
    for (auto it = std::filesystem::recursive_directory_iterator(
             ".", std::filesystem::directory_options::skip_permission_denied, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file(ec) && IsMoveCostTable(it->path()))
            stale.push_back(it->path());
    for (const std::filesystem::path& file : stale)
        if (!std::filesystem::remove(file, ec))
            context.Fail("cannot remove the stale move-cost table " + file.string());
}
} // namespace

void DT_BuildWorldMap(CBuildContext& context)
{
    const std::filesystem::path sourcePath = context.Source("wrld/worldmap.txt");
    const std::string path = DT_FilePath(FILEID_PATH_MAP);
    if (path.empty())
        return context.Fail("the path-map picture has no file name");
    if (context.IsUpToDate({path}, {sourcePath}))
        return;
    SWorldMapSource source;
    std::string error;
    if (!DT_ReadWorldMapSource(sourcePath, source, error))
        return context.Fail(error);
    CMyImage image;
    if (FAILED(
            image.Create(MAP_ROWS, MAP_COLUMNS, MAP_COLUMNS * 3 + (4 - MAP_COLUMNS * 3 % 4) % 4, IMAGE_FORMAT_B8G8R8)))
        return context.Fail("cannot make the path-map picture");
    for (int y = 0; y < MAP_ROWS; ++y)
        for (int x = 0; x < MAP_COLUMNS; ++x)
            image.SetPixel(x, y, source.colours[source.rows[static_cast<size_t>(y)][static_cast<size_t>(x)]]);
    if (FAILED(image.Save(CBuildContext::PrepareOutput(path).c_str())))
        return context.Fail("cannot write " + path);
    RemoveMoveCostTables(context);
    context.CountWritten();
}
