// One TCP connection of the peer session: reads whole frames and hands each to its owner, and
// writes frames through one queue, in the order they were sent, so that two frames never mix on
// the socket. Lives on the session's thread only.
//
// What a connection may cost is bounded: a frame's buffer grows only as its bytes arrive, a frame
// larger than the owner allows closes the connection, and so does a queue of unsent frames past
// its bound (the other end stopped reading).
#pragma once

#include "platform/PeerFrames.h"

#include <asio.hpp>

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CPeerConnection : public std::enable_shared_from_this<CPeerConnection>
{
public:
    using FrameHandler = std::function<void(CPeerConnection&, const std::vector<BYTE>&)>;
    using ClosedHandler = std::function<void(CPeerConnection&)>;
    // Why the connection is being closed against the other end's will; for the log.
    using FaultHandler = std::function<void(CPeerConnection&, const std::string&)>;

    explicit CPeerConnection(asio::io_context& io) : m_socket(io), m_deadline(io) {}

    asio::ip::tcp::socket& Socket() { return m_socket; }
    // The largest frame the other end may send from now on, and the most unsent bytes it may
    // leave waiting here.
    void SetLimits(DWORD nMaxFrameSize, size_t nMaxQueuedBytes);
    // Starts reading frames.
    void Start() { ReadHeader(); }
    void Send(std::vector<BYTE> frame);
    // Sends a last frame behind what waits, then closes; once flushLimit passed it closes anyway.
    void SendAndClose(std::vector<BYTE> frame, std::chrono::milliseconds flushLimit);
    // Calls onExpired unless the deadline is cancelled or the connection closes first. A
    // connection has one deadline; a new one replaces the old.
    void SetDeadline(std::chrono::milliseconds after, std::function<void(CPeerConnection&)> onExpired);
    void CancelDeadline();
    // Closes the socket and tells the closed handler, once.
    void Close();
    bool IsClosed() const { return m_bClosed; }
    // What this connection holds in memory: the frame being read and the frames waiting to go.
    size_t GetHeldBytes() const;

    // What the session keeps about the player at the other end.
    uint64_t m_nSerial = 0; // the order of acceptance on the host
    DPNID m_dpnid = 0;      // 0 until the host accepted the player
    bool m_bHelloSeen = false;
    std::u16string m_name;
    std::vector<BYTE> m_data;
    FrameHandler m_onFrame;
    ClosedHandler m_onClosed;
    FaultHandler m_onFault;

private:
    void ReadHeader();
    void ReadBody();
    void DeliverFrame();
    void WriteNext();
    void Fail(const std::string& why);

    asio::ip::tcp::socket m_socket;
    asio::steady_timer m_deadline;
    std::deque<std::vector<BYTE>> m_outgoing;
    size_t m_nQueuedBytes = 0;
    // Until the owner says otherwise, what a stranger gets.
    size_t m_nMaxQueuedBytes = DPN_MAX_MESSAGE_SIZE;
    DWORD m_nMaxFrameSize = PEER_MAX_GREETING_SIZE;
    BYTE m_header[4] = {};
    DWORD m_nFrameSize = 0;
    std::vector<BYTE> m_body;
    bool m_bClosed = false;
    bool m_bCloseAfterSend = false;
    bool m_bFailing = false;
};
