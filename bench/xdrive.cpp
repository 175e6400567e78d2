// Drives a program through the X server as a person would (XTest keys and clicks) and times
// what reaches the screen by reading the pixels back from the server. One run a call:
//
//   xdrive paint [--cold] -- PROGRAM [ARGS...]
//       "PAINT_MS MAP_MS RSS_KB ANON_KB FACES READ_KB": from the process start to its first window's
//       first pixel that is no longer what the screen showed there before, and to that window
//       mapped; what the process holds in memory just then, how many font files it has loaded, and
//       how much of the program's files (the program and the pictures' file beside it) is in the
//       page cache then. With --cold those files are first dropped from the page cache (the
//       libraries stay), as after a night switched off.
//   xdrive keys floor|quillbee LATER -- PROGRAM [ARGS...]
//       "FIRST_MS LATER_MS..." then "PEAK_KB ANON_KB": the first digit key after a fresh start
//       until the digit shows, then LATER more digits, then the memory the process holds.
//   xdrive run -- QUILLBEE
//       "PEAK_KB ANON_KB EXIT_MS RIGHT_MS WRONG_MS UHOH_MS TOUCHED": a whole practice run (twenty
//       answers, two of them wrong, the results, the review to its end), the memory then, and
//       Exit; the median time from a right and from a wrong answer's key to the next problem (the
//       pause, and for a wrong one its sound, whose length is UHOH_MS), and the number of times a
//       file of the program folder was opened or changed from Start to the end of the review.
//   xdrive exit sounds|silent -- QUILLBEE
//       "EXIT_MS": Alt+X until the process is gone; half a second after the sounds of a short run
//       have ended, or on the main window before any sound.
//   xdrive pdf FOLDER -- QUILLBEE
//       "SAVE_MS PEAK_KB ANON_KB" then "RSS_KB HWM_KB ANON_KB" at each step: the worksheet saved
//       as a PDF file as a parent saves it where no printer is set up (Print Worksheet, OK, Save
//       as PDF... in the box that says it was not printed, OK in the save dialog), from OK in the
//       save dialog until the file is in FOLDER under its name; the memory after the save; and
//       what the process holds on the main window, when the box offers the PDF (the printer
//       looked up), with the save dialog open, and after the save.
//   xdrive idle WAIT_S WINDOW_S [--also PID] -- QUILLBEE FLOOR
//       "AFTER_SOUND NO_SOUND FLOOR [ALSO_CPU_MS]": wake-ups (context switches) of every thread
//       of three processes, counted over WINDOW_S seconds from WAIT_S seconds after the last
//       sound ended: Quillbee after one sound, Quillbee before any sound, and the floor after one
//       key; with --also, the CPU time another process (a sound server) spent meanwhile.
//
// Quillbee is driven from its program folder (whose vordan.ini the caller has written: Study
// mode, factor 0, timer off, a short pause) as a child would: OK on the start-up window, the
// Practice option, Enter to start, digits. The floor is a window that shows what is typed.
// The wake-ups by thread, the font files and what went wrong go to standard error; a wait that
// times out ends the run with status 1 and prints nothing.
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/ipc.h>
#include <sys/mman.h>
#include <sys/shm.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

double msSince(Clock::time_point t0, Clock::time_point t1 = Clock::now()) {
  return std::chrono::duration<double, std::milli>(t1 - t0).count();
}

void sleepMs(double ms) { std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(ms)); }

[[noreturn]] void fail(const std::string& why) { throw std::runtime_error(why); }

// Key symbols the drive uses.
constexpr uint32_t kDigit0 = 0x30, kLetterO = 0x6f, kLetterX = 0x78, kAltL = 0xffe9, kReturn = 0xff0d, kEscape = 0xff1b;

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
};

