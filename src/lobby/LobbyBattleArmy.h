// A lobby army made into one side of the battle: its generals as new persons read from the army's
// bytes (so that the program that bought the army and the one that received it start their battles
// from the same generals), the commander leading the first division slot and each other general a
// slot of his own.
#pragma once

#include "platform/WinTypes.h"

#include <memory>
#include <vector>

class CArmyInfo;
class CPerson;
class CPersonList;

class CLobbyBattleArmy
{
public:
    // The army's generals copied through its bytes, the commander first, the others in army order;
    // the copies are appended to kept, which owns them. Empty when the army is empty or its bytes
    // do not read back.
    static std::vector<CPerson*> CopyArmy(const CPersonList& army, int32_t nCommanderID,
                                          std::vector<std::unique_ptr<CPerson>>& kept);
    // The side's division slots are led by the generals in order; the slots after them are empty.
    // The side's persons become the generals.
    static void PlaceGenerals(CArmyInfo& side, const std::vector<CPerson*>& generals);
};
