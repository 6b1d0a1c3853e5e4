#include "platform/PeerConnection.h"

#include "platform/PeerFrames.h"

using asio::ip::tcp;

namespace
{
DWORD FrameLength(const BYTE* h)
{
    return h[0] | (h[1] << 8) | (h[2] << 16) | (static_cast<DWORD>(h[3]) << 24);
}
} // namespace

void CPeerConnection::ReadHeader()
{
    auto self = shared_from_this();
    asio::async_read(m_socket, asio::buffer(m_header),
                     [self](const asio::error_code& ec, size_t)
                     {
                         if (ec || self->m_bClosed)
                             return self->Close();
                         DWORD n = FrameLength(self->m_header);
                         if (n == 0 || n > PEER_MAX_FRAME_SIZE)
                             return self->Close();
                         self->m_body.resize(n);
                         self->ReadBody();
                     });
}

void CPeerConnection::ReadBody()
{
    auto self = shared_from_this();
    asio::async_read(m_socket, asio::buffer(m_body),
                     [self](const asio::error_code& ec, size_t)
                     {
                         if (ec || self->m_bClosed)
                             return self->Close();
                         // The handler may close this connection, which lets go of m_onFrame: call a copy.
                         auto onFrame = self->m_onFrame;
                         if (onFrame)
                             onFrame(*self, self->m_body);
                         if (!self->m_bClosed)
                             self->ReadHeader();
                     });
}

void CPeerConnection::Send(std::vector<BYTE> frame)
{
    if (m_bClosed)
        return;
    m_outgoing.push_back(std::move(frame));
    if (m_outgoing.size() == 1)
        WriteNext();
}

void CPeerConnection::SendAndClose(std::vector<BYTE> frame)
{
    m_bCloseAfterSend = true;
    Send(std::move(frame));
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
                              return self->Close();
                          }
                          self->m_outgoing.pop_front();
                          if (!self->m_outgoing.empty())
                              self->WriteNext();
                          else if (self->m_bCloseAfterSend)
                              self->Close();
                      });
}

void CPeerConnection::FlushNow(const std::vector<BYTE>& last)
{
    if (m_bClosed)
        return;
    asio::error_code ec;
    asio::write(m_socket, asio::buffer(last), ec);
}

void CPeerConnection::Close()
{
    if (m_bClosed)
        return;
    m_bClosed = true;
    asio::error_code ec;
    m_socket.shutdown(tcp::socket::shutdown_both, ec);
    m_socket.close(ec);
    auto closed = std::move(m_onClosed);
    m_onFrame = nullptr;
    if (closed)
        closed(*this);
}