// The X connection: screen pixels, fake input, and the windows other clients map.
class Display {
 public:
  Display() {
    c_ = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c_)) fail("no X display");
    xcb_screen_t* s = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
    root_ = s->root;
    width_ = s->width_in_pixels;
    height_ = s->height_in_pixels;
    if (!xcb_get_extension_data(c_, &xcb_test_id)->present) fail("the X server has no XTEST extension");
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c_, root_, XCB_CW_EVENT_MASK, &mask);
    pidAtom_ = atom("_NET_WM_PID");
    loadKeymap();
    attachShm();
    xcb_flush(c_);
  }
  ~Display() {
    if (shmAddr_) {
      xcb_shm_detach(c_, shmSeg_);
      shmdt(shmAddr_);
    }
    xcb_disconnect(c_);
  }
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  Rect screen() const { return {0, 0, width_, height_}; }

  // The screen's pixels in r (32 bits a pixel, row after row).
  void grab(Rect r, std::vector<uint8_t>& out) {
    r = clip(r);
    const std::size_t size = static_cast<std::size_t>(r.w) * static_cast<std::size_t>(r.h) * 4;
    out.resize(size);
    if (size == 0) return;
    if (shmAddr_) {
      auto* reply = xcb_shm_get_image_reply(
          c_,
          xcb_shm_get_image(c_, root_, static_cast<int16_t>(r.x), static_cast<int16_t>(r.y), static_cast<uint16_t>(r.w),
                            static_cast<uint16_t>(r.h), ~0u, XCB_IMAGE_FORMAT_Z_PIXMAP, shmSeg_, 0),
          nullptr);
      if (!reply) fail("the screen cannot be read");
      std::free(reply);
      std::memcpy(out.data(), shmAddr_, size);
      return;
    }
    auto* reply = xcb_get_image_reply(
        c_,
        xcb_get_image(c_, XCB_IMAGE_FORMAT_Z_PIXMAP, root_, static_cast<int16_t>(r.x), static_cast<int16_t>(r.y),
                      static_cast<uint16_t>(r.w), static_cast<uint16_t>(r.h), ~0u),
        nullptr);
    if (!reply) fail("the screen cannot be read");
    const int length = xcb_get_image_data_length(reply);
    std::memcpy(out.data(), xcb_get_image_data(reply), std::min(size, static_cast<std::size_t>(length)));
    std::free(reply);
  }

  // Whether the screen in r still shows what `before` holds for that place (a grab of `from`).
  bool same(Rect r, const std::vector<uint8_t>& before, Rect from) {
    r = clip(r);
    grab(r, now_);
    const std::size_t row = static_cast<std::size_t>(r.w) * 4;
    for (int y = 0; y < r.h; ++y) {
      const std::size_t at = (static_cast<std::size_t>(r.y - from.y + y) * static_cast<std::size_t>(from.w) +
                              static_cast<std::size_t>(r.x - from.x)) *
                             4;
      if (std::memcmp(now_.data() + static_cast<std::size_t>(y) * row, before.data() + at, row) != 0) return false;
    }
    return true;
  }

  void key(uint32_t keysym, bool press) {
    const auto found = keycodes_.find(keysym);
    if (found == keycodes_.end()) fail("no key for keysym " + std::to_string(keysym));
    xcb_test_fake_input(c_, press ? XCB_KEY_PRESS : XCB_KEY_RELEASE, found->second, XCB_CURRENT_TIME, root_, 0, 0, 0);
  }
  // Presses the keys in order and lets them go in the reverse order, as a chord.
  void chord(std::initializer_list<uint32_t> keys) {
    for (uint32_t k : keys) key(k, true);
    for (auto k = std::rbegin(keys); k != std::rend(keys); ++k) key(*k, false);
    xcb_flush(c_);
  }
  void click(int x, int y) {
    xcb_test_fake_input(c_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_, static_cast<int16_t>(x),
                        static_cast<int16_t>(y), 0);
    xcb_test_fake_input(c_, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, root_, 0, 0, 0);
    xcb_test_fake_input(c_, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, root_, 0, 0, 0);
    sync();
  }
  void focus(xcb_window_t w) {
    xcb_set_input_focus(c_, XCB_INPUT_FOCUS_POINTER_ROOT, w, XCB_CURRENT_TIME);
    sync();
  }
  void move(xcb_window_t w, int x, int y) {
    const uint32_t at[] = {static_cast<uint32_t>(x), static_cast<uint32_t>(y)};
    xcb_configure_window(c_, w, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, at);
    sync();
  }

  // The next window of process `pid` mapped at the top level that is not in `known`.
  xcb_window_t waitMapped(pid_t pid, std::set<xcb_window_t>& known, double timeoutMs) {
    const auto t0 = Clock::now();
    while (msSince(t0) < timeoutMs) {
      while (xcb_generic_event_t* e = xcb_poll_for_event(c_)) {
        xcb_window_t w = XCB_NONE;
        if ((e->response_type & 0x7f) == XCB_MAP_NOTIFY) {
          auto* m = reinterpret_cast<xcb_map_notify_event_t*>(e);
          if (!m->override_redirect) w = m->window;
        }
        std::free(e);
        if (w != XCB_NONE && !known.count(w) && ownedBy(w, pid)) {
          known.insert(w);
          return w;
        }
      }
      if (xcb_connection_has_error(c_)) fail("the X connection broke");
      pollfd p{xcb_get_file_descriptor(c_), POLLIN, 0};
      ::poll(&p, 1, 5);
    }
    fail("no window mapped");
  }

  bool viewable(xcb_window_t w) {
    auto* a = xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, w), nullptr);
    const bool shown = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(a);
    return shown;
  }

  // Waits until the server has taken a window off the screen (its client gone, or unmapped).
  void waitUnmapped(xcb_window_t w, double timeoutMs) {
    const auto t0 = Clock::now();
    while (msSince(t0) < timeoutMs) {
      if (!viewable(w)) return;
      sleepMs(1);
    }
  }

  Rect geometry(xcb_window_t w) {
    auto* g = xcb_get_geometry_reply(c_, xcb_get_geometry(c_, w), nullptr);
    auto* t = xcb_translate_coordinates_reply(c_, xcb_translate_coordinates(c_, w, root_, 0, 0), nullptr);
    if (!g || !t) fail("a window vanished");
    const Rect r{t->dst_x, t->dst_y, g->width, g->height};
    std::free(g);
    std::free(t);
    return r;
  }

  void sync() { std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr)); }

 private:
  Rect clip(Rect r) const {
    const int x0 = std::max(r.x, 0), y0 = std::max(r.y, 0);
    const int x1 = std::min(r.x + r.w, static_cast<int>(width_)), y1 = std::min(r.y + r.h, static_cast<int>(height_));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  }

  xcb_atom_t atom(const char* name) {
    auto* r =
        xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = r ? r->atom : XCB_NONE;
    std::free(r);
    return a;
  }

  // A window without _NET_WM_PID is taken as the process's own.
  bool ownedBy(xcb_window_t w, pid_t pid) {
    auto* r = xcb_get_property_reply(c_, xcb_get_property(c_, 0, w, pidAtom_, XCB_ATOM_CARDINAL, 0, 1), nullptr);
    bool mine = true;
    if (r && xcb_get_property_value_length(r) == 4)
      mine = *static_cast<uint32_t*>(xcb_get_property_value(r)) == static_cast<uint32_t>(pid);
    std::free(r);
    return mine;
  }

  void loadKeymap() {
    const xcb_setup_t* setup = xcb_get_setup(c_);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    auto* r = xcb_get_keyboard_mapping_reply(
        c_, xcb_get_keyboard_mapping(c_, setup->min_keycode, static_cast<uint8_t>(count)), nullptr);
    if (!r) fail("no keyboard mapping");
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(r);
    for (int k = count - 1; k >= 0; --k)  // the lowest keycode wins
      for (int col = 0; col < r->keysyms_per_keycode && col < 2; ++col)
        keycodes_[syms[k * r->keysyms_per_keycode + col]] = static_cast<uint8_t>(setup->min_keycode + k);
    std::free(r);
  }

  // Reads the screen through shared memory where the server can (no copy through the socket).
  void attachShm() {
    if (!xcb_get_extension_data(c_, &xcb_shm_id)->present) return;
    const std::size_t size = static_cast<std::size_t>(width_) * height_ * 4;
    const int id = shmget(IPC_PRIVATE, size, IPC_CREAT | 0600);
    if (id < 0) return;
    void* addr = shmat(id, nullptr, 0);
    if (addr == reinterpret_cast<void*>(-1)) {
      shmctl(id, IPC_RMID, nullptr);
      return;
    }
    shmSeg_ = xcb_generate_id(c_);
    xcb_generic_error_t* error =
        xcb_request_check(c_, xcb_shm_attach_checked(c_, shmSeg_, static_cast<uint32_t>(id), 0));
    shmctl(id, IPC_RMID, nullptr);
    if (error) {
      std::free(error);
      shmdt(addr);
      return;
    }
    shmAddr_ = addr;
  }

  xcb_connection_t* c_ = nullptr;
  xcb_window_t root_ = XCB_NONE;
  uint16_t width_ = 0, height_ = 0;
  xcb_atom_t pidAtom_ = XCB_NONE;
  std::map<xcb_keysym_t, uint8_t> keycodes_;
  xcb_shm_seg_t shmSeg_ = 0;
  void* shmAddr_ = nullptr;
  std::vector<uint8_t> now_;
};

