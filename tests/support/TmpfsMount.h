#pragma once

#include <QString>

namespace quillbee::test {

// A small tmpfs mounted over a folder for as long as the object lives, to give the program a
// disk that really fills up. Mounting needs root; ok() says whether it worked and why not. The
// mount is made in a mount namespace of the test process's own where the system allows it, so
// it goes with the process even if the process dies before the object is destroyed.
class TmpfsMount {
 public:
  // `options` as for mount -o, for example "size=64k" or "nr_inodes=4".
  TmpfsMount(const QString& folder, const QString& options);
  ~TmpfsMount();
  TmpfsMount(const TmpfsMount&) = delete;
  TmpfsMount& operator=(const TmpfsMount&) = delete;

  bool ok() const { return mounted_; }
  QString why() const { return why_; }

  // Fills the file system until no byte more fits (files can still be made); again after a
  // file was removed, it takes up the room freed.
  bool fillBytes() const;
  // Makes empty files until no file more can be made (bytes may still fit); use a mount with
  // few inodes ("nr_inodes=8").
  bool fillFiles() const;
  // Makes the file system one that can only be read, as a CD or a system image is.
  bool remountReadOnly() const;

 private:
  QString folder_;
  bool mounted_ = false;
  QString why_;
};

}  // namespace quillbee::test
