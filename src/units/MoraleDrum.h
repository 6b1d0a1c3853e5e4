// The army's morale drum: a few beats per battle, each raising the morale of the whole army at once.
// The army's drum command asks for a beat and shows its result (the units' emotion, the pop-up of
// the local player); the drum computes and applies the boost, plays its sound and counts its beats.
#pragma once

#include <cstdint>

class CBattlefieldView;
class CUnitArmy;

class CMoraleDrum
{
public:
    // Beats per battle, and with the nation ability that doubles them.
    static constexpr int32_t USE_LIMIT = 3;
    static constexpr int32_t USE_LIMIT_EXTENDED = 6;
    static constexpr uint32_t NATION_EXTRA_BEATS = 0x1000;
    // Results besides the boost: no beat left; a flag is lost (a human army's beat is kept).
    static constexpr int32_t RESULT_NO_BEAT = -1;
    static constexpr int32_t RESULT_FLAG_LOST = -2;
    static constexpr int32_t NEVER_USED = -10000;
    static constexpr int32_t SOUND_DRUM = 0;
    static constexpr int32_t PAN_CENTRE = 10000;

    CMoraleDrum() = default;
    virtual ~CMoraleDrum() = default;
    CMoraleDrum(const CMoraleDrum&) = delete;
    CMoraleDrum& operator=(const CMoraleDrum&) = delete;

    // Binds the drum to the army and resets its beats; the sound view stays.
    void Init(CUnitArmy* pArmy);
    // The view the drum sounds through; null: silent.
    void SetSoundView(CBattlefieldView* pView) { m_pSound = pView; }
    // One beat: the morale added to every division (0 or more), RESULT_NO_BEAT or RESULT_FLAG_LOST.
    int32_t Use();
    // The beats of this battle: 3, or 6 when the general's nation has the extra beats.
    int32_t GetUseLimit() const;

    int32_t GetUses() const { return m_nUses; }
    int32_t GetLastUseFrame() const { return m_nLastUseFrame; }

private:
    int32_t ComputeBoost() const;
    void PlayBeat() const;
    void CountBeat();

    CUnitArmy* m_pArmy = nullptr; // not owned
    int32_t m_nUses = 0;
    int32_t m_nLastUseFrame = NEVER_USED;
    CBattlefieldView* m_pSound = nullptr; // not owned
};
