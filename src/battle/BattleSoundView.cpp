#include "battle/BattleSoundView.h"

#include "shell/SoundX.h"

namespace
{
// The pan of the manager's scale (0 left to 20000 right): the middle.
constexpr int32_t PAN_MIDDLE = 10000;
} // namespace

void CBattleSoundView::PlaySoundAt(int32_t nSoundID, const CPoint2i& pt)
{
    ++m_nPlayRequests;
    if (!m_pSound)
        return;
    // A loop plays while requests keep coming; a one-shot plays at once.
    if (CSoundX::IsLoopedId(nSoundID))
        m_pSound->RequestLoop(nSoundID, pt);
    else
        m_pSound->Play(nSoundID, 0, SOUND_CATEGORY_VOLUME, PAN_MIDDLE, pt);
}

void CBattleSoundView::PlaySound(int32_t nSoundID, DWORD dwFlags, int32_t nVolume, int32_t nPan, const CPoint2i& pt)
{
    ++m_nPlayRequests;
    if (m_pSound)
        m_pSound->Play(nSoundID, dwFlags, nVolume, nPan, pt);
}
