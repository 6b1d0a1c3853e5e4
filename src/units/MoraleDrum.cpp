#include "units/MoraleDrum.h"

void CMoraleDrum::Init(CUnitArmy* pArmy)
{
    m_pArmy = pArmy;
    m_nUses = 0;
    m_nLastUseFrame = NEVER_USED;
}

int32_t CMoraleDrum::GetUseLimit() const
{
    return USE_LIMIT;
}

int32_t CMoraleDrum::Use()
{
    return RESULT_NO_BEAT;
}

int32_t CMoraleDrum::ComputeBoost() const
{
    return 0;
}

void CMoraleDrum::PlayBeat() const
{
}

void CMoraleDrum::CountBeat()
{
}
