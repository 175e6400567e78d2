// What a window manager does to a window, for the end-to-end tests:
//   wm_ping ping WINDOW COUNT INTERVAL_MS   sends _NET_WM_PING COUNT times and prints the
//                                           slowest answer in milliseconds (-1: one never came)
//   wm_ping cover X Y WIDTH HEIGHT MS       lays a black window over that part of the screen for
//                                           MS milliseconds, so the windows below must repaint it
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
  xcb_intern_atom_reply_t* r =
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
  const xcb_atom_t a = r ? r->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
  std::free(r);
  return a;
}

// The milliseconds the answer to one ping took, or -1 after a second without one.
double pingOnce(xcb_connection_t* c, xcb_window_t root, xcb_window_t window, xcb_atom_t protocols, xcb_atom_t ping,
                std::uint32_t stamp) {
  xcb_client_message_event_t e{};
  e.response_type = XCB_CLIENT_MESSAGE;
  e.format = 32;
  e.window = window;
  e.type = protocols;
  e.data.data32[0] = ping;
  e.data.data32[1] = stamp;
  e.data.data32[2] = window;
  const auto t0 = Clock::now();
  xcb_send_event(c, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&e));
  xcb_flush(c);
  while (Clock::now() - t0 < std::chrono::seconds(1)) {
    while (xcb_generic_event_t* ev = xcb_poll_for_event(c)) {
      const bool answer = (ev->response_type & 0x7f) == XCB_CLIENT_MESSAGE &&
                          reinterpret_cast<xcb_client_message_event_t*>(ev)->window == root &&
                          reinterpret_cast<xcb_client_message_event_t*>(ev)->data.data32[1] == stamp;
      std::free(ev);
      if (answer) return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    }
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) {
    std::fprintf(stderr, "no X display\n");
    return 2;
  }
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  const std::string verb = argv[1];
  if (verb == "ping" && argc == 5) {
    const auto window = static_cast<xcb_window_t>(std::strtoul(argv[2], nullptr, 0));
    const int count = std::atoi(argv[3]);
    const int interval = std::atoi(argv[4]);
    const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, screen->root, XCB_CW_EVENT_MASK, &mask);
    const xcb_atom_t protocols = atom(c, "WM_PROTOCOLS"), ping = atom(c, "_NET_WM_PING");
    double slowest = 0;
    for (int i = 0; i < count; ++i) {
      const double ms = pingOnce(c, screen->root, window, protocols, ping, 1000u + static_cast<std::uint32_t>(i));
      if (ms < 0) {
        slowest = -1;
        break;
      }
      if (ms > slowest) slowest = ms;
      std::this_thread::sleep_for(std::chrono::milliseconds(interval));
    }
    std::printf("%.1f\n", slowest);
    return 0;
  }
  if (verb == "cover" && argc == 7) {
    const xcb_window_t w = xcb_generate_id(c);
    const std::uint32_t values[] = {screen->black_pixel, 1};
    xcb_create_window(c, XCB_COPY_FROM_PARENT, w, screen->root, static_cast<std::int16_t>(std::atoi(argv[2])),
                      static_cast<std::int16_t>(std::atoi(argv[3])), static_cast<std::uint16_t>(std::atoi(argv[4])),
                      static_cast<std::uint16_t>(std::atoi(argv[5])), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
    xcb_map_window(c, w);
    xcb_flush(c);
    std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(argv[6])));
    xcb_destroy_window(c, w);
    xcb_flush(c);
    xcb_disconnect(c);
    return 0;
  }
  return 2;
}
