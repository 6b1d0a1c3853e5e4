/*
 * Keeps, for each slot and message type, the time of the last send and whether it was
 * acknowledged. OnSent starts the clock, OnAcknowledged stops the repeats, and NeedsResend only
 * answers; the caller resends and reports that through OnSent again.
 */
#include "shell/DPlayResendTable.h"

#include "shell/DPlayMessage.h"

void CDPlayResendTable::Reset()
{
    for (int32_t s = 0; s < DPLAY_SLOTS; ++s)
        for (int32_t t = 0; t < DPLAY_TYPES; ++t)
        {
            m_abAcknowledged[s][t] = false;
            m_adwLastSend[s][t] = DPLAY_NEVER_SENT;
        }
}

void CDPlayResendTable::OnSent(int32_t nSlot, BYTE nType, DWORD dwNow)
{
    // Slot -1 means all slots; an invalid slot or type changes nothing.
    for (int32_t s = 0; s < DPLAY_SLOTS; ++s)
        if ((nSlot == -1 || nSlot == s) && IsValid(s, nType))
        {
            m_abAcknowledged[s][nType] = false;
            m_adwLastSend[s][nType] = dwNow;
        }
}

void CDPlayResendTable::OnAcknowledged(int32_t nSlot, BYTE nType)
{
    if (IsValid(nSlot, nType))
        m_abAcknowledged[nSlot][nType] = true;
}

void CDPlayResendTable::ClearAcknowledged(int32_t nSlot, BYTE nType)
{
    for (int32_t s = 0; s < DPLAY_SLOTS; ++s)
        if ((nSlot == -1 || nSlot == s) && IsValid(s, nType))
            m_abAcknowledged[s][nType] = false;
}

bool CDPlayResendTable::IsAcknowledged(int32_t nSlot, BYTE nType) const
{
    return IsValid(nSlot, nType) && m_abAcknowledged[nSlot][nType];
}

bool CDPlayResendTable::NeedsResend(int32_t nSlot, BYTE nType, DWORD dwNow) const
{
    if (!IsValid(nSlot, nType) || m_abAcknowledged[nSlot][nType] || m_adwLastSend[nSlot][nType] == DPLAY_NEVER_SENT)
        return false;
    // Sent at 1000, it is due at 6000 but not at 5999. Unsigned subtraction stays right when the
    // clock wraps.
    return dwNow - m_adwLastSend[nSlot][nType] > DPLAY_RESEND_AFTER_MS;
}