// The process under test, started by fork and exec; ended with SIGTERM unless it has ended.
class Process {
 public:
  explicit Process(char** argv) {
    started_ = Clock::now();
    pid_ = fork();
    if (pid_ < 0) fail("cannot fork");
    if (pid_ == 0) {
      execv(argv[0], argv);
      std::perror(argv[0]);
      _exit(127);
    }
    pidfd_ = static_cast<int>(syscall(SYS_pidfd_open, pid_, 0));
  }
  ~Process() {
    end();
    if (pidfd_ >= 0) close(pidfd_);
  }
  // Ends the process unless it has ended; a program whose sound library took SIGTERM for
  // itself is killed after a second.
  void end() {
    if (reaped_) return;
    kill(pid_, SIGTERM);
    for (int i = 0; i < 100 && waitpid(pid_, nullptr, WNOHANG) == 0; ++i) sleepMs(10);
    if (waitpid(pid_, nullptr, WNOHANG) == 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    reaped_ = true;
  }
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  pid_t pid() const { return pid_; }
  Clock::time_point started() const { return started_; }

  // Waits until the process has ended and gives the moment it was gone.
  Clock::time_point waitGone(double timeoutMs) {
    const auto t0 = Clock::now();
    while (msSince(t0) < timeoutMs) {
      if (pidfd_ >= 0) {
        pollfd p{pidfd_, POLLIN, 0};
        if (::poll(&p, 1, 50) > 0) break;
      } else {
        if (waitpid(pid_, &status_, WNOHANG) == pid_) {
          reaped_ = true;
          return Clock::now();
        }
        sleepMs(0.1);
      }
    }
    const auto gone = Clock::now();
    if (waitpid(pid_, &status_, pidfd_ >= 0 ? WNOHANG : 0) != pid_) fail("the program did not end");
    reaped_ = true;
    if (!WIFEXITED(status_) || WEXITSTATUS(status_) != 0) fail("the program ended with an error");
    return gone;
  }

  // The font files the process has mapped (FreeType maps a face's file when it loads the face).
  std::set<std::string> fontFiles() const {
    std::set<std::string> files;
    std::ifstream in("/proc/" + std::to_string(pid_) + "/maps");
    std::string line;
    while (std::getline(in, line)) {
      const auto slash = line.find('/');
      if (slash == std::string::npos) continue;
      const std::string path = line.substr(slash);
      for (const char* ext : {".ttf", ".otf", ".ttc", ".pfb"})
        if (path.size() > 4 && path.compare(path.size() - 4, 4, ext) == 0) files.insert(path);
    }
    for (const auto& f : files) std::fprintf(stderr, "font file loaded: %s\n", f.c_str());
    return files;
  }

  // Copies /proc/PID/smaps to the file QUILLBEE_BENCH_SMAPS names, when it names one, with a
  // tag before it: what the process holds, mapping by mapping, for the log.
  void saveSmaps(const char* tag) const {
    const char* to = std::getenv("QUILLBEE_BENCH_SMAPS");
    if (!to || !*to) return;
    std::ifstream in("/proc/" + std::to_string(pid_) + "/smaps");
    std::ofstream out(to, std::ios::app);
    out << "== " << tag << "\n" << in.rdbuf();
  }

  long statusKb(const char* field) const {
    std::ifstream in("/proc/" + std::to_string(pid_) + "/status");
    std::string line;
    const std::size_t n = std::strlen(field);
    while (std::getline(in, line))
      if (line.compare(0, n, field) == 0) return std::strtol(line.c_str() + n, nullptr, 10);
    return -1;
  }

 private:
  pid_t pid_ = -1;
  int pidfd_ = -1;
  int status_ = 0;
  bool reaped_ = false;
  Clock::time_point started_;
};

// Waits until the screen in r differs from `before` (a grab of `from`); gives the moment.
Clock::time_point waitChange(Display& x, Rect r, const std::vector<uint8_t>& before, Rect from, double timeoutMs,
                             const char* what) {
  const auto t0 = Clock::now();
  while (x.same(r, before, from)) {
    if (msSince(t0) > timeoutMs) fail(std::string("nothing changed on the screen: ") + what);
    sleepMs(0.05);
  }
  return Clock::now();
}

// Waits until the screen in r has not changed for quietMs.
void settle(Display& x, Rect r, double quietMs, double timeoutMs = 15000) {
  std::vector<uint8_t> last;
  x.grab(r, last);
  const auto t0 = Clock::now();
  auto changed = t0;
  while (msSince(changed) < quietMs) {
    if (msSince(t0) > timeoutMs) fail("the screen did not settle");
    sleepMs(5);
    if (!x.same(r, last, r)) {
      x.grab(r, last);
      changed = Clock::now();
    }
  }
}

// A key and the time until its effect shows in r.
double timeKey(Display& x, uint32_t keysym, Rect r) {
  std::vector<uint8_t> before;
  x.grab(r, before);
  const auto t0 = Clock::now();
  x.chord({keysym});
  return msSince(t0, waitChange(x, r, before, r, 5000, "a key showed nothing"));
}

// The length in milliseconds of a RIFF WAVE file (0 when it cannot be read).
double waveMs(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto u32 = [&](std::size_t at) {
    uint32_t v = 0;
    if (at + 4 <= data.size()) std::memcpy(&v, data.data() + at, 4);
    return v;
  };
  uint32_t byteRate = 0;
  for (std::size_t at = 12; at + 8 <= data.size(); at += 8 + ((u32(at + 4) + 1) & ~1u)) {
    const std::string id = data.substr(at, 4);
    if (id == "fmt ") byteRate = u32(at + 16);
    if (id == "data" && byteRate) return 1000.0 * u32(at + 4) / byteRate;
  }
  return 0;
}

std::string folderOf(const char* program) {
  std::string p(program);
  const auto slash = p.rfind('/');
  return slash == std::string::npos ? std::string(".") : p.substr(0, slash);
}

// The floor: a window that shows the digits typed into it.
struct Floor {
  Floor(Display& display, char** argv) : x(display), p(argv) {
    std::set<xcb_window_t> known;
    window = x.waitMapped(p.pid(), known, 15000);
    area = x.geometry(window);
    settle(x, area, 300);
    x.focus(window);
    settle(x, area, 100);
  }
  Display& x;
  Process p;
  xcb_window_t window = XCB_NONE;
  Rect area;
};

// Quillbee, driven from its start-up window into a practice run (unless `practise` is false:
// then only onto the main window).
struct Quillbee {
  Quillbee(Display& display, char** argv, bool practise = true) : x(display), p(argv), folder(folderOf(argv[0])) {
    std::set<xcb_window_t> known;
    about = x.waitMapped(p.pid(), known, 15000);
    settle(x, x.geometry(about), 300);
    x.focus(about);
    x.chord({kAltL, kLetterO});  // OK
    main = x.waitMapped(p.pid(), known, 15000);
    window = x.geometry(main);
    settle(x, window, 300);
    x.focus(main);
    if (!practise) return;
    x.click(window.x + 34, window.y + 106);  // the Practice option
    settle(x, window, 300);
    x.chord({kReturn});  // Start
    picture = Rect{window.x + 144, window.y + 48, 345, 305};
    settle(x, window, 300);
  }
  // Types a digit and waits until the screen is quiet again (the pause and the next problem).
  void answer(uint32_t keysym, double quietMs = 250) {
    x.chord({keysym});
    settle(x, window, quietMs);
  }
  double soundMs(const char* name) const { return waveMs(folder + "/" + name); }
  double exitMs() {
    x.focus(main);
    const auto t0 = Clock::now();
    x.chord({kAltL, kLetterX});
    return msSince(t0, p.waitGone(10000));
  }

