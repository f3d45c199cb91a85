// Start-up of several programs, side by side, watched from outside through the X server: the time from
// process start to its first window mapped and to the first pixels painted into it (XDamage), to the
// main menu painted, and the resident memory once the main menu is up. Runs alternate between the
// programs; medians, quartiles and the ratio to each floor are printed. Needs an X display with the
// Damage extension (bench/run.sh starts Xvfb).
//
//   startup RUNS FLOORS MENU_TITLE PROGRAM [ARGS] [-- MENU_TITLE PROGRAM [ARGS]]...
//
// MENU_TITLE is a text that the title of the program's main window contains. The last FLOORS programs
// are the floors: programs of the toolkit alone that the others are measured against. With two floors,
// the first is the one for the first paint (one window with one line of text, as the splash is the
// first window and carries text) and the second the one for memory (a bare program with a main
// window like the menu's); their two ratios are printed at the end.
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

struct Program
{
    std::string menuTitle;
    std::vector<char*> argv; // ends with nullptr
    std::string name;
};

struct Sample
{
    double mappedMs = 0;  // first window of the program mapped
    double paintedMs = 0; // first pixels drawn into any of its windows
    double menuPaintedMs = 0;
    long rssKb = 0;
};

std::string windowTitle(xcb_connection_t* c, xcb_window_t w)
{
    for (const char* name : {"_NET_WM_NAME", "WM_NAME"}) {
        auto atomCookie = xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name);
        xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(c, atomCookie, nullptr);
        if (!atom)
            continue;
        auto cookie = xcb_get_property(c, 0, w, atom->atom, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024);
        free(atom);
        xcb_get_property_reply_t* reply = xcb_get_property_reply(c, cookie, nullptr);
        if (!reply)
            continue;
        std::string title(static_cast<const char*>(xcb_get_property_value(reply)),
                          static_cast<size_t>(xcb_get_property_value_length(reply)));
        free(reply);
        if (!title.empty())
            return title;
    }
    return {};
}

long residentKb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return -1;
}

double loadAverage()
{
    std::ifstream in("/proc/loadavg");
    double one = -1;
    in >> one;
    return one;
}

bool runOnce(const Program& program, Sample& sample)
{
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "startup: cannot open the X display\n");
        return false;
    }
    const xcb_query_extension_reply_t* damageExtension = xcb_get_extension_data(c, &xcb_damage_id);
    if (!damageExtension || !damageExtension->present) {
        std::fprintf(stderr, "startup: the X server has no Damage extension\n");
        xcb_disconnect(c);
        return false;
    }
    free(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), nullptr));
    const uint8_t damageNotify = damageExtension->first_event + XCB_DAMAGE_NOTIFY;

    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, screen->root, XCB_CW_EVENT_MASK, &mask);
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)); // the selection is in force

    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(program.argv[0], program.argv.data());
        _exit(127);
    }
    const auto elapsed = [&] { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); };

    // Every top-level window gets a damage object as soon as it is created, before it can be painted.
    std::map<xcb_window_t, xcb_damage_damage_t> damages;
    xcb_window_t menu = XCB_NONE;
    bool mapped = false;
    bool painted = false;
    bool ok = false;
    const auto deadline = start + std::chrono::seconds(20);
    pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
    while (Clock::now() < deadline && !ok) {
        xcb_generic_event_t* event = xcb_poll_for_event(c);
        if (!event) {
            if (xcb_connection_has_error(c))
                break;
            poll(&fd, 1, 5);
            continue;
        }
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
            if (created->parent == screen->root && !damages.count(created->window)) {
                const xcb_damage_damage_t damage = xcb_generate_id(c);
                xcb_damage_create(c, damage, created->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                xcb_flush(c);
                damages[created->window] = damage;
            }
        } else if (type == XCB_MAP_NOTIFY) {
            const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
            if (!mapped) {
                sample.mappedMs = elapsed();
                mapped = true;
            }
            if (menu == XCB_NONE && windowTitle(c, map->window).find(program.menuTitle) != std::string::npos)
                menu = map->window;
        } else if (type == damageNotify) {
            const auto* damaged = reinterpret_cast<xcb_damage_notify_event_t*>(event);
            if (!painted) {
                sample.paintedMs = elapsed();
                painted = true;
            }
            if (menu != XCB_NONE && damaged->drawable == menu) {
                sample.menuPaintedMs = elapsed();
                // Let the window settle before reading the memory.
                std::this_thread::sleep_for(std::chrono::milliseconds(500));
                sample.rssKb = residentKb(pid);
                ok = true;
            }
            // Report the next paint too (the menu may be damaged before its title is read).
            xcb_damage_subtract(c, damaged->damage, XCB_NONE, XCB_NONE);
            xcb_flush(c);
        }
        free(event);
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    xcb_disconnect(c);
    return ok;
}

