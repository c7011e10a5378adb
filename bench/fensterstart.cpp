// Starts a program and reports, as "milliseconds KiB", how long it took until
// its top-level window with the given title was mapped, and the program's
// peak resident memory. Waits for the X server's MapNotify instead of
// polling, so that the measurement neither lags nor competes for the CPU.
// Usage: quotiva_fensterstart TITLE PROGRAM [ARGUMENTS...]

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>

namespace {

using Uhr = std::chrono::steady_clock;

template <typename T>
struct FreiMitFree {
    void operator()(T* p) const { std::free(p); }  // NOLINT(cppcoreguidelines-no-malloc): xcb allocates with malloc
};
// Owns one xcb reply or event and frees it at the end of the scope, so each early return and
// continue releases it too.
template <typename T>
using XcbZeiger = std::unique_ptr<T, FreiMitFree<T>>;

// Waits for the server's answer. The 0 (only_if_exists) has the server create a name it does not
// know yet, so the atom is valid even before another client has used it.
xcb_atom_t Atom(xcb_connection_t* x, const char* name)
{
    const XcbZeiger<xcb_intern_atom_reply_t> antwort(
        xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
    return antwort ? antwort->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// Empty when the request fails or the property is absent or of another type. The length counts
// 32-bit units, so at most 4096 bytes are read and a longer title would not match. The value lies
// inside the reply and is copied before that is freed.
std::string Titel(xcb_connection_t* x, xcb_window_t fenster, xcb_atom_t eigenschaft, xcb_atom_t typ)
{
    const XcbZeiger<xcb_get_property_reply_t> antwort(
        xcb_get_property_reply(x, xcb_get_property(x, 0, fenster, eigenschaft, typ, 0, 1024), nullptr));
    if (!antwort) {
        return {};
    }
    return {static_cast<const char*>(xcb_get_property_value(antwort.get())),
            static_cast<std::size_t>(xcb_get_property_value_length(antwort.get()))};
}

[[noreturn]] void Abbruch(const char* text)
{
    std::fprintf(stderr, "quotiva_fensterstart: %s\n", text);
    std::exit(2);
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        Abbruch("usage: quotiva_fensterstart TITLE PROGRAM [ARGUMENTS...]");
    }
    const std::string gesucht = argv[1];
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x) != 0) {
        Abbruch("no X display");
    }
    const xcb_window_t wurzel = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    // Reports the mapping of the root's direct children. It is asked for before the fork, so that
    // even a very quick window is not missed.
    const std::uint32_t maske = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, wurzel, XCB_CW_EVENT_MASK, &maske);
    // Looked up before the clock starts, which keeps these round trips out of the measured time.
    const xcb_atom_t netName = Atom(x, "_NET_WM_NAME");
    const xcb_atom_t utf8 = Atom(x, "UTF8_STRING");
    xcb_flush(x);

    const Uhr::time_point start = Uhr::now();
    const pid_t kind = fork();
    if (kind < 0) {
        Abbruch("cannot start the program");
    }
    if (kind == 0) {
        // Keeps the program's own output away from the one result line on standard output.
        const int leer = open("/dev/null", O_WRONLY);
        dup2(leer, STDOUT_FILENO);
        dup2(leer, STDERR_FILENO);
        execvp(argv[2], argv + 2);
        // Reached only if execvp fails; _exit leaves the stdio buffers and exit handlers copied
        // from the parent alone.
        _exit(127);
    }

    Uhr::time_point gezeigt{};
    pollfd warten{xcb_get_file_descriptor(x), POLLIN, 0};
    while (gezeigt == Uhr::time_point{}) {
        // Queued events come first: Titel's wait for a reply may already have read some off the
        // socket, and poll would not report those.
        XcbZeiger<xcb_generic_event_t> ereignis(xcb_poll_for_event(x));
        if (!ereignis) {
            // The ten seconds apply to each wait and begin anew after every event.
            if (xcb_connection_has_error(x) != 0 || poll(&warten, 1, 10000) <= 0) {
                kill(kind, SIGKILL);
                Abbruch("the window did not appear");
            }
            continue;
        }
        // The top bit only marks events sent by another client: 0x93 & 0x7F is 0x13, MapNotify.
        if ((ereignis->response_type & 0x7F) != XCB_MAP_NOTIFY) {
            continue;
        }
        const auto* karte = reinterpret_cast<const xcb_map_notify_event_t*>(ereignis.get());
        if (Titel(x, karte->window, netName, utf8) == gesucht ||
            Titel(x, karte->window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING) == gesucht) {
            gezeigt = Uhr::now();
        }
    }

    // Let it paint and settle before its peak memory is read at exit.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    kill(kind, SIGTERM);
    int status = 0;
    rusage verbrauch{};
    // Reaps this one child and returns its own resource usage; blocks until it has ended.
    wait4(kind, &status, 0, &verbrauch);
    xcb_disconnect(x);
    std::printf("%.1f %ld\n", std::chrono::duration<double, std::milli>(gezeigt - start).count(), verbrauch.ru_maxrss);
    return 0;
}
