#include "support/TmpfsMount.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstring>
#include <vector>

namespace quillbee::test {

namespace {

// Gives the test process a mount namespace of its own, so that its mounts go with it even if
// it dies before it unmounts. Mounts must not spread back to the machine's own namespace.
bool ownMountNamespace() {
  static const bool own =
      ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
  return own;
}

}  // namespace

TmpfsMount::TmpfsMount(const QString& folder, const QString& options) : folder_(folder) {
  if (geteuid() != 0) {
    why_ = QStringLiteral("mounting a small tmpfs needs root");
    return;
  }
  ownMountNamespace();  // where it cannot be had, the destructor alone unmounts
  const QByteArray target = QFile::encodeName(folder);
  const QByteArray data = options.toLatin1();
  if (::mount("quillbee-test", target.constData(), "tmpfs", MS_NOSUID | MS_NODEV, data.constData()) != 0) {
    why_ = QStringLiteral("mount -t tmpfs failed: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
    return;
  }
  mounted_ = true;
}

TmpfsMount::~TmpfsMount() {
  // Detached, so the mount goes even while something still has a file open in it.
  if (mounted_) ::umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
}

bool TmpfsMount::fillBytes() const {
  const QByteArray filler = QFile::encodeName(folder_ + QStringLiteral("/filler"));
  const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  const std::vector<char> block(4096, 'x');
  int error = 0;
  for (;;) {
    const ssize_t n = ::write(fd, block.data(), block.size());
    if (n < 0) {
      error = errno;
      break;
    }
  }
  ::close(fd);
  return error == ENOSPC;
}

bool TmpfsMount::fillFiles() const {
  for (int i = 0; i < 100000; ++i) {
    const QByteArray name = QFile::encodeName(folder_ + QStringLiteral("/empty%1").arg(i));
    const int e = ::open(name.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (e < 0) return errno == ENOSPC;
    ::close(e);
  }
  return false;
}

bool TmpfsMount::remountReadOnly() const {
  return mounted_ && ::mount(nullptr, QFile::encodeName(folder_).constData(), nullptr,
                             MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr) == 0;
}

}  // namespace quillbee::test