  Display& x;
  Process p;
  std::string folder;
  xcb_window_t about = XCB_NONE, main = XCB_NONE;
  Rect window, picture;
};

// Drops a file's pages from the page cache.
void dropFromCache(const char* path) {
  const int fd = open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) fail(std::string("cannot open ") + path);
  const int error = posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
  close(fd);
  if (error != 0) fail(std::string("cannot drop ") + path + " from the page cache");
}

// How much of a file is in the page cache, in kB.
long cachedKb(const char* path) {
  const int fd = open(path, O_RDONLY | O_CLOEXEC);
  struct stat st {};
  if (fd < 0 || fstat(fd, &st) != 0 || st.st_size == 0) {
    if (fd >= 0) close(fd);
    return -1;
  }
  void* map = mmap(nullptr, std::size_t(st.st_size), PROT_READ, MAP_SHARED, fd, 0);
  close(fd);
  if (map == MAP_FAILED) return -1;
  const long page = sysconf(_SC_PAGESIZE);
  std::vector<unsigned char> in((std::size_t(st.st_size) + std::size_t(page) - 1) / std::size_t(page));
  long pages = 0;
  if (mincore(map, std::size_t(st.st_size), in.data()) == 0)
    for (const unsigned char c : in) pages += c & 1;
  munmap(map, std::size_t(st.st_size));
  return pages * page / 1024;
}

