#include "platform/SilentSoundOutput.h"

#include <chrono>
#include <vector>

namespace
{
// A device's usual period: the mix is taken in blocks of this many frames.
constexpr DWORD SILENT_BLOCK_FRAMES = 1024;
} // namespace

CSilentSoundOutput::CSilentSoundOutput(CSoundMixer* pMixer) : m_pMixer(pMixer), m_thread([this] { Run(); }) {}

CSilentSoundOutput::~CSilentSoundOutput()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bStop = true;
    }
    m_stopped.notify_all();
    m_thread.join();
}

void CSilentSoundOutput::Run()
{
    // The format stays while the output runs: a change of format closes the output and opens it again.
    const DWORD nRate = m_pMixer->GetOutputRate() ? m_pMixer->GetOutputRate() : 22050;
    std::vector<int16_t> aBlock(static_cast<size_t>(SILENT_BLOCK_FRAMES) * 2); // two channels at most
    const auto period = std::chrono::microseconds(1000000LL * SILENT_BLOCK_FRAMES / nRate);
    auto next = std::chrono::steady_clock::now();
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_bStop)
    {
        lock.unlock();
        m_pMixer->Mix(aBlock.data(), SILENT_BLOCK_FRAMES);
        lock.lock();
        next += period;
        m_stopped.wait_until(lock, next, [this] { return m_bStop; });
    }
}
