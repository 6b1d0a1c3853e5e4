// The skill of a skill table with one of the five division types (heavy infantry, light infantry,
// cavalry, rifle, archers), for the campaign's rules that raise or scale it.
#pragma once

#include "persons/Table.h"

#include <cstdint>

// The skill member of division type 0..4; null for any other type.
inline int8_t* CAMPAIGN_GetDivisionTypeSkill(CTable& table, int32_t nDivisionType)
{
    switch (nDivisionType)
    {
    case 0:
        return &table.m_nSkillHeavyInfantry;
    case 1:
        return &table.m_nSkillLightInfantry;
    case 2:
        return &table.m_nSkillCavalry;
    case 3:
        return &table.m_nSkillRifle;
    case 4:
        return &table.m_nSkillArcher;
    default:
        return nullptr;
    }
}
