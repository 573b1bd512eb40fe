#include "platform/Toolkit.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include <sys/wait.h>

#include <gio/gdesktopappinfo.h>
#include <gtk/gtk.h>
// Last: Xlib's macros clash with names in the headers above.
#include <gdk/gdkx.h>
#include "platform/Namespace.h"

namespace pelagora::platform {

namespace {

GdkWindow* GdkWindowOf(ToolkitWindow window)
{
    return window ? gtk_widget_get_window(static_cast<GtkWidget*>(window)) : nullptr;
}

struct Watch {
    GdkWindow* window;
    XEventWatcher watcher;
    void* data;
};
// Main thread only, as the toolkit is.
std::vector<std::unique_ptr<Watch>> g_watches;

GdkFilterReturn PassOn(GdkXEvent* xevent, GdkEvent* /*event*/, gpointer data)
{
    const Watch* watch = static_cast<const Watch*>(data);
    watch->watcher(xevent, watch->data);
    return GDK_FILTER_CONTINUE;
}

struct FilterRule {
    std::function<bool(const std::string&)> takes;
};

gboolean TakesByBytes(const GtkFileFilterInfo* info, gpointer data)
{
    if ((info->contains & GTK_FILE_FILTER_FILENAME) && info->filename)
        return static_cast<const FilterRule*>(data)->takes(info->filename);
    return FALSE;
}

void DeleteRule(gpointer data) { delete static_cast<FilterRule*>(data); }

int g_handlersRunning = 0;

// A handler's end, told by its exit status: an opener (xdg-open and its
// kind) says by it whether a browser took the page.
void HandlerEnded(GPid pid, gint status, gpointer data)
{
    const std::unique_ptr<std::function<void()>> failed(static_cast<std::function<void()>*>(data));
    g_spawn_close_pid(pid);
    --g_handlersRunning;
    if (WIFEXITED(status) && WEXITSTATUS(status) != 0) (*failed)();
}

void HandlerStarted(GDesktopAppInfo* /*app*/, GPid pid, gpointer data)
{
    ++g_handlersRunning;
    g_child_watch_add(pid, HandlerEnded, new std::function<void()>(*static_cast<std::function<void()>*>(data)));
}

// The last visible top-level window the toolkit lists that is of the kind.
template <typename Kind>
GtkWidget* LatestShownToplevel(Kind isKind)
{
    GtkWidget* found = nullptr;
    GList* windows = gtk_window_list_toplevels();
    for (GList* w = windows; w; w = w->next) {
        GtkWidget* widget = GTK_WIDGET(w->data);
        if (isKind(widget) && gtk_widget_get_visible(widget)) found = widget;
    }
    g_list_free(windows);
    return found;
}

}  // namespace

void RaiseWindow(ToolkitWindow window)
{
    if (GdkWindow* gdk = GdkWindowOf(window)) gdk_window_raise(gdk);
}

bool KeyboardHeldElsewhere()
{
    GdkDisplay* gdk = gdk_display_get_default();
    if (!gdk || !GDK_IS_X11_DISPLAY(gdk)) return false;
    // Asked of the server, not of the toolkit's focus events: those of a
    // switch still under way may not have come in yet.
    Window focus = None;
    int revert = 0;
    XGetInputFocus(GDK_DISPLAY_XDISPLAY(gdk), &focus, &revert);
    if (focus == None || focus == PointerRoot) return false;
    // Every X window of the program's is one the toolkit made and knows.
    return gdk_x11_window_lookup_for_display(gdk, focus) == nullptr;
}

namespace {

// The child of the root that holds the window: the window manager's frame
// of it, or the window itself without one.
Window TopOfStack(Display* display, Window window)
{
    for (;;) {
        Window root = None, parent = None, *children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(display, window, &root, &parent, &children, &count)) return None;
        if (children) XFree(children);
        if (parent == root || parent == None) return window;
        window = parent;
    }
}

}  // namespace

bool StackedAbove(ToolkitWindow upper, ToolkitWindow lower)
{
    GdkWindow* upperGdk = GdkWindowOf(upper);
    GdkWindow* lowerGdk = GdkWindowOf(lower);
    if (!upperGdk || !lowerGdk || !GDK_IS_X11_WINDOW(upperGdk) || !GDK_IS_X11_WINDOW(lowerGdk)) return false;
    Display* display = GDK_WINDOW_XDISPLAY(upperGdk);
    const Window a = TopOfStack(display, gdk_x11_window_get_xid(upperGdk));
    const Window b = TopOfStack(display, gdk_x11_window_get_xid(lowerGdk));
    if (a == None || b == None || a == b) return false;
    Window root = None, parent = None, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return false;
    // Bottom to top.
    long at = -1, bt = -1;
    for (unsigned i = 0; i < count; ++i) {
        if (children[i] == a) at = i;
        if (children[i] == b) bt = i;
    }
    if (children) XFree(children);
    return at >= 0 && bt >= 0 && at > bt;
}

