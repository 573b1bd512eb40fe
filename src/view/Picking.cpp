// Selection-buffer picking: the fish under the cursor and the tank point under it.
#include <GL/glu.h>

#include "view/AquariumView.h"

void CAquariumView::BuildStripListX()
{
    glBegin(GL_QUADS);
    glVertex3f(-0.5f, -45.0f, 1.0f);
    glVertex3f(0.5f, -45.0f, 1.0f);
    glVertex3f(0.5f, 45.0f, 1.0f);
    glVertex3f(-0.5f, 45.0f, 1.0f);
    glEnd();
}

void CAquariumView::BuildStripListY()
{
    glBegin(GL_QUADS);
    glVertex3f(-90.0f, -0.5f, 1.0f);
    glVertex3f(90.0f, -0.5f, 1.0f);
    glVertex3f(90.0f, 0.5f, 1.0f);
    glVertex3f(-90.0f, 0.5f, 1.0f);
    glEnd();
}
