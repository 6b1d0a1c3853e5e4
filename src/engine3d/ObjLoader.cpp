/*
 * Turns the text of an OBJ file into one frame of a mesh. Both public loads put the text into
 * m_text and hand over to LoadText, where lines are cut, sorted into position, normal, coordinate
 * and face vectors, checked as a whole and only then copied into the mesh. The flags for normals
 * and coordinates seen so far choose how a face line is parsed, so those lines must come before
 * the faces. The normals flag must also outlast FillInMeshInfo, because LoadText then uses it to
 * decide whether normals have to be computed.
 */
#include "engine3d/ObjLoader.h"

#include "foundation/FileStream.h"
#include "foundation/Log.h"

#include <cstdio>
#include <cstring>

namespace
{
// Room for 255 characters and the terminating zero.
constexpr size_t LINE_BUFFER = 256;

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}
} // namespace

bool CObjLoader::LoadObj(CMesh* pMesh, int32_t nFrame, const char* pPath)
{
    LOG_Message(25, "Entering CObjLoader::LoadObj\n");
    if (!pMesh || !pPath)
        return false;
    CFileStream stream;
    if (!stream.Open(pPath, "rb"))
    {
        char acMessage[255];
        snprintf(acMessage, sizeof(acMessage), "Unable to find or open the file: %s\n", pPath);
        LOG_Message(100, "%s", acMessage);
        return false;
    }
    m_text.assign(stream.GetSize(), '\0');
    // An empty file skips the read and goes on as a text without lines.
    bool bRead = m_text.empty() || stream.Read(m_text.data(), static_cast<DWORD>(m_text.size()));
    stream.Close();
    if (!bRead)
    {
        LOG_Message(100, "CObjLoader::LoadObj - could not read %s\n", pPath);
        return false;
    }
    return LoadText(pMesh, nFrame);
}

bool CObjLoader::LoadObjFromMemory(CMesh* pMesh, int32_t nFrame, const char* pText, size_t nSize)
{
    // A null text is accepted only together with size 0.
    if (!pMesh || (!pText && nSize))
        return false;
    m_text.assign(pText ? pText : "", nSize);
    return LoadText(pMesh, nFrame);
}

bool CObjLoader::LoadText(CMesh* pMesh, int32_t nFrame)
{
    m_nTextPos = 0;
    // The frame index sets the size of the mesh's frame vector, so it is bounded before any line
    // is parsed.
    if (nFrame < 0 || nFrame >= MAX_FRAMES)
    {
        LOG_Message(100, "CObjLoader::LoadObj - frame %d is outside the frames a mesh may have\n", nFrame);
        return false;
    }
    bool bOk = ReadObjFile(pMesh, nFrame);
    if (bOk)
    {
        // This has to follow ReadObjFile: the computation takes positions and faces from the mesh,
        // not from the loader's vectors, which are empty by now.
        if (!m_bNormalsSeen)
            ComputeNormals(pMesh, nFrame);
        pMesh->SetSingleGroupAndMaterial();
    }
    // Flags left set would make the next load parse its faces in the form of this file.
    m_bNormalsSeen = m_bTexCoordsSeen = m_bFacesSeen = false;
    m_text.clear();
    return bOk;
}

bool CObjLoader::NextLine(char* pBuffer)
{
    if (m_nTextPos >= m_text.size())
        return false;
    size_t n = 0;
    // A line longer than the buffer comes back in pieces: 300 characters give one of 255 and one
    // of 45, and the second is handled as a line of its own.
    while (m_nTextPos < m_text.size() && n < LINE_BUFFER - 1)
    {
        char c = m_text[m_nTextPos++];
        // Line ends of every kind: LF, CR LF and a lone CR.
        if (c == '\n' || c == '\r')
        {
            // The LF of a CR LF pair is taken along with the CR; otherwise each such line would be
            // followed by an empty one.
            if (c == '\r' && m_nTextPos < m_text.size() && m_text[m_nTextPos] == '\n')
                ++m_nTextPos;
            break;
        }
        pBuffer[n++] = c;
    }
    // A blank line gives an empty string and true; only the end of the text gives false.
    pBuffer[n] = '\0';
    return true;
}

bool CObjLoader::ReadObjFile(CMesh* pMesh, int32_t nFrame)
{
    LOG_Message(25, "Entering CObjLoader::ReadObjFile\n");
    char acLine[LINE_BUFFER];
    while (NextLine(acLine))
        HandleLine(acLine);
    return FillInMeshInfo(pMesh, nFrame);
}

