// What the battlefield plays, heard through the program's sound manager: the soldiers', the
// gates' and the fires' sounds at their places on the field (the manager weighs them by the
// camera's distance), the looped ones counted as requests. Without a started manager (no device)
// nothing is heard and nothing fails. The battle calls it the same whether it is there or not.
#pragma once

#include "battlefield/BattlefieldView.h"

class CSoundX;

class CBattleSoundView : public CBattlefieldView
{
public:
    explicit CBattleSoundView(CSoundX* pSound) : m_pSound(pSound) {}

    void PlaySoundAt(int32_t nSoundID, const CPoint2i& pt) override;
    void PlaySound(int32_t nSoundID, DWORD dwFlags, int32_t nVolume, int32_t nPan, const CPoint2i& pt) override;
    // The sounds asked for so far (a test's record of what the field played).
    int32_t GetPlayRequests() const { return m_nPlayRequests; }

private:
    CSoundX* m_pSound = nullptr; // not owned
    int32_t m_nPlayRequests = 0;
};
