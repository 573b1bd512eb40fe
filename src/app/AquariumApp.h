/*
 * Application object: OnInit takes both single-instance locks before creating the main frame, and
 * OnExit shuts down effect sounds.
 */
#pragma once
#include <wx/app.h>
#include "app/Namespace.h"

namespace pelagora::app {

class CAquariumApp : public wxApp {
public:
    bool OnInit() override;
    int OnExit() override;
};

}  // namespace pelagora::app

wxDECLARE_APP(pelagora::app::CAquariumApp);
