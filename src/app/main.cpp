#include <cstdlib>

#include "app/AquariumApp.h"

wxIMPLEMENT_APP_NO_MAIN(CAquariumApp);

int main(int argc, char** argv)
{
    // Mesa's software renderer transforms, lights and bins every vertex on
    // the thread that calls GL; its threaded dispatch runs that work on a
    // thread of its own while this one animates and sends the next draws,
    // with the same commands and so the same picture. The toolkit's start
    // already opens the GL driver, so it is asked for here, before anything
    // else; a user's own setting stays.
    setenv("mesa_glthread", "true", 0);
    return wxEntry(argc, argv);
}
