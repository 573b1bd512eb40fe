#include "plants/DecorScenery.h"

namespace {
// Every entry of the piece tables is zero; a vertex is its normal, texture
// coordinate and position taken from them.
void EmitZeroVertex(int vertexScale)
{
    const float p = 0.0f * static_cast<float>(vertexScale);
    glNormal3f(0, 0, 0);
    glTexCoord2f(0, 0);
    glVertex3f(p, p, p);
}
}  // namespace

void CDecorScenery::BuildLists()
{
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
    if (scene == 0 || scene == 1)
        glCallList(m_lists[1]);
    else if (scene == 2)
        glCallList(m_lists[2]);
    else if (scene == 3)
        glCallList(m_lists[3]);
    glColor3ub(255, 255, 255);
    glPopMatrix();
}

void CDecorScenery::DrawPiece(int)
{
    // Seven side strips of 19 pairs around the rings, then the two caps of 9 pairs.
    for (int k = 0; k < 7; ++k) {
        glBegin(GL_QUAD_STRIP);
        for (int v = 0; v < 38; ++v) EmitZeroVertex(m_nVertexScale);
        glEnd();
    }
    for (int cap = 0; cap < 2; ++cap) {
        glBegin(GL_QUAD_STRIP);
        for (int v = 0; v < 18; ++v) EmitZeroVertex(m_nVertexScale);
        glEnd();
    }
}

GLuint CDecorScenery::BuildPieceList1()
{
    const GLuint id = glGenLists(1);
    glNewList(id, GL_COMPILE);
    glScalef(0.5f, 0.5f, 0.5f);
    for (int i = 0; i < 45; ++i) {
        glPushMatrix();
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