int paint(Display& x, bool cold, char** argv) {
  std::vector<uint8_t> before;
  const Rect screen = x.screen();
  x.grab(screen, before);
  // The program's file and the pictures' file beside it, where there is one.
  const std::string pictures = folderOf(argv[0]) + "/pictures.dat";
  const bool hasPictures = access(pictures.c_str(), R_OK) == 0;
  if (cold) {
    dropFromCache(argv[0]);
    if (hasPictures) dropFromCache(pictures.c_str());
  }
  Process p(argv);
  std::set<xcb_window_t> known;
  const xcb_window_t w = x.waitMapped(p.pid(), known, 15000);
  const double mapMs = msSince(p.started());
  const Rect r = x.geometry(w);
  const double paintMs = msSince(p.started(), waitChange(x, r, before, screen, 15000, "the window was not painted"));
  const long rss = p.statusKb("VmRSS:"), anon = p.statusKb("RssAnon:");
  p.saveSmaps("first pixel");
  std::printf("%.2f %.2f %ld %ld %zu %ld\n", paintMs, mapMs, rss, anon, p.fontFiles().size(),
              cachedKb(argv[0]) + (hasPictures ? cachedKb(pictures.c_str()) : 0));
  // Gone from the screen before the next run takes its picture of what the screen shows.
  p.end();
  x.waitUnmapped(w, 2000);
  return 0;
}

