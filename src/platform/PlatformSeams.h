#pragma once
#include <functional>
#include <string>
#include "platform/Namespace.h"

class wxWindow;

namespace pelagora::platform {

// Message-box styles and results, as the dialogs of the program use them.
enum : long {
    MB_OK = 0x0,
    MB_OKCANCEL = 0x1,
    MB_YESNO = 0x4,
    MB_ICONEXCLAMATION = 0x30,
    MB_ICONINFORMATION = 0x40,
};
enum : int { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

// Services that leave the process (a box on the screen, a browser, the end of
// the process) go through these seams so that tests can record them.
struct PlatformSeams {
    std::function<int(const std::string& text, const std::string& caption, long style)> messageBox;
    // notOpened: see OpenWebPage.
    std::function<void(const std::string& url, std::function<void()> notOpened)> openUrl;
    std::function<void(int code)> exitProcess;
};

PlatformSeams& GetPlatformSeams();
// Restores the real services, and the boxes ShowNoMoreBoxes held back.
void ResetPlatformSeams();

// The text with a line break put into every run of more than width
// characters without a blank (long paths), after a "/" where one comes late
// enough in the run: a box is never wider than about width characters.
std::string WrapForBox(const std::string& text, size_t width = 80);

// The box belongs to the parent when it is on the screen, else to the
// program's main window.
int ShowMessageBox(const std::string& text, const std::string& caption = "", long style = MB_OK,
                   wxWindow* parent = nullptr);
// Called after each box of ShowMessageBox has closed (null for none): a box
// can leave other windows of the program stacked under the one it belonged to.
void SetMessageBoxClosedHook(std::function<void()> hook);
// Whether a box of ShowMessageBox is on the screen now.
bool MessageBoxOpen();
// For the end of the process: from now on ShowMessageBox puts up no box and
// waits for no one, as a box the end brought up would hold it. The text goes
// to stderr; the answer is the box's Cancel or No, else its OK.
void ShowNoMoreBoxes();
// Opens the page in the user's browser, through the desktop's handler of such
// addresses; never through a shell. notOpened runs when the page was not
// opened: at once when no handler took it, or later, from the main loop, when
// the handler failed. The caller tells the user; nothing else does.
void OpenWebPage(const std::string& url, std::function<void()> notOpened);
// The maker's web page, opened by F1 and the links.
extern const char* const kMakerWebPage;
// Ends the process with the code, at once: the crash guard's markers go and
// the output is flushed, but no exit handler of a library runs. When a test's
// seam returns instead, so does this.
void ExitProcess(int code);

}  // namespace pelagora::platform
