#include "battle/BattleOrderFile.h"

// Stand-ins until the order file lands.
bool CBattleOrderFile::Parse(std::string_view, COrderInfoList&)
{
    return false;
}

bool CBattleOrderFile::Format(const COrderInfoList&, std::string& out)
{
    out.clear();
    return false;
}

bool CBattleOrderFile::Read(const char*, COrderInfoList&)
{
    return false;
}

bool CBattleOrderFile::Write(const char*, const COrderInfoList&)
{
    return false;
}