int keys(Display& x, bool quillbee, int later, char** argv) {
  std::vector<double> ms;
  auto memory = [](const Process& p) {
    std::printf("%ld %ld\n", p.statusKb("VmHWM:"), p.statusKb("RssAnon:"));
    p.saveSmaps("after the keys");
  };
  if (quillbee) {
    Quillbee q(x, argv);
    q.p.saveSmaps("before the first key");
    for (int i = 0; i <= later; ++i) {
      ms.push_back(timeKey(x, kDigit0, q.picture));
      settle(x, q.window, 250);
    }
    for (double m : ms) std::printf("%.2f ", m);
    std::printf("\n");
    memory(q.p);
  } else {
    Floor f(x, argv);
    for (int i = 0; i <= later; ++i) {
      ms.push_back(timeKey(x, kDigit0 + static_cast<uint32_t>(i % 10), f.area));
      settle(x, f.area, 250);
    }
    for (double m : ms) std::printf("%.2f ", m);
    std::printf("\n");
    memory(f.p);
  }
  return 0;
}

// The middle of a median (0 for none).
double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Events on the files of a folder (opened, written, made, removed) from now until count().
class FolderWatch {
 public:
  explicit FolderWatch(const std::string& folder) : fd_(inotify_init1(IN_NONBLOCK)) {
    if (fd_ >= 0)
      inotify_add_watch(fd_, folder.c_str(),
                        IN_OPEN | IN_MODIFY | IN_ATTRIB | IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO);
  }
  ~FolderWatch() {
    if (fd_ >= 0) close(fd_);
  }
  FolderWatch(const FolderWatch&) = delete;
  FolderWatch& operator=(const FolderWatch&) = delete;
  long count() {
    alignas(inotify_event) char buffer[4096];
    for (ssize_t n; fd_ >= 0 && (n = read(fd_, buffer, sizeof buffer)) > 0;)
      for (char* at = buffer; at < buffer + n;
           at += sizeof(inotify_event) + reinterpret_cast<inotify_event*>(at)->len) {
        const auto* e = reinterpret_cast<inotify_event*>(at);
        std::fprintf(stderr, "touched during the run: %s (mask %#x)\n", e->len ? e->name : ".", e->mask);
        ++events_;
      }
    return fd_ >= 0 ? events_ : -1;
  }

 private:
  int fd_;
  long events_ = 0;
};

int wholeRun(Display& x, char** argv) {
  Quillbee q(x, argv);
  FolderWatch files(q.folder);
  // The problem without the score lines above it: the digit shows there, then the next problem.
  const Rect problem{q.picture.x, q.picture.y + 40, q.picture.w, 200};
  std::vector<double> right, wrong;
  std::vector<uint8_t> before, digit;
  for (int i = 0; i < 20; ++i) {
    const bool isWrong = i % 10 == 3;  // the answer is always 0
    x.grab(problem, before);
    const auto t0 = Clock::now();
    x.chord({kDigit0 + (isWrong ? 1u : 0u)});
    waitChange(x, problem, before, problem, 5000, "the digit did not show");
    sleepMs(20);
    x.grab(problem, digit);
    const double next = msSince(t0, waitChange(x, problem, digit, problem, 5000, "no next problem"));
    (isWrong ? wrong : right).push_back(next);
    settle(x, q.window, 250);
  }
  x.chord({kEscape});  // Stop: the results and their sound
  const auto tada = Clock::now();
  settle(x, q.window, 300);
  q.answer(kReturn, 300);  // Review: the first wrong answer
  q.answer(kReturn, 300);  // Next: the second
  q.answer(kEscape, 300);  // Stop: the idle view
  const long touched = files.count();
  const double wait = q.soundMs("tada.wav") + 500 - msSince(tada);
  if (wait > 0) sleepMs(wait);
  const long peak = q.p.statusKb("VmHWM:"), anon = q.p.statusKb("RssAnon:");
  q.p.saveSmaps("after a whole run");
  const double exitMs = q.exitMs();
  std::printf("%ld %ld %.2f %.1f %.1f %.1f %ld\n", peak, anon, exitMs, median(right), median(wrong),
              q.soundMs("uhoh.wav"), touched);
  return 0;
}

int exitTime(Display& x, bool sounds, char** argv) {
  Quillbee q(x, argv, sounds);
  if (sounds) {
    for (int i = 0; i < 3; ++i) q.answer(kDigit0);
    q.x.chord({kEscape});  // Stop: the results and their sound
    const auto tada = Clock::now();
    settle(x, q.window, 300);
    q.answer(kReturn, 300);  // OK: the idle view
    const double wait = q.soundMs("tada.wav") + 500 - msSince(tada);
    if (wait > 0) sleepMs(wait);
  }
  std::printf("%.2f\n", q.exitMs());
  return 0;
}

