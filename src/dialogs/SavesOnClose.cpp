#include "dialogs/SavesOnClose.h"

#include <wx/toplevel.h>

#include "dialogs/Namespace.h"

namespace pelagora::dialogs {

void SaveOpenWindows()
{
    // A hidden one was saved as it was hidden.
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* saves = dynamic_cast<ISavesOnClose*>(window); saves && window->IsShown() && !window->IsBeingDeleted())
            saves->SaveAsOnClose();
}

}  // namespace pelagora::dialogs
