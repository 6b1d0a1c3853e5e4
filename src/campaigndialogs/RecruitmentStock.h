// The stock model of the recruitment dialog: a general's division type and soldier count taken
// from the soldiers a castle keeps in stock by division type, instead of bought with gold. Soldiers
// he gives up go back to the stock; a type switch keeps his strength relative to a full division.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

class CRecruitmentStock
{
public:
    // The stock entries: heavy infantry, light infantry, archers, cavalry, mounted archers, and type 8.
    static constexpr int32_t STOCK_ENTRIES = 6;
    using Stock = std::array<int32_t, STOCK_ENTRIES>;
    using StrengthFn = std::function<int32_t(int32_t nType)>;

    // The type and count the general holds, the castle's stock by entry, full strengths by type.
    CRecruitmentStock(int32_t nType, int32_t nCount, const Stock& stock, StrengthFn fullStrength);
    // The castle rules' full strengths.
    static CRecruitmentStock ForCastleRules(int32_t nType, int32_t nCount, const Stock& stock);

    // The stock entry of a division type; 0 (and a log line) for a type without one.
    static int32_t GetInvArrayIndex(int32_t nType);
    // The division type of a stock entry.
    static int32_t GetDivTypeOfIndex(int32_t nIndex);

    // n soldiers of the current type: taken from the stock, or the most the stock and a full
    // division allow (never fewer than 1).
    void DragTo(int32_t n);
    // Another type: the soldiers go back to their stock (all but one, or all for types 6 and 8),
    // then the new type's share of a full division at the strength ratio of the opening is taken
    // from its stock, one soldier free. The count never passes full strength and the stock never
    // goes below 0.
    void SwitchDivType(int32_t nType);

    int32_t GetType() const { return m_nType; }
    int32_t GetCount() const { return m_nCount; }
    int32_t GetStockOfType(int32_t nType) const { return m_Stock[static_cast<size_t>(GetInvArrayIndex(nType))]; }
    const Stock& GetStock() const { return m_Stock; }
    double GetStrengthRatio() const { return m_dStrengthRatio; }

private:
    int32_t m_nType = 0;
    int32_t m_nCount = 0;
    Stock m_Stock = {};
    double m_dStrengthRatio = 0.0;
    StrengthFn m_FullStrength;
};
