#pragma once
#include "dialogs/Namespace.h"

namespace pelagora::dialogs::gtk {

// GTK 3's GtkFileFilterInfo and GSList as its headers lay them out: the
// choosers' calls are looked up at run time, as only wx links the toolkit.
struct FilterInfo {
    int contains;
    const char* filename;
    const char* uri;
    const char* display_name;
    const char* mime_type;
};
struct SList {
    void* data;
    SList* next;
};
// GtkFileFilterFlags.
constexpr int kFilterFilename = 1 << 0, kFilterDisplayName = 1 << 2;

}  // namespace pelagora::dialogs::gtk
