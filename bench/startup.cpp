// Start-up of two programs, side by side: the time from process start to its first window on screen,
// and its resident memory once the window whose title contains a given text is up. Runs alternate
// between the programs; medians and their ratio are printed. Needs an X display (bench/run.sh starts Xvfb).
//
//   startup RUNS TITLE_A TITLE_B -- PROGRAM_A [ARGS] -- PROGRAM_B [ARGS]
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

struct Sample
{
    double firstWindowMs = 0;
    double menuMs = 0;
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

bool runOnce(const std::vector<char*>& argv, const std::string& menuTitle, Sample& sample)
{
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "startup: cannot open the X display\n");
        return false;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);

    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[0], argv.data());
        _exit(127);
    }
    bool first = true;
    bool ok = false;
    const auto deadline = start + std::chrono::seconds(20);
    pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
    while (Clock::now() < deadline) {
        xcb_generic_event_t* event = xcb_poll_for_event(c);
        if (!event) {
            poll(&fd, 1, 10);
            continue;
        }
        if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
            const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            if (first) {
                sample.firstWindowMs = ms;
                first = false;
            }
            if (windowTitle(c, map->window).find(menuTitle) != std::string::npos) {
                sample.menuMs = ms;
                // Let the window finish painting before reading the memory.
                std::this_thread::sleep_for(std::chrono::milliseconds(500));
                sample.rssKb = residentKb(pid);
                ok = true;
                free(event);
                break;
            }
        }
        free(event);
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    xcb_disconnect(c);
    return ok;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0 : (n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 7) {
        std::fprintf(stderr, "usage: startup RUNS TITLE_A TITLE_B -- PROGRAM_A [ARGS] -- PROGRAM_B [ARGS]\n");
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const std::string titles[2] = {argv[2], argv[3]};
    std::vector<char*> commands[2];
    int which = -1;
    for (int i = 4; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0 && which < 1) {
            ++which;
            continue;
        }
        if (which >= 0)
            commands[which].push_back(argv[i]);
    }
    for (auto& command : commands) {
        if (command.empty()) {
            std::fprintf(stderr, "startup: two programs are needed\n");
            return 2;
        }
        command.push_back(nullptr);
    }

    std::vector<double> first[2], menu[2], rss[2];
    for (int run = 0; run < runs; ++run) {
        for (int p = 0; p < 2; ++p) {
            Sample sample;
            if (!runOnce(commands[p], titles[p], sample)) {
                std::fprintf(stderr, "startup: %s showed no window titled \"%s\"\n", commands[p][0], titles[p].c_str());
                return 1;
            }
            first[p].push_back(sample.firstWindowMs);
            menu[p].push_back(sample.menuMs);
            rss[p].push_back(static_cast<double>(sample.rssKb));
        }
    }
    const char* names[2] = {commands[0][0], commands[1][0]};
    std::printf("%-28s %14s %14s %8s\n", "start-up (medians)", names[0] + std::string(names[0]).rfind('/') + 1,
                names[1] + std::string(names[1]).rfind('/') + 1, "ratio");
    std::printf("%-28s %11.1f ms %11.1f ms %8.2f\n", "first window on screen", median(first[0]), median(first[1]),
                median(first[0]) / median(first[1]));
    std::printf("%-28s %11.0f kB %11.0f kB %8.2f\n", "resident memory, menu up", median(rss[0]), median(rss[1]),
                median(rss[0]) / median(rss[1]));
    std::printf("(%d runs each, alternating; the menu came up after %.0f ms and %.0f ms)\n", runs, median(menu[0]),
                median(menu[1]));
    return 0;
}
