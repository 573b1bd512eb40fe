#pragma once

// The tool popup bar. It keeps the tool chosen in it, which every frame tick
// copies into the view's current tool.
class CToolPopupDlg {
public:
    int m_nTool = 1047;
};
