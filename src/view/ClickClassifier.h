#pragma once
#include <cstdint>
#include "view/Namespace.h"

namespace pelagora::view {

// GTK reports the second press of a double click as an ordinary press before
// the double-click event; the aquarium must see that press as part of the
// double click only. This tells the two apart from the presses' times and
// places, with the desktop's double-click time and distance.
class CClickClassifier {
public:
    CClickClassifier(int doubleClickMs, int maxDx, int maxDy) : m_ms(doubleClickMs), m_dx(maxDx), m_dy(maxDy) {}
    // True when this press completes a double click with the previous press.
    bool IsSecondPress(uint32_t timestampMs, int x, int y);

private:
    int m_ms, m_dx, m_dy;
    bool m_havePrevious = false;
    uint32_t m_lastTime = 0;
    int m_lastX = 0, m_lastY = 0;
};

}  // namespace pelagora::view
