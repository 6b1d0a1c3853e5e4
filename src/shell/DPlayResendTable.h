// The bookkeeping of a sender of acknowledged messages, per remote session slot (0, 1) and type:
// whether the last send was acknowledged and when it was sent. The screens keep one each.
#pragma once

#include "platform/WinTypes.h"

constexpr DWORD DPLAY_NEVER_SENT = 0xFFFFFFFFu;
constexpr int32_t DPLAY_SLOTS = 2;
constexpr int32_t DPLAY_TYPES = 17;

class CDPlayResendTable
{
public:
    CDPlayResendTable() { Reset(); }
    void Reset();
    // A send to one slot, or to both with slot -1: not acknowledged, sent now.
    void OnSent(int32_t nSlot, BYTE nType, DWORD dwNow);
    // The acknowledgement {10, type} arrived from the slot.
    void OnAcknowledged(int32_t nSlot, BYTE nType);
    // What was acknowledged no longer holds (a sender that has nothing to send), for one slot or
    // both with slot -1; the send time stays.
    void ClearAcknowledged(int32_t nSlot, BYTE nType);
    bool IsAcknowledged(int32_t nSlot, BYTE nType) const;
    // Sent, not acknowledged, and more than 4999 ms ago.
    bool NeedsResend(int32_t nSlot, BYTE nType, DWORD dwNow) const;

private:
    static bool IsValid(int32_t nSlot, BYTE nType) { return nSlot >= 0 && nSlot < DPLAY_SLOTS && nType < DPLAY_TYPES; }

    bool m_abAcknowledged[DPLAY_SLOTS][DPLAY_TYPES];
    DWORD m_adwLastSend[DPLAY_SLOTS][DPLAY_TYPES];
};