void RaiseMessageBoxes()
{
    GList* windows = gtk_window_list_toplevels();
    for (GList* w = windows; w; w = w->next) {
        GtkWidget* widget = GTK_WIDGET(w->data);
        if (GTK_IS_MESSAGE_DIALOG(widget) && gtk_widget_get_visible(widget)) RaiseWindow(widget);
    }
    g_list_free(windows);
}

void RefuseKeyboard(ToolkitWindow window)
{
    if (!window || !GTK_IS_WINDOW(window)) return;
    GtkWidget* widget = static_cast<GtkWidget*>(window);
    gtk_window_set_accept_focus(GTK_WINDOW(widget), FALSE);
    // The toolkit still offers to take the keyboard when asked
    // (WM_TAKE_FOCUS), and takes it when a window manager asks (xfwm4 does,
    // for each new window): that offer goes too.
    gtk_widget_realize(widget);
    GdkWindow* gdk = gtk_widget_get_window(widget);
    if (!gdk || !GDK_IS_X11_WINDOW(gdk)) return;
    Display* display = GDK_WINDOW_XDISPLAY(gdk);
    const Window xid = gdk_x11_window_get_xid(gdk);
    const Atom takeFocus = gdk_x11_get_xatom_by_name_for_display(gdk_window_get_display(gdk), "WM_TAKE_FOCUS");
    Atom* protocols = nullptr;
    int count = 0;
    if (!XGetWMProtocols(display, xid, &protocols, &count)) return;
    std::vector<Atom> kept;
    for (int i = 0; i < count; ++i)
        if (protocols[i] != takeFocus) kept.push_back(protocols[i]);
    XFree(protocols);
    XSetWMProtocols(display, xid, kept.data(), static_cast<int>(kept.size()));
}

unsigned long XWindowOf(ToolkitWindow window)
{
    GdkWindow* gdk = GdkWindowOf(window);
    return gdk && GDK_IS_X11_WINDOW(gdk) ? gdk_x11_window_get_xid(gdk) : 0;
}

void WatchXEvents(ToolkitWindow window, XEventWatcher watcher, void* data)
{
    GdkWindow* gdk = GdkWindowOf(window);
    if (!gdk) return;
    g_watches.push_back(std::make_unique<Watch>(Watch{gdk, watcher, data}));
    gdk_window_add_filter(gdk, &PassOn, g_watches.back().get());
}

void UnwatchXEvents(ToolkitWindow window, XEventWatcher watcher, void* data)
{
    GdkWindow* gdk = GdkWindowOf(window);
    if (!gdk) return;
    const auto found = std::find_if(g_watches.begin(), g_watches.end(), [&](const auto& w) {
        return w->window == gdk && w->watcher == watcher && w->data == data;
    });
    if (found == g_watches.end()) return;
    gdk_window_remove_filter(gdk, &PassOn, found->get());
    g_watches.erase(found);
}

bool WaitUntilViewable(ToolkitWindow window, const std::function<bool()>& stop)
{
    auto viewable = [window] {
        GdkWindow* gdk = GdkWindowOf(window);
        if (!gdk || !GDK_IS_X11_WINDOW(gdk)) return false;
        XWindowAttributes attributes;
        return XGetWindowAttributes(GDK_WINDOW_XDISPLAY(gdk), gdk_x11_window_get_xid(gdk), &attributes) &&
               attributes.map_state == IsViewable;
    };
    while (!viewable()) {
        if (stop && stop()) return false;
        // The map comes as an event; so does each tick of the stop's timer.
        g_main_context_iteration(nullptr, TRUE);
    }
    return true;
}

LowPriorityTimer::LowPriorityTimer(std::function<void()> fire) : m_fire(std::move(fire)) {}

LowPriorityTimer::~LowPriorityTimer() { Stop(); }

void LowPriorityTimer::StartOnce(int milliseconds)
{
    Stop();
    // Below the toolkit's drawing (GDK_PRIORITY_REDRAW) and level with wx's
    // idle work, where its posted calls run: neither waits for the other.
    m_source = g_timeout_add_full(G_PRIORITY_LOW, static_cast<guint>(std::max(0, milliseconds)), &LowPriorityTimer::Fire,
                                  this, nullptr);
}

void LowPriorityTimer::Stop()
{
    if (m_source) g_source_remove(m_source);
    m_source = 0;
}

