#pragma once
#include <wx/app.h>

class CAquariumApp : public wxApp {
public:
    bool OnInit() override;
    int OnExit() override;
};

wxDECLARE_APP(CAquariumApp);
