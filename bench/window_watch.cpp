// The start benchmark's stopwatch (start_time.py): waits on the X server's own events for a
// top-level window of a given title to be mapped, and prints the CLOCK_MONOTONIC second at
// which it was both. Asking the server again and again from a new process instead took a
// core of the two the program and Xvfb share, and timed in steps of that asking.
//
// usage: bench_window_watch TITLE [TIMEOUT_SECONDS]
// Prints "ready" once it listens (start the program after that), then the time; exits 1 on
// timeout, 2 without a display.
#include <poll.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <string>

namespace {

double Now() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(
      c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
  const xcb_atom_t atom = r ? r->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
  std::free(r);
  return atom;
}

struct Window {
  bool mapped = false;
  bool titled = false;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || std::strcmp(argv[1], "--help") == 0) {
    std::fprintf(argc < 2 ? stderr : stdout,
                 "usage: %s TITLE [TIMEOUT_SECONDS]\n"
                 "Prints \"ready\", then the CLOCK_MONOTONIC second at which a top-level window\n"
                 "of that title is mapped; exits 1 after the timeout (60 s), 2 without a display.\n",
                 argv[0]);
    return argc < 2 ? 2 : 0;
  }
  const std::string title = argv[1];
  const double deadline = Now() + (argc > 2 ? std::atof(argv[2]) : 60.0);
  int screenNumber = 0;
  xcb_connection_t* c = xcb_connect(nullptr, &screenNumber);
  if (xcb_connection_has_error(c)) return 2;
  xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
  for (int i = 0; i < screenNumber && it.rem; ++i) xcb_screen_next(&it);
  const xcb_window_t root = it.data->root;
  const xcb_atom_t netName = Atom(c, "_NET_WM_NAME");

  const uint32_t rootMask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &rootMask);
  std::map<xcb_window_t, Window> windows;

  auto titleIs = [&](xcb_window_t w) {
    for (xcb_atom_t name : {netName, static_cast<xcb_atom_t>(XCB_ATOM_WM_NAME)}) {
      xcb_get_property_reply_t* r = xcb_get_property_reply(
          c, xcb_get_property(c, 0, w, name, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr);
      const bool same =
          r && std::string(static_cast<const char*>(xcb_get_property_value(r)),
                           static_cast<std::size_t>(xcb_get_property_value_length(r))) == title;
      std::free(r);
      if (same) return true;
    }
    return false;
  };
  // A window is followed from its creation; its title may be given before we listen to it.
  auto follow = [&](xcb_window_t w) {
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(c, w, XCB_CW_EVENT_MASK, &mask);
    windows[w].titled = titleIs(w);
  };
  auto done = [&](xcb_window_t w) {
    const auto found = windows.find(w);
    return found != windows.end() && found->second.mapped && found->second.titled;
  };

  xcb_flush(c);
  std::printf("ready\n");
  std::fflush(stdout);
  pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
  for (;;) {
    xcb_generic_event_t* e;
    while ((e = xcb_poll_for_event(c)) != nullptr) {
      xcb_window_t w = XCB_NONE;
      switch (e->response_type & 0x7f) {
        case XCB_CREATE_NOTIFY:
          w = reinterpret_cast<xcb_create_notify_event_t*>(e)->window;
          follow(w);
          break;
        case XCB_MAP_NOTIFY:
          w = reinterpret_cast<xcb_map_notify_event_t*>(e)->window;
          windows[w].mapped = true;
          break;
        case XCB_UNMAP_NOTIFY:
          w = reinterpret_cast<xcb_unmap_notify_event_t*>(e)->window;
          windows[w].mapped = false;
          break;
        case XCB_DESTROY_NOTIFY:
          windows.erase(reinterpret_cast<xcb_destroy_notify_event_t*>(e)->window);
          break;
        case XCB_PROPERTY_NOTIFY: {
          const auto* p = reinterpret_cast<xcb_property_notify_event_t*>(e);
          if (p->atom == netName || p->atom == XCB_ATOM_WM_NAME) {
            w = p->window;
            windows[w].titled = titleIs(w);
          }
          break;
        }
        default:
          break;
      }
      std::free(e);
      if (w != XCB_NONE && done(w)) {
        std::printf("%.6f\n", Now());
        return 0;
      }
    }
    if (xcb_connection_has_error(c)) return 2;
    const double left = deadline - Now();
    if (left <= 0) return 1;
    poll(&fd, 1, static_cast<int>(left * 1000) + 1);
  }
}
