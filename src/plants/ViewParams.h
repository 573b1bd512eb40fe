#pragma once
#include "plants/Namespace.h"

namespace pelagora::plants {

// Ten fixed view values that the view keeps and nothing reads.
class CViewParams {
public:
    virtual ~CViewParams() = default;
    float m_values[10] = {50, 50, 1, 1, 1, 0.19f, 0.25f, 0.7f, 0.01f, 0.01f};
};

}  // namespace pelagora::plants
