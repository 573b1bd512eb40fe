#pragma once
#include <functional>

#include <wx/frame.h>
#include <wx/weakref.h>

#include "game/Tool.h"
#include "view/Namespace.h"

namespace pelagora::controls { class CHoverButton; }

namespace pelagora::view {

// The tool popup bar: a captionless row of eight buttons that opens at the
// mouse cursor and closes when one is chosen. It keeps the tool chosen in it,
// which every frame tick copies into the view's current tool. The object
// exists with the view; its window is made when it is first shown.
class CToolPopupDlg {
public:
    CToolPopupDlg() = default;
    ~CToolPopupDlg();
    CToolPopupDlg(const CToolPopupDlg&) = delete;
    CToolPopupDlg& operator=(const CToolPopupDlg&) = delete;

    // Opens the bar at the pointer's screen position, 405 x 40 pixels.
    void Popup(wxWindow* owner);
    // Closes the bar; the choice made stays in m_nTool.
    void OnOK();
    bool IsOpen() const;
    // The action of a button (its control id 1000..1007).
    void OnButton(int controlId);
    wxFrame* Window() const { return m_pWindow.get(); }

    // The settings dialogs the bar runs itself (fish: control 1002; aquarium: 1003).
    std::function<void()> m_runFishSettings;
    std::function<void()> m_runAquariumSettings;

    int m_nTool = kToolGame;

private:
    void OnInitDialog();

    // The window goes with its owner's window tree, which may be torn down first.
    wxWeakRef<wxFrame> m_pWindow;
    CHoverButton* m_buttons[8] = {};
};

}  // namespace pelagora::view