// The next window of the process that stays on the screen once it has settled: a notice that
// comes and goes on its way (the print wait's) is passed over.
xcb_window_t nextBox(Display& x, const Process& p, std::set<xcb_window_t>& known) {
  for (;;) {
    const xcb_window_t w = x.waitMapped(p.pid(), known, 30000);
    settle(x, x.geometry(w), 300);
    if (x.viewable(w)) return w;
  }
}

// Waits until a PDF file is in the folder `watch` looks at under its own name (written in place
// and closed, or renamed there when whole); gives the moment.
Clock::time_point waitPdf(int watch, double timeoutMs) {
  const auto t0 = Clock::now();
  alignas(inotify_event) char buffer[4096];
  while (msSince(t0) < timeoutMs) {
    pollfd p{watch, POLLIN, 0};
    if (::poll(&p, 1, 50) <= 0) continue;
    const auto at = Clock::now();
    const ssize_t n = read(watch, buffer, sizeof buffer);
    for (char* e = buffer; n > 0 && e < buffer + n;
         e += sizeof(inotify_event) + reinterpret_cast<inotify_event*>(e)->len) {
      const auto* event = reinterpret_cast<inotify_event*>(e);
      const std::string name = event->len ? event->name : "";
      std::fprintf(stderr, "pdf folder: %s (mask %#x)\n", name.c_str(), event->mask);
      if (name.size() > 4 && name[0] != '.' && name.compare(name.size() - 4, 4, ".pdf") == 0) return at;
    }
  }
  fail("no PDF file came");
}

int pdfSave(Display& x, const std::string& folder, char** argv) {
  Quillbee q(x, argv, false);
  std::set<xcb_window_t> known{q.about, q.main};
  x.click(q.window.x + 34, q.window.y + 106);  // the Practice option: the print button shows
  settle(x, q.window, 300);
  std::vector<long> steps;
  auto step = [&](const char* what) {
    const long rss = q.p.statusKb("VmRSS:"), hwm = q.p.statusKb("VmHWM:"), anon = q.p.statusKb("RssAnon:");
    std::fprintf(stderr, "pdf, %s: resident %ld kB, peak %ld kB, anonymous %ld kB\n", what, rss, hwm, anon);
    q.p.saveSmaps(what);
    steps.insert(steps.end(), {rss, hwm, anon});
  };
  step("main window");
  x.click(q.window.x + 604, q.window.y + 132);  // Print Worksheet
  const xcb_window_t confirm = nextBox(x, q.p, known);
  x.focus(confirm);
  x.chord({kReturn});  // OK: the page is sent, and no printer takes it
  const xcb_window_t notPrinted = nextBox(x, q.p, known);
  step("the box that offers the PDF");
  x.focus(notPrinted);
  x.chord({kReturn});  // Save as PDF...
  const xcb_window_t dialog = nextBox(x, q.p, known);
  // The folder's files listed; the name's cursor blinks every half second meanwhile.
  sleepMs(500);
  settle(x, x.geometry(dialog), 300);
  step("the save dialog");
  const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (watch < 0 || inotify_add_watch(watch, folder.c_str(), IN_CLOSE_WRITE | IN_MOVED_TO) < 0)
    fail("cannot watch " + folder);
  x.focus(dialog);
  const auto ok = Clock::now();
  x.chord({kReturn});  // OK, on the name it suggests
  const double saveMs = msSince(ok, waitPdf(watch, 15000));
  close(watch);
  const xcb_window_t saved = nextBox(x, q.p, known);  // "The worksheet was saved as ..."
  step("after the save");
  x.focus(saved);
  x.chord({kReturn});
  settle(x, q.window, 300);
  std::printf("%.2f %ld %ld\n", saveMs, steps[steps.size() - 2], steps.back());
  for (std::size_t i = 0; i < steps.size(); i += 3) std::printf("%ld %ld %ld\n", steps[i], steps[i + 1], steps[i + 2]);
  return 0;
}

// Context switches of every thread of a process, by thread id, with the thread's name.
std::map<long, std::pair<long, std::string>> switches(pid_t pid) {
  std::map<long, std::pair<long, std::string>> out;
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  DIR* d = opendir(tasks.c_str());
  if (!d) return out;
  while (dirent* e = readdir(d)) {
    if (e->d_name[0] == '.') continue;
    std::ifstream in(tasks + "/" + e->d_name + "/status");
    std::string line, name;
    long n = 0;
    while (std::getline(in, line)) {
      if (line.rfind("Name:", 0) == 0) name = line.substr(line.find_first_not_of(" \t", 5));
      if (line.rfind("voluntary_ctxt_switches:", 0) == 0 || line.rfind("nonvoluntary_ctxt_switches:", 0) == 0)
        n += std::strtol(line.c_str() + line.find(':') + 1, nullptr, 10);
    }
    out[std::strtol(e->d_name, nullptr, 10)] = {n, name};
  }
  closedir(d);
  return out;
}

