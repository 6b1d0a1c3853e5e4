/*
 * Counts each sound request, then forwards it to the sound manager if one was given; the count
 * rises either way.
 */
#include "battle/BattleSoundView.h"

#include "shell/SoundX.h"

void CBattleSoundView::PlaySoundAt(int32_t nSoundID, const CPoint2i& pt)
{
    ++m_nPlayRequests;
    if (m_pSound)
        m_pSound->PlayAt(nSoundID, pt);
}

void CBattleSoundView::PlaySound(int32_t nSoundID, DWORD dwFlags, int32_t nVolume, int32_t nPan, const CPoint2i& pt)
{
    ++m_nPlayRequests;
    if (m_pSound)
        m_pSound->Play(nSoundID, dwFlags, nVolume, nPan, pt);
}
