// The trade routes of the palace's map: every route along which a castle of the chosen nation (or
// the chosen castle) trades with a castle of its own nation or of a trade partner, both with a
// finished market, cut into its road segments. Each segment is drawn once, in the colour of the
// busiest route that uses it, so that the main roads of trade stand out.
#pragma once

#include "platform/WinTypes.h"

#include <array>
#include <cstdint>
#include <set>
#include <vector>

class CCampaignData;
class CCastle;
class CPoint2i;

class CPalaceTradeRoutes
{
public:
    static constexpr int32_t CLASS_COUNT = 5;
    // Each class's colour (0xRRGGBB); class 0 is not quite black, since black is the picture's
    // transparent colour.
    static constexpr std::array<DWORD, CLASS_COUNT> CLASS_COLOURS = {0x000100, 0x007800, 0x00A500, 0x00D200, 0x00FF00};

    // A road segment between two waypoints' world points (x0, y0, x1, y1), the lesser point first,
    // so that a road walked either way is one segment.
    using Segment = std::array<int32_t, 4>;

    // 0 for no trade, then one class per 15 of volume, 4 from 45 on.
    static int32_t GetVolumeClass(int32_t nVolume);

    // Every route from the sources to the trading castles of the home nation and its trade
    // partners, each segment kept in the highest class of the routes through it.
    void Collect(CCampaignData& campaign, const std::vector<CCastle*>& sources, int32_t nHomeNationID);
    const std::set<Segment>& GetSegments(int32_t nClass) const;
    bool IsEmpty() const;
    // The steps of a route (world points in order) in the class; then each segment out of every
    // class below the highest that holds it.
    void AddRoute(const std::vector<CPoint2i>& route, int32_t nClass);
    void KeepHighestClass();

private:
    std::array<std::set<Segment>, CLASS_COUNT> m_aSegments;
};
