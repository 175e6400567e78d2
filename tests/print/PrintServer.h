#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace quillbee::test {

// A CUPS server of the test's own: its configuration, spool, logs and socket in a scratch
// folder, never the machine's server, with one cups-pdf queue "PDF" (US Letter) as its
// default printer, writing into a folder of the scratch folder. The cups-pdf backend runs
// only under a cupsd started as root.
class PrintServer {
 public:
  PrintServer();
  ~PrintServer();
  PrintServer(const PrintServer&) = delete;
  PrintServer& operator=(const PrintServer&) = delete;

  // Starts the server and sets up the queue; false with the reason when that cannot be done.
  bool start(QString* why);
  void stop();

  // The server's process, for a test that stops it.
  qint64 pid() const { return cupsd_.processId(); }
  // Sets up the queue "PDF" to print on `pageSize` (a PPD name: "Letter", "A4") by default.
  QString setPaper(const QString& pageSize) {
    return run(QStringLiteral("lpadmin"), {QStringLiteral("-p"), QStringLiteral("PDF"), QStringLiteral("-o"),
                                           QStringLiteral("PageSize=") + pageSize});
  }

  // What a client sets CUPS_SERVER to.
  QString socket() const { return root_.filePath(QStringLiteral("cups.sock")); }
  // The PPD file the queue was made from.
  static QString ppd();

  // Waits (at most `timeoutMs`) until the queue has finished every job and written a PDF file;
  // the file, or empty with the reason.
  QString waitForPdf(int timeoutMs, QString* why);

  // The server's complaints, for a failure message.
  QString errors() const;

  // Runs one of CUPS's commands (lpadmin, cupsreject, cupsdisable, lpstat...) against this
  // server: empty when it worked, otherwise what went wrong.
  QString command(const QString& program, const QStringList& arguments, QByteArray* out = nullptr) {
    return run(program, arguments, out);
  }
  // The PDF files the queue has written so far.
  QStringList pdfs() const;

 private:
  QString run(const QString& program, const QStringList& arguments, QByteArray* out = nullptr);
  QString path(const QString& name) const { return root_.filePath(name); }

  QTemporaryDir root_;
  QString instance_;
  QString instanceConfig_;
  QProcess cupsd_;
};

// A print server that never answers: the system takes each connection on its socket, and
// nobody ever reads the request or replies. CUPS_SERVER set to socket() leads a client to it.
class SilentPrintServer {
 public:
  SilentPrintServer();
  ~SilentPrintServer();
  SilentPrintServer(const SilentPrintServer&) = delete;
  SilentPrintServer& operator=(const SilentPrintServer&) = delete;

  bool ok() const { return fd_ >= 0; }
  QString socket() const { return folder_.filePath(QStringLiteral("silent.sock")); }

 private:
  QTemporaryDir folder_;
  int fd_ = -1;
};

}  // namespace quillbee::test
