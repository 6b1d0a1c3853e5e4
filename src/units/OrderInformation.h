// Pending orders: a record {army, division, execution step, order} waits in a list sorted by
// (step, army, division) until the battle carries it out at its step. Network frames and replays
// carry these records, so every peer and every replay runs the same orders at the same step.
// Record (57 bytes, version 1): version, army index, division number, step, the 41-byte order.
// List (version 1): version, count, the records.
#pragma once

#include "foundation/FileStream.h"
#include "units/Order.h"

#include <list>
#include <memory>
#include <unordered_set>
#include <vector>

class COrderInformation
{
public:
    static constexpr int32_t WRITE_VERSION = 1;
    static constexpr DWORD RECORD_SIZE = 16 + COrder::RECORD_SIZE;
    // The limits of a record that comes from outside (a peer, a replay, an order file).
    static constexpr int32_t MAX_ARMY_INDEX = 3;
    static constexpr int32_t MAX_DIVISION_NUMBER = 24;
    static constexpr float MAX_FACING = 360.0f;

    COrderInformation();
    COrderInformation(const COrderInformation& other) = delete;
    ~COrderInformation();
    // Army, division and step; the other's order values into this record's own order (a default
    // one is made when this record has none). Without an order in the other, this one's is kept.
    COrderInformation& operator=(const COrderInformation& other);

    // Version 1, the three numbers, then the order when one is held.
    bool Write(CFileStream& stream);
    // Version 1 with its order. False, holding no order and the version 0, on another version, a
    // record cut short, an order that does not read or a field beyond its limits.
    bool Read(CFileStream& stream);
    // The first field that breaks its limit ("step", "army", "division", ...), or null when the
    // record keeps them all: the army and division must be ones a battle has, division -1 (the whole
    // army) exactly for an army order, and the target and facing ones an order can hold.
    const char* FindBadField() const;

    COrder* GetOrder() const { return m_pOrder.get(); }
    // Takes the order over (deleting one held before).
    void SetOrder(COrder* pOrder) { m_pOrder.reset(pOrder); }
    // Hands the order to the caller; the record then holds none.
    COrder* TakeOrder() { return m_pOrder.release(); }

    // Whether this record's key (step, army, division) comes before the other's.
    bool IsBefore(const COrderInformation& other) const;

    int32_t m_nArmyIndex = -1;
    int32_t m_nDivNo = -1;
    int32_t m_nExecFrame = -1;
    int32_t m_nVersion = 0;

private:
    std::unique_ptr<COrder> m_pOrder;
};

// The pending records in ascending (step, army, division) order; records with equal keys keep
// their insertion order. Its destructor deletes the records it still holds.
class COrderInfoList
{
public:
    static constexpr int32_t WRITE_VERSION = 1;
    using const_iterator = std::list<COrderInformation*>::const_iterator;

    COrderInfoList();
    COrderInfoList(const COrderInfoList& other) = delete;
    COrderInfoList& operator=(const COrderInfoList& other) = delete;
    virtual ~COrderInfoList();

    // Empties the list; with bDelete each record and its order are deleted too, otherwise they
    // stay alive for the list they belong to.
    void DeleteAll(bool bDelete);
    // Before the first record whose key is greater; after every record with an equal key. Searched
    // from the back: records that come in step order go in at once.
    void InsertSorted(COrderInformation* pRecord);
    // Every record as InsertSorted would put them in, in their order, in n log n: the list takes
    // them over and the vector is left empty. The list must be in key order (not built by PushBack).
    void InsertAllSorted(std::vector<std::unique_ptr<COrderInformation>>& records);
    // At the end, whatever its key (the replay keeps the orders in the order they were made). The
    // list owns the record from then on; false, nothing changed, for null or a record the list
    // already holds.
    bool PushBack(COrderInformation* pRecord);
    bool Contains(const COrderInformation* pRecord) const;
    int32_t GetCount() const { return static_cast<int32_t>(m_lstRecords.size()); }
    bool IsEmpty() const { return m_lstRecords.empty(); }
    // The first record, null when empty; RemoveFirst unlinks it without deleting it.
    COrderInformation* GetFirst() const { return m_lstRecords.empty() ? nullptr : m_lstRecords.front(); }
    COrderInformation* RemoveFirst();
    const_iterator begin() const { return m_lstRecords.begin(); }
    const_iterator end() const { return m_lstRecords.end(); }

    bool Write(CFileStream& stream);
    // Version 1; the records are inserted sorted into what the list holds. False on another
    // version, a count the stream cannot hold or a record that does not read; the list then holds
    // what it held before.
    bool Read(CFileStream& stream);

private:
    std::list<COrderInformation*> m_lstRecords;
    // The records held, for Contains in constant time; never walked.
    std::unordered_set<const COrderInformation*> m_Held;
};
