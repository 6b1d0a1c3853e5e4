#include "units/ReplayBttlData.h"

// Stand-ins until the replay record lands.
CReplayBttlData::CReplayBttlData() = default;
CReplayBttlData::~CReplayBttlData() = default;
bool CReplayBttlData::Write(CFileStream&)
{
    return false;
}
bool CReplayBttlData::Read(CFileStream&)
{
    return false;
}
bool CReplayBttlData::IsPlainReplayName(const char*)
{
    return false;
}
std::string CReplayBttlData::GetReplayPath(const char*)
{
    return {};
}
