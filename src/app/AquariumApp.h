#pragma once
#include <wx/app.h>

class CMainFrame;

class CAquariumApp : public wxApp {
public:
    bool OnInit() override;
    int OnExit() override;
    int FilterEvent(wxEvent& event) override;

    CMainFrame* Frame() { return m_pFrame; }

private:
    CMainFrame* m_pFrame = nullptr;
};

wxDECLARE_APP(CAquariumApp);
