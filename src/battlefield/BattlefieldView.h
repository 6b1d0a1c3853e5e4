// What the battlefield and its terrain objects show or play: sounds at places. The battle screen
// derives from it and hands itself to the battlefield; a headless battle keeps this one, which
// does nothing.
#pragma once

#include "foundation/Point2i.h"
#include "platform/WinTypes.h"

class CBattlefieldView
{
public:
    // Sound of a fire, and of a gate opening and closing.
    static constexpr int32_t SOUND_FIRE = 35;
    static constexpr int32_t SOUND_GATE_OPEN = 37;
    static constexpr int32_t SOUND_GATE_CLOSE = 38;

    virtual ~CBattlefieldView() = default;

    virtual void PlaySoundAt(int32_t nSoundID, const CPoint2i& pt) { (void)nSoundID, (void)pt; }
    virtual void PlaySound(int32_t nSoundID, DWORD dwFlags, int32_t nVolume, int32_t nPan, const CPoint2i& pt)
    {
        (void)nSoundID, (void)dwFlags, (void)nVolume, (void)nPan, (void)pt;
    }
};
