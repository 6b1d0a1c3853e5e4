// Army set-up records for the tests: a filled record and the bytes of every record version,
// written field by field as the record's layout gives them.
#pragma once

#include "army/ArmyInfo.h"
#include "persons/Person.h"
#include "support/RecordBytes.h"

#include <cstring>
#include <limits>
#include <string>

inline std::string ArmyF32(float f)
{
    std::string s(4, '\0');
    memcpy(s.data(), &f, 4);
    return s;
}

inline void FillPlayer(CPlayer& player)
{
    player.m_nSlot = 1;
    player.m_eType = CPlayer::PLAYER_COMPUTER;
    player.m_nPlayerID = 9;
    player.m_aRelation[0] = 3;
    player.m_aRelation[1] = 1;
    player.SetName(u"Hiro");
}

inline std::string PlayerBytes()
{
    CPlayer player;
    FillPlayer(player);
    return WrittenBytes(player);
}

inline std::string PersonBytes(int32_t nID)
{
    CPerson person(true);
    person.m_nID = nID;
    return WrittenBytes(person);
}

// The values every fixture holds: nation 3, lord 77, civilization 4, formation 12, facing 90,
// position (500, 600), colour 5, general 42 in slot 0 and 43 in slot 24, the default list off; then,
// by version, flag id 8, morale 60, base id 1000, behaviours 256 + slot and the unit group.
struct SArmyFixture
{
    int32_t nVersion = 7;
    std::string persons = Le32({1, 2, 42, 43});
    float fFacing = 90.0f;
    int32_t nCivilization = 4;
    int32_t nGeneral0 = 42;

    std::string Bytes() const
    {
        std::string s = Le32({nVersion, 3, 77, nCivilization, 12, 2}) + ArmyF32(fFacing) + Le32({500, 600});
        s += persons + PlayerBytes() + Le32({5});
        for (int32_t i = 0; i < CArmyInfo::DIVISION_SLOTS; ++i)
            s += Le32({i == 0 ? nGeneral0 : i == 24 ? 43 : -1});
        s += std::string(1, '\0');
        if (nVersion >= 2)
            s += Le32({8});
        if (nVersion >= 3)
            s += Le32({60});
        if (nVersion >= 5)
            s += Le32({1000});
        if (nVersion >= 6)
            for (int32_t i = 0; i < CArmyInfo::DIVISION_SLOTS; ++i)
                s += Le32({256 + i});
        if (nVersion >= 7)
        {
            CUnitGroupInfo group;
            group.m_dwFlags = 0x11;
            group.m_nFrameLimit = 3000;
            group.m_lstDivisions.Add(2);
            s += WrittenBytes(group);
        }
        return s;
    }
};

// The whole form of the person list: persons 42 and 43.
inline std::string WholePersons()
{
    return Le32({1, 2}) + PersonBytes(42) + PersonBytes(43);
}
