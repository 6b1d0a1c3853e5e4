// One TCP connection of the peer session: reads whole frames and hands each to its owner, and
// writes frames in the order they were sent. Lives on the session's thread only.
#pragma once

#include "platform/DirectPlay.h"

#include <asio.hpp>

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

    explicit CPeerConnection(asio::io_context& io) : m_socket(io) {}

    asio::ip::tcp::socket& Socket() { return m_socket; }
    // Starts reading frames.
    void Start() { ReadHeader(); }
    void Send(std::vector<BYTE> frame);
    void SendAndClose(std::vector<BYTE> frame);
    // Writes a last frame at once (the session is closing).
    void FlushNow(const std::vector<BYTE>& last);
    // Closes the socket and tells the closed handler, once.
    void Close();
    bool IsClosed() const { return m_bClosed; }

    // What the session keeps about the player at the other end.
    DPNID m_dpnid = 0; // 0 until the host accepted the player
    bool m_bHelloSeen = false;
    std::u16string m_name;
    std::vector<BYTE> m_data;
    FrameHandler m_onFrame;
    ClosedHandler m_onClosed;

private:
    void ReadHeader();
    void ReadBody();
    void WriteNext();

    asio::ip::tcp::socket m_socket;
    std::deque<std::vector<BYTE>> m_outgoing;
    BYTE m_header[4] = {};
    std::vector<BYTE> m_body;
    bool m_bClosed = false;
    bool m_bCloseAfterSend = false;
};
