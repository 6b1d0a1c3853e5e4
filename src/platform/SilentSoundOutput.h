// The output of a machine without a sound device: it takes the mix at the pace a device would,
// and drops it, so that sounds played once still end and the game's timing holds.
#pragma once

#include "platform/SoundMixer.h"

#include <condition_variable>
#include <mutex>
#include <thread>

class CSilentSoundOutput
{
public:
    // Starts taking the mixer's output at once; the mixer outlives the output.
    explicit CSilentSoundOutput(CSoundMixer* pMixer);
    ~CSilentSoundOutput();
    CSilentSoundOutput(const CSilentSoundOutput&) = delete;
    CSilentSoundOutput& operator=(const CSilentSoundOutput&) = delete;

private:
    void Run();

    CSoundMixer* m_pMixer;
    std::mutex m_mutex;
    std::condition_variable m_stopped;
    bool m_bStop = false;
    std::thread m_thread;
};
