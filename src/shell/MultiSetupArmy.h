// The player's saved army profile of network games: the generals, nation, the other side's
// nations, side, colour, gold and the bonus won in the last battle, and the chosen general.
#pragma once

#include "foundation/IntList.h"
#include "shell/RecordList.h"

#include <memory>

class CMultiSetupArmy
{
public:
    // The profile's file.
    static constexpr int32_t FILE_ID = 3729;
    // The generals' list (owned; the lobby gives it a person list).
    explicit CMultiSetupArmy(std::unique_ptr<CRecordList> pGenerals);
    ~CMultiSetupArmy();
    CMultiSetupArmy(const CMultiSetupArmy&) = delete;
    CMultiSetupArmy& operator=(const CMultiSetupArmy&) = delete;

    // Version 2: version, generals, nation, side, colour, gold, the two reserved values, chosen
    // general, bonus gold, bonus pending (1 byte), the other side's nations.
    bool Write(CFileStream& stream);
    // Empties the generals' list without deleting, then reads versions 1 (without the nations) and
    // 2. A profile of another version fails, reading nothing more.
    bool Read(CFileStream& stream);

    CRecordList& GetGenerals() { return *m_pGenerals; }

    int32_t m_nNation = -1;
    CIntList m_otherNations;
    int32_t m_nSide = -1;
    int32_t m_nColour = -1;
    int32_t m_nGold = -1;
    int32_t m_nBonusGold = 0;
    bool m_bBonusGoldPending = false;
    // The two reserved values: the network battles the profile's army won and lost.
    static constexpr int32_t VICTORIES = 0;
    static constexpr int32_t DEFEATS = 1;
    int32_t m_anReserved[2] = {0, 0};
    int32_t m_nChosenGeneral = -1;

private:
    std::unique_ptr<CRecordList> m_pGenerals;
};
