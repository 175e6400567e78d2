#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace quillbee::test {

// The user and group the unprivileged children run as.
inline constexpr uid_t kNobody = 65534;

// Runs `fn` in a child process and gives its exit code, or -1 when it did not exit by itself
// (killed by a signal). With `seconds` > 0 the child is stopped after that long, so a call that
// blocks fails the test instead of hanging it. With `unprivileged` the child gives up the rights
// of root first, so a folder without write permission stays unwritable.
template <typename Fn>
int runInChild(Fn fn, unsigned seconds = 0, bool unprivileged = false) {
  const pid_t pid = fork();
  if (pid == 0) {
    if (unprivileged && geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(99);
    if (seconds > 0) alarm(seconds);
    _exit(fn());
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs `fn` in a child process without the rights of root; gives the child's exit code.
template <typename Fn>
int runUnprivileged(Fn fn) {
  return runInChild(fn, 0, true);
}

}  // namespace quillbee::test
