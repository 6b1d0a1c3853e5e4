#include "platform/PeerConnection.h"

#include <algorithm>

using asio::ip::tcp;

namespace
{
DWORD FrameLength(const BYTE* h)
{
    return h[0] | (h[1] << 8) | (h[2] << 16) | (static_cast<DWORD>(h[3]) << 24);
}

// A frame's buffer starts this small and at most doubles with each read, so that what a frame
// holds stays within twice what has arrived of it.
constexpr size_t FIRST_READ_SIZE = 4096;
} // namespace

void CPeerConnection::SetLimits(DWORD nMaxFrameSize, size_t nMaxQueuedBytes)
{
    m_nMaxFrameSize = nMaxFrameSize;
    m_nMaxQueuedBytes = nMaxQueuedBytes;
}

void CPeerConnection::ReadHeader()
{
    auto self = shared_from_this();
    asio::async_read(m_socket, asio::buffer(m_header),
                     [self](const asio::error_code& ec, size_t)
                     {
                         if (ec || self->m_bClosed)
                             return self->Close();
                         DWORD n = FrameLength(self->m_header);
                         if (n == 0 || n > self->m_nMaxFrameSize)
                             return self->Fail("a frame of " + std::to_string(n) + " bytes was announced, above the " +
                                               std::to_string(self->m_nMaxFrameSize) + " allowed");
                         self->m_nFrameSize = n;
                         self->m_body.clear();
                         self->ReadBody();
                     });
}

void CPeerConnection::ReadBody()
{
    size_t nHave = m_body.size();
    size_t nWant = std::min<size_t>(m_nFrameSize - nHave, std::max(FIRST_READ_SIZE, nHave));
    m_body.resize(nHave + nWant);
    auto self = shared_from_this();
    m_socket.async_read_some(asio::buffer(m_body.data() + nHave, nWant),
                             [self, nHave](const asio::error_code& ec, size_t nRead)
                             {
                                 if (ec || self->m_bClosed)
                                     return self->Close();
                                 self->m_body.resize(nHave + nRead);
                                 if (self->m_body.size() < self->m_nFrameSize)
                                     return self->ReadBody();
                                 self->DeliverFrame();
                             });
}

void CPeerConnection::DeliverFrame()
{
    // The handler may close this connection, which lets go of m_onFrame: call a copy.
    auto onFrame = m_onFrame;
    if (onFrame)
        onFrame(*this, m_body);
    // The buffer goes with the frame: an idle connection holds nothing.
    std::vector<BYTE>().swap(m_body);
    if (!m_bClosed)
        ReadHeader();
}

void CPeerConnection::Send(std::vector<BYTE> frame)
{
    if (m_bClosed || m_bFailing)
        return;
    if (m_nQueuedBytes + frame.size() > m_nMaxQueuedBytes)
        return Fail("the other end stopped reading: " + std::to_string(m_nQueuedBytes) + " bytes wait to be sent");
    m_nQueuedBytes += frame.size();
    m_outgoing.push_back(std::move(frame));
    if (m_outgoing.size() == 1)
        WriteNext();
}

void CPeerConnection::SendAndClose(std::vector<BYTE> frame, std::chrono::milliseconds flushLimit)
{
    Send(std::move(frame));
    if (m_bClosed || m_bFailing)
        return; // the frame did not fit: the connection is on its way out already
    m_bCloseAfterSend = true;
    SetDeadline(flushLimit, [](CPeerConnection& c) { c.Close(); });
}

// The frames wait in m_outgoing while one is being written (the queue is not empty exactly while
// a write is under way), and only this handler lets go of them: the connection may have been
// closed since the write began, yet the bytes it writes must stay alive until it reports back.
void CPeerConnection::WriteNext()
{
    auto self = shared_from_this();
    asio::async_write(m_socket, asio::buffer(m_outgoing.front()),
                      [self](const asio::error_code& ec, size_t)
                      {
                          if (ec || self->m_bClosed)
                          {
                              self->m_outgoing.clear();
                              self->m_nQueuedBytes = 0;
                              return self->Close();
                          }
                          self->m_nQueuedBytes -= self->m_outgoing.front().size();
                          self->m_outgoing.pop_front();
                          if (!self->m_outgoing.empty())
                              self->WriteNext();
                          else if (self->m_bCloseAfterSend)
                              self->Close();
                      });
}

void CPeerConnection::SetDeadline(std::chrono::milliseconds after, std::function<void(CPeerConnection&)> onExpired)
{
    if (m_bClosed)
        return;
    m_deadline.expires_after(after);
    std::weak_ptr<CPeerConnection> weak = weak_from_this();
    m_deadline.async_wait(
        [weak, onExpired = std::move(onExpired)](const asio::error_code& ec)
        {
            auto self = weak.lock();
            if (ec || !self || self->m_bClosed)
                return;
            onExpired(*self);
        });
}

void CPeerConnection::CancelDeadline()
{
    m_deadline.cancel();
}

// The connection is closed soon, not at once: the caller may be walking the players that this
// connection's closed handler removes.
void CPeerConnection::Fail(const std::string& why)
{
    if (m_bClosed || m_bFailing)
        return;
    m_bFailing = true;
    if (m_onFault)
        m_onFault(*this, why);
    asio::post(m_socket.get_executor(), [self = shared_from_this()] { self->Close(); });
}

void CPeerConnection::Close()
{
    if (m_bClosed)
        return;
    m_bClosed = true;
    asio::error_code ec;
    m_deadline.cancel();
    m_socket.shutdown(tcp::socket::shutdown_both, ec);
    m_socket.close(ec);
    auto closed = std::move(m_onClosed);
    m_onFrame = nullptr;
    m_onFault = nullptr;
    if (closed)
        closed(*this);
}

size_t CPeerConnection::GetHeldBytes() const
{
    return m_body.capacity() + m_nQueuedBytes + m_name.capacity() * sizeof(char16_t) + m_data.capacity();
}
