#pragma once
#include <wx/app.h>
#include <wx/timer.h>

class CAquariumApp : public wxApp {
public:
    bool OnInit() override;
    int OnExit() override;

private:
    // A logout, kill or Ctrl+C ends the program as Escape does: the handlers
    // only note the signal, and this timer closes the frame on the main loop.
    void InstallStopSignals();
    void OnStopTimer(wxTimerEvent& event);

    wxTimer m_stopTimer;
};

wxDECLARE_APP(CAquariumApp);
