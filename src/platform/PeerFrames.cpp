#include "platform/PeerFrames.h"

std::vector<BYTE> PEER_MakeFrame(BYTE kind, CPeerByteWriter& body)
{
    CPeerByteWriter frame;
    frame.U32(static_cast<DWORD>(body.Get().size() + 1));
    frame.U8(kind);
    frame.Bytes(body.Get().data(), body.Get().size());
    return std::move(frame.Get());
}

std::vector<BYTE> PEER_MakeFrame(BYTE kind)
{
    CPeerByteWriter empty;
    return PEER_MakeFrame(kind, empty);
}

std::vector<BYTE> PEER_MakeDataFrame(DPNID from, DPNID to, const BYTE* pData, size_t nSize)
{
    CPeerByteWriter w;
    w.U32(from);
    w.U32(to);
    w.Bytes(pData, nSize);
    return PEER_MakeFrame(FRAME_DATA, w);
}

void PEER_WriteDesc(CPeerByteWriter& w, const SDPNAppDesc& d)
{
    w.U32(d.dwFlags);
    w.Guid(d.guidInstance);
    w.Guid(d.guidApplication);
    w.U32(d.dwMaxPlayers);
    w.U32(d.dwCurrentPlayers);
    w.WStr(d.sessionName);
    w.Blob(d.applicationReserved);
}

bool PEER_ReadDesc(CPeerByteReader& r, SDPNAppDesc& d)
{
    return r.U32(d.dwFlags) && r.Guid(d.guidInstance) && r.Guid(d.guidApplication) && r.U32(d.dwMaxPlayers) &&
           r.U32(d.dwCurrentPlayers) && r.WStr(d.sessionName) && r.Blob(d.applicationReserved);
}