// The value at fraction q of the sorted values (0.5: the median), interpolated.
double quantile(std::vector<double> values, double q)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const double at = q * static_cast<double>(values.size() - 1);
    const auto low = static_cast<size_t>(at);
    const size_t high = std::min(low + 1, values.size() - 1);
    return values[low] + (values[high] - values[low]) * (at - static_cast<double>(low));
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 5) {
        std::fprintf(stderr,
                     "usage: startup RUNS FLOORS MENU_TITLE PROGRAM [ARGS] [-- MENU_TITLE PROGRAM [ARGS]]...\n");
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const int floors = std::atoi(argv[2]);
    std::vector<Program> programs(1);
    for (int i = 3; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0) {
            programs.emplace_back();
            continue;
        }
        Program& p = programs.back();
        if (p.menuTitle.empty() && p.argv.empty())
            p.menuTitle = argv[i];
        else
            p.argv.push_back(argv[i]);
    }
    for (Program& p : programs) {
        if (p.argv.empty()) {
            std::fprintf(stderr, "startup: a menu title without a program\n");
            return 2;
        }
        p.name = p.argv[0];
        p.argv.push_back(nullptr);
    }
    const size_t n = programs.size();
    if (floors < 1 || static_cast<size_t>(floors) > n) {
        std::fprintf(stderr, "startup: FLOORS must be between 1 and the number of programs\n");
        return 2;
    }

    std::vector<std::vector<double>> mapped(n), painted(n), menu(n), rss(n);
    const double loadBefore = loadAverage();
    for (int run = 0; run < runs; ++run) {
        // Alternate, and turn the order round every other run so that no program always follows another.
        for (size_t k = 0; k < n; ++k) {
            const size_t p = run % 2 ? n - 1 - k : k;
            Sample sample;
            if (!runOnce(programs[p], sample)) {
                std::fprintf(stderr, "startup: %s painted no window titled \"%s\"\n", programs[p].name.c_str(),
                             programs[p].menuTitle.c_str());
                return 1;
            }
            mapped[p].push_back(sample.mappedMs);
            painted[p].push_back(sample.paintedMs);
            menu[p].push_back(sample.menuPaintedMs);
            rss[p].push_back(static_cast<double>(sample.rssKb) / 1024.0);
        }
    }
    const double loadAfter = loadAverage();

    const size_t firstFloor = n - static_cast<size_t>(floors);
    std::printf("%d runs each, alternating; medians [quartiles], ratio to", runs);
    for (size_t f = firstFloor; f < n; ++f)
        std::printf("%s %s", f == firstFloor ? "" : ",", programs[f].name.c_str());
    std::printf("\n");
    const auto median = [](const std::vector<double>& values) { return quantile(values, 0.5); };
    const auto row = [&](const char* what, const std::vector<std::vector<double>>& values, const char* unit) {
        std::printf("  %s\n", what);
        for (size_t p = 0; p < n; ++p) {
            std::printf("    %-34s %8.1f %s  [%6.1f %6.1f]", programs[p].name.c_str(), median(values[p]), unit,
                        quantile(values[p], 0.25), quantile(values[p], 0.75));
            for (size_t f = firstFloor; f < n; ++f)
                std::printf("  %5.2f", median(values[p]) / median(values[f]));
            std::printf("\n");
        }
    };
    row("first window mapped", mapped, "ms");
    row("first window painted", painted, "ms");
    row("main menu painted", menu, "ms");
    row("resident memory, main menu up", rss, "MB");
    if (floors >= 2) {
        const size_t paintFloor = firstFloor;
        const size_t memoryFloor = n - 1;
        for (size_t p = 0; p < firstFloor; ++p)
            std::printf("%s: first paint %.2f x %s, memory with the menu up %.2f x %s\n", programs[p].name.c_str(),
                        median(painted[p]) / median(painted[paintFloor]), programs[paintFloor].name.c_str(),
                        median(rss[p]) / median(rss[memoryFloor]), programs[memoryFloor].name.c_str());
    }
    std::printf("load average (1 min) %.2f before, %.2f after, on %u cores\n", loadBefore, loadAfter,
                std::thread::hardware_concurrency());
    return 0;
}