double cpuMs(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string s((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto close = s.rfind(')');
  if (close == std::string::npos) return 0;
  std::istringstream fields(s.substr(close + 2));
  std::string f;
  double ticks = 0;
  for (int i = 3; fields >> f; ++i)
    if (i == 14 || i == 15) ticks += std::strtod(f.c_str(), nullptr);
  return 1000.0 * ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

int idle(Display& x, double waitS, double windowS, pid_t also, char** quillbee, char** floor) {
  // Driven first and moved off the screen, so the others' windows do not touch them.
  Quillbee silent(x, quillbee, false);
  x.move(silent.main, -2000, 0);
  Floor f(x, floor);
  x.chord({kDigit0});
  settle(x, f.area, 250);
  x.move(f.window, -2000, 0);
  Quillbee sound(x, quillbee);
  const auto key = Clock::now();
  x.chord({kDigit0});
  settle(x, sound.window, 250);
  const double until = waitS * 1000 + sound.soundMs("ding.wav") - msSince(key);
  if (until > 0) sleepMs(until);

  // Each thread's count at the window's start (0 for one born in it) and at its last sample; a
  // thread that is gone at a later sample woke at least once more, to end.
  const pid_t pids[] = {sound.p.pid(), silent.p.pid(), f.p.pid()};
  struct Thread {
    long first = 0, last = 0;
    bool ended = false;
    std::string name;
  };
  std::map<pid_t, std::map<long, Thread>> threads;
  auto sample = [&](bool start) {
    for (pid_t pid : pids) {
      auto now = switches(pid);
      for (auto& [tid, t] : threads[pid])
        if (!now.count(tid)) t.ended = true;
      for (const auto& [tid, count] : now) {
        Thread& t = threads[pid][tid];
        if (start) t.first = count.first;
        t.last = count.first;
        t.name = count.second;
      }
    }
  };
  const double cpu0 = also > 0 ? cpuMs(also) : 0;
  const auto t0 = Clock::now();
  sample(true);
  while (msSince(t0) < windowS * 1000) {
    sleepMs(200);
    sample(false);
  }
  const double alsoCpu = also > 0 ? cpuMs(also) - cpu0 : 0;
  const char* labels[] = {"after one sound", "before any sound", "floor"};
  for (std::size_t i = 0; i < 3; ++i) {
    long total = 0;
    std::fprintf(stderr, "wake-ups, %s:", labels[i]);
    for (const auto& [tid, t] : threads[pids[i]]) {
      const long woke = t.last - t.first + (t.ended ? 1 : 0);
      total += woke;
      if (woke) std::fprintf(stderr, " %s(%ld)=%ld%s", t.name.c_str(), tid, woke, t.ended ? " (ended)" : "");
    }
    std::fprintf(stderr, "\n");
    std::printf("%ld ", total);
  }
  if (also > 0) std::printf("%.0f", alsoCpu);
  std::printf("\n");
  return 0;
}

char** after(char** argv, int argc, int& at) {
  while (at < argc && std::strcmp(argv[at], "--") != 0) ++at;
  if (at >= argc - 1) fail("no program given after --");
  return argv + at + 1;
}

}  // namespace

int main(int argc, char* argv[]) {
  signal(SIGPIPE, SIG_IGN);
  try {
    if (argc < 3) fail("usage: xdrive paint|keys|run|exit|pdf|idle ... -- PROGRAM [ARGS...]");
    Display x;
    const std::string what = argv[1];
    int at = 2;
    if (what == "paint") return paint(x, std::strcmp(argv[2], "--cold") == 0, after(argv, argc, at));
    if (what == "keys") {
      const bool quillbee = std::strcmp(argv[2], "quillbee") == 0;
      const int later = std::atoi(argv[3]);
      return keys(x, quillbee, later, after(argv, argc, at));
    }
    if (what == "run") return wholeRun(x, after(argv, argc, at));
    if (what == "pdf") return pdfSave(x, argv[2], after(argv, argc, at));
    if (what == "exit") return exitTime(x, std::strcmp(argv[2], "sounds") == 0, after(argv, argc, at));
    if (what == "idle") {
      const double waitS = std::atof(argv[2]), windowS = std::atof(argv[3]);
      const pid_t also = argc > 5 && std::strcmp(argv[4], "--also") == 0 ? std::atoi(argv[5]) : 0;
      char** programs = after(argv, argc, at);
      if (!programs[1]) fail("idle needs Quillbee and the floor");
      char* quillbee[] = {programs[0], nullptr};
      char* floor[] = {programs[1], nullptr};
      return idle(x, waitS, windowS, also, quillbee, floor);
    }
    fail("unknown run: " + what);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "xdrive %s: %s\n", argc > 1 ? argv[1] : "", e.what());
    return 1;
  }
}
