// The world map's cost builder for a campaign started on the world's land: the whole table is read
// from the working folder's first table file when it opens and fits the castles; otherwise each
// castle's costs come from its own file, or are computed and that file written, and the whole
// table is written last. Every later start of the same world then reads one file instead of
// flooding the land from every castle. The files are caches of the program's own making: they go to
// the working folder under the data tree's relative names, through a temporary name of the writer's
// own, since several campaigns may be started at once and each writes the same bytes.
#include "campaign/CampaignData.h"

#include "castles/Castle.h"
#include "foundation/Log.h"
#include "foundation/PathFinder.h"
#include "foundation/SafeFileWrite.h"
#include "platform/File.h"
#include "platform/PathResolver.h"
#include "shell/EditionPaths.h"

#include <filesystem>
#include <string>
#include <system_error>

namespace
{
// Table files 1 to 500 hold one castle each, file 0 the whole table.
constexpr int32_t MAX_CITY_FILES = 500;

std::string TableFilePath(int32_t n)
{
    const std::string path =
        PLAT_ResolvePath(GAME_GetEditionPath(CWrldInfluenceMap::GetMoveCostTableFileName(n).c_str()));
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    return path;
}
} // namespace

bool CCampaignData::MoveCostsFitCastles() const
{
    // The flood starts at the castle's own cell: a table made for castles that stood elsewhere gives
    // that cell a cost.
    for (int32_t nCity = 0; nCity < m_InfluenceMap.GetCityCount(); ++nCity)
        if (!CityMoveCostsFitCastle(nCity))
            return false;
    return true;
}

bool CCampaignData::CityMoveCostsFitCastle(int32_t nCity) const
{
    const SWrldCity* pCity = m_InfluenceMap.GetCity(nCity);
    return pCity && m_InfluenceMap.GetMoveCost(pCity->nCastleID, m_PathMapInfo.WorldToCell(pCity->ptMapPoint)) == 0;
}

bool CCampaignData::ReadOrComputeCityMoveCosts(CPathFinder& finder, int32_t nCity)
{
    const bool bFile = nCity + 1 <= MAX_CITY_FILES;
    const std::string path = bFile ? TableFilePath(nCity + 1) : std::string();
    if (bFile && PLAT_FileExists(path.c_str()) && m_InfluenceMap.ReadCityMoveCostFile(path.c_str(), nCity) &&
        CityMoveCostsFitCastle(nCity))
        return true;
    m_InfluenceMap.ClearCity(nCity);
    ComputeCityMoveCosts(finder, nCity);
    return !bFile || m_InfluenceMap.WriteCityMoveCostFile(path.c_str(), nCity);
}

bool CCampaignData::LoadMoveCostTables(const CMyImage& picture)
{
    if (!PrepareInfluenceMap(&picture))
        return false;
    const std::string whole = TableFilePath(0);
    if (PLAT_FileExists(whole.c_str()) && m_InfluenceMap.ReadMoveCostTableFile(whole.c_str()) && MoveCostsFitCastles())
    {
        m_InfluenceMap.AssignCellOwners();
        return true;
    }
    LOG_Message(25, "CCampaignData::LoadMoveCostTables - computing the move costs of %d castles\n",
                m_InfluenceMap.GetCityCount());
    CPathFinder finder(MOVE_COST_NODE_CAP);
    bool bWritten = true;
    for (int32_t nCity = 0; nCity < m_InfluenceMap.GetCityCount(); ++nCity)
        bWritten = ReadOrComputeCityMoveCosts(finder, nCity) && bWritten;
    bWritten = m_InfluenceMap.WriteMoveCostTableFile(whole.c_str()) && bWritten;
    if (!bWritten)
        LOG_Message(100, "CCampaignData::LoadMoveCostTables - the move-cost tables could not all be written\n");
    m_InfluenceMap.AssignCellOwners();
    return true;
}
