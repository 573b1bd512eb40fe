/*
 * Draws rock scenery made of capped tubes, each with eight rings of 18 points, from shared tables.
 * PieceCorners builds once the list of which vertex, normal and texture entry each sent corner
 * uses. DrawPiece walks that list as quad strips for one piece. BuildLists compiles four
 * arrangements into m_lists, and Draw replays the list for a scene under a fixed turn. The list
 * builds need a current GL context.
 */
#include "plants/DecorScenery.h"

#include <cstddef>

#include "plants/PlantMeshShapes.h"
#include "plants/Namespace.h"

namespace pelagora::plants {

namespace {
// The texture-coordinate entry of a local vertex: its own number where the
// table has one, else the entry four rings lower, so that the last rings
// (and the far cap, 136 to 144) stay inside the 100 entries.
int16_t TexCoordOf(int local) { return static_cast<int16_t>(local < CDecorScenery::kTexCoordRoom ? local : local - 72); }

// Vertex and normal share the local number; for example, local 144 reads normal 144 of the 146.
CDecorScenery::Corner CornerOf(int local)
{
    return {static_cast<int16_t>(local), static_cast<int16_t>(local), TexCoordOf(local)};
}

// Side strip k pairs ring k (locals 18k+1 to 18k+18) with ring k+1 point by point, then closes
// with a 19th pair, 38 corners in all. Strip 0, for instance, sends 1,19 2,20 ... 18,36 and then
// 1,19. Each cap zigzags across one end ring: (1,18), (2,17) ... (9,10), and for the far ring
// (127,144) ... (135,136). 7*38 + 2*18 fills all 302 entries.
std::array<CDecorScenery::Corner, CDecorScenery::kPieceCorners> MakePieceCorners()
{
    std::array<CDecorScenery::Corner, CDecorScenery::kPieceCorners> out{};
    std::size_t n = 0;
    for (int k = 0; k < 7; ++k) {
        for (int p = 0; p < 18; ++p) {
            out[n++] = CornerOf(18 * k + 1 + p);
            out[n++] = CornerOf(18 * (k + 1) + 1 + p);
        }
        // The closing pair repeats the first, but for the strips round ring 3.
        const int first = k == 3 ? 56 : 18 * k + 1;
        const int second = k == 2 ? 56 : 18 * (k + 1) + 1;
        out[n++] = CornerOf(first);
        out[n++] = CornerOf(second);
    }
    for (int end = 0; end < 2; ++end) {
        const int base = end == 0 ? 0 : 126;
        for (int p = 1; p <= 9; ++p) {
            out[n++] = CornerOf(base + p);
            out[n++] = CornerOf(base + 19 - p);
        }
    }
    return out;
}
}  // namespace

const std::array<CDecorScenery::Corner, CDecorScenery::kPieceCorners>& CDecorScenery::PieceCorners()
{
    static const std::array<Corner, kPieceCorners> corners = MakePieceCorners();
    return corners;
}

void CDecorScenery::BuildLists()
{
    // Needs a current GL context.
    m_lists[0] = BuildPieceList1();
    m_lists[1] = BuildPieceList2();
    m_lists[2] = BuildPieceList3();
    m_lists[3] = BuildPieceList4();
}

void CDecorScenery::Draw(int scene)
{
    glPushMatrix();
    glTranslatef(0, 0.9f, 0);
    glRotatef(-91, 1, 0, 0);
    glRotatef(16, 0, 1, 0);
    glRotatef(-93, 0, 0, 1);
    // Scenes 0 and 1 share the second list; scenes 2 and 3 take the third and fourth. Any other
    // scene draws nothing.
    if (scene == 0 || scene == 1)
        glCallList(m_lists[1]);
    else if (scene == 2)
        glCallList(m_lists[2]);
    else if (scene == 3)
        glCallList(m_lists[3]);
    // The lists leave their last tint as the current colour, and popping the matrix does not undo
    // it, so white is restored for whatever draws next.
    glColor3ub(255, 255, 255);
    glPopMatrix();
}

const SceneryPieceTables& CDecorScenery::PieceTables()
{
    static const SceneryPieceTables tables = MakeRockPieceTables();
    return tables;
}

void CDecorScenery::DrawPiece(int piece)
{
    const SceneryPieceTables& t = PieceTables();
    // m_nVertexScale (200 by default) multiplies positions only. Inside a list build, the scale in
    // force at that moment is the one the list keeps.
    const float k = static_cast<float>(m_nVertexScale);
    const std::array<Corner, kPieceCorners>& corners = PieceCorners();
    std::size_t next = 0;
    // Seven side strips of 19 pairs around the rings, then the two caps of 9 pairs.
    for (int strip = 0; strip < 9; ++strip) {
        const std::size_t count = strip < 7 ? 38 : 18;
        glBegin(GL_QUAD_STRIP);
        for (std::size_t v = 0; v < count && next < corners.size(); ++v, ++next) {
            const Corner& c = corners[next];
            const float* n = &t.normals[static_cast<std::size_t>(c.normal) * 3];
            const float* st = &t.texCoords[static_cast<std::size_t>(c.texCoord) * 2];
            // Piece i's points start at i*146 in the vertex table. Pieces 0 to 44 fit inside the
            // room for 46.
            const float* p = &t.vertices[static_cast<std::size_t>(piece * kPieceStride + c.local) * 3];
            glNormal3f(n[0], n[1], n[2]);
            glTexCoord2f(st[0], st[1]);
            glVertex3f(p[0] * k, p[1] * k, p[2] * k);
        }
        glEnd();
    }
}

GLuint CDecorScenery::BuildPieceList1()
{
    const GLuint id = glGenLists(1);
    glNewList(id, GL_COMPILE);
    // The scale goes onto the current matrix without a push of its own, so it lasts past the list;
    // Draw's push and pop contain it.
    glScalef(0.5f, 0.5f, 0.5f);
    for (int i = 0; i < 45; ++i) {
        glPushMatrix();
        // Pieces 0 to 9 sit 5 units back and pieces 31 to 44 sit 3 units forward. Tints rise with
        // i, up to (226, 182, 138) at i = 44.
        if (i < 10) glTranslatef(0, 0, -5);
        if (i > 30) glTranslatef(0, 0, 3);
        glColor3ub(static_cast<GLubyte>(4 * i + 50), static_cast<GLubyte>(3 * i + 50), static_cast<GLubyte>(2 * i + 50));
        DrawPiece(i);
        glPopMatrix();
    }
    glEndList();
    return id;
}

GLuint CDecorScenery::BuildPieceList2()
{
    const GLuint id = glGenLists(1);
    glNewList(id, GL_COMPILE);
    glScalef(0.5f, 0.5f, 0.5f);
    // Takes every third piece from 1 to 43 except 19, 14 pieces in all, tinted (3i, 4i, 3i), at
    // most (129, 172, 129).
    for (int i = 1; i <= 43; i += 3) {
        if (i == 19) continue;
        glPushMatrix();
        glColor3ub(static_cast<GLubyte>(3 * i), static_cast<GLubyte>(4 * i), static_cast<GLubyte>(3 * i));
        DrawPiece(i);
        glPopMatrix();
    }
    glEndList();
    return id;
}

GLuint CDecorScenery::BuildPieceList3()
{
    const GLuint id = glGenLists(1);
    glNewList(id, GL_COMPILE);
    glScalef(0.5f, 0.5f, 0.5f);
    for (int i = 0; i < 45; ++i) {
        glPushMatrix();
        // Pieces 0, 3, 6 ... 42 are pushed 12 units back.
        if (i % 3 == 0) glTranslatef(0, 0, -12);
        glColor3ub(static_cast<GLubyte>(4 * i + 50), static_cast<GLubyte>(3 * i + 50), static_cast<GLubyte>(2 * i + 50));
        DrawPiece(i);
        glPopMatrix();
    }
    glEndList();
    return id;
}

GLuint CDecorScenery::BuildPieceList4()
{
    const GLuint id = glGenLists(1);
    glNewList(id, GL_COMPILE);
    // Tints fall with i, from (200, 200, 180) to (68, 24, 92) at i = 44, so every channel stays
    // within a byte.
    glScalef(0.5f, 0.6f, 0.6f);
    for (int i = 0; i < 45; ++i) {
        glPushMatrix();
        glColor3ub(static_cast<GLubyte>(200 - 3 * i), static_cast<GLubyte>(200 - 4 * i),
                   static_cast<GLubyte>(180 - 2 * i));
        DrawPiece(i);
        glPopMatrix();
    }
    glEndList();
    return id;
}

}  // namespace pelagora::plants
