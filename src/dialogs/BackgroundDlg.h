#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include <wx/cursor.h>
#include <wx/dialog.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include "controls/CheckButton.h"
#include "controls/HoverButton.h"
#include "controls/SkinnedCaption.h"
#include "dialogs/BackgroundImageList.h"
#include "dialogs/BackgroundTextures.h"
#include "settings/PathListSection.h"
#include "dialogs/SavesOnClose.h"
#include "dialogs/Namespace.h"

namespace pelagora::dialogs {

// The modeless dialog of the user's own background pictures: up to ten picture
// files, shown behind the tank in turn by Repeat One, Repeat All or Random
// while "Use your own image" is on. Made hidden with the view and never closed
// by the user: Escape and the close box hide it. Its 200 ms timer runs for the
// life of the program, so the pictures go on changing while it is hidden. Its
// choices live in section "Custom Images" of the settings file, read when it
// is made and written after every change.
class CBackgroundDlg : public wxDialog, public ISavesOnClose {
public:
    enum {
        IDC_ADD = 1008,
        IDC_REMOVE = 1011,
        IDC_REMOVE_ALL = 1012,
        IDC_OWN_IMAGES = 1014,
        IDC_LIST = 1015,
        IDC_INTERVAL = 1019,
        IDC_REPEAT_ONE = 1023,
        IDC_REPEAT_ALL = 1024,
        IDC_RANDOM = 1025,
    };

    // The textures are made and deleted through textures, which must outlive the dialog.
    CBackgroundDlg(wxWindow* parent, IBackgroundTextures* textures);
    ~CBackgroundDlg() override;

    // From now on no texture is made or deleted: the context has gone, and its textures with it.
    void DetachTextures() { m_pTextures = nullptr; }

    // The texture of the picture on show: 0 for none.
    const unsigned int* CurrentTexture() const { return m_images.CurrentTexturePtr(); }
    // Whether "Use your own image" is on, as the last tick of the timer saw
    // it; the scene reads it every frame.
    bool OwnBackgroundsOn() const { return m_bOwnBackgroundsOn; }

    // Lists the picture at once, marked as loading, and has it loaded; a
    // picture that cannot be loaded is refused with a message when that is
    // known, unless it comes from the saved list, where it stays listed and
    // marked so that the user's list is kept. Saves the section.
    void AddBackgroundImage(const std::string& path, bool fromSettings = false);
    void RemoveSelectedImage();
    void RemoveAllImages();
    void StartOwnImages();
    void StopOwnImages();
    void OnRepeatOne();
    void OnRepeatAll();
    void OnRandom();
    bool IsListEmpty() const { return m_images.Count() <= 0; }
    int GetSelectedRow() const;
    void SaveBackgroundSettings();
    void SaveAsOnClose() override { SaveBackgroundSettings(); }
    void LoadBackgroundSettings();
    // One step of the 200 ms timer.
    void OnTimer();
    // A click on a list row.
    void OnListClick();

    const CBackgroundImageList& Images() const { return m_images; }
    // The text of the state column of a row.
    wxString StateText(int row) const { return m_list->GetItemText(row, 1); }
    // What "Add Image" asks the user for: a path, empty when cancelled.
    std::function<std::string()> m_chooseFile;

    CHoverButton m_btnRemoveAll;
    CHoverButton m_btnRemove;
    CHoverButton m_btnAdd;
    CCheckButton m_chkRandom;
    CCheckButton m_chkRepeatAll;
    CCheckButton m_chkRepeatOne;
    CCheckButton m_chkOwnImages;
    wxListCtrl* m_list = nullptr;
    wxTextCtrl* m_edInterval = nullptr;

    static const CPathListSection& ImageList();

private:
    void OnInitDialog();
    void OnAddImage();
    void OnOwnImagesClicked();
    void SetMode(int mode, CCheckButton& own);
    void ShowStates();
    void OnCharHook(wxKeyEvent& event);
    void HideAndSave();
    // The picture of a row that was loading has come (texture 0: it could not be loaded).
    void OnPictureLoaded(unsigned int ticket, unsigned int texture, bool fromSettings);
    void RefusePicture(const std::string& path);
    void CancelLoading(int row);

    IBackgroundTextures* m_pTextures;
    CBackgroundImageList m_images;
    CSkinnedCaption m_caption;
    wxCursor m_hHandCursor;
    wxTimer m_timer;
    // Off while the section is being read, so that reading writes nothing back.
    bool m_bSaving = false;
    bool m_bReadingSettings = false;
    unsigned int m_nLastTicket = 0;
    bool m_bOwnBackgroundsOn = false;
};

}  // namespace pelagora::dialogs