void CObjLoader::HandleLine(const char* pLine)
{
    if (pLine[0] == 'f')
    {
        ReadFace(pLine);
        return;
    }
    if (pLine[0] != 'v')
        return;
    CVector3f v;
    if (IsBlank(pLine[1]))
    {
        // The vector is stored even when the line holds fewer than three numbers, so the positions
        // after it keep the numbers by which faces refer to them.
        sscanf(pLine, "v %f %f %f", &v.x, &v.y, &v.z);
        m_aPositions.push_back(v);
    }
    else if (pLine[1] == 'n')
    {
        sscanf(pLine, "vn %f %f %f", &v.x, &v.y, &v.z);
        m_aNormals.push_back(v);
        m_bNormalsSeen = true;
    }
    else if (pLine[1] == 't')
    {
        CTexCoord coord;
        sscanf(pLine, "vt %f %f", &coord.u, &coord.v);
        m_aTexCoords.push_back(coord);
        m_bTexCoordsSeen = true;
    }
}

void CObjLoader::ReadFace(const char* pLine)
{
    // The form follows what the file has shown before this line; only three corners are read and
    // indices are 1-based here.
    CFace face;
    int32_t* v = face.m_anVertex;
    int32_t* n = face.m_anNormal;
    int32_t* t = face.m_anTexCoord;
    // With both flags set, "f 5/2/7 ..." puts 5, 2 and 7 into vertex, coordinate and normal, which
    // become 4, 1 and 6 below. A fourth corner on the line is ignored.
    if (m_bTexCoordsSeen && m_bNormalsSeen)
        sscanf(pLine, "f %d/%d/%d %d/%d/%d %d/%d/%d", &v[0], &t[0], &n[0], &v[1], &t[1], &n[1], &v[2], &t[2], &n[2]);
    else if (m_bTexCoordsSeen)
    {
        sscanf(pLine, "f %d/%d %d/%d %d/%d", &v[0], &t[0], &v[1], &t[1], &v[2], &t[2]);
        // Without normals in the file there will be one normal per vertex, so the vertex index
        // serves as the normal index.
        for (int i = 0; i < 3; ++i)
            n[i] = v[i];
    }
    else if (m_bNormalsSeen)
        sscanf(pLine, "f %d//%d %d//%d %d//%d", &v[0], &n[0], &v[1], &n[1], &v[2], &n[2]);
    else
    {
        sscanf(pLine, "f %d %d %d", &v[0], &v[1], &v[2]);
        for (int i = 0; i < 3; ++i)
            n[i] = v[i];
    }
    // To 0-based; a corner without a texture index gets -1, no coordinate.
    for (int i = 0; i < 3; ++i)
    {
        // The subtraction is done in 64 bits because taking 1 from the smallest 32-bit value would
        // overflow. A vertex or normal index of 0 or less in the file does not become a usable
        // one: 0 gives -1, which AreReadIndicesValid refuses.
        v[i] = static_cast<int32_t>(static_cast<int64_t>(v[i]) - 1);
        n[i] = static_cast<int32_t>(static_cast<int64_t>(n[i]) - 1);
        t[i] = static_cast<int32_t>(static_cast<int64_t>(t[i]) - 1);
    }
    m_aFaces.push_back(face);
    m_bFacesSeen = true;
}

bool CObjLoader::AreReadIndicesValid(const CMesh* pMesh) const
{
    int64_t nVertices = static_cast<int64_t>(m_aPositions.size());
    // A file without normals will get one per vertex, so the vertex count is the bound for normal
    // indices.
    int64_t nNormals = m_bNormalsSeen ? static_cast<int64_t>(m_aNormals.size()) : nVertices;
    bool bHasFrames = false;
    // Slots may be null when a higher frame number was loaded first, so the vector's size alone
    // does not show whether a frame is present.
    for (const auto& pFrame : pMesh->m_apFrames)
        bHasFrames = bHasFrames || pFrame != nullptr;
    // A later frame shares the faces of the first: it must have the same vertices and normals.
    if (bHasFrames && (nVertices != pMesh->m_nVertexCount || nNormals != pMesh->m_nNormalCount))
        return false;
    // Once the mesh has faces, those of this file are dropped, so the faces to test against the
    // new counts are the mesh's own.
    const std::vector<CFace>& faces = pMesh->m_aFaces.empty() ? m_aFaces : pMesh->m_aFaces;
    int64_t nTexCoords = static_cast<int64_t>(m_aTexCoords.size());
    for (const CFace& face : faces)
        for (int i = 0; i < 3; ++i)
            if (face.m_anVertex[i] < 0 || face.m_anVertex[i] >= nVertices || face.m_anNormal[i] < 0 ||
                face.m_anNormal[i] >= nNormals || face.m_anTexCoord[i] < -1 || face.m_anTexCoord[i] >= nTexCoords)
                return false;
    return true;
}

