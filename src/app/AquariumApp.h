#pragma once
#include <wx/app.h>

class CAquariumApp : public wxApp {
public:
    bool OnInit() override;
    int OnExit() override;
    int FilterEvent(wxEvent& event) override;
};

wxDECLARE_APP(CAquariumApp);
