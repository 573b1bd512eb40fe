#include <wx/app.h>

#include "app/AquariumApp.h"
#include "platform/PlatformSeams.h"

wxIMPLEMENT_APP_NO_MAIN(pelagora::app::CAquariumApp);

// Once wx has ended, the process ends as every other way out of it does.
int main(int argc, char** argv)
{
    pelagora::platform::ExitProcess(wxEntry(argc, argv));
    return 0;
}