bool CObjLoader::FillInMeshInfo(CMesh* pMesh, int32_t nFrame)
{
    LOG_Message(25, "Entering CObjLoader::FillInMeshInfo\n");
    if (!pMesh || nFrame < 0 || nFrame >= MAX_FRAMES)
        return false;
    // The check comes before the first write to the mesh, which is what leaves the mesh unchanged
    // when a file is refused.
    bool bValid = AreReadIndicesValid(pMesh);
    if (!bValid)
        LOG_Message(100, "CObjLoader::FillInMeshInfo - a face names a vertex, normal or texture coordinate the "
                         "file does not have\n");
    if (bValid)
    {
        int32_t nVertices = static_cast<int32_t>(m_aPositions.size());
        pMesh->m_nVertexCount = nVertices;
        pMesh->m_nNormalCount = m_bNormalsSeen ? static_cast<int32_t>(m_aNormals.size()) : nVertices;
        pMesh->SetTexCoordCount(static_cast<int32_t>(m_aTexCoords.size()));
        // The coordinates are replaced by those of each accepted file, even for a later frame; the
        // check has shown that the mesh's faces fit them.
        pMesh->m_aTexCoords = m_aTexCoords;
        if (pMesh->m_aFaces.empty())
        {
            pMesh->m_aFaces = m_aFaces;
            for (CFace& face : pMesh->m_aFaces)
                face.m_pMesh = pMesh;
        }
        // The count always describes the faces held (a later frame's file does not change them).
        pMesh->m_nFaceCount = static_cast<int32_t>(pMesh->m_aFaces.size());
        // The vector only grows. Loading frame 3 into an empty mesh makes four slots and leaves 0
        // to 2 null, to be filled by later loads.
        if (nFrame >= static_cast<int32_t>(pMesh->m_apFrames.size()))
        {
            pMesh->m_apFrames.resize(nFrame + 1);
            pMesh->m_nFrameCount = nFrame + 1;
        }
        // A frame already present is kept, and the positions just read are not stored for it.
        if (!pMesh->m_apFrames[nFrame])
        {
            auto pFrame = std::make_unique<CFrameData>(nVertices, pMesh->m_nNormalCount);
            pFrame->m_aVertices = m_aPositions;
            if (m_bNormalsSeen)
                pFrame->m_aNormals = m_aNormals;
            else
                pFrame->m_aNormals.assign(nVertices, CVector3f(1.0f, 0.0f, 0.0f));
            pFrame->ComputeBounds(nVertices);
            pMesh->m_apFrames[nFrame] = std::move(pFrame);
        }
    }
    // Emptied after a refusal too, since the next load appends to these vectors.
    m_aPositions.clear();
    m_aNormals.clear();
    m_aTexCoords.clear();
    m_aFaces.clear();
    return bValid;
}

void CObjLoader::ComputeNormals(CMesh* pMesh, int32_t nFrame)
{
    CFrameData* pFrame = pMesh ? pMesh->GetFrame(nFrame) : nullptr;
    if (!pFrame)
        return;
    std::vector<CVector3f>& positions = pFrame->m_aVertices;
    size_t nVertices = positions.size();
    std::vector<CVector3f> sums(nVertices);
    std::vector<int32_t> uses(nVertices, 0);
    for (const CFace& face : pMesh->m_aFaces)
    {
        const int32_t* v = face.m_anVertex;
        if (v[0] < 0 || v[1] < 0 || v[2] < 0 || static_cast<size_t>(v[0]) >= nVertices ||
            static_cast<size_t>(v[1]) >= nVertices || static_cast<size_t>(v[2]) >= nVertices)
            continue;
        const CVector3f& a = positions[v[0]];
        const CVector3f& b = positions[v[1]];
        const CVector3f& c = positions[v[2]];
        // The length of the cross product is twice the triangle's area. For (0,0,0), (1,0,0),
        // (0,1,0) the edges (1,0,0) and (-1,1,0) give (0,0,1), and the negation below turns the
        // normal to (0,0,-1).
        CVector3f cross = (b - a).Cross(c - b);
        for (int i = 0; i < 3; ++i)
        {
            sums[v[i]] += cross;
            ++uses[v[i]];
        }
    }
    // Larger faces weigh more: the cross products are not normalised before summing.
    for (size_t i = 0; i < nVertices && i < pFrame->m_aNormals.size(); ++i)
    {
        // Skipping an unused vertex avoids a division by zero and leaves its normal as it was.
        if (uses[i] == 0)
            continue;
        float fCount = static_cast<float>(uses[i]);
        CVector3f normal(-sums[i].x / fCount, -sums[i].y / fCount, -sums[i].z / fCount);
        normal.Normalize(0.000001f);
        pFrame->m_aNormals[i] = normal;
    }
    // The normals now stand in vertex order, so each corner finds its normal under its vertex
    // index.
    for (CFace& face : pMesh->m_aFaces)
        for (int i = 0; i < 3; ++i)
            face.m_anNormal[i] = face.m_anVertex[i];
}
