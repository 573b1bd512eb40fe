#pragma once
#include <GL/gl.h>

#include "geometry/ScenePoint.h"
#include "scene/Namespace.h"

namespace pelagora::scene {

// One pellet of food: position relative to the drop, tumble angles in
// degrees, fall per step, and 1 while in play, 0 once it has landed.
struct FoodPellet {
    float x, y, z;
    float rotX, rotY;
    float fallSpeed;
    float active;
};

// A handful of food from the feed tool: three pellets that sink, drift and
// tumble to the floor.
class CFoodDrop {
public:
    static constexpr int kPellets = 3;
    static constexpr float kFloorY = -40.0f;

    CFoodDrop() = default;
    virtual ~CFoodDrop() = default;
    CFoodDrop(const CFoodDrop&) = delete;
    CFoodDrop& operator=(const CFoodDrop&) = delete;

    // Randomises the pellets (33 draws) and compiles the pellet list anew.
    void Init();
    void Drop(float x, float y, float z);
    void SetActive(bool active) { m_bActive = active ? 1 : 0; }
    unsigned char IsActive() const { return m_bActive; }
    // Draws the pellets in play, then advances all three one step.
    void Draw();
    void FallStep();
    void RecordPellet(int i, float x, float y, float z);
    void ClearPellet(int i);
    void MovePellet(int i, float dx, float dy, float dz);

    static void BuildPelletMesh();

    const FoodPellet& Pellet(int i) const { return m_pellets[i]; }
    FoodPellet& Pellet(int i) { return m_pellets[i]; }
    const ScenePoint& PelletWorld(int i) const { return m_pelletWorld[i]; }
    const ScenePoint& Origin() const { return m_origin; }
    GLuint List() const { return m_nList; }

private:
    FoodPellet m_pellets[kPellets] = {};
    GLuint m_nList = 0;
    ScenePoint m_pelletWorld[kPellets] = {};
    ScenePoint m_origin = {0.0f, 0.0f, -70.0f};
    unsigned char m_bActive = 0;
};

}  // namespace pelagora::scene