int LowPriorityTimer::Fire(void* self)
{
    auto* timer = static_cast<LowPriorityTimer*>(self);
    // Gone with this return: the call may start the timer again.
    timer->m_source = 0;
    timer->m_fire();
    return G_SOURCE_REMOVE;
}

bool DisplayEventsPending()
{
    GdkDisplay* display = gdk_display_get_default();
    return display && gdk_display_has_pending(display);
}

bool InNestedToolkitLoop() { return g_main_depth() > 1; }

void AddToChooserFilters(ToolkitWindow chooser, std::function<bool(const std::string& nameBytes)> takes)
{
    if (!chooser) return;
    GSList* filters = gtk_file_chooser_list_filters(GTK_FILE_CHOOSER(chooser));
    for (GSList* f = filters; f; f = f->next)
        gtk_file_filter_add_custom(GTK_FILE_FILTER(f->data),
                                   GtkFileFilterFlags(GTK_FILE_FILTER_FILENAME | GTK_FILE_FILTER_DISPLAY_NAME),
                                   &TakesByBytes, new FilterRule{takes}, &DeleteRule);
    g_slist_free(filters);
}

std::string ChooserFileName(ToolkitWindow chooser)
{
    if (!chooser) return std::string();
    gchar* name = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(chooser));
    if (!name) return std::string();
    std::string bytes(name);
    g_free(name);
    return bytes;
}

std::optional<bool> ChooserFilterTakes(ToolkitWindow chooser, const char* nameBytes, const char* displayName)
{
    GtkFileFilter* filter = chooser ? gtk_file_chooser_get_filter(GTK_FILE_CHOOSER(chooser)) : nullptr;
    if (!filter) return std::nullopt;
    GtkFileFilterInfo info{};
    info.contains = GtkFileFilterFlags((nameBytes ? GTK_FILE_FILTER_FILENAME : 0) |
                                       (displayName ? GTK_FILE_FILTER_DISPLAY_NAME : 0));
    info.filename = nameBytes;
    info.display_name = displayName;
    return gtk_file_filter_filter(filter, &info) != FALSE;
}

ToolkitWindow ShownFileChooser() { return LatestShownToplevel([](GtkWidget* w) { return GTK_IS_FILE_CHOOSER(w) != FALSE; }); }

// wx makes its own dialogs as plain toolkit windows: a toolkit dialog is none of them.
ToolkitWindow ShownToolkitDialog() { return LatestShownToplevel([](GtkWidget* w) { return GTK_IS_DIALOG(w) != FALSE; }); }

bool SelectChooserFile(ToolkitWindow chooser, const std::string& path)
{
    return chooser && gtk_file_chooser_set_filename(GTK_FILE_CHOOSER(chooser), path.c_str());
}

void AnswerChooser(ToolkitWindow chooser, bool open)
{
    if (chooser) gtk_dialog_response(GTK_DIALOG(chooser), open ? GTK_RESPONSE_ACCEPT : GTK_RESPONSE_CANCEL);
}

bool OpenWithDesktopHandler(const std::string& address, std::function<void()> failed)
{
    char* scheme = g_uri_parse_scheme(address.c_str());
    GAppInfo* app = scheme ? g_app_info_get_default_for_uri_scheme(scheme) : nullptr;
    g_free(scheme);
    GdkDisplay* display = gdk_display_get_default();
    GAppLaunchContext* context = display ? G_APP_LAUNCH_CONTEXT(gdk_display_get_app_launch_context(display)) : nullptr;
    GError* error = nullptr;
    bool launched = false;
    if (app && G_IS_DESKTOP_APP_INFO(app)) {
        // Started here, not by GIO's launch of the default, so that its exit
        // status can be read: GIO's own launch answers once the handler runs.
        GList addresses{const_cast<char*>(address.c_str()), nullptr, nullptr};
        launched = g_desktop_app_info_launch_uris_as_manager(
                       G_DESKTOP_APP_INFO(app), &addresses, context,
                       GSpawnFlags(G_SPAWN_SEARCH_PATH | G_SPAWN_DO_NOT_REAP_CHILD), nullptr, nullptr,
                       HandlerStarted, &failed, &error) != FALSE;
    } else {
        // No desktop file for the scheme: GIO's own way (a sandbox's portal) has the last word.
        launched = g_app_info_launch_default_for_uri(address.c_str(), context, &error) != FALSE;
    }
    if (error) {
        std::fprintf(stderr, "web page: %s\n", error->message);
        g_error_free(error);
    }
    if (context) g_object_unref(context);
    if (app) g_object_unref(app);
    return launched;
}

int DesktopHandlersRunning() { return g_handlersRunning; }

}  // namespace pelagora::platform
