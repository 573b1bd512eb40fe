#include "app/AquariumApp.h"

wxIMPLEMENT_APP(pelagora::app::CAquariumApp);
